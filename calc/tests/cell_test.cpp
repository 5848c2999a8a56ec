// Cells on their own: evaluation per pass, the change threshold, broken
// formulas, copying and the element form. No sheet is needed: the formulas
// here read no other cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelbase/KelElement.h"
#include "kvcalc/KvCellData.h"

using KV::KvCalc::KvCellData;
using KEL::KelElement;

namespace {

// Keeps the order of the elements, so comparing with a list checks the order of writing as well as
// the names.
std::vector<std::string> SubNames(KelElement& objElement)
{
    std::vector<std::string> vecNames;
    for (long i = 0; i < objElement.CountSubElements(); ++i)
        vecNames.push_back(objElement.GetSubElement(static_cast<unsigned int>(i))->Get_strName());
    return vecNames;
}

// One pass over a cell that already shows szOldData. The result is 2 when the shown value changed
// and 1 when the cell was evaluated without a change.
struct EvalCase {
    const char* szFormula;
    const char* szOldData;
    int intResult;
    const char* szData;
};

} // namespace

TEST(CellEvaluate, ResultAndShownTextPerFormula)
{
    // The change is measured on the values, not on the texts: 2.0009 against 2.000 stays under the
    // threshold and gives 1, though the text still becomes " 2.001". An empty old text counts as
    // 0, which the two rows around 0.001 rely on. Going from a number to "#ERR" is a change, while
    // "#ERR" to "#ERR" is none.
    const EvalCase arrCases[] = {
        {"abc", "", 1, "abc"},
        {"=2", "", 2, " 2.000"},
        {"=2", " 2.000", 1, " 2.000"},
        {"=2.0009", " 2.000", 1, " 2.001"},
        {"=2.0011", " 2.000", 2, " 2.001"},
        // The float 0.001 in double: exactly that difference is no change.
        {"=0.0010000000474974513", "", 1, " 0.001"},
        {"=0.0010000474974513", "", 2, " 0.001"},
        {"=-12.5", "", 2, "-12.500"},
        {"=1 2", " 5.000", 2, "#ERR"},
        {"=RG()", "7", 2, "#ERR"},
        {"=(1", "#ERR", 1, "#ERR"},
    };
    for (const EvalCase& objCase : arrCases) {
        // A new cell per row starts with pass number 0, so pass 7 is new to it.
        KvCellData objCell;
        objCell.m_strFormula = objCase.szFormula;
        objCell.m_strData = objCase.szOldData;
        EXPECT_EQ(objCell.Evaluate(7), objCase.intResult) << objCase.szFormula;
        EXPECT_EQ(objCell.m_strData, objCase.szData) << objCase.szFormula;
        EXPECT_EQ(objCell.m_intPassID, 7) << objCase.szFormula;
        // A second call with the same pass number must not evaluate again; it answers -2.
        EXPECT_EQ(objCell.Evaluate(7), -2) << objCase.szFormula;
    }
}

TEST(CellEvaluate, EmptyFormulaKeepsItsDataAndRecordsNoPass)
{
    KvCellData objCell;
    objCell.m_strData = "3";
    // The pass number stays 0, so a formula entered later could still be evaluated in pass 5.
    EXPECT_EQ(objCell.Evaluate(5), 0);
    EXPECT_EQ(objCell.m_strData, "3");
    EXPECT_EQ(objCell.m_intPassID, 0);
}

TEST(CellEvaluate, HugeValueIsShownWhole)
{
    KvCellData objCell;
    objCell.m_strFormula = "=10^300";
    EXPECT_EQ(objCell.Evaluate(1), 2);
    // 10^300 has 301 digits, and ".000" brings the text to 305 characters.
    EXPECT_GT(objCell.m_strData.size(), 300u);
    EXPECT_EQ(objCell.m_strData.substr(0, 4), "1000");
    EXPECT_EQ(objCell.m_strData.substr(objCell.m_strData.size() - 4), ".000");
}

// A formula typed over another that cannot be evaluated shows "#ERR" at
// once, not the previous formula's value, and recovers when mended.
TEST(CellEvaluate, BrokenFormulaOverAGoodOne)
{
    KvCellData objCell;
    objCell.m_strFormula = "=5";
    EXPECT_EQ(objCell.Evaluate(1), 2);
    EXPECT_EQ(objCell.m_strData, " 5.000");
    objCell.m_strFormula = "=1 2";
    // A failed compile leaves the evaluator's previous queue and value in place, so the cell has
    // to go by the failure itself; going by the value would show 5 again. The change to "#ERR"
    // gives 2, and the next pass finds it there already and gives 1.
    EXPECT_EQ(objCell.Evaluate(2), 2);
    EXPECT_EQ(objCell.m_strData, "#ERR");
    EXPECT_EQ(objCell.Evaluate(3), 1);
    EXPECT_EQ(objCell.m_strData, "#ERR");
    objCell.m_strFormula = "=5";
    EXPECT_EQ(objCell.Evaluate(4), 2);
    EXPECT_EQ(objCell.m_strData, " 5.000");
}

