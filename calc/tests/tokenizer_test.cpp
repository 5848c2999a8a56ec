/*
 * Feeds formulas to KvFunctionEvaluator and compares the tokens it cuts with expected lists of
 * type and text. Tokenize() sets the expression, cuts it and reads the tokens back, checking
 * precedence and associativity against Ranks() on the way, so every formula passed through it
 * tests the ranks too. Show() makes a token list readable in failure messages. Sheet names depend
 * on which sheets exist at that moment, so one test controls a sheet's lifetime. Two tests go on
 * to Compile() and look at the resulting queue.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "kvcalc/KvFunctionEvaluator.h"

using namespace KV::KvCalc;
using kvcalctest::FixedText;
using kvcalctest::MakeSheet;

namespace {

using Tokens = std::vector<std::pair<KvTokenType, std::string>>;

// Every token of a type carries the same precedence and associativity.
const std::map<KvTokenType, std::pair<int32_t, int32_t>>& Ranks()
{
    // Each pair is precedence first, associativity second. The map is built on the first call and
    // then shared, so iterators into it stay valid. NOOP has no entry, so a NOOP token in a result
    // fails the lookup in Tokenize().
    static const std::map<KvTokenType, std::pair<int32_t, int32_t>> s_mapRanks = {
        {OPENPAREN, {1, 0}}, {OPENBRACKET, {1, 0}}, {OPENBLOCK, {1, 0}}, {CLOSEPAREN, {1, 0}},
        {CLOSEBRACKET, {1, 0}}, {CLOSEBLOCK, {1, 0}}, {COMMA, {1, 0}}, {RANGE, {1, 0}},
        {LT, {4, 1}}, {GT, {4, 1}}, {LTE, {4, 1}}, {GTE, {4, 1}}, {NEQ, {4, 1}}, {EQ, {4, 1}},
        {AND, {4, 1}}, {OR, {4, 1}}, {NOT, {4, 1}}, {SUB, {6, 1}}, {ADD, {6, 1}}, {DIV, {8, 1}},
        {MULT, {8, 1}}, {POW, {9, 1}}, {NEG, {10, 2}}, {ASSIGN, {2, 1}}, {CELL, {14, 0}},
        {SHEET, {14, 2}}, {NUMBER, {14, 0}}, {VAR, {14, 0}}, {FUNC, {16, 2}}};
    return s_mapRanks;
}

// Returns type and text as copies, so a list stays usable after the evaluator takes its next
// formula. The evaluator keeps its own tokens, which lets a caller read further fields through
// Get_Token() afterwards. The result code goes out through intResult unchecked, because some
// callers expect a failure.
Tokens Tokenize(KvFunctionEvaluator& objEval, const std::string& strFormula, int& intResult)
{
    objEval.Set_strExpression(strFormula);
    intResult = objEval.TokenizeExpression();
    Tokens vecTokens;
    for (unsigned int i = 0; i < objEval.Get_TokenCount(); ++i) {
        const KvToken* ptrToken = objEval.Get_Token(static_cast<int>(i));
        vecTokens.emplace_back(ptrToken->m_type, ptrToken->m_strText);
        const auto itRank = Ranks().find(ptrToken->m_type);
        // ASSERT_NE cannot be used in a function that returns a value, so the test goes on after a
        // failure here and the if below keeps the end iterator from being dereferenced.
        EXPECT_NE(itRank, Ranks().end()) << strFormula;
        if (itRank != Ranks().end()) {
            EXPECT_EQ(ptrToken->m_intPrecedence, itRank->second.first) << strFormula << " token " << i;
            EXPECT_EQ(ptrToken->m_intAssociativity, itRank->second.second) << strFormula << " token " << i;
        }
    }
    return vecTokens;
}

// For 1+2 this gives "NUMBER[1.000000] ADD[+] NUMBER[2.000000] ", with a space after the last
// token too.
std::string Show(const Tokens& vecTokens)
{
    std::string strShown;
    for (const auto& objToken : vecTokens)
        strShown += TokenTypeToString(objToken.first) + "[" + objToken.second + "] ";
    return strShown;
}

} // namespace

TEST(Tokenizer, TableOfFormulas)
{
    // Token text is normalised in places: numbers get six decimals, <> and >< become !=, and a
    // subtraction is " - " however it was spaced. A minus after an operand or a closing
    // parenthesis is SUB; at the start or after an operator it is NEG. Function names match with
    // case, so SIN is a plain VAR. Exponents are not read: 1e5 is the number 1 followed by the
    // name e5. A reference whose row or column exceeds 32 bits falls back to VAR.
    const std::pair<const char*, Tokens> arrCases[] = {
        {"1+2", {{NUMBER, "1.000000"}, {ADD, "+"}, {NUMBER, "2.000000"}}},
        {"2-1", {{NUMBER, "2.000000"}, {SUB, " - "}, {NUMBER, "1.000000"}}},
        {"2 -1", {{NUMBER, "2.000000"}, {SUB, " - "}, {NUMBER, "1.000000"}}},
        {"2- 1", {{NUMBER, "2.000000"}, {SUB, " - "}, {NUMBER, "1.000000"}}},
        {"2 - 1", {{NUMBER, "2.000000"}, {SUB, " - "}, {NUMBER, "1.000000"}}},
        {"-1", {{NEG, "-"}, {NUMBER, "1.000000"}}},
        {"- 1", {{NEG, "-"}, {NUMBER, "1.000000"}}},
        {"3*-x", {{NUMBER, "3.000000"}, {MULT, "*"}, {NEG, "-"}, {VAR, "x"}}},
        {"(1)-2", {{OPENPAREN, "("}, {NUMBER, "1.000000"}, {CLOSEPAREN, ")"}, {SUB, " - "}, {NUMBER, "2.000000"}}},
        {"R1C1-R2C1", {{CELL, "R1C1"}, {SUB, " - "}, {CELL, "R2C1"}}},
        {"1 <> 2", {{NUMBER, "1.000000"}, {NEQ, "!="}, {NUMBER, "2.000000"}}},
        {"1 >< 2", {{NUMBER, "1.000000"}, {NEQ, "!="}, {NUMBER, "2.000000"}}},
        {"1!=2", {{NUMBER, "1.000000"}, {NEQ, "!="}, {NUMBER, "2.000000"}}},
        {"a<=b", {{VAR, "a"}, {LTE, "<="}, {VAR, "b"}}},
        {"a=b", {{VAR, "a"}, {ASSIGN, "="}, {VAR, "b"}}},
        {"a==b", {{VAR, "a"}, {EQ, "=="}, {VAR, "b"}}},
        {"sin(x)", {{FUNC, "sin"}, {OPENPAREN, "("}, {VAR, "x"}, {CLOSEPAREN, ")"}}},
        {"SIN(x)", {{VAR, "SIN"}, {OPENPAREN, "("}, {VAR, "x"}, {CLOSEPAREN, ")"}}},
        {"r2c3", {{CELL, "r2c3"}}},
        {"R2D2", {{VAR, "R2D2"}}},
        {"Rate", {{VAR, "Rate"}}},
        {"R1C1x", {{CELL, "R1C1x"}}},
        {"12.50", {{NUMBER, "12.500000"}}},
        {".", {{NUMBER, "0.000000"}}},
        {"1e5", {{NUMBER, "1.000000"}, {VAR, "e5"}}},
        {"a>=b>c<d", {{VAR, "a"}, {GTE, ">="}, {VAR, "b"}, {GT, ">"}, {VAR, "c"}, {LT, "<"}, {VAR, "d"}}},
        {"a&&b||!c", {{VAR, "a"}, {AND, "&&"}, {VAR, "b"}, {OR, "||"}, {NOT, "!"}, {VAR, "c"}}},
        {"[1]{2}",
         {{OPENBRACKET, "["}, {NUMBER, "1.000000"}, {CLOSEBRACKET, "]"}, {OPENBLOCK, "{"}, {NUMBER, "2.000000"},
          {CLOSEBLOCK, "}"}}},
        {"f(a,b:c)",
         {{VAR, "f"}, {OPENPAREN, "("}, {VAR, "a"}, {COMMA, ","}, {VAR, "b"}, {RANGE, ":"}, {VAR, "c"},
          {CLOSEPAREN, ")"}}},
        {"1.2.3", {{NUMBER, "1.200000"}}},
        {"x^2", {{VAR, "x"}, {POW, "^"}, {NUMBER, "2.000000"}}},
        {"8/4", {{NUMBER, "8.000000"}, {DIV, "/"}, {NUMBER, "4.000000"}}},
        {"R2147483647C1", {{CELL, "R2147483647C1"}}},
        {"R2147483648C1", {{VAR, "R2147483648C1"}}},
        {"R4294967297C1", {{VAR, "R4294967297C1"}}},
        {"R1C4294967297", {{VAR, "R1C4294967297"}}},
        {"a_1+b", {{VAR, "a_1"}, {ADD, "+"}, {VAR, "b"}}},
        {"=-", {{ASSIGN, "="}, {NEG, "-"}}},
    };
    for (const auto& objCase : arrCases) {
        // A new evaluator for each formula keeps one case from influencing the next.
        KvFunctionEvaluator objEval;
        int intResult = 0;
        const Tokens vecTokens = Tokenize(objEval, objCase.first, intResult);
        EXPECT_EQ(intResult, 1) << objCase.first;
        EXPECT_EQ(vecTokens, objCase.second) << objCase.first << ": " << Show(vecTokens);
    }
}

TEST(Tokenizer, NumberTokensCarryTheirValue)
{
    KvFunctionEvaluator objEval;
    int intResult = 0;
    // The run 1.2.3 is consumed as one number worth 1.2, which is why there are three tokens and
    // no remainder.
    Tokenize(objEval, "12.50+1.2.3", intResult);
    ASSERT_EQ(objEval.Get_TokenCount(), 3u);
    EXPECT_EQ(objEval.Get_Token(0)->m_dblValue, 12.5);
    // An operator keeps the value a default token starts with.
    EXPECT_EQ(objEval.Get_Token(1)->m_dblValue, 0.0);
    EXPECT_EQ(objEval.Get_Token(2)->m_dblValue, 1.2);
    // An index outside the collection gives null on both sides: -1 below, and 3, which equals the
    // count.
    EXPECT_EQ(objEval.Get_Token(-1), nullptr);
    EXPECT_EQ(objEval.Get_Token(3), nullptr);
    EXPECT_EQ(objEval.ClearTokenCollection(), 1);
    EXPECT_EQ(objEval.Get_TokenCount(), 0u);
}

TEST(Tokenizer, OutsideTheAlphabetFailsWithNoTokens)
{
    // Several of these sit close to accepted input: a space is allowed but a tab is not, && and ||
    // are operators but a single & or | is not, and an underscore may stand inside a name but not
    // begin it. In a$b the valid a comes first, and it must not be left behind as a token. The
    // empty formula counts as a failure too.
    const char* const arrFormulas[] = {"1\t+2", "#", "\"a\"", "_x", "caf\xc3\xa9", "a|b", "", "a$b", "a&b"};
    for (const char* szFormula : arrFormulas) {
        KvFunctionEvaluator objEval;
        // Tokens of an earlier formula go as well.
        int intResult = 0;
        Tokenize(objEval, "1+2", intResult);
        // Without tokens in place beforehand, the empty list below would not show that a failure
        // clears them.
        ASSERT_EQ(intResult, 1);
        const Tokens vecTokens = Tokenize(objEval, szFormula, intResult);
        EXPECT_EQ(intResult, -1) << szFormula;
        EXPECT_TRUE(vecTokens.empty()) << szFormula << ": " << Show(vecTokens);
    }
}

TEST(Tokenizer, SheetNamesWhileTheSheetLives)
{
    // The evaluator is never handed the sheet; that a sheet of this name exists is enough, so
    // ptrSheet must live until the reset below.
    auto ptrSheet = MakeSheet("Sheet2");
    KvFunctionEvaluator objEval;
    int intResult = 0;
    const Tokens vecExpected = {{FUNC, "SUM"}, {OPENPAREN, "("}, {SHEET, "Sheet2"}, {RANGE, ":"}, {CELL, "R1C1"},
                                {RANGE, ":"},  {CELL, "R2C2"},   {CLOSEPAREN, ")"}};
    EXPECT_EQ(Tokenize(objEval, "SUM(Sheet2:R1C1:R2C2)", intResult), vecExpected);
    ASSERT_EQ(objEval.Compile(), 1);
    // Operands come first and the function last; parentheses and both colons leave no entry in the
    // queue.
    EXPECT_EQ(kvcalctest::QueueText(objEval), "Sheet2 R1C1 R2C2 SUM");

    // Names match with case; a destroyed sheet is no sheet.
    EXPECT_EQ(Tokenize(objEval, "SUM(sheet2:R1C1:R2C2)", intResult)[2], std::make_pair(VAR, std::string("sheet2")));
    ptrSheet.reset();
    // This evaluator has already recognised Sheet2 once, so the name must be looked up afresh each
    // time and not remembered.
    EXPECT_EQ(Tokenize(objEval, "SUM(Sheet2:R1C1:R2C2)", intResult)[2], std::make_pair(VAR, std::string("Sheet2")));
}

TEST(Tokenizer, LongRunsAndLongNumbers)
{
    KvFunctionEvaluator objEval;
    int intResult = 0;
    const std::string strName(300, 'a');
    // A name of 300 characters would be cut short by a fixed buffer of 256.
    Tokens vecTokens = Tokenize(objEval, strName + "(1)", intResult);
    ASSERT_EQ(intResult, 1);
    ASSERT_EQ(vecTokens.size(), 4u);
    EXPECT_EQ(vecTokens[0], std::make_pair(VAR, strName));

    const std::string strDigits = "1" + std::string(299, '0');
    vecTokens = Tokenize(objEval, strDigits, intResult);
    ASSERT_EQ(intResult, 1);
    ASSERT_EQ(vecTokens.size(), 1u);
    EXPECT_EQ(vecTokens[0].second, FixedText(1e299));
    // 300 digits, the point and six decimals make 307 characters.
    EXPECT_EQ(vecTokens[0].second.size(), 307u);

    // 10,001 ones and 10,000 pluses.
    std::string strSum = "1";
    for (int i = 0; i < 10000; ++i)
        strSum += "+1";
    ASSERT_EQ(strSum.size(), 20001u);
    objEval.Set_strExpression(strSum);
    // Compile() follows directly on setting the expression, so it must cut the tokens itself.
    // Every character here is one token, and operands and operators all reach the queue, so the
    // count equals the text length.
    ASSERT_EQ(objEval.Compile(), 1);
    EXPECT_EQ(objEval.Get_RPNCount(), 20001u);
}
