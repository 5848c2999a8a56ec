// The sheet view's model: sizes, lookups, values, evaluation passes and what
// the view forgets before its cells go. One view serves the whole suite
// (each view is a dialog window with a thread); cases resize it.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <type_traits>

#include "CalcTestSupport.h"
#include "kvcalc/KvCalcCell.h"
#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetServer.h"
#include "kvcalc/KvSheetView.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCalc;
using kvtest::RunWithWatchdog;

// A copied view or server would free the same cells, or be a second registry.
static_assert(!std::is_copy_constructible_v<KvSheetView> && !std::is_copy_assignable_v<KvSheetView>);
static_assert(!std::is_copy_constructible_v<KvSheetServer> && !std::is_copy_assignable_v<KvSheetServer>);
static_assert(!std::is_copy_constructible_v<KvCalcVisualizer>);

namespace {

// Opens the in-cell editor the way editing does, which the model cannot.
class EditedSheet : public KvSheetView {
public:
    void OpenEditor()
    {
        // Flag and window are set together because the view has to reset both when its cells go,
        // and the last test checks each of them.
        m_blnCellEditing = true;
        m_ptrCellEditor->Show();
    }
};

class SheetView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new EditedSheet(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    // Resize replaces the cells even at an unchanged size, so each case starts without leftover
    // texts, formulas or sizes, also after a case that deleted everything. A cell pointer must not
    // be kept across it.
    void SetUp() override { ASSERT_EQ(s_ptrSheet->Resize(5, 5), 1); }

    // Stores the formula only; the shown text stays as it was until EvaluateSheet runs. The cell
    // must exist, as the pointer is used unchecked.
    static void SetFormula(long lngRow, long lngCol, const std::string& strFormula)
    {
        s_ptrSheet->GetCellPtr(lngRow, lngCol)->m_strFormula = strFormula;
    }

    // Being static, it can be used by the watchdog lambdas that capture nothing.
    static EditedSheet* s_ptrSheet;
};

EditedSheet* SheetView::s_ptrSheet = nullptr;

} // namespace

TEST_F(SheetView, NewViewLooksAsItShould)
{
    EXPECT_EQ(s_ptrSheet->Get_strType(), "KvSheetView");
    const KV::KvCore::KvBrush objBrush = s_ptrSheet->Get_objBackBrush();
    EXPECT_EQ(objBrush.m_objColor.m_intRed, 200);
    EXPECT_EQ(objBrush.m_objColor.m_intGreen, 200);
    EXPECT_EQ(objBrush.m_objColor.m_intBlue, 200);
    EXPECT_EQ(objBrush.m_objColor.m_intAlpha, 255);
    // The cast pins the style's numeric value, not just its name.
    EXPECT_EQ(static_cast<int>(objBrush.Get_objStyle()), 1);
    ASSERT_NE(s_ptrSheet->GetCellEditor(), nullptr);
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->Get_strType(), "KvCalcCell");
    EXPECT_EQ(s_ptrSheet->GetCellEditor()->Get_ptrParent(), s_ptrSheet);
    EXPECT_EQ(s_ptrSheet->GetVisualizer()->Get_strType(), "KvCalcVisualizer");
    EXPECT_FALSE(s_ptrSheet->GetVisualizer()->Get_blnModal());
    EXPECT_EQ(s_ptrSheet->GetSelection()->Get_ptrSheet(), s_ptrSheet);
    EXPECT_EQ(s_ptrSheet->GetRowPtr(1)->Get_strType(), "KvSheetRow");
    EXPECT_EQ(s_ptrSheet->GetColumnPtr(1)->Get_strType(), "KvSheetColumn");
}

