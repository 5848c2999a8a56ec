/*
 * Checks the small pieces beneath the formula tokenizer: the names of token types, the fields a
 * token starts with and hands on when copied, the parsing of cell references and of the digit runs
 * inside them, and the text form of doubles. The tests share no state and can run in any order.
 * Refused input is tested as closely as accepted input, because callers read the output parameters
 * in both cases.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "KvCellReference.h"
#include "KvFormatFixed.h"
#include "kvcalc/KvToken.h"

using namespace KV::KvCalc;

TEST(TokenTypeNames, EveryValueAndOutsideTheRange)
{
    const char* const arrNames[] = {"nil",   "NOOP", "OPENPAREN", "OPENBRACKET", "OPENBLOCK", "CLOSEPAREN",
                                    "CLOSEBRACKET", "CLOSEBLOCK", "COMMA", "RANGE", "LT", "GT", "LTE", "GTE",
                                    "NEQ", "EQ", "AND", "OR", "NOT", "SUB", "ADD", "DIV", "MULT", "POW", "NEG",
                                    "ASSIGN", "CELL", "SHEET", "NUMBER", "VAR", "FUNC", "nil"};
    // The index is shifted by two, so NOOP is -1, OPENPAREN is 0 and FUNC is 28, while -2 and 29
    // lie just outside and give nil. A new enumerator in the middle shifts the later names and
    // must be added to the array at the same place.
    for (int i = -2; i <= 29; ++i)
        EXPECT_EQ(TokenTypeToString(static_cast<KvTokenType>(i)), arrNames[i + 2]) << i;
    EXPECT_EQ(TokenTypeToString(static_cast<KvTokenType>(INT32_MIN)), "nil");
    EXPECT_EQ(TokenTypeToString(static_cast<KvTokenType>(INT32_MAX)), "nil");
}

TEST(Token, DefaultToken)
{
    const KvToken objToken;
    EXPECT_EQ(objToken.m_type, NOOP);
    EXPECT_EQ(objToken.m_intPrecedence, 0);
    EXPECT_EQ(objToken.m_strText, "nil");
    EXPECT_EQ(objToken.m_intAssociativity, 0);
    EXPECT_EQ(objToken.m_dblValue, 0.0);
    EXPECT_EQ(objToken.m_lngRow, -1);
    EXPECT_EQ(objToken.m_lngColumn, -1);
}

TEST(Token, CopiesTakeFiveFieldsAndNoPosition)
{
    KvToken objCell;
    objCell.m_type = CELL;
    objCell.m_intPrecedence = 14;
    objCell.m_strText = "R2C3";
    objCell.m_intAssociativity = 0;
    objCell.m_dblValue = 1.5;
    objCell.m_lngRow = 2;
    objCell.m_lngColumn = 3;

    // Row and column are not carried over, so the copy has the default -1 instead of 2 and 3.
    const KvToken objCopy(objCell);
    EXPECT_EQ(objCopy.m_type, CELL);
    EXPECT_EQ(objCopy.m_intPrecedence, 14);
    EXPECT_EQ(objCopy.m_strText, "R2C3");
    EXPECT_EQ(objCopy.m_intAssociativity, 0);
    EXPECT_EQ(objCopy.m_dblValue, 1.5);
    EXPECT_EQ(objCopy.m_lngRow, -1);
    EXPECT_EQ(objCopy.m_lngColumn, -1);

    // Assignment differs from construction in that the target already has a position, and its 7
    // and 8 must survive.
    KvToken objTarget;
    objTarget.m_lngRow = 7;
    objTarget.m_lngColumn = 8;
    objTarget = objCell;
    EXPECT_EQ(objTarget.m_strText, "R2C3");
    EXPECT_EQ(objTarget.m_dblValue, 1.5);
    EXPECT_EQ(objTarget.m_lngRow, 7);
    EXPECT_EQ(objTarget.m_lngColumn, 8);

    KvToken& objSame = objCell;
    objCell = objSame;
    EXPECT_EQ(objCell.m_strText, "R2C3");
    EXPECT_EQ(objCell.m_lngRow, 2);
    EXPECT_EQ(objCell.m_lngColumn, 3);
}

TEST(CellReference, ParsesAndRefuses)
{
    struct Case {
        const char* szText;
        bool blnOk;
        int32_t intRow;
        int32_t intColumn;
    };
    // Either letter case is accepted, text after the column is ignored and a fraction is cut off,
    // so R1.9C2 is row 1. The number 4294967297 is 2^32 + 1 and would pass as 1 if it were
    // narrowed to 32 bits before the range check.
    const Case arrCases[] = {
        {"R12C3", true, 12, 3},      {"r2c5", true, 2, 5},        {"R1C1abc", true, 1, 1},
        {"R1.9C2", true, 1, 2},      {"R2147483647C1", true, 2147483647, 1},
        {"R1C", false, -1, -1},      {"RC1", false, -1, -1},      {"R1X2", false, -1, -1},
        {"C1R1", false, -1, -1},     {"", false, -1, -1},         {"R2147483648C1", false, -1, -1},
        {"R4294967297C1", false, -1, -1}, {"R1C4294967297", false, -1, -1},
    };
    for (const Case& objCase : arrCases) {
        // 99 is neither an expected result nor the -1 of a refusal, so it shows up if an output is
        // left unwritten.
        int32_t intRow = 99;
        int32_t intColumn = 99;
        EXPECT_EQ(ParseCellReference(objCase.szText, intRow, intColumn), objCase.blnOk) << objCase.szText;
        EXPECT_EQ(intRow, objCase.intRow) << objCase.szText;
        EXPECT_EQ(intColumn, objCase.intColumn) << objCase.szText;
    }
}

TEST(CellReference, ParseIntegerRuns)
{
    int32_t intLength = -5;
    int32_t intValue = -5;
    // Starting at index 1 skips the R, and the run ends at the C: two characters, value 12.
    ASSERT_TRUE(ParseInteger("R12C3", 1, intLength, intValue));
    EXPECT_EQ(intLength, 2);
    EXPECT_EQ(intValue, 12);
    ASSERT_TRUE(ParseInteger("7", 0, intLength, intValue));
    EXPECT_EQ(intLength, 1);
    EXPECT_EQ(intValue, 7);
    // The point belongs to the run and counts in its length, but the fraction does not reach the
    // integer.
    ASSERT_TRUE(ParseInteger(".5", 0, intLength, intValue));
    EXPECT_EQ(intLength, 2);
    EXPECT_EQ(intValue, 0);

    // Refused runs leave both outputs as they were.
    intLength = -5;
    intValue = -5;
    // The three refusals are a start that is no digit, a value one above the 32-bit maximum, and
    // one too large even for 64 bits.
    EXPECT_FALSE(ParseInteger("x1", 0, intLength, intValue));
    EXPECT_FALSE(ParseInteger("2147483648", 0, intLength, intValue));
    EXPECT_FALSE(ParseInteger("99999999999999999999", 0, intLength, intValue));
    EXPECT_EQ(intLength, -5);
    EXPECT_EQ(intValue, -5);
}

TEST(FixedText, SameCharactersAsPrintf)
{
    std::vector<double> vecValues = {0.0,       -0.0,     0.0078125, 0.0000005, 2.5,     -2.5,   1e300,
                                     -1.7976931348623157e308, 1e-300, std::nan(""), -std::nan(""), HUGE_VAL,
                                     -HUGE_VAL, 123456789.125, 0.1,  1.0 / 3.0};
    // A fixed spread of magnitudes and fractions.
    uint64_t uintState = 88172645463325252ull;
    for (int i = 0; i < 20000; ++i) {
        // A xorshift step: the state must never be zero, or it would stay zero. The fixed seed
        // gives the same values on every run.
        uintState ^= uintState << 13;
        uintState ^= uintState >> 7;
        uintState ^= uintState << 17;
        double dblValue = 0.0;
        // Taking the bits as a double reaches very large and very small exponents alike; memcpy
        // does this without breaking the aliasing rules.
        std::memcpy(&dblValue, &uintState, sizeof(dblValue));
        vecValues.push_back(dblValue);
        // Dividing by a power of two is exact here, so real ties occur: with i = 7 the divisor is
        // 128, and 1/128 = 0.0078125 lies halfway between two six-decimal texts.
        vecValues.push_back(static_cast<double>(uintState % 100000000) / static_cast<double>(1u << (i % 24)));
    }
    for (double dblValue : vecValues)
        ASSERT_EQ(FormatFixed(dblValue), kvcalctest::FixedText(dblValue)) << dblValue;
}
