/*
 * Exercises the services that operator classes inherit for working on a list of units, and the way
 * a unit owns its operator. The operand tests build units by hand, give them a sheet or variable
 * where needed, and check return code and output argument separately, because the two can
 * disagree. The last test follows one operator through linking, copying, assignment and moving.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvOpAdd.h"
#include "kvcalc/KvRpnUnit.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;
using kvcalctest::MakeSheet;

namespace {

// The base services as an operator class sees them.
class ProbeOp : public KvOpAdd {
};

// Sets type, text and value only. A cell still needs m_ptrSheet and a variable m_ptrVariable
// before its value can be read.
KvRpnUnit Unit(KvTokenType eType, const std::string& strText, double dblValue = 0.0)
{
    KvRpnUnit objUnit;
    objUnit.m_type = eType;
    objUnit.m_strText = strText;
    objUnit.m_dblValue = dblValue;
    return objUnit;
}

// Reduces a list to its texts, enough to see which units remain and in what order.
std::vector<std::string> Texts(const std::vector<KvRpnUnit>& vecUnits)
{
    std::vector<std::string> vecTexts;
    for (const KvRpnUnit& objUnit : vecUnits)
        vecTexts.push_back(objUnit.m_strText);
    return vecTexts;
}

} // namespace

TEST(OperatorBase, ReplaceOperands)
{
    ProbeOp objOp;
    std::vector<KvRpnUnit> vecList = {Unit(VAR, "a"), Unit(VAR, "b"), Unit(ADD, "+"), Unit(VAR, "c")};
    // Both ends of the range are included: units 0 to 2 give way to one, so four units become two.
    EXPECT_EQ(objOp.ReplaceOperands(vecList, 0, 2, Unit(NUMBER, "r")), 1);
    EXPECT_EQ(Texts(vecList), (std::vector<std::string>{"r", "c"}));

    // Out of order or outside the list: nothing changes.
    const std::vector<std::string> vecBefore = {"a", "b", "+", "c"};
    // The last valid index is 3, so {0, 4} misses by one. {5, 5} is in order but lies wholly
    // outside.
    for (const auto& objRange : {std::pair<int32_t, int32_t>{2, 1}, {-1, 2}, {0, 4}, {3, 9}, {5, 5}}) {
        // Built anew on each pass so that a change made by one range cannot hide in the next.
        vecList = {Unit(VAR, "a"), Unit(VAR, "b"), Unit(ADD, "+"), Unit(VAR, "c")};
        EXPECT_EQ(objOp.ReplaceOperands(vecList, objRange.first, objRange.second, Unit(NUMBER, "r")), -1);
        EXPECT_EQ(Texts(vecList), vecBefore);
    }
}

TEST(OperatorBase, CheckOperands)
{
    ProbeOp objOp;
    bool blnOk = true;
    std::vector<KvRpnUnit> vecList = {Unit(NUMBER, "1"), Unit(CELL, "R1C1"), Unit(ADD, "+")};
    // The arguments are the operator's position and its operand count. Position 1 has a single
    // unit before it, too few for two operands.
    EXPECT_EQ(objOp.CheckOperands(vecList, blnOk, 1, 2), -1);
    EXPECT_FALSE(blnOk);
    EXPECT_EQ(objOp.CheckOperands(vecList, blnOk, 2, 2), 1);
    EXPECT_TRUE(blnOk);
    vecList = {Unit(FUNC, "sin"), Unit(NUMBER, "1"), Unit(ADD, "+")};
    // The return code says that enough units precede the operator, blnOk whether they can serve as
    // operands. A function name cannot, so the call returns 1 with blnOk false.
    EXPECT_EQ(objOp.CheckOperands(vecList, blnOk, 2, 2), 1);
    EXPECT_FALSE(blnOk);
    vecList = {Unit(VAR, "x"), Unit(ADD, "+")};
    EXPECT_EQ(objOp.CheckOperands(vecList, blnOk, 1, 1), 1);
    EXPECT_TRUE(blnOk);
    // Position 5 is past the end of a list of two units.
    EXPECT_EQ(objOp.CheckOperands(vecList, blnOk, 5, 1), -1);
    EXPECT_FALSE(blnOk);
}

TEST(OperatorBase, OperandValuesAndTexts)
{
    auto ptrSheet = MakeSheet("OperandSheet");
    ptrSheet->SetText(1, 1, "2.5");
    ProbeOp objOp;
    double dblValue = 9.0;

    KvRpnUnit objNumber = Unit(NUMBER, "3", 3.0);
    EXPECT_EQ(objOp.GetOperandValue(objNumber, dblValue), 1);
    EXPECT_EQ(dblValue, 3.0);

    KvRpnUnit objCell = Unit(CELL, "R1C1");
    objCell.m_ptrSheet = ptrSheet.get();
    EXPECT_EQ(objOp.GetOperandValue(objCell, dblValue), 1);
    EXPECT_EQ(dblValue, 2.5);
    // A cell that cannot be read fails and also sets the output to 0. The 9.0 put in beforehand
    // shows that the zero comes from this call.
    objCell.m_strText = "R9C9";
    dblValue = 9.0;
    EXPECT_EQ(objOp.GetOperandValue(objCell, dblValue), -1);
    EXPECT_EQ(dblValue, 0.0);
    // Same text as the readable cell above, but no sheet to look it up in.
    KvRpnUnit objLoose = Unit(CELL, "R1C1");
    dblValue = 9.0;
    EXPECT_EQ(objOp.GetOperandValue(objLoose, dblValue), -1);
    EXPECT_EQ(dblValue, 0.0);

    double dblLinked = 4.0;
    KvRpnUnit objVar = Unit(VAR, "x");
    EXPECT_EQ(objOp.GetOperandValue(objVar, dblValue), -1);
    // The unit holds the address of the double, so its value is read from there and not from
    // m_dblValue.
    objVar.m_ptrVariable = &dblLinked;
    EXPECT_EQ(objOp.GetOperandValue(objVar, dblValue), 1);
    EXPECT_EQ(dblValue, 4.0);
    KvRpnUnit objFunc = Unit(FUNC, "sin");
    dblValue = 9.0;
    EXPECT_EQ(objOp.GetOperandValue(objFunc, dblValue), -1);
    EXPECT_EQ(dblValue, 0.0);

    std::string strText = "kept";
    // A null unit returns 0, not the -1 used for unreadable values, and leaves the text alone.
    EXPECT_EQ(objOp.GetOperandText(nullptr, strText), 0);
    EXPECT_EQ(strText, "kept");
    EXPECT_EQ(objOp.GetOperandText(&objCell, strText), 1);
    // For a cell the text is its reference, not the content of the cell.
    EXPECT_EQ(strText, "R9C9");
}

TEST(OperatorBase, SetOperandValue)
{
    auto ptrSheet = MakeSheet("SetSheet");
    ptrSheet->SetText(1, 1, "2.5");
    ProbeOp objOp;
    double dblValue = 7.0;

    KvRpnUnit objCell = Unit(CELL, "R1C1");
    objCell.m_ptrSheet = ptrSheet.get();
    // Cells cannot be assigned through an operand. The value is passed by reference and comes back
    // as 0, while the sheet keeps its text.
    EXPECT_EQ(objOp.SetOperandValue(objCell, dblValue), -1);
    EXPECT_EQ(dblValue, 0.0);
    EXPECT_EQ(ptrSheet->GetText(1, 1), "2.5");

    // Restored because the refused cell assignment cleared it.
    dblValue = 7.0;
    KvRpnUnit objNumber = Unit(NUMBER, "1", 1.0);
    EXPECT_EQ(objOp.SetOperandValue(objNumber, dblValue), 1);
    EXPECT_EQ(objNumber.m_dblValue, 7.0);

    KvRpnUnit objVar = Unit(VAR, "x");
    // An unlinked variable is refused as well, but here the passed value stays as it was.
    EXPECT_EQ(objOp.SetOperandValue(objVar, dblValue), -1);
    EXPECT_EQ(dblValue, 7.0);
    double dblLinked = 0.0;
    objVar.m_ptrVariable = &dblLinked;
    EXPECT_EQ(objOp.SetOperandValue(objVar, dblValue), 1);
    // The result lands in the linked double itself.
    EXPECT_EQ(dblLinked, 7.0);
}

TEST(RpnUnit, OwnsItsOperator)
{
    auto ptrSheet = MakeSheet("UnitSheet");
    KvRpnUnit objUnit = Unit(ADD, "+");
    objUnit.m_ptrSheet = ptrSheet.get();
    // Picks an operator for the unit and hands it the unit's sheet, so m_ptrSheet has to be set
    // first.
    objUnit.LinkOperator();
    ASSERT_NE(objUnit.m_ptrOperator, nullptr);
    EXPECT_EQ(objUnit.m_ptrOperator->Get_ptrSheet(), ptrSheet.get());
    objUnit.LinkOperator();
    ASSERT_NE(objUnit.m_ptrOperator, nullptr);

    // A copy takes sheet and text but no operator. Two units holding the same one would both free
    // it, so a copy must be linked again before use.
    const KvRpnUnit objCopy(objUnit);
    EXPECT_EQ(objCopy.m_ptrOperator, nullptr);
    EXPECT_EQ(objCopy.m_ptrSheet, ptrSheet.get());
    EXPECT_EQ(objCopy.m_strText, "+");

    KvRpnUnit objTarget = Unit(MULT, "*");
    objTarget.LinkOperator();
    // Assignment follows the same rule: the target ends up without its former operator and without
    // that of the source.
    objTarget = objUnit;
    EXPECT_EQ(objTarget.m_ptrOperator, nullptr);
    EXPECT_EQ(objTarget.m_strText, "+");

    KvOpBase* ptrOwn = objUnit.m_ptrOperator;
    KvRpnUnit& objSame = objUnit;
    // Assigning a unit to itself must not drop the operator, as an ordinary assignment would.
    objUnit = objSame;
    EXPECT_EQ(objUnit.m_ptrOperator, ptrOwn);

    // A move hands over the very same operator, so no new link is needed.
    KvRpnUnit objMoved(std::move(objUnit));
    EXPECT_EQ(objMoved.m_ptrOperator, ptrOwn);
    objMoved.FreeOperator();
    EXPECT_EQ(objMoved.m_ptrOperator, nullptr);

    KvRpnUnit objUnknown = Unit(VAR, "x");
    // A variable has no operator, so linking leaves the pointer null.
    objUnknown.LinkOperator();
    EXPECT_EQ(objUnknown.m_ptrOperator, nullptr);

    std::vector<KvRpnUnit> vecLinked(100, Unit(SUB, " - "));
    for (KvRpnUnit& objEach : vecLinked)
        objEach.LinkOperator();
    // Copying a whole vector copies unit by unit under the same rule. Both vectors destroy their
    // units when the test ends, and shared operators would then be freed twice.
    const std::vector<KvRpnUnit> vecCopies(vecLinked);
    for (const KvRpnUnit& objEach : vecCopies)
        EXPECT_EQ(objEach.m_ptrOperator, nullptr);
}

