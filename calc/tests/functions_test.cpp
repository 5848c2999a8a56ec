/*
 * Checks the constant, angle, integer and cell lookup functions of the formula language against
 * expected results. Most formulas go to CheckAll in tables, along with a sheet when they read
 * cells. The other tests drive KvFunctionEvaluator directly, setting the expression before Compile
 * or Evaluate, to look at the units left after a single step and at the time taken. Divisions that
 * could end the process are evaluated in child processes.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "EvalCase.h"
#include "kvcalc/KvFunctionEvaluator.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using namespace kvcalctest;

TEST(ConstantFunctions, EAndPiAndAngles)
{
    const double dblPi = 3.141592653589793;
    // E() and PI() take empty parentheses and are expected to fail without the leading equals
    // sign, as is DEG() without its argument.
    CheckAll({V("=E()", std::exp(1.0)), V("=ln(E())", 1), T("=e()", "2.718282"), T("=PI()", "3.141593"),
              V("=pi()", dblPi), V("=2*PI()", 2 * dblPi), V("=PI()*2", 2 * dblPi), T("=DEG(1)", "57.295780"),
              T("=RAD(90)", "1.570796"), V("=DEG(PI())", 180), V("=deg(rad(45))", 45), N("E()", Want::Fail),
              N("PI()", Want::Fail), N("=DEG()", Want::Fail)});
}

TEST(IntegerFunctions, EvenOddFactorialSignModulo)
{
    // 170 x 169 x ... x 1, from 1.0.
    double dblFactorial170 = 1.0;
    // Each multiplication rounds, so the order of the factors can affect the last bits. The
    // product is near 7.26e306 and still fits a double; one more factor, 171, would pass the limit
    // of about 1.8e308.
    for (double dblFactor = 170.0; dblFactor >= 1.0; dblFactor -= 1.0)
        dblFactorial170 *= dblFactor;
    // EVEN, ODD and FACT round halves away from zero: 2.5 counts as 3, and FACT(4.5) is 5! = 120.
    // MOD drops fractions instead: 7.9 and 3.2 become 7 and 3, leaving 1, where rounding would
    // leave 2. Its result takes the sign of the dividend. Arguments beyond 32 bits must keep their
    // value: 3000000000 less 7 x 428571428 is 4. SIGN gives 1 for zero and for 0/0.
    CheckAll({V("=EVEN(4)", 1), V("=EVEN(2.4)", 1), V("=EVEN(0)", 1), V("=EVEN(-4)", 1), V("=EVEN(3)", 0),
              V("=EVEN(2.5)", 0), V("=ODD(-4)", 0), V("=EVEN(-3)", 0), V("=ODD(-3)", 1), V("=ODD(-2.5)", 1),
              V("=EVEN(3000000000)", 1), V("=ODD(3000000001)", 1), V("=EVEN(-3000000001)", 0), V("=FACT(5)", 120),
              V("=FACT(4.5)", 120), V("=FACT(0)", 1), V("=FACT(-1)", 0), N("=FACT(171)", Want::PosInf),
              N("=FACT(3000000000)", Want::PosInf), V("=FACT(-3000000000)", 0), V("=FACT(170)", dblFactorial170),
              V("=SIGN(0)", 1), V("=SIGN(-0)", 1), V("=SIGN(-0.5)", -1), V("=SIGN(0/0)", 1), V("=MOD(7,3)", 1),
              V("=MOD(-7,3)", -1), V("=MOD(7,-3)", 1), V("=MOD(7.9,3.2)", 1), T("=MOD(-6,3)", "0.000000"),
              V("=MOD(3000000000,7)", 4), T("=MOD(-2147483648,-1)", "0.000000"), N("=MOD(7)", Want::Fail),
              N("=RG()", Want::Fail), N("=1+RG(1,2)", Want::Fail)});
}

TEST(IntegerFunctions, FactorialTextAndSpeed)
{
    KvFunctionEvaluator objEval;
    objEval.Set_strExpression("FACT(170)");
    ASSERT_EQ(objEval.Compile(), 1);
    // The operand comes before its function in the compiled list, and one FindNextOp call must
    // fold the two copies into one unit.
    std::vector<KvRpnUnit> vecWork = {*objEval.Get_RPNUnit(0), *objEval.Get_RPNUnit(1)};
    bool blnOk = false;
    ASSERT_EQ(objEval.FindNextOp(vecWork, blnOk), 1);
    ASSERT_EQ(vecWork.size(), 1u);
    EXPECT_EQ(vecWork[0].m_strText, FixedText(vecWork[0].m_dblValue));
    // 307 digits, the point and six decimals make 314 characters, so the text must not be cut to a
    // shorter buffer.
    EXPECT_EQ(vecWork[0].m_strText.size(), 314u);

    // Past 170 the answer is known without forming the product.
    const auto tmStart = std::chrono::steady_clock::now();
    objEval.Set_strExpression("=FACT(2000000000)");
    ASSERT_EQ(objEval.Evaluate(), 1);
    EXPECT_TRUE(std::isinf(objEval.Get_dblCurrValue()));
    EXPECT_LT(std::chrono::steady_clock::now() - tmStart, std::chrono::milliseconds(500));

    objEval.Set_strExpression("MOD(7,3)");
    ASSERT_EQ(objEval.Compile(), 1);
    // MOD takes two operands, so three units are needed for the step.
    vecWork = {*objEval.Get_RPNUnit(0), *objEval.Get_RPNUnit(1), *objEval.Get_RPNUnit(2)};
    ASSERT_EQ(objEval.FindNextOp(vecWork, blnOk), 1);
    ASSERT_EQ(vecWork.size(), 1u);
    EXPECT_EQ(vecWork[0].m_dblValue, 1.0);
    EXPECT_EQ(vecWork[0].m_strText, "1.000000");
}

// Integer division by zero traps; each case runs in a child process so a
// trap would show as a crash instead of ending the test program.
TEST(IntegerFunctionsDeathTest, ModuloByZeroIsNotANumber)
{
    // In this style the child starts the test program afresh instead of continuing from a fork,
    // which also holds up when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The divisor 0.5 loses its fraction and becomes 0, so the second formula divides by zero too.
    for (const char* szFormula : {"=MOD(1,0)", "=MOD(5,0.5)", "=MOD(0,0)"}) {
        EXPECT_EXIT(
            {
                KvFunctionEvaluator objEval;
                objEval.Set_strExpression(szFormula);
                const bool blnNaN = objEval.Evaluate() == 1 && std::isnan(objEval.Get_dblCurrValue());
                std::exit(blnNaN ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << szFormula;
    }
    // The quotient 2147483648 does not fit a signed 32-bit integer, so this division can trap as
    // well, although the remainder is simply 0.
    EXPECT_EXIT(
        {
            KvFunctionEvaluator objEval;
            objEval.Set_strExpression("=MOD(-2147483648,-1)");
            const bool blnZero = objEval.Evaluate() == 1 && FixedText(objEval.Get_dblCurrValue()) == "0.000000";
            std::exit(blnZero ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CellFunctions, RowColumnLookups)
{
    auto ptrSheet = MakeSheet("RcSheet");
    ptrSheet->SetText(1, 1, "1");
    ptrSheet->SetText(1, 2, "2.5");
    ptrSheet->SetText(2, 1, "3");
    ptrSheet->SetText(2, 2, " 4.000");
    // Row comes first, then column, both with fractions dropped. Row 0 and column 0 give the
    // header numbers, so RC(0,3) is 3. 4294967297 is 2^32 + 1 and would turn into row 1 if cut to
    // 32 bits; the expected 0 rules that out. Positions outside the sheet also give 0.
    CheckAll({V("RC(1,2)", 2.5), V("RC(1.9,2.9)", 2.5), V("rc(2,2)", 4), V("RC(0,3)", 3), V("RC(4,0)", 4),
              V("RC(9,9)", 0), V("RC(-1,2)", 0), V("RC(4294967297,2)", 0), V("RC(1,4294967298)", 0),
              V("RC(0/0,1)", 0), V("RC(1,2)+RC(2,1)", 5.5), N("RC(1)", Want::Fail)},
             ptrSheet.get());
    // With no sheet passed, the lookup still succeeds and gives 0.
    CheckAll({V("RC(1,2)", 0)});
}