TEST(CellCopy, TextsAndColourOnlyThePlaceStays)
{
    KvCellData objSource;
    objSource.m_lngRow = 3;
    objSource.m_lngColumn = 4;
    objSource.m_strFormula = "=1+1";
    objSource.m_strData = " 2.000";
    objSource.m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    objSource.m_intPassID = 9;

    KvCellData objTarget;
    objTarget.m_lngRow = 1;
    objTarget.m_lngColumn = 2;
    // Assignment leaves the target's own row and column alone, since those say where it sits in
    // its sheet.
    objTarget = objSource;
    EXPECT_EQ(objTarget.m_lngRow, 1);
    EXPECT_EQ(objTarget.m_lngColumn, 2);
    EXPECT_EQ(objTarget.m_strFormula, "=1+1");
    EXPECT_EQ(objTarget.m_strData, " 2.000");
    EXPECT_EQ(objTarget.m_objColor.m_intRed, 255);
    EXPECT_EQ(objTarget.m_objColor.m_intGreen, 0);
    // The source's pass number 9 is not taken over; otherwise the target would refuse to evaluate
    // its new formula in pass 9.
    EXPECT_EQ(objTarget.m_intPassID, 0);

    // A cell made by copying has no place and no parent yet, so its row is 0 rather than the
    // source's 3.
    KvCellData objCopy(objSource);
    EXPECT_EQ(objCopy.m_lngRow, 0);
    EXPECT_EQ(objCopy.m_strFormula, "=1+1");
    EXPECT_EQ(objCopy.Get_ptrParent(), nullptr);
    // The evaluator inside the copy must name the copy as its parent; a pointer to the source
    // would dangle once the source is gone.
    EXPECT_EQ(objCopy.m_objEvaluator.Get_ptrParent(), &objCopy);
    EXPECT_EQ(objCopy.m_objEvaluator.Get_ptrSheet(), nullptr);
    // The copied text already shows 2, so evaluating the copied formula is no change and gives 1,
    // not 2.
    EXPECT_EQ(objCopy.Evaluate(1), 1);
    EXPECT_EQ(objCopy.m_strData, " 2.000");
}

TEST(CellArchive, BlankWhiteCellWritesNothing)
{
    KvCellData objCell;
    KelElement objElement;
    EXPECT_EQ(objCell.Save(&objElement, "ignored", true), 0);
    EXPECT_EQ(objElement.CountSubElements(), 0);
    // Now the cell has something to save, so the 0 below comes from the null element alone.
    objCell.m_strData = "x";
    EXPECT_EQ(objCell.Save(nullptr, "ignored", true), 0);
}

TEST(CellArchive, ColouredCellWritesItsFiveMembersAndLoadsBack)
{
    KvCellData objCell;
    // A colour other than white is enough to make the cell worth saving, even with both texts
    // empty.
    objCell.m_objColor = KV::KvCore::KvColor(255, 0, 0, 255);
    objCell.m_lngRow = 2;
    objCell.m_lngColumn = 3;
    KelElement objElement;
    EXPECT_EQ(objCell.Save(&objElement, "ignored", true), 1);
    EXPECT_EQ(SubNames(objElement),
              (std::vector<std::string>{"m_lngRow", "m_lngColumn", "m_strFormula", "m_strData", "m_objColor"}));

    KvCellData objLoaded;
    // Load answers 0 here and also for an empty or null element, so success can only be seen in
    // the members.
    EXPECT_EQ(objLoaded.Load(&objElement, "ignored"), 0);
    EXPECT_EQ(objLoaded.m_lngRow, 2);
    EXPECT_EQ(objLoaded.m_lngColumn, 3);
    EXPECT_EQ(objLoaded.m_objColor.m_intRed, 255);
    EXPECT_EQ(objLoaded.m_objColor.m_intBlue, 0);
}

// Entities are decoded exactly once, by the reader: the encoder leaves a
// text that already looks encoded as it is.
TEST(CellArchive, TextsComeBackDecodedOnce)
{
    // The third row is the one that catches a double decoding: "&amp;lt;" gives "&lt;" after one
    // step and "<" after two. The last row shows the price of leaving encoded-looking text alone,
    // as a typed "&lt;" does not survive the round trip.
    const struct {
        const char* szTyped;
        const char* szRead;
    } arrCases[] = {
        {"=R1C1<2&x", "=R1C1<2&x"},
        {"a \"b\" 'c' > d", "a \"b\" 'c' > d"},
        {"&amp;lt;", "&lt;"},
        {"&lt;", "<"},
    };
    for (const auto& objCase : arrCases) {
        KvCellData objCell;
        objCell.m_strFormula = objCase.szTyped;
        objCell.m_strData = objCase.szTyped;
        KelElement objElement;
        ASSERT_EQ(objCell.Save(&objElement, "", true), 1);
        KvCellData objLoaded;
        objLoaded.Load(&objElement, "");
        EXPECT_EQ(objLoaded.m_strFormula, objCase.szRead) << objCase.szTyped;
        EXPECT_EQ(objLoaded.m_strData, objCase.szRead) << objCase.szTyped;
    }
}

TEST(CellArchive, MissingElementsLeaveTheMembers)
{
    KvCellData objCell;
    objCell.m_strFormula = "keep";
    objCell.m_lngRow = 4;
    KelElement objElement;
    // A key that is not found must leave its member as it was, not reset it to empty or 0.
    EXPECT_EQ(objCell.Load(&objElement, ""), 0);
    EXPECT_EQ(objCell.Load(nullptr, ""), 0);
    EXPECT_EQ(objCell.m_strFormula, "keep");
    EXPECT_EQ(objCell.m_lngRow, 4);
}