TEST_F(SheetView, ResizeGivesAtLeastFiveByFiveWithHeaders)
{
    const struct {
        long lngRows, lngCols, lngWantRows, lngWantCols;
    } arrCases[] = {{3, 2, 5, 5}, {-4, 0, 5, 5}, {21, 21, 21, 21}, {6, 9, 6, 9}};
    for (const auto& objCase : arrCases) {
        ASSERT_EQ(s_ptrSheet->Resize(objCase.lngRows, objCase.lngCols), 1);
        EXPECT_EQ(s_ptrSheet->CountRows(), objCase.lngWantRows);
        EXPECT_EQ(s_ptrSheet->CountColumns(), objCase.lngWantCols);
        // Header cells are counted too: 6 x 9 gives 54 cells, of which 5 x 8 lie outside the
        // headers.
        EXPECT_EQ(s_ptrSheet->CountCells(), objCase.lngWantRows * objCase.lngWantCols);
        EXPECT_EQ(s_ptrSheet->Get_intNumFixedRows(), 1);
        EXPECT_EQ(s_ptrSheet->Get_intNumFixedCols(), 1);
        EXPECT_EQ(s_ptrSheet->GetText(0, 0), "0");
        // Headers hold their own index as text. The loops start at 1 because the corner was
        // checked above.
        for (long i = 1; i < objCase.lngWantCols; ++i)
            EXPECT_EQ(s_ptrSheet->GetText(0, i), std::to_string(i));
        for (long i = 1; i < objCase.lngWantRows; ++i)
            EXPECT_EQ(s_ptrSheet->GetText(i, 0), std::to_string(i));
        for (long i = 0; i < objCase.lngWantRows; ++i)
            EXPECT_EQ(s_ptrSheet->GetRowHeight(i), 25);
        for (long i = 0; i < objCase.lngWantCols; ++i)
            EXPECT_EQ(s_ptrSheet->GetColumnWidth(i), 50);
        // Indexes run from 0 to the count minus one, so the count itself already finds nothing.
        EXPECT_EQ(s_ptrSheet->GetRowPtr(objCase.lngWantRows), nullptr);
        EXPECT_EQ(s_ptrSheet->GetColumnPtr(objCase.lngWantCols), nullptr);
    }
}

TEST_F(SheetView, ResizeDiscardsContentsAndSizes)
{
    SetFormula(1, 1, "=1");
    s_ptrSheet->SetText(1, 1, "x");
    ASSERT_EQ(s_ptrSheet->SetRowHeight(2, 40), 1);
    ASSERT_EQ(s_ptrSheet->SetColumnWidth(3, 80), 1);
    // Reading the new sizes back first shows they took effect, so the defaults seen later can only
    // come from Resize.
    EXPECT_EQ(s_ptrSheet->GetRowHeight(2), 40);
    EXPECT_EQ(s_ptrSheet->GetColumnWidth(3), 80);
    s_ptrSheet->Resize(5, 5);
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "");
    EXPECT_EQ(s_ptrSheet->GetCellPtr(1, 1)->m_strFormula, "");
    EXPECT_EQ(s_ptrSheet->GetRowHeight(2), 25);
    EXPECT_EQ(s_ptrSheet->GetColumnWidth(3), 50);
}

TEST_F(SheetView, LookupsAndSizeSettersAtTheEdges)
{
    EXPECT_EQ(s_ptrSheet->GetCellPtr(5, 0), nullptr);
    EXPECT_EQ(s_ptrSheet->GetCellPtr(0, -1), nullptr);
    EXPECT_EQ(s_ptrSheet->AtCellPtr(-1), nullptr);
    // A 5 x 5 sheet has the flat indexes 0 to 24, laid out row by row: index 7 is 1 * 5 + 2, the
    // cell at row 1, column 2.
    EXPECT_EQ(s_ptrSheet->AtCellPtr(25), nullptr);
    EXPECT_EQ(s_ptrSheet->AtCellPtr(0), s_ptrSheet->GetCellPtr(0, 0));
    EXPECT_EQ(s_ptrSheet->AtCellPtr(7), s_ptrSheet->GetCellPtr(1, 2));
    KvCellData* ptrCell = s_ptrSheet->GetCellPtr(3, 4);
    ASSERT_NE(ptrCell, nullptr);
    EXPECT_EQ(ptrCell->m_lngRow, 3);
    EXPECT_EQ(ptrCell->m_lngColumn, 4);
    EXPECT_EQ(ptrCell->m_objEvaluator.Get_ptrSheet(), s_ptrSheet);

    const struct {
        long lngIndex;
        int intSize, intResult;
    } arrCases[] = {{2, -1, 0}, {99, 80, 0}, {-1, 80, 0}, {2, 0, 1}, {4, 80, 1}};
    for (const auto& objCase : arrCases) {
        // The old sizes are taken before the setters run, because a refused call must leave what
        // the getters return unchanged.
        const int intOldWidth = s_ptrSheet->GetColumnWidth(objCase.lngIndex);
        const int intOldHeight = s_ptrSheet->GetRowHeight(objCase.lngIndex);
        EXPECT_EQ(s_ptrSheet->SetColumnWidth(objCase.lngIndex, objCase.intSize), objCase.intResult);
        EXPECT_EQ(s_ptrSheet->SetRowHeight(objCase.lngIndex, objCase.intSize), objCase.intResult);
        EXPECT_EQ(s_ptrSheet->GetColumnWidth(objCase.lngIndex), objCase.intResult ? objCase.intSize : intOldWidth);
        EXPECT_EQ(s_ptrSheet->GetRowHeight(objCase.lngIndex), objCase.intResult ? objCase.intSize : intOldHeight);
    }
    KvSheetSelection objSelection;
    std::wstring strName = L"x";
    EXPECT_EQ(s_ptrSheet->SetCellsToDefHeight(objSelection), 0);
    EXPECT_EQ(s_ptrSheet->InsertRow(strName, 1), 0);
    EXPECT_EQ(s_ptrSheet->DeleteColumn(1), 0);
}

