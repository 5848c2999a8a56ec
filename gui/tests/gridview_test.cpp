// The grid view and its parts: cells, row and column records and the
// selection; resizing with every cell matching its key, the layout of fixed,
// shown and scrolled-out rows and columns, scrolling with its signals and
// trace lines, cell values, and cells that never outlive the grid's maps.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "WindowRoot.h"

#include "kelbase/KelHasSlots.h"
#include "kvcore/KvBrushStyle.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPoint3DI.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvCheckBox.h"
#include "kvgui/KvComboBox.h"
#include "kvgui/KvGridCell.h"
#include "kvgui/KvGridColumn.h"
#include "kvgui/KvGridRow.h"
#include "kvgui/KvGridSelection.h"
#include "kvgui/KvGridView.h"
#include "kvgui/KvSpinBox.h"
#include "kvplatform/testing.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvColor;
using KV::KvCore::KvEvent;
using KV::KvCore::KvPoint3DI;
using KV::KvCore::KvRectI;
using KV::KvGui::KvGridCell;
using KV::KvGui::KvGridColumn;
using KV::KvGui::KvGridRow;
using KV::KvGui::KvGridSelection;
using KV::KvGui::KvGridView;
using kvguitest::KeyEvent;
using kvguitest::MouseEvent;

// Pins down the grid's bookkeeping: a cell can be reached by key, by index and through its row and
// column records, and these routes have to agree after every resize. Tests build a grid without a
// window, set its frame and fixed counts, call Resize, and then read frames, visibility and text
// back. Further tests follow what hangs on the cells: selection entries, scroll signals, fonts and
// delegates, which must not keep anything of a deleted cell. ExpectCellsMatchKeys is the shared
// check for the resize sequences.
static_assert(!std::is_copy_constructible_v<KvGridView> && !std::is_copy_assignable_v<KvGridView>,
              "a copied grid and its source would delete the same cells");

namespace {

// The pointer exists only so that its initialiser runs before the tests. GoogleTest owns the
// environment and deletes it.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new kvguitest::HeadlessDisplay);

// Rectangles are compared as text, so a failure prints the four numbers. The order is xMin, xMax,
// yMin, yMax, as in the KvRectI constructor.
std::string RectText(const KvRectI& objRect)
{
    std::ostringstream objOut;
    objOut << "(" << objRect.xMin << ", " << objRect.xMax << ", " << objRect.yMin << ", " << objRect.yMax << ")";
    return objOut.str();
}

// Every position below the counts has its one cell, and there are no others.
void ExpectCellsMatchKeys(KvGridView& objGrid, long lngRows, long lngCols)
{
    EXPECT_EQ(objGrid.CountCells(), lngRows * lngCols);
    // With one count at zero there are no cells, and both counts are expected to read 0: a 3 x 0
    // grid reports no rows either.
    EXPECT_EQ(objGrid.CountRows(), (lngRows && lngCols) ? lngRows : 0);
    EXPECT_EQ(objGrid.CountColumns(), (lngRows && lngCols) ? lngCols : 0);
    for (long r = 0; r < lngRows; ++r) {
        for (long c = 0; c < lngCols; ++c) {
            KvGridCell* ptrCell = objGrid.GetCellPtr(r, c);
            ASSERT_NE(ptrCell, nullptr) << r << ", " << c;
            EXPECT_EQ(ptrCell->Get_lngRow(), r);
            EXPECT_EQ(ptrCell->Get_lngColumn(), c);
            // Cells find their row and column records through the parent, so it must be this grid.
            EXPECT_EQ(ptrCell->Get_ptrParent(), &objGrid);
        }
    }
    // The way back: index to cell, cell to key, key to the same cell. With the total checked
    // above, no cell can sit under a wrong or second key.
    for (long i = 0; i < objGrid.CountCells(); ++i) {
        KvGridCell* ptrCell = objGrid.AtCellPtr(i);
        ASSERT_NE(ptrCell, nullptr);
        EXPECT_EQ(objGrid.GetCellPtr(ptrCell->Get_lngRow(), ptrCell->Get_lngColumn()), ptrCell);
    }
    // The index one past the end and a negative one both give null.
    EXPECT_EQ(objGrid.AtCellPtr(objGrid.CountCells()), nullptr);
    EXPECT_EQ(objGrid.AtCellPtr(-1), nullptr);
    // Each record lists its cells in the grid's order.
    for (long r = 0; r < lngRows && lngCols; ++r) {
        KvGridRow* ptrRow = objGrid.GetRowPtr(r);
        ASSERT_NE(ptrRow, nullptr) << r;
        EXPECT_EQ(ptrRow->Get_lngRow(), r);
        EXPECT_EQ(ptrRow->CountCells(), lngCols);
        for (long c = 0; c < lngCols; ++c)
            EXPECT_EQ(ptrRow->GetCellPtr(c), objGrid.GetCellPtr(r, c));
    }
    // The same for columns, where a record's index runs over the rows.
    for (long c = 0; c < lngCols && lngRows; ++c) {
        KvGridColumn* ptrColumn = objGrid.GetColumnPtr(c);
        ASSERT_NE(ptrColumn, nullptr) << c;
        EXPECT_EQ(ptrColumn->CountCells(), lngRows);
        for (long r = 0; r < lngRows; ++r)
            EXPECT_EQ(ptrColumn->GetCellPtr(r), objGrid.GetCellPtr(r, c));
    }
}

// Writes three signals into one log, so their order relative to each other can be compared as well
// as their number.
class ScrollProbe : public KEL::KelHasSlots {
public:
    void Horiz() { m_arrLog.push_back("horiz"); }
    void Vert() { m_arrLog.push_back("vert"); }
    void Scrolled(int intH, int intV) { m_arrLog.push_back("scrolled(" + std::to_string(intH) + ", " + std::to_string(intV) + ")"); }
    std::vector<std::string> m_arrLog;
};

// Returns at most uintCount lines from the end, fewer if the text is shorter. With a large count
// it returns all the lines, and the scrolling test uses that to count them.
std::vector<std::string> LastLines(const std::string& strText, size_t uintCount)
{
    std::vector<std::string> arrLines;
    std::istringstream objIn(strText);
    // A newline at the end of the text adds no empty last line, since getline then finds nothing
    // more to read.
    for (std::string strLine; std::getline(objIn, strLine);)
        arrLines.push_back(strLine);
    // Without this test, stepping back uintCount from the end of a short list would go past its
    // beginning.
    if (arrLines.size() > uintCount)
        arrLines.erase(arrLines.begin(), arrLines.end() - static_cast<long>(uintCount));
    return arrLines;
}

} // namespace

