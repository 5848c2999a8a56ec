// Formula engine beside muparser: compiling a formula (muparser compiles on
// its first evaluation), and evaluating a compiled one with changing inputs.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <muParser.h>

#include "kvcalc/KvFunctionEvaluator.h"

#include "bench_main.h"

namespace {

// In postfix order this is a b 2 * + c 1 - / d sin 2 ^ +, which makes the 14 entries CompileOurs
// checks for.
const std::string s_strFormula = "(a+b*2)/(c-1)+sin(d)^2";

void CompileOurs(benchmark::State& state)
{
    KV::KvCalc::KvFunctionEvaluator objEval;
    for (auto _ : state) {
        objEval.Set_strExpression(s_strFormula);
        benchmark::DoNotOptimize(objEval.Compile());
    }
    if (objEval.Get_RPNCount() != 14)
        state.SkipWithError("the formula did not compile");
}

void CompileRef(benchmark::State& state)
{
    // muparser keeps the addresses of these variables, so they must live as long as the parser.
    double a = 1.0, b = 2.0, c = 3.0, d = 0.5;
    mu::Parser objParser;
    objParser.DefineVar("a", &a);
    objParser.DefineVar("b", &b);
    objParser.DefineVar("c", &c);
    objParser.DefineVar("d", &d);
    for (auto _ : state) {
        // Setting the expression discards the compiled form, so each Eval compiles again. The row
        // therefore includes one evaluation as well.
        objParser.SetExpr(s_strFormula);
        benchmark::DoNotOptimize(objParser.Eval());
    }
}

// Every evaluation writes the factory's size line once per operator applied;
// it goes to a file, as it would in a program whose output nobody reads.
class StdoutToFile {
public:
    StdoutToFile() : m_ptrFile(std::tmpfile()), m_intSaved(-1)
    {
        // Text already buffered must go out before the switch, or it would end up in the file. The
        // destructor flushes for the opposite reason.
        std::fflush(stdout);
        if (m_ptrFile) {
            m_intSaved = dup(STDOUT_FILENO);
            dup2(fileno(m_ptrFile), STDOUT_FILENO);
        }
    }
    ~StdoutToFile()
    {
        std::fflush(stdout);
        // Stays -1 when no temporary file could be made; stdout was then never switched and needs
        // no restoring.
        if (m_intSaved >= 0) {
            dup2(m_intSaved, STDOUT_FILENO);
            close(m_intSaved);
        }
        if (m_ptrFile)
            std::fclose(m_ptrFile);
    }
    StdoutToFile(const StdoutToFile&) = delete;
    StdoutToFile& operator=(const StdoutToFile&) = delete;

private:
    std::FILE* m_ptrFile;
    int m_intSaved;
};

// The inputs of step i, the same for both.
void Step(long i, double& a, double& d)
{
    // a runs through 100 values and d through 37, so a pair repeats only after 3700 steps. Step
    // 137 gives a = 1.37 and d = 1.02.
    a = 1.0 + static_cast<double>(i % 100) * 0.01;
    d = 0.5 + static_cast<double>(i % 37) * 0.02;
}

struct OursEval {
    double a = 1.0, b = 2.0, c = 3.0, d = 0.5;
    KV::KvCalc::KvFunctionEvaluator objEval;
    bool blnReady = false;
    OursEval()
    {
        objEval.Set_strExpression(s_strFormula);
        // The evaluator is linked to the addresses of this object's own members, so the object
        // must stay where it is. Run only changes a and d and evaluates again.
        blnReady = objEval.Compile() == 1 && objEval.Set_VariableLink("a", &a, true) == 1 &&
                   objEval.Set_VariableLink("b", &b, true) == 1 && objEval.Set_VariableLink("c", &c, true) == 1 &&
                   objEval.Set_VariableLink("d", &d, true) == 1;
    }
    double Run(long i)
    {
        Step(i, a, d);
        objEval.EvaluateExistingRPN();
        return objEval.Get_dblCurrValue();
    }
};

struct RefEval {
    double a = 1.0, b = 2.0, c = 3.0, d = 0.5;
    mu::Parser objParser;
    RefEval()
    {
        objParser.DefineVar("a", &a);
        objParser.DefineVar("b", &b);
        objParser.DefineVar("c", &c);
        objParser.DefineVar("d", &d);
        objParser.SetExpr(s_strFormula);
    }
    double Run(long i)
    {
        Step(i, a, d);
        return objParser.Eval();
    }
};

// One checksum over the same inputs: both must compute the same values.
template <class Eval>
double Checksum(Eval& objEval)
{
    double dblSum = 0.0;
    for (long i = 0; i < 1000; ++i)
        dblSum += objEval.Run(i);
    return dblSum;
}

bool SameChecksum()
{
    StdoutToFile objRedirect;
    OursEval objOurs;
    RefEval objRef;
    // blnReady is tested first, so a formula that failed to compile or link is never evaluated.
    return objOurs.blnReady && std::fabs(Checksum(objOurs) - Checksum(objRef)) < 1e-9;
}

void EvalOurs(benchmark::State& state)
{
    if (!SameChecksum()) {
        state.SkipWithError("the checksums differ");
        return;
    }
    // The redirection inside SameChecksum has ended by now, so the timed loop needs its own. It
    // ends with the function, which gives stdout back.
    StdoutToFile objRedirect;
    OursEval objOurs;
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(objOurs.Run(i++));
}

void EvalRef(benchmark::State& state)
{
    // The constructor only sets the text, so the first Run also compiles it.
    RefEval objRef;
    long i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(objRef.Run(i++));
}

void Register()
{
    benchmark::RegisterBenchmark("FormulaCompile/ours", CompileOurs)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FormulaCompile/ref", CompileRef)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FormulaEval/ours", EvalOurs)->UseRealTime();
    benchmark::RegisterBenchmark("FormulaEval/ref", EvalRef)->UseRealTime();
}

} // namespace

KV_BENCH_MAIN(Register)
