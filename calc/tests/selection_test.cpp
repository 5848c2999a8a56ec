// Rows, columns and selections over one shared sheet view (each view is a
// dialog window with a thread); cases resize it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kvcalc/KvCellData.h"
#include "kvcalc/KvSheetColumn.h"
#include "kvcalc/KvSheetRow.h"
#include "kvcalc/KvSheetSelection.h"
#include "kvcalc/KvSheetView.h"

using namespace KV::KvCalc;

namespace {

// Drives one view shared by the whole suite, which SetUp brings to 6 by 6 before each test, so
// valid indices run from 0 to 5. The tests fill the view's selection by corners, by index ranges
// or cell by cell, and Selected() turns the result into text so that order and duplicates can be
// compared. SetUp does not empty the selection, so the tests that use it call ClearSelection
// themselves. Rows and columns come from the same view and hold no cells until they are told to
// gather them.
class SheetSelection : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_ptrSheet = new KvSheetView(); }
    static void TearDownTestSuite()
    {
        delete s_ptrSheet;
        s_ptrSheet = nullptr;
    }
    void SetUp() override
    {
        // Resize answers 1 on success. A fatal failure here keeps gtest from running the test
        // body, so no test works with a selection pointer that is still null.
        ASSERT_EQ(s_ptrSheet->Resize(6, 6), 1);
        m_ptrSelection = s_ptrSheet->GetSelection();
    }

    static KvCellData* Cell(long lngRow, long lngCol) { return s_ptrSheet->GetCellPtr(lngRow, lngCol); }

    // The selected cells as "RrCc" texts in their order.
    std::vector<std::string> Selected()
    {
        std::vector<std::string> vecCells;
        for (int i = 0; i < m_ptrSelection->CountCells(); ++i) {
            const KvCellData* ptrCell = m_ptrSelection->GetCell(i);
            // A null entry becomes the text "null", so a bad index shows up as a readable mismatch
            // instead of a crash.
            vecCells.push_back(ptrCell ? "R" + std::to_string(ptrCell->m_lngRow) + "C" +
                                             std::to_string(ptrCell->m_lngColumn)
                                       : "null");
        }
        return vecCells;
    }

    static KvSheetView* s_ptrSheet;
    KvSheetSelection* m_ptrSelection = nullptr;
};

KvSheetView* SheetSelection::s_ptrSheet = nullptr;

} // namespace

TEST_F(SheetSelection, CornerRectanglesRowByRowNeverNormalised)
{
    // The first case spans rows 2 to 3 and columns 2 to 4: six cells, listed row by row. The
    // second has both directions reversed and the third only its columns (4 down to 2); either way
    // the rectangle is empty, because the corners are not swapped into order.
    const struct {
        long lngRow1, lngCol1, lngRow2, lngCol2;
        std::vector<std::string> vecWant;
        long lngRows, lngCols;
    } arrCases[] = {
        {2, 2, 3, 4, {"R2C2", "R2C3", "R2C4", "R3C2", "R3C3", "R3C4"}, 2, 3},
        {3, 4, 2, 2, {}, 0, 0},
        {2, 4, 3, 2, {}, 0, 0},
        {1, 1, 1, 1, {"R1C1"}, 1, 1},
    };
    for (const auto& objCase : arrCases) {
        m_ptrSelection->ClearSelection();
        m_ptrSelection->Set_ptrTopLeft(Cell(objCase.lngRow1, objCase.lngCol1));
        m_ptrSelection->Set_ptrBottomRight(Cell(objCase.lngRow2, objCase.lngCol2));
        // Setting the corners gathers nothing by itself; this call reads both of them, so it has
        // to come after the two setters.
        m_ptrSelection->GetSelectedRange();
        EXPECT_EQ(Selected(), objCase.vecWant);
        EXPECT_EQ(m_ptrSelection->CountRows(), objCase.lngRows);
        EXPECT_EQ(m_ptrSelection->CountColumns(), objCase.lngCols);
        // The corner stays as given even when the rectangle is empty: for R3C4 to R2C2 it is still
        // R3C4.
        EXPECT_EQ(m_ptrSelection->Get_ptrTopLeft(), Cell(objCase.lngRow1, objCase.lngCol1));
    }
    // Without the second corner nothing is gathered.
    m_ptrSelection->ClearSelection();
    // The last case left R1C1 as its bottom-right corner. Had ClearSelection kept it, this would
    // gather one cell, so the count of 0 also shows that clearing drops the corners.
    m_ptrSelection->Set_ptrTopLeft(Cell(1, 1));
    m_ptrSelection->GetSelectedRange();
    EXPECT_EQ(m_ptrSelection->CountCells(), 0);
}