TEST(GridViewTest, NewGridAndItsPartsStartEmpty)
{
    KvGridView objGrid;
    EXPECT_EQ(objGrid.Get_strType(), "KvGridView");
    EXPECT_EQ(objGrid.Get_objBackBrush().Get_objColor(), KvColor(160, 160, 160, 255));
    EXPECT_EQ(objGrid.Get_objBackBrush().Get_objStyle(), KV::KvCore::SolidPattern);
    EXPECT_EQ(objGrid.CountCells(), 0);
    EXPECT_EQ(objGrid.CountRows(), 0);
    EXPECT_EQ(objGrid.CountColumns(), 0);
    // Lookups on an empty grid answer with an empty string, null or 0 rather than failing.
    EXPECT_EQ(objGrid.GetText(0, 0), "");
    EXPECT_EQ(objGrid.GetCellPtr(0, 0), nullptr);
    EXPECT_EQ(objGrid.GetRowHeight(0), 0);
    // Returns 0 because there was nothing to delete; a filled grid returns 1, as the resize test
    // shows.
    EXPECT_EQ(objGrid.DeleteAllItems(), 0);
    ASSERT_NE(objGrid.GetSelection(), nullptr);
    EXPECT_EQ(objGrid.GetSelection()->Get_ptrGrid(), &objGrid);
    ASSERT_NE(objGrid.GetHorizScrollBar(), nullptr);
    ASSERT_NE(objGrid.GetVertScrollBar(), nullptr);
    EXPECT_EQ(objGrid.GetVertScrollBar()->Get_ptrParent(), &objGrid);
    EXPECT_EQ(objGrid.Get_intDefCellWidth(), 50);
    EXPECT_EQ(objGrid.Get_intDefCellHeight(), 25);
    std::wstring strName = L"x";
    // With no rows or columns in the grid, the insert and delete calls here change nothing and
    // return 0.
    EXPECT_EQ(objGrid.InsertRow(strName, 0), 0);
    EXPECT_EQ(objGrid.InsertColumn(strName, 10, 0), 0);
    EXPECT_EQ(objGrid.DeleteRow(0), 0);
    EXPECT_EQ(objGrid.DeleteColumn(0), 0);
    EXPECT_EQ(objGrid.SetCellsToDefWidth(*objGrid.GetSelection()), 0);

    // Parts built without a grid: index -1 stands for no position, while height and width already
    // have the grid's defaults of 25 and 50.
    KvGridRow objRow;
    KvGridColumn objColumn;
    KvGridCell objCell;
    KvGridSelection objSelection;
    EXPECT_EQ(objRow.Get_strType(), "KvGridRow");
    EXPECT_EQ(objRow.Get_lngRow(), -1);
    EXPECT_EQ(objRow.Get_intHeight(), 25);
    EXPECT_EQ(objColumn.Get_strType(), "KvGridColumn");
    EXPECT_EQ(objColumn.Get_lngColumn(), -1);
    EXPECT_EQ(objColumn.Get_intWidth(), 50);
    EXPECT_EQ(objCell.Get_strType(), "KvGridCell");
    EXPECT_TRUE(objCell.Get_blnEditable());
    EXPECT_EQ(objCell.Get_objBackBrush().Get_objColor(), KvColor(255, 255, 255, 255));
    EXPECT_EQ(objSelection.Get_strType(), "KvGridSelection");
    // Started at -1, so the zeros expected next must have been written by GetRange for the empty
    // selection.
    int intMaxRow = -1, intMinRow = -1, intMaxCol = -1, intMinCol = -1;
    objSelection.GetRange(intMaxRow, intMinRow, intMaxCol, intMinCol);
    EXPECT_EQ(std::vector<int>({intMaxRow, intMinRow, intMaxCol, intMinCol}), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(objSelection.CountRows(), 0);
}

TEST(GridViewTest, ResizeLeavesOneCellPerKey)
{
    struct Step {
        long lngRows;
        long lngCols;
        long lngWantRows;
        long lngWantCols;
    };
    // Each inner list runs on one grid. They shrink and regrow, trade rows for columns (3 x 3 to 5
    // x 1 grows one side while cutting the other), empty and refill, and pass negative counts,
    // which end in an empty grid.
    const std::vector<std::vector<Step>> arrSequences = {
        {{7, 7, 7, 7}, {3, 2, 3, 2}, {5, 4, 5, 4}},
        {{3, 3, 3, 3}, {5, 1, 5, 1}},
        {{3, 3, 3, 3}, {1, 5, 1, 5}},
        {{2, 2, 2, 2}, {0, 0, 0, 0}, {2, 3, 2, 3}},
        {{4, 2, 4, 2}, {-1000000000, 2, 0, 0}, {2, -5, 0, 0}},
    };
    // A count of -1000000000 would keep a loop that steps through it one by one busy for a very
    // long time; the watchdog turns that into a failure.
    kvtest::RunWithWatchdog([&] {
        for (const std::vector<Step>& arrSteps : arrSequences) {
            // Declared outside the step loop, so every step starts from the cells the previous one
            // left.
            KvGridView objGrid;
            objGrid.Set_objFrame(KvRectI(0, 400, 0, 300));
            for (const Step& objStep : arrSteps) {
                SCOPED_TRACE(std::to_string(objStep.lngRows) + " x " + std::to_string(objStep.lngCols));
                // Resize returns 1 for negative counts too.
                EXPECT_EQ(objGrid.Resize(objStep.lngRows, objStep.lngCols), 1);
                ExpectCellsMatchKeys(objGrid, objStep.lngWantRows, objStep.lngWantCols);
            }
        }
    });
    KvGridView objGrid;
    objGrid.Resize(3, 2);
    EXPECT_EQ(objGrid.GetRowPtr(2)->Get_intHeight(), 25);
    EXPECT_EQ(objGrid.GetColumnPtr(1)->Get_intWidth(), 50);
    EXPECT_EQ(objGrid.GetRowPtr(3), nullptr);
    // The record exists but has two cells, so index 5 gives null.
    EXPECT_EQ(objGrid.GetRowPtr(0)->GetCellPtr(5), nullptr);
    EXPECT_EQ(objGrid.DeleteAllItems(), 1);
    EXPECT_EQ(objGrid.CountCells(), 0);
    EXPECT_EQ(objGrid.CountRows(), 0);
    // DeleteAllItems removes the cells but keeps the row record, whose list has to be empty
    // afterwards.
    EXPECT_EQ(objGrid.GetRowPtr(0)->CountCells(), 0);
}

TEST(GridViewTest, RecordsOfARemovedAxisListNoDeletedCells)
{
    for (bool blnColumns : {true, false}) {
        SCOPED_TRACE(blnColumns);
        KvGridView objGrid;
        objGrid.Resize(3, 3);
        // Takes away one side only: 3 x 0 keeps the row records, 0 x 3 the column records.
        objGrid.Resize(blnColumns ? 3 : 0, blnColumns ? 0 : 3);
        EXPECT_EQ(objGrid.CountCells(), 0);
        for (long i = 0; i < 3; ++i) {
            if (blnColumns) {
                // The record must still be there; its list is what has to be emptied.
                ASSERT_NE(objGrid.GetRowPtr(i), nullptr);
                EXPECT_EQ(objGrid.GetRowPtr(i)->CountCells(), 0);
                EXPECT_EQ(objGrid.GetRowPtr(i)->GetCellPtr(0), nullptr);
            } else {
                ASSERT_NE(objGrid.GetColumnPtr(i), nullptr);
                EXPECT_EQ(objGrid.GetColumnPtr(i)->CountCells(), 0);
            }
        }
        KV::KvCore::KvBrush objBrush(KvColor(1, 2, 3, 255), KV::KvCore::SolidPattern);
        // Setting a background goes through the record's cells, so a deleted cell left in the list
        // would be written to here. Row 0 is gone when the rows were removed, and then the column
        // record is used.
        objGrid.GetRowPtr(0) ? objGrid.GetRowPtr(0)->SetBackggRound(objBrush)
                             : objGrid.GetColumnPtr(0)->SetBackggRound(objBrush);
    }
}

TEST(GridViewTest, ShrinkingDropsDeletedCellsFromTheSelection)
{
    KvGridView objGrid;
    objGrid.Resize(3, 3);
    KvGridSelection* ptrSelection = objGrid.GetSelection();
    ptrSelection->Set_ptrTopLeft(objGrid.GetCellPtr(0, 0));
    ptrSelection->Set_ptrBottomRight(objGrid.GetCellPtr(2, 2));
    // Fills the entries from the two corners: (0, 0) to (2, 2) gives 3 x 3 = 9.
    ptrSelection->GetSelectedRange();
    ASSERT_EQ(ptrSelection->CountCells(), 9);
    objGrid.Resize(2, 2);
    // Rows and columns 0 and 1 survive, so 4 of the 9 entries stay and the 5 deleted cells are
    // dropped.
    ASSERT_EQ(ptrSelection->CountCells(), 4);
    for (int i = 0; i < 4; ++i) {
        KvGridCell* ptrCell = ptrSelection->GetCell(i);
        ASSERT_NE(ptrCell, nullptr);
        // Each entry left must be the cell the grid holds now, not an old pointer with a matching
        // position.
        EXPECT_EQ(objGrid.GetCellPtr(ptrCell->Get_lngRow(), ptrCell->Get_lngColumn()), ptrCell);
    }
    // Corner (2, 2) was deleted and becomes null; corner (0, 0) survives the resize and stays set.
    EXPECT_EQ(ptrSelection->Get_ptrBottomRight(), nullptr);
    EXPECT_EQ(ptrSelection->Get_ptrTopLeft(), objGrid.GetCellPtr(0, 0));

    KvGridCell* ptrCell = objGrid.GetCellPtr(1, 1);
    // Cell (1, 1) is already selected, so adding it makes five entries, two of them the same.
    // RemoveSelIndex takes out both, and 5 - 2 = 3 remain.
    ptrSelection->AddSelIndex(ptrCell);
    ptrSelection->RemoveSelIndex(ptrCell);
    EXPECT_EQ(ptrSelection->CountCells(), 3);
    EXPECT_EQ(ptrSelection->GetCell(1, 1), nullptr);
}

TEST(GridViewTest, SelectionCountsAndRangesOverItsEntries)
{
    KvGridView objGrid;
    objGrid.Resize(4, 4);
    KvGridSelection* ptrSelection = objGrid.GetSelection();
    // The arguments are first row, last row, first column, last column, ends included: rows 1 to 3
    // and columns 2 to 3 give 3 x 2 = 6.
    ptrSelection->AddRangeCells(1, 3, 2, 3);
    EXPECT_EQ(ptrSelection->CountCells(), 6);
    EXPECT_EQ(ptrSelection->CountRows(), 3);
    EXPECT_EQ(ptrSelection->CountColumns(), 2);
    int intMaxRow = 0, intMinRow = 0, intMaxCol = 0, intMinCol = 0;
    ptrSelection->GetRange(intMaxRow, intMinRow, intMaxCol, intMinCol);
    // GetRange fills its arguments maximum first: row 3, row 1, column 3, column 2.
    EXPECT_EQ(std::vector<int>({intMaxRow, intMinRow, intMaxCol, intMinCol}), std::vector<int>({3, 1, 3, 2}));
    EXPECT_EQ(ptrSelection->GetCell(2, 3), objGrid.GetCellPtr(2, 3));
    EXPECT_EQ(ptrSelection->GetCell(0, 0), nullptr);
    // Six entries have indexes 0 to 5, so 6 is the first one past the end.
    EXPECT_EQ(ptrSelection->GetCell(6), nullptr);
    EXPECT_EQ(ptrSelection->GetCell(-1), nullptr);

    // One reversed or negative bound is enough to add nothing, even if the other axis is valid.
    // The range is not clipped to its valid part.
    struct {
        int intRowFrom, intRowTo, intColFrom, intColTo;
    } arrNothing[] = {{2, 1, 0, 1}, {0, 1, 3, 2}, {-1, 1, 0, 1}, {0, 1, -2, 1}};
    for (const auto& objCase : arrNothing) {
        ptrSelection->ClearSelection();
        ptrSelection->AddRangeCells(objCase.intRowFrom, objCase.intRowTo, objCase.intColFrom, objCase.intColTo);
        EXPECT_EQ(ptrSelection->CountCells(), 0);
    }
    ptrSelection->AddSelIndex(objGrid.GetCellPtr(0, 0));
    ptrSelection->AddSelIndex(objGrid.GetCellPtr(0, 0));
    ptrSelection->AddSelIndex(nullptr);
    // The same cell added twice counts twice, while a null pointer adds no entry.
    EXPECT_EQ(ptrSelection->CountCells(), 2);

    // A corner rectangle beyond the grid's last row has null positions;
    // counts and lookups pass over them.
    ptrSelection->ClearSelection();
    objGrid.Resize(2, 2);
    ptrSelection->Set_ptrTopLeft(objGrid.GetCellPtr(1, 0));
    // Has the grid as parent but is not among its cells: row 2 is beyond a 2 x 2 grid. It serves
    // as a corner that points outside.
    KvGridCell objOutside(&objGrid);
    objOutside.Set_lngRow(2);
    objOutside.Set_lngColumn(1);
    ptrSelection->Set_ptrBottomRight(&objOutside);
    ptrSelection->GetSelectedRange();
    // Rows 1 to 2 and columns 0 to 1 make 4 entries. The two of row 2 are null: they count as
    // cells but not as a row, so CountRows gives 1.
    EXPECT_EQ(ptrSelection->CountCells(), 4);
    EXPECT_EQ(ptrSelection->CountRows(), 1);
    EXPECT_EQ(ptrSelection->CountColumns(), 2);
    // Null although objOutside has this very position, since the entries are looked up in the grid
    // and not taken from the corners.
    EXPECT_EQ(ptrSelection->GetCell(2, 1), nullptr);

    // Bottom-right above the top-left: empty.
    ptrSelection->Set_ptrTopLeft(objGrid.GetCellPtr(1, 1));
    // Replaces the pointer to objOutside as well. The row range now runs from 1 to 0, and the four
    // old entries go when the range is rebuilt.
    ptrSelection->Set_ptrBottomRight(objGrid.GetCellPtr(0, 1));
    ptrSelection->GetSelectedRange();
    EXPECT_EQ(ptrSelection->CountCells(), 0);
    ptrSelection->Set_ptrBottomRight(nullptr);

    // Copies belong to no grid and hold nothing; assignment changes nothing.
    ptrSelection->AddSelIndex(objGrid.GetCellPtr(0, 0));
    KvGridSelection objCopy(*ptrSelection);
    EXPECT_EQ(objCopy.Get_ptrGrid(), nullptr);
    EXPECT_EQ(objCopy.CountCells(), 0);
    EXPECT_EQ(objCopy.Get_ptrTopLeft(), nullptr);
    *ptrSelection = objCopy;
    // The source was empty, yet the entry stays, as does the grid pointer checked next.
    EXPECT_EQ(ptrSelection->CountCells(), 1);
    EXPECT_EQ(ptrSelection->Get_ptrGrid(), &objGrid);
}

TEST(GridViewTest, RowAndColumnRecordsCopyTheirCellLists)
{
    KvGridView objGrid;
    objGrid.Resize(2, 3);
    // The copy holds pointers to the grid's own cells, not copies of the cells; the comparison of
    // cell pointers below depends on that.
    KvGridRow objRow(*objGrid.GetRowPtr(1));
    EXPECT_EQ(objRow.Get_lngRow(), 1);
    EXPECT_EQ(objRow.CountCells(), 3);
    EXPECT_EQ(objRow.GetCellPtr(2), objGrid.GetCellPtr(1, 2));
    KvGridColumn objColumn;
    // The same through assignment, onto a column that had no index and no cells.
    objColumn = *objGrid.GetColumnPtr(2);
    EXPECT_EQ(objColumn.Get_lngColumn(), 2);
    EXPECT_EQ(objColumn.GetCellPtr(1), objGrid.GetCellPtr(1, 2));
    // Without a grid as parent the list stays empty.
    KvGridColumn objLoose;
    objLoose.Set_lngColumn(0);
    // Rebuilds the list by asking the parent grid for its cells, so without a parent there is
    // nothing to collect.
    objLoose.ResetCellMembers();
    EXPECT_EQ(objLoose.CountCells(), 0);
}

TEST(GridViewTest, NoRowFitsASmallGrid)
{
    KvGridView objGrid;
    // The scroll bars take 25 on each axis, so 40 leaves 15, less than the 25 a row needs.
    objGrid.Set_objFrame(KvRectI(0, 40, 0, 40));
    objGrid.Resize(3, 3);
    for (long r = 0; r < 3; ++r) {
        for (long c = 0; c < 3; ++c) {
            KvGridCell* ptrCell = objGrid.GetCellPtr(r, c);
            EXPECT_FALSE(ptrCell->GetVisible()) << r << ", " << c;
            EXPECT_EQ(RectText(ptrCell->Get_objFrame()), RectText(KvRectI(0, 0, 0, 0)));
        }
    }
    // Hidden cells have the frame (0, 0, 0, 0), which touches this very point, so the search must
    // go by visibility as well as by frame.
    EXPECT_EQ(objGrid.GetCellFromPt(KvPoint3DI(0, 0, 0)), nullptr);
}

TEST(GridViewTest, ShownRowsAreThoseThatFitAtTheirLaidOutHeight)
{
    KvGridView objGrid;
    // Less 25 for each bar, 200 x 100 is left for cells. Rows are laid out at 25 or more, so 100 /
    // 25 = 4 rows fit, not the ten a height of 10 would allow.
    objGrid.Set_objFrame(KvRectI(0, 225, 0, 125));
    objGrid.Resize(8, 2);
    for (long r = 0; r < 8; ++r)
        ASSERT_EQ(objGrid.SetRowHeight(r, 10), 1);
    // The stored height comes back as set, even though the layout uses 25.
    EXPECT_EQ(objGrid.GetRowHeight(3), 10);
    for (long r = 0; r < 4; ++r) {
        EXPECT_TRUE(objGrid.GetCellPtr(r, 0)->GetVisible()) << r;
        EXPECT_EQ(RectText(objGrid.GetCellRect(r, 1)), RectText(KvRectI(50, 100, 25 * r, 25 * r + 25)));
    }
    // Row 4 would run from 100 to 125, into the horizontal bar's strip.
    EXPECT_FALSE(objGrid.GetCellPtr(4, 0)->GetVisible());
    // x 60 lies in column 1 (50 to 100) and y 80 in row 3 (75 to 100).
    EXPECT_EQ(objGrid.GetCellFromPt(KvPoint3DI(60, 80, 0)), objGrid.GetCellPtr(3, 1));

    // The shown range moves from rows 0 to 3 to rows 1 to 4, still four rows.
    objGrid.ScrollVertical(1);
    EXPECT_FALSE(objGrid.GetCellPtr(0, 0)->GetVisible());
    EXPECT_EQ(RectText(objGrid.GetCellRect(1, 0)), RectText(KvRectI(0, 50, 0, 25)));
    // Row 4 is now the fourth shown: 3 x 25 = 75 to 100.
    EXPECT_EQ(objGrid.GetCellRect(4, 0).yMax, 100);
    EXPECT_FALSE(objGrid.GetCellPtr(5, 0)->GetVisible());
    EXPECT_EQ(objGrid.GetCellOrigin(2, 1).y, 25);
    // The corner pixel is the first shown cell's, not the hidden row 0's.
    EXPECT_EQ(objGrid.GetCellFromPt(KvPoint3DI(0, 0, 0)), objGrid.GetCellPtr(1, 0));
}

TEST(GridViewTest, ToolBoxGridLaysOutFixedAndWideCells)
{
    KvGridView objGrid;
    // 350 x 400, and 325 x 375 once the bars have their 25.
    objGrid.Set_objFrame(KvRectI(350, 700, 50, 450));
    objGrid.Set_intNumFixedRows(1);
    objGrid.Set_intNumFixedCols(1);
    objGrid.Resize(10, 10);
    objGrid.SetRowHeight(3, 50);
    objGrid.SetColumnWidth(4, 100);
    // Four columns of 50 come before x 200 and three rows of 25 before y 75. The frame is relative
    // to the grid: its own corner (350, 50) is not in it.
    EXPECT_EQ(RectText(objGrid.GetCellRect(3, 4)), RectText(KvRectI(200, 300, 75, 125)));
    KvGridCell* ptrCorner = objGrid.GetCellPtr(0, 0);
    // The fixed corner cell is shown like any other, but it is not editable and has the grey
    // background of fixed cells.
    EXPECT_TRUE(ptrCorner->GetVisible());
    EXPECT_FALSE(ptrCorner->Get_blnEditable());
    EXPECT_EQ(ptrCorner->Get_objBackBrush().Get_objColor(), KvColor(200, 200, 200, 255));
    EXPECT_EQ(objGrid.GetCellPtr(0, 3)->Get_objBackBrush().Get_objColor(), KvColor(200, 200, 200, 255));
    EXPECT_FALSE(objGrid.GetCellPtr(5, 0)->Get_blnEditable());
    EXPECT_TRUE(objGrid.GetCellPtr(1, 1)->Get_blnEditable());
    EXPECT_EQ(objGrid.GetCellPtr(1, 1)->Get_objBackBrush().Get_objColor(), KvColor(255, 255, 255, 255));
    // Column 4 ends at 300 and column 5 would end at 350, beyond the 325 available, so it is
    // hidden in fixed and body rows alike. Hidden cells also lose their editability.
    for (long r : {0L, 1L, 9L}) {
        KvGridCell* ptrCell = objGrid.GetCellPtr(r, 5);
        EXPECT_FALSE(ptrCell->GetVisible()) << r;
        EXPECT_FALSE(ptrCell->Get_blnEditable()) << r;
        EXPECT_EQ(RectText(ptrCell->Get_objFrame()), RectText(KvRectI(0, 0, 0, 0)));
    }
    // All ten rows fit: 9 x 25 + 50 = 275, within 375.
    EXPECT_TRUE(objGrid.GetCellPtr(9, 4)->GetVisible());
    // Sizes below 25 are kept but laid out at 25; negative ones are refused.
    EXPECT_EQ(objGrid.SetColumnWidth(1, 10), 1);
    EXPECT_EQ(objGrid.GetColumnWidth(1), 10);
    // Width 10 is laid out as 25, so the column runs from 50 to 75.
    EXPECT_EQ(RectText(objGrid.GetCellRect(1, 1)), RectText(KvRectI(50, 75, 25, 50)));
    EXPECT_EQ(objGrid.SetColumnWidth(1, -1), 0);
    EXPECT_EQ(objGrid.GetColumnWidth(1), 10);
    // There is no row 99, so nothing is set and 0 comes back.
    EXPECT_EQ(objGrid.SetRowHeight(99, 30), 0);
    // Fixed counts stay out of the bars' ranges.
    EXPECT_EQ(objGrid.GetScrollVertMax(), 9);
    EXPECT_EQ(objGrid.GetScrollHorizMin(), 0);
    // Bar frames, unlike cell frames, include the grid's own corner. The bar ends at 425, not 450,
    // leaving the bottom right square free between the two bars.
    EXPECT_EQ(RectText(objGrid.GetVertScrollBar()->Get_objFrame()), RectText(KvRectI(675, 700, 50, 425)));
    EXPECT_EQ(RectText(objGrid.GetHorizScrollBar()->Get_objFrame()), RectText(KvRectI(350, 675, 425, 450)));
    // The grid's frame with the bars' strips cut off: 700 - 25 = 675 and 450 - 25 = 425.
    EXPECT_EQ(RectText(objGrid.Get_objViewFrame()), RectText(KvRectI(350, 675, 50, 425)));
}

TEST(GridViewTest, EditabilityLastsAcrossLayouts)
{
    KvGridView objGrid;
    objGrid.Set_objFrame(KvRectI(0, 500, 0, 400));
    objGrid.Set_intNumFixedRows(1);
    objGrid.Set_intNumFixedCols(1);
    objGrid.Resize(4, 4);
    objGrid.SetEditable(false);
    EXPECT_FALSE(objGrid.GetCellPtr(1, 1)->Get_blnEditable());
    // A layout sets editability anew for fixed and hidden cells, so it has to remember the
    // grid-wide setting, or this call would make the body editable again.
    objGrid.Update();
    EXPECT_FALSE(objGrid.GetCellPtr(1, 1)->Get_blnEditable());
    // Scrolling lays out again too, and cells in the moved rows must not come back editable.
    objGrid.ScrollVertical(1);
    EXPECT_FALSE(objGrid.GetCellPtr(2, 2)->Get_blnEditable());
    objGrid.SetEditable(true);
    // Row 1 is scrolled out at this point, yet SetEditable reaches its cells directly, without
    // waiting for a layout.
    EXPECT_TRUE(objGrid.GetCellPtr(1, 1)->Get_blnEditable());
    // Turning editing on leaves the fixed cells locked, both now and after the next layout.
    EXPECT_FALSE(objGrid.GetCellPtr(0, 1)->Get_blnEditable());
    objGrid.Update();
    EXPECT_TRUE(objGrid.GetCellPtr(2, 2)->Get_blnEditable());
    EXPECT_FALSE(objGrid.GetCellPtr(0, 1)->Get_blnEditable());
    EXPECT_FALSE(objGrid.GetCellPtr(2, 0)->Get_blnEditable());
}

TEST(GridViewTest, ScrollingEmitsTracesAndMovesTheShownRange)
{
    kvtest::TempDir objDir(true);
    KvGridView objGrid;
    ScrollProbe objProbe;
    objGrid.m_sigHorizScrolled.SlotConnect(&objProbe, &ScrollProbe::Horiz);
    objGrid.m_sigVertScrolled.SlotConnect(&objProbe, &ScrollProbe::Vert);
    objGrid.m_sigScrolled.SlotConnect(&objProbe, &ScrollProbe::Scrolled);

    objGrid.ScrollVertical(0);
    // The trace line is written on entry, even on an empty grid where nothing can scroll and no
    // signal follows.
    EXPECT_EQ(LastLines(objDir.read("KvGridView.txt"), 1), std::vector<std::string>({"ScrollVertical reached"}));
    objGrid.Scroll(1, 1);
    EXPECT_TRUE(objProbe.m_arrLog.empty());

    objGrid.Set_objFrame(KvRectI(0, 300, 0, 200));
    objGrid.Set_intNumFixedCols(1);
    // Resize scrolls to the start itself, vertically and then horizontally, so it leaves two trace
    // lines and emits signals although the position stays 0.
    objGrid.Resize(5, 8);
    EXPECT_EQ(LastLines(objDir.read("KvGridView.txt"), 2),
              std::vector<std::string>({"ScrollVertical reached", "ScrollHorizontal reached"}));
    // For each axis its own signal comes first, then the common one with both positions,
    // horizontal before vertical.
    EXPECT_EQ(objProbe.m_arrLog, std::vector<std::string>({"vert", "scrolled(0, 0)", "horiz", "scrolled(0, 0)"}));
    // Cleared so the following checks see signals from the next calls alone.
    objProbe.m_arrLog.clear();

    // The line count before two calls outside the range: one past the maximum and one below zero.
    const size_t uintLines = LastLines(objDir.read("KvGridView.txt"), 1000).size();
    objGrid.ScrollVertical(objGrid.GetScrollVertMax() + 1);
    objGrid.ScrollHorizontal(-1);
    // Refused positions still leave one trace line each, but no signal.
    EXPECT_EQ(LastLines(objDir.read("KvGridView.txt"), 1000).size(), uintLines + 2);
    EXPECT_EQ(LastLines(objDir.read("KvGridView.txt"), 2),
              std::vector<std::string>({"ScrollVertical reached", "ScrollHorizontal reached"}));
    EXPECT_TRUE(objProbe.m_arrLog.empty());

    ASSERT_GE(objGrid.GetScrollHorizMax(), 1);
    objGrid.Scroll(1, 0);
    // The vertical part is 0 and changes nothing, so only the horizontal signals appear.
    EXPECT_EQ(objProbe.m_arrLog, std::vector<std::string>({"horiz", "scrolled(1, 0)"}));
    // Scrolling by call leaves the bar's value alone; the link runs from the bar to the grid.
    EXPECT_EQ(objGrid.GetHorizScrollBar()->Get_intValue(), 0);
    // The first scrolling column is gone; the fixed one stays at the left.
    EXPECT_FALSE(objGrid.GetCellPtr(1, 1)->GetVisible());
    // Fixed column 0 keeps x 0 to 50, and column 2 takes the place of the scrolled-out column 1
    // right beside it.
    EXPECT_EQ(RectText(objGrid.GetCellRect(1, 0)), RectText(KvRectI(0, 50, 25, 50)));
    EXPECT_EQ(RectText(objGrid.GetCellRect(1, 2)), RectText(KvRectI(50, 100, 25, 50)));
    objProbe.m_arrLog.clear();
    // At horizontal position 1 this does not return to the start: it moves nothing. The next call
    // would leave the range on both axes and is refused.
    objGrid.Scroll(0, 0);
    objGrid.Scroll(100, -100);
    EXPECT_TRUE(objProbe.m_arrLog.empty());

    // A bar's value change scrolls through its signal.
    objGrid.GetHorizScrollBar()->Set_intValue(2);
    EXPECT_EQ(objProbe.m_arrLog, std::vector<std::string>({"horiz", "scrolled(2, 0)"}));
    EXPECT_EQ(RectText(objGrid.GetCellRect(1, 3)), RectText(KvRectI(50, 100, 25, 50)));
}

TEST(GridViewTest, CellValuesReadAndWriteInTheCLocale)
{
    KvGridView objGrid;
    // No frame is set, so no cell is shown; text and values do not depend on the layout.
    objGrid.Resize(2, 2);
    // Doubles are written with six decimals and no digit grouping, so 2.5 becomes "2.500000".
    objGrid.SetDblValue(0, 0, 2.5);
    EXPECT_EQ(objGrid.GetText(0, 0), "2.500000");
    objGrid.SetDblValue(0, 0, -1234567.125);
    EXPECT_EQ(objGrid.GetText(0, 0), "-1234567.125000");
    objGrid.SetIntValue(0, 1, -7);
    EXPECT_EQ(objGrid.GetText(0, 1), "-7");
    // Reading takes the longest numeric start after leading blanks and gives 0 if there is none.
    // "-3e2" is -3 as an integer, which stops at the e, but -300 as a double. Integers beyond 32
    // bits are held at the limit, so "99999999999" reads as 2147483647.
    struct {
        const char* szText;
        long lngInt;
        double dblValue;
    } arrCases[] = {{"42abc", 42, 42.0},       {"  12.5xyz", 12, 12.5},          {"abc", 0, 0.0},
                    {"", 0, 0.0},              {"99999999999", 2147483647, 99999999999.0},
                    {"-99999999999", -2147483647L - 1, -99999999999.0}, {"-3e2", -3, -300.0}};
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(objCase.szText);
        objGrid.SetText(1, 1, objCase.szText);
        EXPECT_EQ(objGrid.GetIntValue(1, 1), objCase.lngInt);
        EXPECT_DOUBLE_EQ(objGrid.GetDblValue(1, 1), objCase.dblValue);
        // The cell's own double value must follow a text change, not just the grid's getter.
        EXPECT_DOUBLE_EQ(objGrid.GetCellPtr(1, 1)->Get_dblValue(), objCase.dblValue);
    }
    // Cell (5, 5) is outside the 2 x 2 grid: reads give 0, and the write below is dropped without
    // creating a cell.
    EXPECT_EQ(objGrid.GetIntValue(5, 5), 0);
    EXPECT_EQ(objGrid.GetDblValue(5, 5), 0.0);
    objGrid.SetText(5, 5, "x");
    EXPECT_EQ(objGrid.GetText(5, 5), "");
    KvGridCell* ptrCell = objGrid.GetCellPtr(1, 0);
    ptrCell->SetTextString("abc");
    // Position 2 would still be valid in "de", so the 0 expected below shows that SetText resets
    // the cursor rather than clamping it.
    ptrCell->Set_lngCursor(2);
    objGrid.SetText(1, 0, "de");
    EXPECT_EQ(ptrCell->Get_lngCursor(), 0);
}

