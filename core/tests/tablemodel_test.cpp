/*
 * Checks the table model, its cell records, the selection over it and the sorting of cell
 * pointers. GridModel fills the inherited map with records keyed by row and column, and the
 * selection collects pointers to those records, so many expectations are written as row and column
 * pairs. Equality compares both numbers, while the orderings hold when either number does, and the
 * sorting test is built around that. A grid needs its sizes set before UpdateModel, which must run
 * before cells are selected from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kvcore/KvSortIndexes.h"
#include "kvcore/KvTableItemModel.h"
#include "kvcore/KvTableSelection.h"

using namespace KV::KvCore;
using Cell = std::pair<long, long>;
using Cells = std::vector<Cell>;

namespace {

// A table model whose cells are chosen by the test; each cell's data is an
// int of its own.
class GridModel : public KvTableItemModel {
public:
    int CountRows() override { return m_intRows; }
    int CountCols() override { return m_intCols; }
    KvVariant GetData(unsigned int uintRow, unsigned int uintColumn) override
    {
        KvVariant objValue;
        objValue = static_cast<int>(uintRow * 100 + uintColumn);
        return objValue;
    }
    // A full grid of the stored size.
    void UpdateModel() override
    {
        // Without this, cells from an earlier, larger size would stay in the map.
        m_arrModelMap.clear();
        for (int r = 0; r < m_intRows; ++r)
            for (int c = 0; c < m_intCols; ++c)
                AddCell(r, c);
    }

    void AddCell(unsigned int uintRow, unsigned int uintColumn)
    {
        // The address of a backing int serves as the cell's data pointer. The remainder keeps the
        // access inside the 8 by 8 array, so cell (9, 0) would share the int of (1, 0); the grids
        // here stay within 4 by 5 and get one int per cell.
        KvTableModelIndex objCell = CreateIndex(uintRow, uintColumn, &m_arrData[uintRow % 8][uintColumn % 8]);
        objCell.m_strText = std::to_string(uintRow) + "," + std::to_string(uintColumn);
        m_arrModelMap.insert(objCell, objCell.m_ptrData);
    }

    int m_intRows = 0;
    int m_intCols = 0;
    int m_arrData[8][8] = {};
};

KvTableModelIndex Cellrec(long lngRow, long lngColumn, const std::string& strText = "")
{
    KvTableModelIndex objCell;
    objCell.m_lngRow = lngRow;
    objCell.m_lngColumn = lngColumn;
    objCell.m_strText = strText;
    return objCell;
}

// Takes an lvalue, so a vector returned by value has to be stored in a variable first. It reads
// m_vecItems of whichever vector type it is given and dereferences each pointer, so none may be
// null.
template <class V>
Cells CellsOf(V& arrCells)
{
    Cells vecOut;
    for (KvTableModelIndex* ptrCell : arrCells.m_vecItems)
        vecOut.emplace_back(ptrCell->m_lngRow, ptrCell->m_lngColumn);
    return vecOut;
}

} // namespace

TEST(TableModelIndex, DefaultsClearAndCopies)
{
    KvTableModelIndex objCell;
    EXPECT_EQ(objCell.m_lngRow, -1);
    EXPECT_EQ(objCell.m_lngColumn, -1);
    EXPECT_FALSE(objCell.m_blnVisible);
    EXPECT_FALSE(objCell.m_blnFlag);
    EXPECT_EQ(objCell.m_ptrData, nullptr);
    EXPECT_EQ(objCell.m_uintTag, 0u);

    int intData = 0;
    KvTableModelIndex objSource = Cellrec(2, 3, "text");
    objSource.m_blnFlag = true;
    objSource.m_blnVisible = true;
    objSource.m_ptrData = &intData;
    objSource.m_uintTag = 4;
    objSource.m_objRect = KvRectI(1, 2, 3, 4);
    KvTableModelIndex objCopy(objSource);
    EXPECT_EQ(objCopy.m_strText, "text");
    EXPECT_EQ(objCopy.m_lngRow, 2);
    EXPECT_EQ(objCopy.m_lngColumn, 3);
    EXPECT_EQ(objCopy.m_ptrData, &intData);
    EXPECT_EQ(objCopy.m_uintTag, 4u);
    EXPECT_TRUE(objCopy.m_blnFlag);
    // Copying leaves the rectangle out: the sum is 0, whereas the source's 1, 2, 3 and 4 would
    // give 10. Assignment below likewise keeps the target's own rectangle.
    EXPECT_EQ(objCopy.m_objRect.xMin + objCopy.m_objRect.xMax + objCopy.m_objRect.yMin + objCopy.m_objRect.yMax, 0);

    KvTableModelIndex objTarget;
    objTarget.m_objRect = KvRectI(9, 9, 9, 9);
    objTarget = objSource;
    EXPECT_EQ(objTarget.m_objRect.xMin, 9);
    EXPECT_EQ(objTarget.m_strText, "text");

    objSource.Clear();
    EXPECT_EQ(objSource.m_strText, "");
    EXPECT_EQ(objSource.m_lngRow, -1);
    EXPECT_FALSE(objSource.m_blnVisible);
    EXPECT_EQ(objSource.m_objRect.xMax, 0);
}

TEST(TableModelIndex, OrderingsHoldWhenEitherNumberDoes)
{
    KvTableModelIndex objA = Cellrec(0, 5);
    KvTableModelIndex objB = Cellrec(1, 1);
    EXPECT_TRUE(objA < objB);
    // Column 1 is below column 5, just as row 0 is below row 1 in the check before, so each cell
    // is less than the other. That is not the strict weak ordering std::sort requires, so this
    // operator must not be handed to it.
    EXPECT_TRUE(objB < objA);
    EXPECT_TRUE(objA > objB);
    EXPECT_TRUE(objB > objA);
    EXPECT_TRUE(objA <= objB);
    EXPECT_TRUE(objA >= objB);
    EXPECT_TRUE(Cellrec(2, 3, "x") == Cellrec(2, 3, "y"));
    EXPECT_TRUE(Cellrec(2, 3) != Cellrec(2, 4));
    EXPECT_FALSE(Cellrec(2, 3) < Cellrec(2, 3));
    EXPECT_FALSE(Cellrec(1, 2) > Cellrec(2, 3));
    // Holds through the equal columns, although row 2 is below row 3.
    EXPECT_TRUE(Cellrec(2, 3) >= Cellrec(3, 3));
}

TEST(TableModel, LookupsByKeyAndPosition)
{
    GridModel objModel;
    EXPECT_EQ(objModel.Get_strType(), "KvTableItemModel");
    EXPECT_EQ(objModel.GetIndex(0, 0), nullptr);
    // One argument looks a cell up by its position in the map, two arguments by its row and
    // column.
    EXPECT_EQ(objModel.GetIndex(0u), nullptr);
    EXPECT_EQ(objModel.GetDataPtr(0, 0), nullptr);
    EXPECT_EQ(objModel.SetItemDataPtr(0, 0, nullptr), 0);

    objModel.AddCell(0, 0);
    objModel.AddCell(0, 1);
    objModel.AddCell(1, 0);
    EXPECT_EQ(objModel.GetIndex(1, 1), nullptr);
    EXPECT_FALSE(objModel.HasIndex(1, 1));
    EXPECT_TRUE(objModel.HasIndex(0, 1));
    EXPECT_EQ(objModel.CountCells(), 3u);
    ASSERT_NE(objModel.GetIndex(2u), nullptr);
    EXPECT_EQ(objModel.GetIndex(2u)->m_strText, "1,0");
    EXPECT_EQ(objModel.GetIndex(2u), objModel.GetIndex(1, 0));
    EXPECT_EQ(objModel.GetIndex(3u), nullptr);

    // The stored value's address: it holds the data pointer.
    void* ptrStored = objModel.GetDataPtr(0, 1);
    ASSERT_NE(ptrStored, nullptr);
    EXPECT_EQ(*static_cast<void**>(ptrStored), &objModel.m_arrData[0][1]);

    int intOther = 0;
    EXPECT_EQ(objModel.SetItemDataPtr(0, 1, &intOther), 1);
    EXPECT_EQ(*static_cast<void**>(objModel.GetDataPtr(0, 1)), &intOther);
    // SetItemDataPtr updates both places that hold the pointer, the mapped value and the record's
    // own m_ptrData.
    EXPECT_EQ(objModel.GetIndex(0, 1)->m_ptrData, &intOther);

    // A second record with the same key keeps the stored one.
    KvTableModelIndex objDuplicate = Cellrec(1, 0, "other");
    objModel.GetModelMapPtr()->insert(objDuplicate, &intOther);
    EXPECT_EQ(objModel.CountCells(), 3u);
    EXPECT_EQ(objModel.GetIndex(1, 0)->m_strText, "1,0");
    // Inserting an existing key replaces the mapped value but keeps the stored key record, so the
    // two pointers now differ and the record still has its old text.
    EXPECT_EQ(*static_cast<void**>(objModel.GetDataPtr(1, 0)), &intOther);
    EXPECT_EQ(objModel.GetIndex(1, 0)->m_ptrData, &objModel.m_arrData[1][0]);
}

TEST(TableModel, HeadersArePaddedLists)
{
    GridModel objModel;
    // Setting position 3 first makes the list long enough to hold it; the skipped positions read
    // back the same as one past the end, such as 4.
    objModel.SetColumnHeader(3, "Fourth");
    EXPECT_EQ(objModel.GetColumnHeader(3), "Fourth");
    EXPECT_EQ(objModel.GetColumnHeader(0), "");
    EXPECT_EQ(objModel.GetColumnHeader(2), "");
    EXPECT_EQ(objModel.GetColumnHeader(4), "");
    EXPECT_EQ(objModel.GetRowHeader(0), "");
    objModel.SetColumnHeader(1, "Second");
    EXPECT_EQ(objModel.GetColumnHeader(1), "Second");
    EXPECT_EQ(objModel.GetColumnHeader(3), "Fourth");
    objModel.SetRowHeader(0, "R0");
    EXPECT_EQ(objModel.GetRowHeader(0), "R0");
    EXPECT_EQ(objModel.GetColumnHeader(0), "");

    GridModel objCopy(objModel);
    EXPECT_EQ(objCopy.GetColumnHeader(3), "Fourth");
    GridModel objAssigned;
    objAssigned = objModel;
    EXPECT_EQ(objAssigned.GetRowHeader(0), "R0");
}

TEST(TableModel, HooksAndFullGrid)
{
    GridModel objModel;
    objModel.m_intRows = 3;
    objModel.m_intCols = 4;
    objModel.UpdateModel();
    objModel.UpdateSyncRow(1);
    objModel.UpdateSyncCol(2);
    // Three rows by four columns; the two sync calls in between do not change the count.
    EXPECT_EQ(objModel.CountCells(), 12u);
    EXPECT_EQ(objModel.GetData(2, 3).GetInt(), 203);
    EXPECT_EQ(objModel.GetIndex(2, 3)->m_strText, "2,3");
}

namespace {

class TableSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_objModel.m_intRows = 4;
        m_objModel.m_intCols = 5;
        m_objModel.UpdateModel();
        m_objSelection.Set_ptrModel(&m_objModel);
    }

    GridModel m_objModel;
    KvTableSelection m_objSelection;
};

} // namespace

TEST_F(TableSelectionTest, RowsAndColumnsOfTheSelection)
{
    m_objSelection.AddSelIndex(m_objModel.GetIndex(0, 0));
    m_objSelection.AddSelIndex(m_objModel.GetIndex(0, 1));
    m_objSelection.AddSelIndex(m_objModel.GetIndex(1, 1));
    // The argument is a column: the result is the selected cells that lie in column 1.
    // GetSelectedColumns below takes a row in the same way.
    KEL::StlVector<KvTableModelIndex*, -1> arrRows = m_objSelection.GetSelectedRows(1);
    EXPECT_EQ(CellsOf(arrRows), (Cells{{0, 1}, {1, 1}}));
    KEL::StlVector<KvTableModelIndex*, -1> arrColumns = m_objSelection.GetSelectedColumns(0);
    EXPECT_EQ(CellsOf(arrColumns), (Cells{{0, 0}, {0, 1}}));
    EXPECT_TRUE(m_objSelection.IsColumnSelected(1));
    EXPECT_FALSE(m_objSelection.IsColumnSelected(2));
    // One selected cell is enough: row 1 counts as selected through (1, 1) alone.
    EXPECT_TRUE(m_objSelection.IsRowSelected(1));
    EXPECT_FALSE(m_objSelection.IsRowSelected(2));

    // A separate record with its own address: removal and IsSelected match by row and column, not
    // by pointer.
    KvTableModelIndex objSameKey = Cellrec(0, 1);
    m_objSelection.RemoveSelIndex(&objSameKey);
    EXPECT_EQ(CellsOf(*m_objSelection.GetSelIndexesPtr()), (Cells{{0, 0}, {1, 1}}));
    EXPECT_FALSE(m_objSelection.IsSelected(&objSameKey));
    EXPECT_TRUE(m_objSelection.IsSelected(m_objModel.GetIndex(1, 1)));
}

TEST_F(TableSelectionTest, RangeWalksRowsThenColumns)
{
    struct Case {
        Cell objTop;
        Cell objBottom;
        Cells vecCells;
    };
    // Both corners are included: rows 1 to 2 by columns 1 to 3 give six cells. In the second case
    // rows 4 and 5 lie past the four-row grid, so only row 3 adds cells; in the third the bottom
    // is above the top and nothing is selected.
    const Case arrCases[] = {
        {{1, 1}, {2, 3}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}},
        {{3, 3}, {5, 4}, {{3, 3}, {3, 4}}},
        {{2, 2}, {1, 3}, {}},
        {{0, 4}, {1, 4}, {{0, 4}, {1, 4}}},
    };
    for (const Case& objCase : arrCases) {
        KvTableModelIndex objTop = Cellrec(objCase.objTop.first, objCase.objTop.second);
        KvTableModelIndex objBottom = Cellrec(objCase.objBottom.first, objCase.objBottom.second);
        // This cell is in none of the expected lists, so each case also proves that
        // GetSelectedRange replaces the old selection instead of adding to it.
        m_objSelection.AddSelIndex(m_objModel.GetIndex(0, 0));
        m_objSelection.Set_ptrTopLeft(&objTop);
        m_objSelection.Set_ptrBottomRight(&objBottom);
        m_objSelection.GetSelectedRange();
        EXPECT_EQ(CellsOf(*m_objSelection.GetSelIndexesPtr()), objCase.vecCells);
    }
    // The corners still hold the addresses of locals from the last iteration, which are gone, so
    // they must be dropped before the next GetSelectedRange. Without corners that call selects
    // nothing.
    m_objSelection.ClearSelection();
    EXPECT_EQ(m_objSelection.Count(), 0);
    EXPECT_EQ(m_objSelection.Get_ptrTopLeft(), nullptr);
    m_objSelection.GetSelectedRange();
    EXPECT_EQ(m_objSelection.Count(), 0);
}

TEST(SortTableIndexes, FollowsTheEitherNumberOrdering)
{
    EXPECT_EQ(SortTableIndexes(nullptr), 0);
    // Cells of one column order by row, and of one row by column.
    std::vector<KvTableModelIndex> vecCells = {Cellrec(4, 0), Cellrec(1, 0), Cellrec(3, 0), Cellrec(0, 0),
                                               Cellrec(2, 0)};
    KEL::Kel1DVector<KvTableModelIndex*, -1> arrPointers;
    for (KvTableModelIndex& objCell : vecCells)
        arrPointers.push_back(&objCell);
    // Rows 4, 1, 3, 0, 2 in one column order consistently, so after sorting the row equals the
    // position.
    EXPECT_EQ(SortTableIndexes(&arrPointers), 1);
    for (unsigned int i = 0; i < arrPointers.size(); ++i)
        EXPECT_EQ(arrPointers.at(i)->m_lngRow, static_cast<long>(i));

    // Mixed cells: the sort ends and keeps every record once.
    std::vector<KvTableModelIndex> vecMixed = {Cellrec(0, 5), Cellrec(1, 1), Cellrec(2, 0), Cellrec(0, 5),
                                               Cellrec(3, 2), Cellrec(1, 4)};
    KEL::Kel1DVector<KvTableModelIndex*, -1> arrMixed;
    for (KvTableModelIndex& objCell : vecMixed)
        arrMixed.push_back(&objCell);
    // No order is checked here, since cells such as (0, 5) and (1, 1) are each less than the
    // other.
    EXPECT_EQ(SortTableIndexes(&arrMixed), 1);
    EXPECT_EQ(arrMixed.size(), vecMixed.size());
    for (KvTableModelIndex& objCell : vecMixed) {
        int intSeen = 0;
        // Compares addresses because (0, 5) occurs twice: the two records are equal under ==, so
        // comparing cells would count 2 for each.
        for (unsigned int i = 0; i < arrMixed.size(); ++i)
            intSeen += arrMixed.at(i) == &objCell;
        EXPECT_EQ(intSeen, 1);
    }
}
