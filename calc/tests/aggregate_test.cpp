/*
 * Checks the functions that work on a range of cells, from whole formulas down to single operator
 * objects. The formula tests fill small sheets through Fill and hand them to an evaluator, which
 * finds further sheets by the name written before the range. The lower tests build queues of units
 * by hand and call an operator's own methods on them. The fixture's sheet holds 1 2 over 3 4, so
 * most expected values derive from a sum of 10 and a count of 4.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "EvalCase.h"
#include "kvcalc/KvOpCount.h"
#include "kvcalc/KvOpMean.h"
#include "kvcalc/KvOpMedian.h"
#include "kvcalc/KvOpSum.h"
#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using namespace kvcalctest;

namespace {

// The texts laid out row by row from R1C1, as many columns to a row as given.
void Fill(KvSheetView& objSheet, const std::vector<std::string>& vecTexts, long lngColumns)
{
    // Cells count from 1 while i counts from 0: with two columns, i = 3 lands in row 1 + 3/2 = 2
    // and column 1 + 3%2 = 2.
    for (size_t i = 0; i < vecTexts.size(); ++i)
        objSheet.SetText(1 + static_cast<long>(i) / lngColumns, 1 + static_cast<long>(i) % lngColumns, vecTexts[i]);
}

class Aggregates : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ptrSheet = MakeSheet("AggregateSheet");
        Fill(*m_ptrSheet, {"1", "2", "3", "4"}, 2);
    }
    std::unique_ptr<KvSheetView> m_ptrSheet;
};

} // namespace

TEST_F(Aggregates, OverTheOwnSheet)
{
    // A range may reach past the filled cells, so R2C2:R9C9 gives just the 4 of R2C2, and even the
    // largest int as a corner still gives 10. Reversed corners, a row or column 0, an unknown
    // sheet name or a range wholly outside the cells must fail instead of giving 0.
    CheckAll({T("=SUM(R1C1:R2C2)", "10.000000"), V("=sum(R1C1:R2C2)", 10), V("=MEAN(R1C1:R2C2)", 2.5),
              V("=MAX(R1C1:R2C2)", 4), V("=MIN(R1C1:R2C2)", 1), V("=COUNT(R1C1:R2C2)", 4),
              V("=MEDIAN(R1C1:R2C2)", 2.5), V("=SUM(R2C2:R9C9)", 4), N("SUM(R2C2:R1C1)", Want::Fail),
              N("SUM(R0C1:R2C2)", Want::Fail), N("SUM(R1C0:R2C2)", Want::Fail), N("SUM(R1C1:x)", Want::Fail),
              N("SUM(R6C6:R9C9)", Want::Fail), V("=SUM(R1C1:R2C2)+1", 11), V("=1+SUM(R1C1:R2C2)", 11),
              V("=SUM(R1C1:R1C2)+SUM(R2C1:R2C2)", 10), V("=R5C5+SUM(R1C1:R2C2)", 10),
              V("=2*SUM(R1C1:R2C2)-SUM(R1C1:R1C1)", 19), V("=SUM(R1C1:R100000C100000)", 10),
              V("=SUM(R1C1:R2147483647C2147483647)", 10), V("=COUNT(R1C1:R2000000000C2000000000)", 4),
              N("=SUM(R9C9:R2147483647C2147483647)", Want::Fail), N("=SUM(Typo:R1C1:R2C2)", Want::Fail),
              N("=x+SUM(R1C1:R2C2)", Want::Fail)},
             m_ptrSheet.get());
    // Without a sheet there are no cells.
    CheckAll({N("=SUM(R1C1:R2C2)", Want::Fail)});
}

TEST_F(Aggregates, LongResultText)
{
    // Only the first row is overwritten. The sum 2e300 has 301 digits before the decimal point, so
    // the result text must not be cut.
    Fill(*m_ptrSheet, {"1e300", "1e300"}, 2);
    CheckAll({T("=SUM(R1C1:R1C2)", FixedText(2e300))}, m_ptrSheet.get());
}

TEST(AggregateStatistics, MixedTextsMedianAndSpread)
{
    struct Row {
        std::vector<std::string> vecTexts;
        long lngColumns;
        const char* szRange;
        std::vector<Case> vecCases;
    };
    // In the first row "" and "abc" count as 0 for MEAN (5/3 = 1.666667) and MIN, yet COUNT sees
    // one number. The eight values have mean 5 and squared deviations adding up to 32, so VAR is
    // 32/7 = 4.571429 and STDEV its root. A single value leaves a divisor of 0, hence NaN.
    const std::vector<Row> vecRows = {
        {{"5", "", "abc"},
         3,
         "R1C1:R1C3",
         {V("=SUM", 5), T("=MEAN", "1.666667"), V("=MAX", 5), V("=MIN", 0), V("=COUNT", 1)}},
        {{"7", "9"}, 2, "R1C1:R1C2", {V("=MEDIAN", 8)}},
        {{"3", "1", "2"}, 3, "R1C1:R1C3", {V("=MEDIAN", 2)}},
        {{"4"}, 1, "R1C1:R1C1", {V("=MEDIAN", 4), N("=VAR", Want::NaN), N("=STDEV", Want::NaN)}},
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, 4, "R1C1:R2C4", {T("=VAR", "4.571429"), T("=STDEV", "2.138090")}},
        {{" 2.000", "12.500", "-1.500", "  0.333"}, 2, "R1C1:R2C2", {V("=COUNT", 4), T("=SUM", "13.333000")}},
    };
    for (const Row& objRow : vecRows) {
        auto ptrSheet = MakeSheet("StatisticsSheet");
        Fill(*ptrSheet, objRow.vecTexts, objRow.lngColumns);
        for (const Case& objCase : objRow.vecCases) {
            // objFull keeps only a pointer into this string, so the string has to live until Check
            // returns.
            const std::string strFormula = std::string(objCase.szFormula) + "(" + objRow.szRange + ")";
            Case objFull = objCase;
            objFull.szFormula = strFormula.c_str();
            KvFunctionEvaluator objEval(nullptr, ptrSheet.get());
            Check(objEval, objFull);
        }
    }
}

TEST(AggregateStatistics, NumericTexts)
{
    // The rule looks at characters and is no full number parse: "1.2.3" and a lone "." pass, while
    // "1e3", "+5" and "-.5" do not. Leading spaces are accepted, as the padded cell texts such as
    // " 2.000" need, but a trailing space is not.
    for (const char* szText : {"5", "-5", "1.5", ".", "1.2.3", "5\n", "5\r\n", "1\t2", "12.500", "-1.500", " 1.500",
                               " 2.000", "  0.333"})
        EXPECT_TRUE(KvOpCount::IsNumeric(szText)) << "[" << szText << "]";
    for (const char* szText :
         {"", "-", "+5", "1e3", "5 ", "abc", "-.5", " ", "\n5", "1,5", "inf", "nan", " -", "  "})
        EXPECT_FALSE(KvOpCount::IsNumeric(szText)) << "[" << szText << "]";
}

TEST(AggregateSheets, SheetOperandsByName)
{
    auto ptrOwn = MakeSheet("OwnSheet");
    Fill(*ptrOwn, {"1", "1", "1", "1"}, 2);
    auto ptrFirst = MakeSheet("NewSheet");
    Fill(*ptrFirst, {"10", "20", "30", "40"}, 2);
    // Two live sheets share this name on purpose: the lookup must take the one made first, which
    // sums to 100, not 1000.
    auto ptrSecond = MakeSheet("NewSheet");
    Fill(*ptrSecond, {"100", "200", "300", "400"}, 2);
    auto ptrOther = MakeSheet("Other");
    Fill(*ptrOther, {"2", "3", "5", "7"}, 2);

    CheckAll({V("SUM(NewSheet:R1C1:R2C2)", 100), V("SUM(Other:R1C1:R2C2)", 17), V("1+SUM(Other:R1C1:R2C2)", 18),
              V("SUM(Other:R1C1:R1C2)*SUM(R1C1:R2C2)", 20), V("MAX(Other:R1C1:R2C2)", 7),
              V("COUNT(Other:R1C1:R2C2)", 4), N("SUM(Nowhere:R1C1:R2C2)", Want::Fail),
              N("1+SUM(Nowhere:R1C1:R2C2)", Want::Fail)},
             ptrOwn.get());
    // Once the first sheet is destroyed, the same name must lead to the second one,
    // 100+200+300+400 = 1000.
    ptrFirst.reset();
    CheckAll({V("SUM(NewSheet:R1C1:R2C2)", 1000)}, ptrOwn.get());
}

namespace {

// One operator object asked twice over fresh queues R1C1 R2C2 FUNC.
template <class Op>
void CalculateTwice(KvSheetView& objSheet, const char* szName, double dblExpected)
{
    // Calculate reduces the queue to a single unit, so every call needs a newly built one.
    auto fnQueue = [&]() {
        std::vector<KvRpnUnit> vecQueue(3);
        const char* arrTexts[] = {"R1C1", "R2C2", szName};
        const KvTokenType arrTypes[] = {CELL, CELL, FUNC};
        for (int i = 0; i < 3; ++i) {
            vecQueue[i].m_type = arrTypes[i];
            vecQueue[i].m_strText = arrTexts[i];
            vecQueue[i].m_ptrSheet = &objSheet;
        }
        return vecQueue;
    };
    std::vector<KvRpnUnit> vecQueue = fnQueue();
    vecQueue[2].LinkOperator();
    // The operator is taken out of the unit, since the queue it came from is replaced below while
    // the operator must live through both calls.
    std::unique_ptr<KvOpBase> ptrOp(vecQueue[2].m_ptrOperator);
    vecQueue[2].m_ptrOperator = nullptr;
    ASSERT_NE(dynamic_cast<Op*>(ptrOp.get()), nullptr) << szName;
    for (int intCall = 0; intCall < 2; ++intCall) {
        vecQueue = fnQueue();
        bool blnOk = false;
        // Index 2 is the position of the function unit. Anything left over from the first call
        // would show in the second: SUM would give 20 instead of 10.
        EXPECT_EQ(ptrOp->Calculate(vecQueue, blnOk, 2), 1) << szName;
        EXPECT_TRUE(blnOk) << szName;
        ASSERT_EQ(vecQueue.size(), 1u) << szName;
        EXPECT_EQ(vecQueue[0].m_dblValue, dblExpected) << szName << " call " << intCall;
    }
}

} // namespace

TEST_F(Aggregates, OneObjectCalledTwice)
{
    CalculateTwice<KvOpSum>(*m_ptrSheet, "SUM", 10);
    CalculateTwice<KvOpCount>(*m_ptrSheet, "COUNT", 4);
    CalculateTwice<KvOpMean>(*m_ptrSheet, "MEAN", 2.5);
    CalculateTwice<KvOpMedian>(*m_ptrSheet, "MEDIAN", 2.5);
}

TEST_F(Aggregates, RangeOperandCheck)
{
    KvOpSum objSum;
    std::vector<KvRpnUnit> vecQueue(4);
    vecQueue[0].m_type = SHEET;
    vecQueue[1].m_type = CELL;
    vecQueue[2].m_type = NUMBER;
    vecQueue[3].m_type = FUNC;
    bool blnOk = true;
    // The return value tells whether there were enough units to the left, the flag whether their
    // types fit. Three operands before index 3 include the NUMBER and are refused; SHEET and CELL
    // before index 2 pass; index 1 has one unit before it where two are asked for, hence -1.
    EXPECT_EQ(objSum.CheckOperands(vecQueue, blnOk, 3, 3), 1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objSum.CheckOperands(vecQueue, blnOk, 2, 2), 1);
    EXPECT_TRUE(blnOk);
    EXPECT_EQ(objSum.CheckOperands(vecQueue, blnOk, 1, 2), -1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objSum.CollectRangeCells(vecQueue, 3), 0);
}