TEST(GridViewTest, GridCellsEachHoldOneFontWhileTheyLive)
{
    // The thread's screen context, made at its first use, lives on.
    ReleaseDC(nullptr, GetDC(nullptr));
    // Counted before the grid is built, so all later differences belong to it.
    const kvp::testing::GdiCensus objBefore = kvp::testing::TakeGdiCensus();
    {
        KvGridView objGrid;
        objGrid.Resize(20, 20);
        // 20 x 20 = 400 cells with one font each; the grid itself and its bars add none.
        EXPECT_EQ(kvp::testing::TakeGdiCensus().fonts, objBefore.fonts + 400);
        objGrid.Resize(0, 0);
        EXPECT_EQ(kvp::testing::TakeGdiCensus().fonts, objBefore.fonts);
        // Nine cells are alive again when the scope ends, so the grid's destructor has fonts to
        // free too.
        objGrid.Resize(3, 3);
    }
    // Compares the whole census, not just fonts, so any other graphics object left behind would
    // show as well.
    EXPECT_EQ(kvp::testing::TakeGdiCensus(), objBefore);
}

TEST(GridViewTest, LayoutOfALargeGridFinishes)
{
    kvtest::RunWithWatchdog([] {
        KvGridView objGrid;
        objGrid.Set_objFrame(KvRectI(0, 999, 0, 599));
        // 4900 cells laid out by Resize and again by twenty updates. A layout that searched all
        // the cells for each single cell would be slow enough here for the watchdog to matter.
        objGrid.Resize(70, 70);
        for (int i = 0; i < 20; ++i)
            objGrid.Update();
        EXPECT_EQ(objGrid.CountCells(), 4900);
        EXPECT_TRUE(objGrid.GetCellPtr(0, 0)->GetVisible());
        // Column 69 would begin at 69 x 50 = 3450, far beyond the frame's 999.
        EXPECT_FALSE(objGrid.GetCellPtr(69, 69)->GetVisible());
    });
}