TEST_F(SheetSelection, AddRangeCellsAndCounts)
{
    // The arguments are both rows, then both columns. A reversed pair or a negative start adds
    // nothing, while an end past the sheet is clipped: 4 to 9 becomes 4 to 5 in both directions,
    // which gives 2 x 2 = 4 cells.
    const struct {
        int intRow1, intRow2, intCol1, intCol2;
        long lngCells;
    } arrCases[] = {{2, 1, 0, 0, 0}, {1, 1, 1, 1, 1}, {-1, 1, 0, 0, 0}, {1, 2, 3, 1, 0}, {4, 9, 4, 9, 4}};
    for (const auto& objCase : arrCases) {
        m_ptrSelection->ClearSelection();
        m_ptrSelection->AddRangeCells(objCase.intRow1, objCase.intRow2, objCase.intCol1, objCase.intCol2);
        EXPECT_EQ(m_ptrSelection->CountCells(), objCase.lngCells)
            << objCase.intRow1 << objCase.intRow2 << objCase.intCol1 << objCase.intCol2;
    }
    // A selection made without a sheet has no cells to look up, so the same range that gave one
    // cell above gives none.
    KvSheetSelection objAlone;
    objAlone.AddRangeCells(1, 1, 1, 1);
    EXPECT_EQ(objAlone.CountCells(), 0);

    // One row whose column indices exceed the row index spans one row.
    m_ptrSelection->ClearSelection();
    m_ptrSelection->AddRangeCells(1, 1, 3, 5);
    EXPECT_EQ(m_ptrSelection->CountRows(), 1);
    EXPECT_EQ(m_ptrSelection->CountColumns(), 3);
    int intMaxRow = -1, intMinRow = -1, intMaxCol = -1, intMinCol = -1;
    // The results come back as largest row, smallest row, largest column, smallest column.
    // Starting from -1 shows that the call writes all four.
    m_ptrSelection->GetRange(intMaxRow, intMinRow, intMaxCol, intMinCol);
    EXPECT_EQ(std::vector<int>({intMaxRow, intMinRow, intMaxCol, intMinCol}), std::vector<int>({1, 1, 5, 3}));
    EXPECT_EQ(m_ptrSelection->GetCell(1, 4), Cell(1, 4));
    // R2C4 exists in the sheet but is not selected: this lookup searches the selection, not the
    // sheet.
    EXPECT_EQ(m_ptrSelection->GetCell(2, 4), nullptr);

    m_ptrSelection->ClearSelection();
    EXPECT_EQ(m_ptrSelection->GetCell(0), nullptr);
    EXPECT_EQ(m_ptrSelection->GetCell(-1), nullptr);
    EXPECT_EQ(m_ptrSelection->CountRows(), 0);
    // An empty selection overwrites the earlier 1, 1, 5, 3 with zeros. That equals the range of
    // R0C0 alone, so only the cell count tells the two apart.
    m_ptrSelection->GetRange(intMaxRow, intMinRow, intMaxCol, intMinCol);
    EXPECT_EQ(std::vector<int>({intMaxRow, intMinRow, intMaxCol, intMinCol}), std::vector<int>({0, 0, 0, 0}));
}

