/*
 * Checks what formulas evaluate to and what an evaluator keeps between calls. Evaluate compiles
 * the expression and works through the queue, while EvaluateExistingRPN reuses the queue from an
 * earlier compile. Operators shrink a working copy, so the stored queue can be run again.
 * Variables and cells are read through links on the units, which have to stay right when the
 * variable list changes or the evaluator is copied. One group of tests repeats the evaluation step
 * by step and compares results, values and operator requests.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "EvalCase.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvFunctionEvaluator.h"

using namespace KV::KvCalc;

using namespace kvcalctest;

TEST(Evaluate, ArithmeticAndOperatorsAsFunctions)
{
    // 2^3^2 is (2^3)^2 = 64 and -2^2 is (-2)^2 = 4. Negative zero is compared as text because 0.0
    // == -0.0 would hide the sign. A negative base with a broken exponent gives NaN. Operators can
    // also be called like functions, by a short name such as ADD or by the class name such as
    // KvOpAdd.
    CheckAll({V("7", 7), V("=7", 7), V("1+2*3", 7), V("(1+2)*3", 9), V("2^3^2", 64), V("-2^2", 4),
              V("10-4-3", 3), V("=2+3*4", 14), T("=5", "5.000000"), T("=-0", "-0.000000"), T("=2^0.5", "1.414214"),
              N("=1/0", Want::PosInf), N("=-1/0", Want::NegInf), N("=0/0", Want::NaN), N("=(0-8)^(1/3)", Want::NaN),
              V("MULT(2,3)", 6), V("ADD(2,3)", 5), V("NOT(0)", 1), V("KvOpAdd(1,2)", 3), V("DIV(1,4)", 0.25),
              V("NEG(3)", -3), V("SUB(5,7)", -2), V("pow(2,10)", 1024), V("KvOpPower(2,3)", 8)});
}

TEST(Evaluate, ComparisonsAndTruthValues)
{
    // For && and || an operand counts as true only when it equals 1, so 2&&1 and 0.5||0.5 give 0.
    // NOT gives 1 for 0 but 0 for 2, 0.5 and NaN. Comparisons with NaN give 0, except != which
    // gives 1, and NaN||1 is 1 through its right operand.
    CheckAll({V("=3>2", 1), V("=2>=2", 1), V("=2<=2", 1), V("=2==2", 1), V("=1<>2", 1), V("=2>3", 0),
              V("=2<2", 0), V("=2!=2", 0), V("=1&&1", 1), V("=0||1", 1), V("=!0", 1), V("=2&&1", 0),
              V("=0.5||0.5", 0), V("=!2", 0), V("=!0.5", 0), V("=(0/0)<1", 0), V("=(0/0)>1", 0),
              V("=(0/0)<=1", 0), V("=(0/0)>=1", 0), V("=(0/0)==(0/0)", 0), V("=(0/0)&&1", 0), V("=!(0/0)", 0),
              V("=(0/0)!=1", 1), V("=(0/0)||1", 1)});
}

TEST(Evaluate, PrefixNotTakesItsOwnOperand)
{
    // In 1+!0 the NOT is applied first, giving 1+1 = 2. In !0+1 it waits for the sum, so it
    // negates 1 and gives 0.
    CheckAll({V("=1+!0", 2), V("=1&&!0", 1), V("=!!0", 0), V("=!0+1", 0), V("=pow(2,1+!0)", 4), V("=!1==0", 1)});
}

TEST(Evaluate, FailuresAndSingleUnits)
{
    // A lone cell fails because no operator is there to read it, and round and trunc need their
    // second argument.
    CheckAll({N("R1C1", Want::Fail), N("x", Want::Fail), N("5+", Want::Fail), N("+", Want::Fail),
              N("sin()", Want::Fail), N("round(2.5)", Want::Fail), N("trunc(2.5)", Want::Fail),
              N("RG()", Want::Fail), N("1 2", Want::Fail), N("Nothing(1)", Want::Fail)});
    KvFunctionEvaluator objEval;
    objEval.Set_strExpression("x");
    EXPECT_EQ(objEval.Evaluate(), -1);
    // A single unit that cannot be read sets the value to -1; other failures leave the previous
    // value standing.
    EXPECT_EQ(objEval.Get_dblCurrValue(), -1.0);
}

TEST(Evaluate, ElementaryFunctions)
{
    // Domain errors come out as NaN or infinity with a result of 1; they are values, not failed
    // evaluations.
    CheckAll({V("abs(-2.5)", 2.5), V("ln(1)", 0), V("log10(1000)", 3), T("sqrt(2)", "1.414214"),
              T("exp(1)", "2.718282"), V("log2(8)", 3), V("log2(0.5)", -1), N("sqrt(-1)", Want::NaN),
              N("ln(-1)", Want::NaN), N("log10(-1)", Want::NaN), N("ln(0)", Want::NegInf),
              N("log10(0)", Want::NegInf), N("exp(1000)", Want::PosInf)});
}

TEST(Evaluate, CeilingFloorRoundTruncate)
{
    // For negative values ceil goes away from zero and floor towards it: ceil(-2.3) is -3 and
    // floor(-2.7) is -2. The digit count is itself rounded, 1.6 to 2 and 1.4 to 1, and -1 or NaN
    // acts like 0. With 400 digits the scale exceeds a double, so the value must come back
    // unchanged. Values around 3000000000 do not fit a 32-bit int. Small negative inputs are
    // compared as text to rule out "-0.000000".
    CheckAll({V("ceil(2.3)", 3), V("ceil(2.0)", 2), V("floor(2.7)", 2), V("ceil(-2.3)", -3), V("ceil(-0.4)", -1),
              V("floor(-2.7)", -2), T("floor(-0.4)", "0.000000"), T("round(-0.4,0)", "0.000000"),
              T("trunc(-0.4,0)", "0.000000"), V("ceil(3000000000.5)", 3000000001.0),
              V("ceil(-3000000000.5)", -3000000001.0), V("floor(-3000000000.5)", -3000000000.0),
              V("round(2.567,2)", 2.57), V("round(2.567,1.6)", 2.57), V("round(2.567,1.4)", 2.6),
              V("round(2.5,0)", 3), V("round(-2.5,0)", -3), T("round(1.005,2)", "1.000000"),
              T("round(123456789.125,2)", "123456789.130000"), V("round(2.5,400)", 2.5), V("trunc(2.5,400)", 2.5),
              V("round(2.567,-1)", 3), V("trunc(2.567,2)", 2.56), V("trunc(-2.567,1)", -2.5), V("trunc(2.9,0)", 2),
              V("trunc(3000000000.75,0)", 3000000000.0), V("round(10^300,2)", 1e300), V("ceil(10^300)", 1e300),
              N("round(0/0,2)", Want::NaN), V("round(2.567,0/0)", 3), N("ceil(1/0)", Want::PosInf)});
}

TEST(Evaluate, TrigonometricAndHyperbolic)
{
    // The large arguments guard against the textbook formula ln(x + sqrt(x*x + 1)): for -100000000
    // the sum cancels to 0, and for 10^200 the square overflows. The expected 461.210166 is
    // ln(2*10^200). At the edges acosh gives 0 for 0.5 and for NaN but NaN for -2, and atanh gives
    // 0 at 1 and just above it but NaN at 2.
    CheckAll({V("sin(0)", 0), V("tan(0)", 0), V("sinh(0)", 0), V("tanh(0)", 0), V("cos(0)", 1), V("cosh(0)", 1),
              T("atan(1)", "0.785398"), T("acos(-1)", "3.141593"), N("asin(2)", Want::NaN),
              T("asinh(1)", "0.881374"), T("asinh(-1)", "-0.881374"), T("asinh(-1000000)", "-14.508658"),
              T("asinh(-100000000)", "-19.113828"), T("asinh(10^200)", "461.210166"),
              T("asinh(-(10^200))", "-461.210166"), T("acosh(10^200)", "461.210166"),
              N("acosh(-(10^200))", Want::NaN), T("acosh(2)", "1.316958"), V("acosh(1)", 0), V("acosh(0.5)", 0),
              N("acosh(-2)", Want::NaN), N("atanh(2)", Want::NaN), T("atanh(0.5)", "0.549306"),
              T("atanh(0.999999)", "7.254329"), V("atanh(1)", 0), V("atanh(1.0000005)", 0),
              N("atanh(-1)", Want::NegInf), V("acosh(0/0)", 0), V("atanh(0/0)", 0)});
}

TEST(EvaluateState, FailedCompileEvaluatesThePreviousQueue)
{
    // "1 +" compiles and fails while being evaluated, whereas "(1+" already fails to compile. In
    // both cases the result is -1 and the 3 from before can still be read, so callers must look at
    // the result and not at the value.
    for (const char* szBad : {"1 +", "(1+"}) {
        KvFunctionEvaluator objEval;
        objEval.Set_strExpression("1+2");
        ASSERT_EQ(objEval.Evaluate(), 1);
        objEval.Set_strExpression(szBad);
        EXPECT_EQ(objEval.Evaluate(), -1) << szBad;
        EXPECT_EQ(objEval.Get_dblCurrValue(), 3.0) << szBad;
    }
    // An evaluator that never had an expression fails too, but its value is still the initial 0.
    KvFunctionEvaluator objNew;
    EXPECT_EQ(objNew.Evaluate(), -1);
    EXPECT_EQ(objNew.Get_dblCurrValue(), 0.0);
    EXPECT_EQ(objNew.EvaluateExistingRPN(), -1);
}

TEST(EvaluateState, TheStoredQueueStays)
{
    KvFunctionEvaluator objEval;
    objEval.Set_strExpression("(1+2)*sin(0)+4");
    ASSERT_EQ(objEval.Compile(), 1);
    const std::string strQueue = kvcalctest::QueueText(objEval);
    // Run twice to show that evaluating does not use up the queue: if the operators worked on the
    // stored units, the second run would find a single number left.
    EXPECT_EQ(objEval.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objEval.Get_dblCurrValue(), 4.0);
    EXPECT_EQ(objEval.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objEval.Get_dblCurrValue(), 4.0);
    EXPECT_EQ(kvcalctest::QueueText(objEval), strQueue);
    // Operators made during evaluation belong to the working copy and must not show up on the
    // stored units.
    for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i)
        EXPECT_EQ(objEval.Get_RPNUnit(static_cast<int>(i))->m_ptrOperator, nullptr);

    // The first three units are 1, 2 and +, a complete sum that can be applied on its own.
    std::vector<KvRpnUnit> vecWork = {*objEval.Get_RPNUnit(0), *objEval.Get_RPNUnit(1), *objEval.Get_RPNUnit(2)};
    bool blnOk = true;
    // Indexes just outside either end give -1, a unit that is no operator gives 0, and both clear
    // the flag. Only index 2 applies the sum and shrinks the queue to one unit, whose text is
    // renewed along with its value.
    EXPECT_EQ(objEval.CalcNextOp(vecWork, blnOk, -1), -1);
    EXPECT_FALSE(blnOk);
    blnOk = true;
    EXPECT_EQ(objEval.CalcNextOp(vecWork, blnOk, 3), -1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objEval.CalcNextOp(vecWork, blnOk, 0), 0);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objEval.CalcNextOp(vecWork, blnOk, 2), 1);
    EXPECT_TRUE(blnOk);
    ASSERT_EQ(vecWork.size(), 1u);
    EXPECT_EQ(vecWork[0].m_dblValue, 3.0);
    EXPECT_EQ(vecWork[0].m_strText, "3.000000");
}

TEST(EvaluateState, LongResultTextsInFull)
{
    // Each result has more than 260 digits before the point: exp(600) is about 3.8e260, so 261
    // digits, the point and six decimals make 268 characters.
    for (const char* szFormula : {"=10^300", "=cosh(700)", "=exp(600)", "=-(10^300)"}) {
        KvFunctionEvaluator objEval;
        objEval.Set_strExpression(szFormula);
        ASSERT_EQ(objEval.Compile(), 1) << szFormula;
        std::vector<KvRpnUnit> vecWork;
        for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i)
            vecWork.push_back(*objEval.Get_RPNUnit(static_cast<int>(i)));
        // Apply everything but the final assignment.
        bool blnOk = true;
        // Stops with two units left, the result and the "=", because the text of the intermediate
        // result is what is tested here.
        while (vecWork.size() > 2 && blnOk)
            objEval.FindNextOp(vecWork, blnOk);
        ASSERT_EQ(vecWork.size(), 2u) << szFormula;
        EXPECT_EQ(vecWork[0].m_strText, FixedText(vecWork[0].m_dblValue)) << szFormula;
        EXPECT_GT(vecWork[0].m_strText.size(), 260u) << szFormula;
        ASSERT_EQ(objEval.Evaluate(), 1) << szFormula;
    }
}

namespace {

// Filled by the walk and by the evaluator alike, so that the two can be compared member by member.
struct WalkOutcome {
    int intResult;
    double dblValue;
    size_t uintLines;
};

// Counts the marker text in captured output; each search starts one character after the last hit,
// so the loop moves on and ends at npos.
size_t CountSizeLines(const std::string& strOut)
{
    size_t uintLines = 0;
    for (size_t uintPos = strOut.find("map size..."); uintPos != std::string::npos;
         uintPos = strOut.find("map size...", uintPos + 1))
        ++uintLines;
    return uintLines;
}

// The evaluation spelled out: the whole queue copied, and every step the
// leftmost operator that accepts its operands applied, searching again
// from the left; the factory's lines it writes are counted.
WalkOutcome WalkFromTheLeft(KvFunctionEvaluator& objEval)
{
    std::vector<KvRpnUnit> vecWork;
    for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i) {
        vecWork.push_back(*objEval.Get_RPNUnit(static_cast<int>(i)));
        // Cell operands are read through the unit's own sheet pointer. The cast gives null when
        // the evaluator has no sheet, and cells then read as 0.
        vecWork.back().m_ptrSheet = dynamic_cast<KvSheetView*>(objEval.Get_ptrSheet());
    }
    // Begins with failure and the evaluator's present value, which is what remains if no operator
    // can be applied at some step.
    WalkOutcome objOutcome{-1, objEval.Get_dblCurrValue(), 0};
    // Capturing must be ended by GetCapturedStdout before another capture starts, so the loop is
    // left by break and not by return.
    testing::internal::CaptureStdout();
    while (!vecWork.empty()) {
        if (vecWork.size() == 1) {
            const KvRpnUnit& objLast = vecWork.front();
            // A last unit counts as a result if it is a number or a linked variable; all others
            // give -1 as the value, as Evaluate does for an unlinked x.
            if (objLast.m_type == NUMBER || (objLast.m_type == VAR && objLast.m_ptrVariable)) {
                objOutcome.intResult = 1;
                objOutcome.dblValue = objLast.m_type == NUMBER ? objLast.m_dblValue : *objLast.m_ptrVariable;
            } else {
                objOutcome.dblValue = -1.0;
            }
            break;
        }
        bool blnOk = false;
        // Every applied operator shortens the queue, so the loop ends; a false flag means that no
        // operator in the whole queue accepts its operands.
        objEval.FindNextOp(vecWork, blnOk);
        if (!blnOk)
            break;
    }
    objOutcome.uintLines = CountSizeLines(testing::internal::GetCapturedStdout());
    return objOutcome;
}

// The evaluator's own run, measured in the same way as the walk.
WalkOutcome Evaluated(KvFunctionEvaluator& objEval)
{
    testing::internal::CaptureStdout();
    const int intResult = objEval.EvaluateExistingRPN();
    const size_t uintLines = CountSizeLines(testing::internal::GetCapturedStdout());
    return {intResult, objEval.Get_dblCurrValue(), uintLines};
}

} // namespace

TEST(EvaluateState, SameStepsAsAWalkFromTheLeft)
{
    auto ptrSheet = MakeSheet("WalkSheet");
    ptrSheet->SetText(1, 1, "2");
    ptrSheet->SetText(1, 2, "3");
    // Operators refused for good (a range with no cells, one whose operand
    // is an operator) beside ones applied, before and after them.
    const std::vector<std::pair<const char*, bool>> vecCases = {
        {"(a+b*2)/(c-1)+sin(d)^2", false}, {"1+2*3", false},          {"7", false},
        {"=7", false},                     {"x=7", false},            {"=2^3^2-(-2)^2", false},
        {"=!!0+NOT(1)", false},            {"SUM(R1C1:R1C2)", false}, {"1+SUM(R1C1:R1C2)", false},
        {"SUM(R1C1:R1C2)+(1+2)", false},   {"(1+2)*SUM(R1C1:R1C2)", false}, {"=SUM(R1C1:R1C2)*2", true},
        {"SUM(R1C2:R1C1)+(1+2)*4", true},  {"R1C1", true},            {"=R1C1+R1C2*2", true}};
    // The flag decides whether the evaluator gets the sheet, so the same kind of SUM is seen both
    // refused and applied.
    for (const auto& [szFormula, blnSheet] : vecCases) {
        KvFunctionEvaluator objEval(nullptr, blnSheet ? ptrSheet.get() : nullptr);
        for (const char* szName : {"a", "b", "c", "d", "x"})
            objEval.AddVariable({szName, 1.5});
        objEval.Set_strExpression(szFormula);
        ASSERT_EQ(objEval.Compile(), 1) << szFormula;
        // The walk reads m_ptrVariable directly and never links by itself, so the links have to be
        // in place first.
        objEval.LinkRPNVariables();
        // The walk goes first because it starts from the evaluator's current value, which the
        // evaluator's own run then changes. It works on copies, so the stored queue is untouched
        // for the second run.
        const WalkOutcome objWant = WalkFromTheLeft(objEval);
        const WalkOutcome objGot = Evaluated(objEval);
        EXPECT_EQ(objGot.intResult, objWant.intResult) << szFormula;
        EXPECT_EQ(objGot.dblValue, objWant.dblValue) << szFormula;
        EXPECT_EQ(objGot.uintLines, objWant.uintLines) << szFormula;
    }

    // A unit whose text names no operator is asked for again, as the walk
    // from the left does on every step it takes to its right.
    KvFunctionEvaluator objEval;
    // The queue is 1 2 * 3 4 + +, and the "*" is renamed below. The first step asks for "nosuch"
    // and then applies 3+4; the second asks for "nosuch" again and for the last "+", which is
    // refused. That makes the four lines expected.
    objEval.Set_strExpression("(1*2)+(3+4)");
    ASSERT_EQ(objEval.Compile(), 1);
    for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i) {
        if (objEval.Get_RPNUnit(static_cast<int>(i))->m_strText == "*")
            objEval.Get_RPNUnit(static_cast<int>(i))->m_strText = "nosuch";
    }
    const WalkOutcome objWant = WalkFromTheLeft(objEval);
    const WalkOutcome objGot = Evaluated(objEval);
    EXPECT_EQ(objWant.uintLines, 4u);
    EXPECT_EQ(objGot.uintLines, objWant.uintLines);
    EXPECT_EQ(objGot.intResult, -1);
}

TEST(Variables, AddUpdateDelete)
{
    KvFunctionEvaluator objEval;
    EXPECT_EQ(objEval.AddVariable({"x", 1.0}), 1);
    // Adding a name that exists replaces its value, so the count stays at 1.
    EXPECT_EQ(objEval.AddVariable({"x", 5.0}), 1);
    ASSERT_EQ(objEval.Get_VariableCount(), 1u);
    EXPECT_EQ(objEval.Get_Variable("x")->m_dblValue, 5.0);
    EXPECT_EQ(objEval.Get_Variable(0)->m_strName, "x");
    EXPECT_EQ(objEval.Get_Variable(1), nullptr);
    EXPECT_EQ(objEval.Get_Variable(-1), nullptr);
    EXPECT_EQ(objEval.Get_Variable("y"), nullptr);
    // Updating an unknown name gives 0 and does not add it.
    EXPECT_EQ(objEval.UpdateVariable("y", 2.0), 0);
    EXPECT_EQ(objEval.Set_VariableData("x", 3.0), 1);
    EXPECT_EQ(objEval.Set_VariableData("y", 3.0), 0);
    // An index outside the list gives -1, while a name that is not found gives 0.
    EXPECT_EQ(objEval.DeleteVariable(-1), -1);
    EXPECT_EQ(objEval.DeleteVariable(1), -1);
    EXPECT_EQ(objEval.DeleteVariable("nobody"), 0);
    EXPECT_EQ(objEval.Get_VariableCount(), 1u);
    objEval.Set_strExpression("x");
    EXPECT_EQ(objEval.Evaluate(), 1);
    EXPECT_EQ(objEval.Get_dblCurrValue(), 3.0);
    EXPECT_EQ(objEval.DeleteVariable("x"), 1);
    EXPECT_EQ(objEval.Get_VariableCount(), 0u);
    EXPECT_EQ(objEval.DeleteAllVariables(), 1);
}

TEST(Variables, AssignmentWritesThroughLinks)
{
    KvFunctionEvaluator objEval;
    objEval.Set_strExpression("x=7");
    ASSERT_EQ(objEval.Compile(), 1);
    double dblTarget = 0.0;
    // The link is set on the units of the compiled queue, so Compile has to come first; "y" occurs
    // in no unit and gives 0.
    EXPECT_EQ(objEval.Set_VariableLink("x", &dblTarget, true), 1);
    EXPECT_EQ(objEval.Set_VariableLink("y", &dblTarget, true), 0);
    EXPECT_TRUE(objEval.CheckVariablesLinked());
    EXPECT_EQ(objEval.EvaluateExistingRPN(), 1);
    EXPECT_EQ(dblTarget, 7.0);
    EXPECT_EQ(objEval.Get_dblCurrValue(), 7.0);

    // With x in the list, Evaluate links to that entry, so the assignment stores 7 over the 1.
    objEval.AddVariable({"x", 1.0});
    EXPECT_EQ(objEval.Evaluate(), 1);
    EXPECT_EQ(objEval.Get_Variable("x")->m_dblValue, 7.0);

    // Without a link the assignment changes nothing.
    KvFunctionEvaluator objLoose;
    objLoose.Set_strExpression("x=7");
    // The assignment still yields its right side as the value, so 7 alone does not prove that
    // anything was stored.
    EXPECT_EQ(objLoose.Evaluate(), 1);
    EXPECT_EQ(objLoose.Get_dblCurrValue(), 7.0);
    EXPECT_FALSE(objLoose.CheckVariablesLinked());
    EXPECT_EQ(objLoose.LinkRPNVariables(), -1);
}

TEST(Variables, OwnLinksFollowTheVariableList)
{
    // The list grows and moves its storage; the link follows without relinking.
    KvFunctionEvaluator objGrow;
    objGrow.AddVariable({"x", 1.0});
    objGrow.Set_strExpression("x+1");
    ASSERT_EQ(objGrow.Compile(), 1);
    ASSERT_EQ(objGrow.LinkRPNVariables(), 1);
    // Enough additions to make the vector reallocate; a raw address taken at linking time would
    // then be stale. The later x = 7 must be seen as well, giving 7+1 = 8.
    for (int i = 0; i < 200; ++i)
        objGrow.AddVariable({"v" + std::to_string(i), static_cast<double>(i)});
    objGrow.AddVariable({"x", 7.0});
    EXPECT_EQ(objGrow.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objGrow.Get_dblCurrValue(), 8.0);

    // A deleted variable unlinks its units, which then read 0.
    KvFunctionEvaluator objDelete;
    objDelete.AddVariable({"x", 1.0});
    // y would move into the place of the deleted x. A link left pointing there would read 10 and
    // give 11 instead of 1.
    objDelete.AddVariable({"y", 10.0});
    objDelete.Set_strExpression("x+1");
    ASSERT_EQ(objDelete.Compile(), 1);
    ASSERT_EQ(objDelete.LinkRPNVariables(), 1);
    EXPECT_EQ(objDelete.DeleteVariable("x"), 1);
    EXPECT_FALSE(objDelete.CheckVariablesLinked());
    EXPECT_EQ(objDelete.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objDelete.Get_dblCurrValue(), 1.0);

    KvFunctionEvaluator objAll;
    objAll.AddVariable({"x", 1.0});
    // x occurs twice, so both units have to lose their link when the list is emptied.
    objAll.Set_strExpression("x*x");
    ASSERT_EQ(objAll.Compile(), 1);
    ASSERT_EQ(objAll.LinkRPNVariables(), 1);
    EXPECT_TRUE(objAll.CheckVariablesLinked());
    objAll.DeleteAllVariables();
    for (unsigned int i = 0; i < objAll.Get_RPNCount(); ++i)
        EXPECT_EQ(objAll.Get_RPNUnit(static_cast<int>(i))->m_ptrVariable, nullptr);

    // An external link is left alone by changes of the list.
    double dblOutside = 4.0;
    // The queue from the earlier compile is still there. Reading 4*4 = 16 shows that neither the
    // new x = 2, which would give 4, nor emptying the list touched the link.
    objAll.Set_VariableLink("x", &dblOutside, true);
    objAll.AddVariable({"x", 2.0});
    objAll.DeleteAllVariables();
    EXPECT_EQ(objAll.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objAll.Get_dblCurrValue(), 16.0);
}

TEST(Variables, ACopyReadsItsOwnVariables)
{
    // Held by pointer so that the source can be destroyed before the copies are used. Links still
    // aimed at the source's list would then read freed memory; 5*2 and 6*2 show that each copy
    // reads its own.
    auto ptrSource = std::make_unique<KvFunctionEvaluator>();
    ptrSource->AddVariable({"x", 1.0});
    ptrSource->Set_strExpression("x*2");
    ASSERT_EQ(ptrSource->Compile(), 1);
    ASSERT_EQ(ptrSource->LinkRPNVariables(), 1);
    KvFunctionEvaluator objCopy(*ptrSource);
    KvFunctionEvaluator objAssigned;
    objAssigned = *ptrSource;
    ptrSource.reset();
    objCopy.UpdateVariable("x", 5.0);
    EXPECT_EQ(objCopy.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objCopy.Get_dblCurrValue(), 10.0);
    objAssigned.UpdateVariable("x", 6.0);
    EXPECT_EQ(objAssigned.EvaluateExistingRPN(), 1);
    EXPECT_EQ(objAssigned.Get_dblCurrValue(), 12.0);
}

TEST(CellOperands, ReadFromTheEvaluatorsSheet)
{
    auto ptrSheet = MakeSheet("CellSheet");
    ptrSheet->SetText(1, 1, "2.5");
    ptrSheet->SetText(1, 2, "abc");
    // Text that is no number and cells beyond the sheet read as 0, and row 0 gives the column
    // number, so R0C3 is 3. "=R1C1=7" has the value 7 but does not write to the cell, as the check
    // of its text after the loop shows.
    const std::vector<Case> vecCases = {V("=R1C1", 2.5),       V("=R1C1*2", 5),      V("=r1c1+R1C2", 2.5),
                                        V("=R9C9+1", 1),       V("=R1C1=7", 7),      V("R1C1=7", 0),
                                        N("R1C1", Want::Fail), V("=R0C3", 3)};
    for (const Case& objCase : vecCases) {
        KvFunctionEvaluator objEval(nullptr, ptrSheet.get());
        Check(objEval, objCase);
    }
    EXPECT_EQ(ptrSheet->GetText(1, 1), "2.5");

    // A cell's own evaluator reads its sheet.
    KvCellData* ptrCell = ptrSheet->GetCellPtr(3, 3);
    Check(ptrCell->m_objEvaluator, V("=R1C1+R0C4", 6.5));

    // 4294967297 is 2^32 + 1 and would wrap to row 1 in 32 bits. With 5 in R1C1 such a wrap would
    // show as 5 instead of 0.
    ptrSheet->SetText(1, 1, "5");
    KvFunctionEvaluator objWrapped(nullptr, ptrSheet.get());
    Check(objWrapped, V("=R4294967297C1", 0));

    // Without a sheet, or with an object that is no sheet, cells read 0.
    KvFunctionEvaluator objNoSheet;
    Check(objNoSheet, V("=R1C1+1", 1));
    // A cell is accepted as the sheet argument because the parameter is a plain KvObject; the
    // evaluator must notice that it is no sheet.
    KvCellData objNotASheet;
    KvFunctionEvaluator objOther(nullptr, &objNotASheet);
    Check(objOther, V("=R1C1+1", 1));
}