TEST(GridViewTest, CellsNeedTheirGridAndLookUpItsRecords)
{
    KvGridCell objLoose;
    KvEvent objKey = KeyEvent(KV::KvCore::KeyPress, 65);
    // Without a grid as parent a cell takes no key and finds no records.
    EXPECT_EQ(objLoose.HandleEvent(&objKey), 0);
    EXPECT_EQ(objLoose.GetRowPtr(), nullptr);
    EXPECT_EQ(objLoose.GetColumnPtr(), nullptr);

    KvGridView objGrid;
    objGrid.Set_objFrame(KvRectI(0, 300, 0, 200));
    objGrid.Resize(3, 3);
    KvGridCell* ptrCell = objGrid.GetCellPtr(2, 1);
    EXPECT_EQ(ptrCell->GetRowPtr(), objGrid.GetRowPtr(2));
    EXPECT_EQ(ptrCell->GetColumnPtr(), objGrid.GetColumnPtr(1));
    EXPECT_EQ(ptrCell->HandleEvent(&objKey), 1);
    // Key 65 with no Shift down gives a lowercase letter.
    EXPECT_EQ(ptrCell->GetTextString(), "a");
    ptrCell->Set_blnEditable(false);
    // A locked cell refuses the key with 0, and its text stays as it was.
    EXPECT_EQ(ptrCell->HandleEvent(&objKey), 0);
    EXPECT_EQ(ptrCell->GetTextString(), "a");
    EXPECT_EQ(ptrCell->HandleEvent(nullptr), 0);
    ptrCell->Set_blnNumeric(true);
    EXPECT_TRUE(ptrCell->Get_blnNumeric());
    ptrCell->Set_intWidth(7);
    EXPECT_EQ(ptrCell->Get_intWidth(), 7);
    EXPECT_TRUE(ptrCell->IsModified());
}