TEST_F(SheetView, ValuesAreTextsReadLikeTheCLibrary)
{
    // The number is stored as text with six decimals and parsed again on reading. The integer
    // reading stops at the point, which gives 2 and does no rounding.
    s_ptrSheet->SetDblValue(1, 1, 2.5);
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "2.500000");
    EXPECT_EQ(s_ptrSheet->GetDblValue(1, 1), 2.5);
    EXPECT_EQ(s_ptrSheet->GetIntValue(1, 1), 2);
    s_ptrSheet->SetIntValue(1, 2, -5);
    EXPECT_EQ(s_ptrSheet->GetText(1, 2), "-5");
    s_ptrSheet->SetDblValue(1, 3, 1e300);
    // Without an exponent 1e300 takes 301 digits, a point and six decimals, so the text must not
    // be cut to a short fixed length. Reading it back still gives the exact value.
    EXPECT_GT(s_ptrSheet->GetText(1, 3).size(), 300u);
    EXPECT_EQ(s_ptrSheet->GetDblValue(1, 3), 1e300);

    const struct {
        const char* szText;
        long lngInt;
        double dblValue;
    } arrCases[] = {
        {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647L - 1, -99999999999.0},
        {"abc", 0, 0.0},
        {"", 0, 0.0},
        {"  -7x", -7, -7.0},
        {"+3.75", 3, 3.75},
        {" 1e3", 1, 1000.0},
        {"-.5", 0, -0.5},
        {"#ERR", 0, 0.0},
    };
    for (const auto& objCase : arrCases) {
        s_ptrSheet->SetText(2, 2, objCase.szText);
        EXPECT_EQ(s_ptrSheet->GetIntValue(2, 2), objCase.lngInt) << objCase.szText;
        EXPECT_EQ(s_ptrSheet->GetDblValue(2, 2), objCase.dblValue) << objCase.szText;
    }
    // Setters touch the data only, and nothing happens without a cell.
    SetFormula(3, 3, "=1+1");
    s_ptrSheet->SetIntValue(3, 3, 4);
    EXPECT_EQ(s_ptrSheet->GetCellPtr(3, 3)->m_strFormula, "=1+1");
    EXPECT_EQ(s_ptrSheet->GetText(3, 3), "4");
    // Cell 9,9 lies outside the 5 x 5 sheet: setters ignore it and getters answer with an empty
    // text or zero.
    s_ptrSheet->SetDblValue(9, 9, 1.0);
    s_ptrSheet->SetText(9, 9, "x");
    EXPECT_EQ(s_ptrSheet->GetText(9, 9), "");
    EXPECT_EQ(s_ptrSheet->GetIntValue(9, 9), 0);
    EXPECT_EQ(s_ptrSheet->GetDblValue(9, 9), 0.0);
}

TEST_F(SheetView, DeleteAllItemsKeepsRowsAndColumns)
{
    EXPECT_EQ(s_ptrSheet->DeleteAllItems(), 1);
    EXPECT_EQ(s_ptrSheet->CountCells(), 0);
    EXPECT_EQ(s_ptrSheet->CountRows(), 0);
    EXPECT_EQ(s_ptrSheet->CountColumns(), 0);
    // The counts drop to 0 with the cells, yet the row and column objects stay reachable, so a
    // count of 0 does not mean that GetRowPtr returns null.
    EXPECT_NE(s_ptrSheet->GetRowPtr(4), nullptr);
    EXPECT_NE(s_ptrSheet->GetColumnPtr(4), nullptr);
    EXPECT_EQ(s_ptrSheet->GetCellPtr(1, 1), nullptr);
    // With nothing left to delete the result is 0, and evaluating the empty sheet must simply
    // return.
    EXPECT_EQ(s_ptrSheet->DeleteAllItems(), 0);
    s_ptrSheet->EvaluateSheet();
}

