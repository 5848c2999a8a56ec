// Formula engine: compiling a formula, our tokenizer and compiler beside
// muparser, which compiles on its first evaluation.
#include <string>

#include <muParser.h>

#include "kvcalc/KvFunctionEvaluator.h"

#include "bench_main.h"

namespace {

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
    double a = 1.0, b = 2.0, c = 3.0, d = 0.5;
    mu::Parser objParser;
    objParser.DefineVar("a", &a);
    objParser.DefineVar("b", &b);
    objParser.DefineVar("c", &c);
    objParser.DefineVar("d", &d);
    for (auto _ : state) {
        objParser.SetExpr(s_strFormula);
        benchmark::DoNotOptimize(objParser.Eval());
    }
}

void Register()
{
    benchmark::RegisterBenchmark("FormulaCompile/ours", CompileOurs)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FormulaCompile/ref", CompileRef)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

KV_BENCH_MAIN(Register)
