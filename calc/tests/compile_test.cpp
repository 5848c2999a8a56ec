/*
 * Checks the way from formula text to a queue in reverse Polish notation, without evaluating
 * anything. The evaluator splits its expression into tokens, and compiling turns those into the
 * queue, which is replaced only when the compile succeeds. The balance checks and the validator
 * work on the tokens, so their tests tokenize without compiling and can use lists that would never
 * compile.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "kvcalc/KvFunctionEvaluator.h"
#include "kvcalc/KvFunctionValidator.h"

using namespace KV::KvCalc;
using kvcalctest::QueueText;

TEST(Compile, QueuesInReversePolishNotation)
{
    // The order of the units fixes how operators bind. Powers group from the left, so 2^3^2 means
    // (2^3)^2, and a minus sign binds tighter than a power. NOT binds looser than + but tighter
    // than ==: !0+1 is !(0+1), while !1==0 is (!1)==0. "1+" compiles as well, since the number of
    // operands is not checked at this stage.
    const std::pair<const char*, const char*> arrCases[] = {
        {"1+2*3", "1 2 3 * +"},
        {"(1+2)*3", "1 2 + 3 *"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"-x^2", "x NEG 2 ^"},
        {"-(1+2)", "1 2 + NEG"},
        {"--1", "1 NEG NEG"},
        {"=R1C1+1", "R1C1 1 + ="},
        {"pow(2,3)", "2 3 pow"},
        {"SUM(R1C1:R2C2)", "R1C1 R2C2 SUM"},
        {"sin(x)+1", "x sin 1 +"},
        {"1+", "1 +"},
        {"10-4-3", "10 4 SUB 3 SUB"},
        {"a<b==c", "a b < c =="},
        {"2*-sin(x)", "2 x sin NEG *"},
        {"=R1C1=7", "R1C1 = 7 ="},
        // A prefix NOT moves nothing out: what waits has no right operand yet.
        {"x && !y", "x y ! &&"},
        {"1+!0", "1 0 ! +"},
        {"!!0", "0 ! !"},
        {"pow(2,1+!0)", "2 1 0 ! + pow"},
        {"!0+1", "0 1 + !"},
        {"!1==0", "1 ! 0 =="},
    };
    for (const auto& objCase : arrCases) {
        KvFunctionEvaluator objEval;
        objEval.Set_strExpression(objCase.first);
        EXPECT_EQ(objEval.Compile(), 1) << objCase.first;
        EXPECT_EQ(QueueText(objEval), objCase.second) << objCase.first;
        // A freshly compiled queue carries no links: operators, variables and sheets are attached
        // later, and the precedence used for sorting is back at 0.
        for (unsigned int i = 0; i < objEval.Get_RPNCount(); ++i) {
            const KvRpnUnit* ptrUnit = objEval.Get_RPNUnit(static_cast<int>(i));
            EXPECT_EQ(ptrUnit->m_intPrecedence, 0) << objCase.first;
            EXPECT_EQ(ptrUnit->m_ptrOperator, nullptr) << objCase.first;
            EXPECT_EQ(ptrUnit->m_ptrVariable, nullptr) << objCase.first;
            EXPECT_FALSE(ptrUnit->m_blnExternalLink) << objCase.first;
            EXPECT_EQ(ptrUnit->m_ptrSheet, nullptr) << objCase.first;
        }
    }
}

TEST(Compile, UnitsKeepTypeAssociativityTextAndValue)
{
    KvFunctionEvaluator objEval;
    // The queue is 2.5, x, sin and the subtraction, so valid indexes run from 0 to 3.
    objEval.Set_strExpression("2.5-sin(x)");
    ASSERT_EQ(objEval.Compile(), 1);
    ASSERT_EQ(objEval.Get_RPNCount(), 4u);
    EXPECT_EQ(objEval.Get_RPNUnit(0)->m_dblValue, 2.5);
    // The text of a number is written anew with six decimals, not kept as typed.
    EXPECT_EQ(objEval.Get_RPNUnit(0)->m_strText, "2.500000");
    EXPECT_EQ(objEval.Get_RPNUnit(2)->m_type, FUNC);
    EXPECT_EQ(objEval.Get_RPNUnit(2)->m_intAssociativity, 2);
    EXPECT_EQ(objEval.Get_RPNUnit(3)->m_type, SUB);
    EXPECT_EQ(objEval.Get_RPNUnit(3)->m_strText, " - ");
    // An index outside the queue gives null on either side, so callers can test the pointer.
    EXPECT_EQ(objEval.Get_RPNUnit(-1), nullptr);
    EXPECT_EQ(objEval.Get_RPNUnit(4), nullptr);
}

TEST(Compile, FailureKeepsThePreviousQueue)
{
    const char* const arrBad[] = {"1 2", "x y", "(", "1)", ")(", "+", "1e5", "(1]", "", "a$b", "1,2", "1:2"};
    for (const char* szBad : arrBad) {
        KvFunctionEvaluator objEval;
        // A good formula goes first so that there is a queue to keep; each bad one must then leave
        // "1 2 +" standing.
        objEval.Set_strExpression("1+2");
        ASSERT_EQ(objEval.Compile(), 1);
        objEval.Set_strExpression(szBad);
        EXPECT_EQ(objEval.Compile(), -1) << szBad;
        EXPECT_EQ(QueueText(objEval), "1 2 +") << szBad;
    }
}

TEST(Compile, BalanceChecksCountOnly)
{
    KvFunctionEvaluator objEval;
    // Each kind of bracket opens and closes equally often here, if in the wrong order. The three
    // checks therefore agree, and it takes the compile to refuse the tokens.
    objEval.Set_strExpression(")(]x[}{");
    ASSERT_EQ(objEval.TokenizeExpression(), 1);
    EXPECT_TRUE(objEval.CheckParenthesisBalanced());
    EXPECT_TRUE(objEval.CheckBracketBalanced());
    EXPECT_TRUE(objEval.CheckBlockBalanced());
    EXPECT_EQ(objEval.CompileExistingTokens(), -1);
    // Two "(" face no ")", and one "]" faces no "[", while there are no braces at all, which
    // counts as balanced.
    objEval.Set_strExpression("((]");
    ASSERT_EQ(objEval.TokenizeExpression(), 1);
    EXPECT_FALSE(objEval.CheckParenthesisBalanced());
    EXPECT_FALSE(objEval.CheckBracketBalanced());
    EXPECT_TRUE(objEval.CheckBlockBalanced());
    EXPECT_EQ(objEval.CheckRPNIntegrity(), 1);
    objEval.Set_strExpression("1+2");
    ASSERT_EQ(objEval.Compile(), 1);
    EXPECT_EQ(objEval.ClearRPNQueue(), 1);
    EXPECT_EQ(objEval.Get_RPNCount(), 0u);
}

namespace {

// The tokens are copied because the evaluator dies with this function. The result of tokenizing is
// not checked, and nothing is compiled, so unfinished lists such as "pow(" reach the validator.
std::vector<KvToken> TokensOf(const std::string& strFormula)
{
    KvFunctionEvaluator objEval;
    objEval.Set_strExpression(strFormula);
    objEval.TokenizeExpression();
    std::vector<KvToken> vecTokens;
    for (unsigned int i = 0; i < objEval.Get_TokenCount(); ++i)
        vecTokens.push_back(*objEval.Get_Token(static_cast<int>(i)));
    return vecTokens;
}

} // namespace

TEST(Validator, FunctionArgumentCounts)
{
    struct Case {
        const char* szFormula;
        int32_t intExpected;
        bool blnOk;
    };
    // Only commas directly inside the function's own parentheses separate arguments: those in
    // a[1,2] do not, and an extra pair as in (3) changes nothing. A trailing comma adds no
    // argument, so "pow(2,)" has one. Without the closing parenthesis no expected count is right.
    const Case arrCases[] = {
        {"pow(2,(3))", 2, true}, {"pow(2,(3))", 1, false}, {"pow()", 0, true}, {"pow(2,)", 1, true},
        {"pow(", 0, false},      {"pow(", 1, false},       {"pow(2,", 1, false}, {"pow(1,2,3)+1", 3, true},
        {"pow(a[1,2],3)", 2, true},
    };
    KvFunctionValidator objValidator;
    for (const Case& objCase : arrCases) {
        // The flag starts as the opposite of what is expected, so a call that forgets to set it
        // fails the test.
        bool blnOk = !objCase.blnOk;
        const int intResult =
            objValidator.ValidateFunction(TokensOf(objCase.szFormula), blnOk, 0, objCase.intExpected);
        EXPECT_EQ(blnOk, objCase.blnOk) << objCase.szFormula;
        EXPECT_EQ(intResult, objCase.blnOk ? 1 : -1) << objCase.szFormula;
    }
}

TEST(Validator, NeighboursAndEmptyLists)
{
    KvFunctionValidator objValidator;
    const std::vector<KvToken> vecNone;
    bool blnOk = false;
    EXPECT_FALSE(objValidator.ValidateExpression(vecNone));
    // With no token at the index the result is -1, but the flag differs by method: true after the
    // number check, false after the variable check.
    EXPECT_EQ(objValidator.ValidateNumber(vecNone, blnOk, 0), -1);
    EXPECT_TRUE(blnOk);
    EXPECT_EQ(objValidator.ValidateVariable(vecNone, blnOk, 0), -1);
    EXPECT_FALSE(blnOk);
    blnOk = true;
    EXPECT_EQ(objValidator.ValidateOperator(vecNone, blnOk, 0), -1);
    EXPECT_TRUE(blnOk);

    EXPECT_EQ(objValidator.ValidateNumber(TokensOf("7"), blnOk, 0), 1);
    EXPECT_TRUE(blnOk);
    // A number directly after a variable has no operator between them and is refused; "R1C1 x"
    // further down, a cell beside a variable, is accepted.
    EXPECT_EQ(objValidator.ValidateNumber(TokensOf("x 7"), blnOk, 1), -1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objValidator.ValidateVariable(TokensOf("x 7"), blnOk, 0), -1);
    EXPECT_FALSE(objValidator.ValidateExpression(TokensOf("1+x y")));
    EXPECT_TRUE(objValidator.ValidateExpression(TokensOf("R1C1 x")));

    // The tokens are 1 + ( 2 ) - +, numbered 0 to 6. The plus at 1 has fitting neighbours. The
    // minus at 5 is followed by another operator, so the check runs but the flag is false. The
    // plus at 6 has nothing to its right, hence -1.
    const std::vector<KvToken> vecOps = TokensOf("1+(2)-+");
    EXPECT_EQ(objValidator.ValidateOperator(vecOps, blnOk, 1), 1);
    EXPECT_TRUE(blnOk);
    EXPECT_EQ(objValidator.ValidateOperator(vecOps, blnOk, 5), 1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objValidator.ValidateOperator(vecOps, blnOk, 6), -1);
    EXPECT_FALSE(blnOk);
}