TEST(GridViewTest, ADelegateShowsOverItsCellFromAPressUntilEnter)
{
    KvGridView objGrid;
    objGrid.Set_objFrame(KvRectI(0, 300, 0, 200));
    objGrid.Resize(3, 3);
    KvGridCell* ptrCell = objGrid.GetCellPtr(1, 1);
    // Lives on the stack and is only lent to the cell, which must not delete it.
    KV::KvGui::KvCheckBox objBox;
    // Hidden at first, so the press below must be what shows it.
    objBox.SetVisible(false);
    ptrCell->Set_ptrDelegate(&objBox);
    // The three getters look at the same delegate and answer null for a type it does not have.
    EXPECT_EQ(ptrCell->GetCheckBox(), &objBox);
    EXPECT_EQ(ptrCell->GetComboBox(), nullptr);
    EXPECT_EQ(ptrCell->GetSpinBox(), nullptr);

    // (60, 30) lies in cell (1, 1), which spans x 50 to 100 and y 25 to 50.
    KvEvent objPress = MouseEvent(KV::KvCore::MouseLeftPress, 60, 30);
    // Returns 0 although the press has an effect: it shows the box over the cell and also reaches
    // it, so the box is checked at once.
    EXPECT_EQ(ptrCell->HandleEvent(&objPress), 0);
    EXPECT_TRUE(objBox.GetVisible());
    EXPECT_TRUE(objBox.Get_blnChecked());
    EXPECT_EQ(RectText(objBox.Get_objFrame()), RectText(ptrCell->Get_objFrame()));
    KvEvent objRelease = MouseEvent(KV::KvCore::MouseLeftRelease, 60, 30);
    EXPECT_EQ(ptrCell->HandleEvent(&objRelease), 0);
    // The release does not toggle the box a second time.
    EXPECT_TRUE(objBox.Get_blnChecked());
    // Typing goes to the box, not into the cell's text.
    KvEvent objKey = KeyEvent(KV::KvCore::KeyPress, 65);
    EXPECT_EQ(ptrCell->HandleEvent(&objKey), 0);
    EXPECT_EQ(ptrCell->GetTextString(), "");

    // 13 is the Enter key. It ends the delegate's turn and, unlike the other events here, returns
    // 1.
    KvEvent objEnter = KeyEvent(KV::KvCore::KeyPress, 13);
    EXPECT_EQ(ptrCell->HandleEvent(&objEnter), 1);
    EXPECT_FALSE(objBox.GetVisible());
    // Inactive again: keys reach neither box nor text.
    EXPECT_EQ(ptrCell->HandleEvent(&objKey), 0);
    EXPECT_EQ(ptrCell->GetTextString(), "");
    // The box is declared after the grid and so destroyed before it. Clearing the pointer keeps
    // the cell from holding a box that is gone.
    ptrCell->ClearDelegate();
    EXPECT_EQ(ptrCell->Get_ptrDelegate(), nullptr);
}