TEST_F(SheetSelection, AddAndRemoveCellsOneEntryAtATime)
{
    m_ptrSelection->ClearSelection();
    // A null cell is ignored, while a cell added twice is kept twice.
    m_ptrSelection->AddSelIndex(nullptr);
    m_ptrSelection->AddSelIndex(Cell(1, 1));
    m_ptrSelection->AddSelIndex(Cell(2, 2));
    m_ptrSelection->AddSelIndex(Cell(1, 1));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Selected(), (std::vector<std::string>{"R1C1", "R2C2", "R1C1"}));
    // Only the first matching entry goes: R1C1, R2C2, R1C1 becomes R2C2, R1C1.
    m_ptrSelection->RemoveSelIndex(Cell(1, 1));
    EXPECT_EQ(Selected(), (std::vector<std::string>{"R2C2", "R1C1"}));
    m_ptrSelection->RemoveSelIndex(Cell(3, 3));
    m_ptrSelection->RemoveSelIndex(nullptr);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"R2C2", "R1C1"}));

    // A copy refers to the same sheet and holds the same two entries, but has no parent.
    KvSheetSelection objCopy(*m_ptrSelection);
    EXPECT_EQ(objCopy.Get_ptrSheet(), s_ptrSheet);
    EXPECT_EQ(objCopy.Get_ptrParent(), nullptr);
    EXPECT_EQ(objCopy.CountCells(), 2);
    KvSheetSelection objAssigned;
    objAssigned.AddSelIndex(Cell(4, 4));
    // Assignment replaces the entries instead of appending to them: two cells remain, and R4C4 is
    // not among them.
    objAssigned = *m_ptrSelection;
    EXPECT_EQ(objAssigned.CountCells(), 2);
    EXPECT_EQ(objAssigned.GetCell(0), Cell(2, 2));
}

TEST_F(SheetSelection, RowsAndColumnsGatherTheirCells)
{
    KvSheetRow* ptrRow = s_ptrSheet->GetRowPtr(2);
    KvSheetColumn* ptrColumn = s_ptrSheet->GetColumnPtr(3);
    ASSERT_NE(ptrRow, nullptr);
    ASSERT_NE(ptrColumn, nullptr);
    EXPECT_EQ(ptrRow->Get_lngRow(), 2);
    EXPECT_EQ(ptrColumn->Get_lngColumn(), 3);
    // Nothing is gathered by the resize.
    EXPECT_EQ(ptrRow->GetCellPtr(3), nullptr);
    EXPECT_EQ(ptrRow->CountCells(), 0);
    ptrRow->ResetCellMembers();
    ptrColumn->ResetCellMembers();
    EXPECT_EQ(ptrRow->CountCells(), 6);
    EXPECT_EQ(ptrColumn->CountCells(), 6);
    // A row is asked by column index and a column by row index, so the next line expects R5C3.
    // Index 6 is one past the end and answers null.
    EXPECT_EQ(ptrRow->GetCellPtr(3), Cell(2, 3));
    EXPECT_EQ(ptrColumn->GetCellPtr(5), Cell(5, 3));
    EXPECT_EQ(ptrRow->GetCellPtr(6), nullptr);

    // Every cell of the column takes the colour, its header cell too.
    KV::KvCore::KvBrush objBrush(KV::KvCore::KvColor(255, 0, 0, 255), KV::KvCore::SolidPattern);
    ptrColumn->SetBackGround(objBrush);
    for (long lngRow = 0; lngRow < 6; ++lngRow)
        EXPECT_EQ(Cell(lngRow, 3)->m_objColor.m_intGreen, 0) << lngRow;
    // Green tells the colours apart, since red is 255 in both the white default and the new
    // colour. The neighbouring column stays white.
    EXPECT_EQ(Cell(1, 2)->m_objColor.m_intGreen, 255);
    ptrColumn->SetForeGround(objBrush);

    // A row without a sheet has index -1, and gathering leaves it empty.
    KvSheetRow objAlone;
    EXPECT_EQ(objAlone.Get_lngRow(), -1);
    EXPECT_EQ(objAlone.Get_intHeight(), 25);
    objAlone.ResetCellMembers();
    EXPECT_EQ(objAlone.CountCells(), 0);
    KvSheetColumn objCopy(*ptrColumn);
    EXPECT_EQ(objCopy.CountCells(), 6);
    EXPECT_EQ(objCopy.Get_intWidth(), 50);
}