TEST_F(SheetView, OnePassEvaluatesAndFormulasReadOtherCells)
{
    // This formula needs a cell that comes after it, so one EvaluateSheet call has to deliver 5 *
    // 2 whatever the order of the cells.
    SetFormula(1, 1, "=R1C2*2");
    SetFormula(1, 2, "=5");
    SetFormula(2, 1, "=");
    s_ptrSheet->SetText(2, 1, "keep");
    SetFormula(2, 2, "plain");
    s_ptrSheet->EvaluateSheet();
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "10.000");
    // Results are padded to six characters: 5 gets a leading space, while 10.000 fills the width.
    EXPECT_EQ(s_ptrSheet->GetText(1, 2), " 5.000");
    EXPECT_EQ(s_ptrSheet->GetText(2, 1), "keep");
    // Plain texts and one-character formulas are not evaluated.
    EXPECT_EQ(s_ptrSheet->GetText(2, 2), "");
    EXPECT_EQ(s_ptrSheet->GetText(0, 1), "1");
}

// A broken formula shows "#ERR", reads as 0.0 and is not counted.
TEST_F(SheetView, BrokenFormulaFeedsNothing)
{
    SetFormula(1, 1, "=1 2");
    SetFormula(1, 2, "=R1C1+1");
    SetFormula(1, 3, "=COUNT(R1C1:R1C2)");
    // The broken cell adds 0 to its neighbour, giving 0 + 1, and COUNT finds only that neighbour,
    // giving 1.
    s_ptrSheet->EvaluateSheet();
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "#ERR");
    EXPECT_EQ(s_ptrSheet->GetText(1, 2), " 1.000");
    EXPECT_EQ(s_ptrSheet->GetText(1, 3), " 1.000");
    // An error leaves no lasting mark. With a valid formula the neighbour becomes 5 + 1 and COUNT
    // finds both cells.
    SetFormula(1, 1, "=5");
    s_ptrSheet->EvaluateSheet();
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), " 5.000");
    EXPECT_EQ(s_ptrSheet->GetText(1, 2), " 6.000");
    EXPECT_EQ(s_ptrSheet->GetText(1, 3), " 2.000");
}

TEST_F(SheetView, CyclesEndAndLongChainsSettle)
{
    // The cell reads its own last value: 0 + 1 in the first pass, 1 + 1 in the second, then
    // evaluation stops. The watchdog keeps an endless evaluation from hanging the run.
    SetFormula(1, 1, "=R1C1+1");
    RunWithWatchdog([] { s_ptrSheet->EvaluateSheet(); });
    // One formula cell: at most two passes.
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), " 2.000");

    ASSERT_EQ(s_ptrSheet->Resize(5, 40), 1);
    // Each formula depends on its right neighbour, the opposite of left-to-right order. Column 39
    // holds 1 and every step to the left adds 1, so column k ends at 40 - k: 39 in column 1 and 2
    // in column 38.
    for (long lngCol = 1; lngCol <= 38; ++lngCol)
        SetFormula(1, lngCol, "=R1C" + std::to_string(lngCol + 1) + "+1");
    SetFormula(1, 39, "=1");
    RunWithWatchdog([] { s_ptrSheet->EvaluateSheet(); });
    EXPECT_EQ(s_ptrSheet->GetText(1, 1), "39.000");
    EXPECT_EQ(s_ptrSheet->GetText(1, 38), " 2.000");
}

TEST_F(SheetView, EveryPassHasANewNumber)
{
    SetFormula(1, 1, "=1");
    std::set<int> setPasses;
    for (int i = 0; i < 2000; ++i) {
        s_ptrSheet->EvaluateSheet();
        setPasses.insert(s_ptrSheet->GetCellPtr(1, 1)->m_intPassID);
    }
    // A set drops duplicates, so a pass number used twice would leave fewer than 2000 entries.
    // Zero must not be handed out either.
    EXPECT_EQ(setPasses.size(), 2000u);
    EXPECT_EQ(setPasses.count(0), 0u);
}

TEST_F(SheetView, ResizeRefusesMoreThanTheCellBound)
{
    SetFormula(1, 1, "kept");
    const struct {
        long lngRows, lngCols;
    } arrRefused[] = {{100000, 100000}, {257, 256}, {256, 257}, {2147483647, 2147483647}, {65537, 1}};
    for (const auto& objCase : arrRefused) {
        // Resize returns 0 or 1 in these tests, so -1 shows that no result was stored.
        int intResult = -1;
        RunWithWatchdog([&] { intResult = s_ptrSheet->Resize(objCase.lngRows, objCase.lngCols); },
                        std::chrono::seconds(10));
        EXPECT_EQ(intResult, 0) << objCase.lngRows << " x " << objCase.lngCols;
        // A refusal has to come before the old cells are freed: all 25 and the marker formula must
        // still be there.
        EXPECT_EQ(s_ptrSheet->CountCells(), 25);
        EXPECT_EQ(s_ptrSheet->GetCellPtr(1, 1)->m_strFormula, "kept");
    }
    int intResult = -1;
    // Exactly the bound is allowed. The longer limit leaves time to build 65536 cells.
    RunWithWatchdog([&] { intResult = s_ptrSheet->Resize(256, 256); }, std::chrono::seconds(60));
    EXPECT_EQ(intResult, 1);
    EXPECT_EQ(s_ptrSheet->CountCells(), KvSheetView::MAX_CELLS);
    EXPECT_EQ(s_ptrSheet->GetText(255, 0), "255");
    EXPECT_EQ(s_ptrSheet->GetCellPtr(255, 255)->m_lngColumn, 255);
}

// Before its cells go, the view forgets every pointer to them.
TEST_F(SheetView, ResizeAndClearDropPointersToTheCells)
{
    for (int intWay = 0; intWay < 2; ++intWay) {
        // The first turn leaves an 8 x 8 sheet, so the second starts again from fresh cells. Way 0
        // drops the cells by Resize, way 1 by DeleteAllItems.
        s_ptrSheet->Resize(5, 5);
        KvCellData* ptrCell = s_ptrSheet->GetCellPtr(2, 2);
        KvSheetSelection* ptrSelection = s_ptrSheet->GetSelection();
        ptrSelection->Set_ptrTopLeft(ptrCell);
        ptrSelection->Set_ptrBottomRight(ptrCell);
        ptrSelection->AddSelIndex(ptrCell);
        // Row and column keep cell pointers of their own once this has filled them. The assertion
        // below proves the row really holds one; otherwise the later null checks would pass
        // without testing anything.
        s_ptrSheet->GetRowPtr(2)->ResetCellMembers();
        s_ptrSheet->GetColumnPtr(2)->ResetCellMembers();
        ASSERT_EQ(s_ptrSheet->GetRowPtr(2)->GetCellPtr(2), ptrCell);
        s_ptrSheet->GetVisualizer()->Set_ptrCell(ptrCell);
        s_ptrSheet->OpenEditor();
        ASSERT_TRUE(s_ptrSheet->Get_blnCellEditing());

        if (intWay == 0)
            ASSERT_EQ(s_ptrSheet->Resize(8, 8), 1);
        else
            ASSERT_EQ(s_ptrSheet->DeleteAllItems(), 1);
        // From here ptrCell points to a freed cell, so the checks compare with null and never read
        // through it.
        EXPECT_EQ(ptrSelection->CountCells(), 0);
        EXPECT_EQ(ptrSelection->Get_ptrTopLeft(), nullptr);
        EXPECT_EQ(ptrSelection->Get_ptrBottomRight(), nullptr);
        // After the resize to 8 x 8 a new cell exists at 2,2, but the row does not pick it up by
        // itself; its list stays empty until ResetCellMembers runs again.
        EXPECT_EQ(s_ptrSheet->GetRowPtr(2)->GetCellPtr(2), nullptr);
        EXPECT_EQ(s_ptrSheet->GetRowPtr(2)->CountCells(), 0);
        EXPECT_EQ(s_ptrSheet->GetColumnPtr(2)->CountCells(), 0);
        EXPECT_EQ(s_ptrSheet->GetVisualizer()->Get_ptrCell(), nullptr);
        EXPECT_FALSE(s_ptrSheet->Get_blnCellEditing());
        EXPECT_FALSE(s_ptrSheet->GetCellEditor()->GetVisible());
        // Colouring the row now touches no freed cell.
        KV::KvCore::KvBrush objBrush(KV::KvCore::KvColor(255, 0, 0, 255), KV::KvCore::SolidPattern);
        s_ptrSheet->GetRowPtr(2)->SetBackGround(objBrush);
    }
}
