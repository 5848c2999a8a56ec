/*
 * Checks the list model, its index records, the selection and the sort by row. TextListModel turns
 * texts into records and inserts them into the model's map, from which lookups by row hand out
 * pointers to the stored records. The selection keeps such pointers, so the model must stay alive
 * and its map unchanged while a selection is in use. A range is chosen by the rows of two end
 * records and filled with the model's own records between them. The sort rearranges a vector of
 * record pointers and is checked against std::sort on the plain row numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kvcore/KvListItemModel.h"
#include "kvcore/KvListSelection.h"
#include "kvcore/KvSortIndexes.h"

using namespace KV::KvCore;

namespace {

// A list model over a vector of texts, as an application writes one; the
// rows it fills are chosen by the test.
class TextListModel : public KvListItemModel {
public:
    // Only the texts are stored here. The map stays empty until UpdateModel or AddRow runs, which
    // lets a test leave rows out or add them in any order.
    explicit TextListModel(std::vector<std::string> vecTexts = {}) : m_vecTexts(std::move(vecTexts)) {}

    int Size() override { return static_cast<int>(m_vecTexts.size()); }
    // A row beyond the texts makes at throw std::out_of_range.
    KvVariant GetData(unsigned int uintItem) override { return KvVariant(m_vecTexts.at(uintItem)); }
    void UpdateModel() override
    {
        // Clearing first is needed because inserting a row that is already present keeps the old
        // record, so its text would go stale.
        m_arrModelMap.clear();
        for (unsigned int i = 0; i < m_vecTexts.size(); ++i)
            AddRow(i);
    }

    void AddRow(unsigned int uintRow)
    {
        // The index and the mapped value both point at the string inside m_vecTexts. Growing that
        // vector later may move the strings, so the texts have to be complete before rows are
        // added.
        KvListModelIndex objIndex = CreateIndex(uintRow, &m_vecTexts.at(uintRow));
        objIndex.m_strText = m_vecTexts.at(uintRow);
        // The flags are derived from the row, for example 12 for row 2, so a test can tell which
        // record a lookup read.
        objIndex.m_intFlags = 10 + uintRow;
        m_arrModelMap.insert(objIndex, objIndex.m_ptrData);
    }

    std::vector<std::string> m_vecTexts;
};

bool AllZero(const KvRectI& objRect)
{
    return objRect.xMin == 0 && objRect.xMax == 0 && objRect.yMin == 0 && objRect.yMax == 0;
}

// Makes a record that belongs to no model. That is enough wherever only the row counts, as in
// comparisons, range ends and removal.
KvListModelIndex Record(long lngRow, const std::string& strText = "")
{
    KvListModelIndex objIndex;
    objIndex.m_lngRow = lngRow;
    objIndex.m_strText = strText;
    return objIndex;
}

// Lists the rows in the order the selection holds them, duplicates included. It reads through the
// stored pointers, so the records must still exist.
std::vector<long> Rows(KvListSelection& objSelection)
{
    std::vector<long> vecRows;
    for (KvListModelIndex* ptrIndex : objSelection.GetSelIndexesPtr()->m_vecItems)
        vecRows.push_back(ptrIndex->m_lngRow);
    return vecRows;
}

} // namespace

// A fresh record has row -1, which keeps it apart from the first row, 0, and visibility is the
// flag that starts as true.
TEST(ListModelIndex, DefaultsAndClear)
{
    KvListModelIndex objIndex;
    EXPECT_EQ(objIndex.m_strText, "");
    EXPECT_EQ(objIndex.m_intFlags, 0u);
    EXPECT_FALSE(objIndex.m_blnFlag);
    EXPECT_TRUE(objIndex.m_blnVisible);
    EXPECT_EQ(objIndex.m_lngRow, -1);
    EXPECT_EQ(objIndex.m_ptrData, nullptr);
    EXPECT_EQ(objIndex.m_uintTag, 0u);
    EXPECT_TRUE(AllZero(objIndex.m_objRect));

    int intData = 0;
    // Fields are moved off their defaults first; otherwise Clear could skip one and the checks
    // below would still pass.
    objIndex = Record(4, "x");
    objIndex.m_intFlags = 3;
    objIndex.m_blnFlag = true;
    objIndex.m_blnVisible = false;
    objIndex.m_ptrData = &intData;
    objIndex.m_uintTag = 9;
    objIndex.m_objRect = KvRectI(1, 2, 3, 4);
    objIndex.Clear();
    EXPECT_EQ(objIndex.m_strText, "");
    EXPECT_EQ(objIndex.m_intFlags, 0u);
    EXPECT_FALSE(objIndex.m_blnFlag);
    EXPECT_TRUE(objIndex.m_blnVisible);
    EXPECT_EQ(objIndex.m_lngRow, -1);
    EXPECT_EQ(objIndex.m_ptrData, nullptr);
    EXPECT_EQ(objIndex.m_uintTag, 0u);
    // Clear leaves the rectangle alone: the second constructor argument is xMax, and it is still
    // 2.
    EXPECT_EQ(objIndex.m_objRect.xMax, 2);
}

// The row is a record's whole identity, so differing texts do not matter. The map relies on this
// when it decides whether a row is already present.
TEST(ListModelIndex, ComparesByRowAlone)
{
    EXPECT_TRUE(Record(3, "a") == Record(3, "b"));
    EXPECT_FALSE(Record(3, "a") != Record(3, "b"));
    EXPECT_TRUE(Record(-1) < Record(0));
    EXPECT_TRUE(Record(-1) <= Record(-1));
    EXPECT_TRUE(Record(2) > Record(-5));
    EXPECT_TRUE(Record(2) >= Record(2));
    EXPECT_FALSE(Record(2) < Record(2));
}

TEST(ListModelIndex, CopiesTakeNeitherRectangleNorVisibility)
{
    int intData = 0;
    KvListModelIndex objSource = Record(7, "seven");
    objSource.m_intFlags = 5;
    objSource.m_blnFlag = true;
    objSource.m_ptrData = &intData;
    objSource.m_uintTag = 11;
    objSource.m_objRect = KvRectI(1, 2, 3, 4);
    objSource.m_blnVisible = false;

    KvListModelIndex objCopy(objSource);
    EXPECT_EQ(objCopy.m_strText, "seven");
    EXPECT_EQ(objCopy.m_intFlags, 5u);
    EXPECT_TRUE(objCopy.m_blnFlag);
    EXPECT_EQ(objCopy.m_lngRow, 7);
    EXPECT_EQ(objCopy.m_ptrData, &intData);
    EXPECT_EQ(objCopy.m_uintTag, 11u);
    // The copy starts with a zero rectangle, not the source's (1, 2, 3, 4).
    EXPECT_TRUE(AllZero(objCopy.m_objRect));

    KvListModelIndex objTarget;
    objTarget.m_objRect = KvRectI(5, 6, 7, 8);
    // Assignment leaves the target's own rectangle and visibility in place: xMin stays 5 although
    // the source has 1, and the target stays visible although the source is hidden.
    objTarget = objSource;
    EXPECT_EQ(objTarget.m_strText, "seven");
    EXPECT_EQ(objTarget.m_objRect.xMin, 5);
    EXPECT_TRUE(objTarget.m_blnVisible);
}

// Lookups that find nothing return neutral values, a null pointer, an empty text or 0, and
// SetItemDataPtr reports 0 because there is no row to change.
TEST(ListModel, EmptyModelFindsNothing)
{
    TextListModel objModel;
    EXPECT_EQ(objModel.Get_strType(), "KvListItemModel");
    EXPECT_EQ(objModel.GetIndex(0), nullptr);
    EXPECT_EQ(objModel.GetText(0), "");
    EXPECT_EQ(objModel.Getflags(0), 0);
    EXPECT_EQ(objModel.GetDataPtr(0), nullptr);
    EXPECT_FALSE(objModel.HasIndex(0));
    int intData = 0;
    EXPECT_EQ(objModel.SetItemDataPtr(0, &intData), 0);
}

TEST(ListModel, LookupsAreByRowNotPosition)
{
    TextListModel objModel({"zero", "one", "two"});
    // Rows 2 and 0 are present and row 1 is left out. A lookup by position would find a record for
    // 1, whereas a lookup by row must find none.
    objModel.AddRow(2);
    objModel.AddRow(0);
    EXPECT_EQ(objModel.GetIndex(1), nullptr);
    EXPECT_EQ(objModel.GetDataPtr(1), nullptr);
    EXPECT_FALSE(objModel.HasIndex(1));

    KvListModelIndex* ptrTwo = objModel.GetIndex(2);
    ASSERT_NE(ptrTwo, nullptr);
    EXPECT_EQ(ptrTwo->m_strText, "two");
    EXPECT_EQ(objModel.GetText(2), "two");
    EXPECT_EQ(objModel.Getflags(2), 12);
    EXPECT_EQ(objModel.GetDataPtr(2), &objModel.m_vecTexts[2]);
    EXPECT_TRUE(objModel.HasIndex(0));

    // The record lives in the map: what the view writes stays.
    ptrTwo->m_objRect = KvRectI(10, 20, 30, 40);
    EXPECT_EQ(objModel.GetIndex(2)->m_objRect.xMax, 20);
    EXPECT_EQ(objModel.GetIndex(2), ptrTwo);

    int intData = 0;
    // Setting the data pointer must reach two places: the mapped value that GetDataPtr returns,
    // and m_ptrData in the stored record. A plain insert on an existing row changes just the
    // first.
    EXPECT_EQ(objModel.SetItemDataPtr(0, &intData), 1);
    EXPECT_EQ(objModel.GetDataPtr(0), &intData);
    EXPECT_EQ(objModel.GetIndex(0)->m_ptrData, &intData);
}

TEST(ListModel, SecondInsertOfARowReplacesOnlyTheValue)
{
    TextListModel objModel({"a"});
    objModel.UpdateModel();
    int intOther = 0;
    KvListModelIndex objDuplicate = Record(0, "replacement");
    objDuplicate.m_ptrData = &intOther;
    // The result 2 tells that the row already existed. The stored record keeps its text "a" and
    // its old m_ptrData, while the mapped value becomes the new pointer, so the two then disagree.
    EXPECT_EQ(objModel.GetModelMapPtr()->insert(objDuplicate, &intOther), 2);
    EXPECT_EQ(objModel.GetModelMapPtr()->size(), 1u);
    EXPECT_EQ(objModel.GetText(0), "a");
    EXPECT_EQ(objModel.GetDataPtr(0), &intOther);
    EXPECT_EQ(objModel.GetIndex(0)->m_ptrData, &objModel.m_vecTexts[0]);
}

TEST(ListModel, HeadersAreAlwaysEmpty)
{
    TextListModel objModel;
    objModel.SetColumnHeader(0, "Name");
    objModel.SetRowHeader(2, "Row");
    // The loop covers the indexes set above, column 0 and row 2, as well as untouched ones; all
    // read back as empty.
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(objModel.GetColumnHeader(i), "");
        EXPECT_EQ(objModel.GetRowHeader(i), "");
    }
}

TEST(ListModel, UpdateModelAndCopies)
{
    TextListModel objModel({"a", "b", "c"});
    objModel.UpdateModel();
    EXPECT_EQ(objModel.Size(), 3);
    EXPECT_EQ(objModel.GetData(1).GetString(), "b");
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_EQ(objModel.GetIndex(i)->m_lngRow, static_cast<long>(i));

    TextListModel objCopy(objModel);
    // The addresses differ because the copy holds its own record for row 1, so pointers taken from
    // one model do not belong to the other.
    EXPECT_NE(objCopy.GetIndex(1), objModel.GetIndex(1));
    EXPECT_EQ(objCopy.GetText(1), "b");
    TextListModel objAssigned;
    objAssigned = objModel;
    EXPECT_EQ(objAssigned.GetText(2), "c");
    // Emptying the source must not reach the assigned model, which still finds row 2.
    objModel.GetModelMapPtr()->clear();
    EXPECT_EQ(objAssigned.GetText(2), "c");
}

namespace {

// Gives each test a model with rows 0 to 9 and an empty selection that is not yet attached to it.
class ListSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All texts are added before UpdateModel, since the records keep the addresses of these
        // strings.
        for (int i = 0; i < 10; ++i)
            m_objModel.m_vecTexts.push_back("item " + std::to_string(i));
        m_objModel.UpdateModel();
    }

    // Declared before the selection and therefore destroyed after it, so the records outlive the
    // pointers to them.
    TextListModel m_objModel;
    KvListSelection m_objSelection;
};

} // namespace

TEST_F(ListSelectionTest, NewSelectionIsEmpty)
{
    EXPECT_EQ(m_objSelection.Get_ptrTopLeft(), nullptr);
    EXPECT_EQ(m_objSelection.Get_ptrBottomRight(), nullptr);
    EXPECT_EQ(m_objSelection.Get_ptrModel(), nullptr);
    EXPECT_EQ(m_objSelection.Count(), 0);
    EXPECT_FALSE(m_objSelection.HasSelection());
    EXPECT_EQ(m_objSelection.Get_strType(), "KvObject");
}

TEST_F(ListSelectionTest, SettersMarkModified)
{
    EXPECT_FALSE(m_objSelection.IsModified());
    m_objSelection.Set_ptrModel(&m_objModel);
    EXPECT_TRUE(m_objSelection.IsModified());
    // The flag is lowered between the calls so that each setter has to raise it by itself.
    m_objSelection.SetModified(false);
    m_objSelection.Set_ptrTopLeft(m_objModel.GetIndex(1));
    EXPECT_TRUE(m_objSelection.IsModified());
    m_objSelection.SetModified(false);
    m_objSelection.Set_ptrBottomRight(m_objModel.GetIndex(2));
    EXPECT_TRUE(m_objSelection.IsModified());
    EXPECT_EQ(m_objSelection.Get_ptrModel(), &m_objModel);
    EXPECT_EQ(m_objSelection.Get_ptrTopLeft(), m_objModel.GetIndex(1));
}

TEST_F(ListSelectionTest, RangesSelectTheRowsTheModelHas)
{
    struct Case {
        long lngTop;
        long lngBottom;
        std::vector<long> vecRows;
    };
    // A reversed range, 4 to 2, selects nothing and is not swapped. The range 8 to 12 is cut to 8
    // and 9, the last rows the model has.
    const Case arrCases[] = {
        {2, 4, {2, 3, 4}},
        {4, 2, {}},
        {7, 7, {7}},
        {8, 12, {8, 9}},
    };
    m_objSelection.Set_ptrModel(&m_objModel);
    for (const Case& objCase : arrCases) {
        // The ends are loose records, because only their rows are used and row 12 has no record in
        // the model.
        KvListModelIndex objTop = Record(objCase.lngTop);
        KvListModelIndex objBottom = Record(objCase.lngBottom);
        // Row 0 is selected beforehand to show that a range replaces the old selection; it would
        // turn up in the result otherwise.
        m_objSelection.AddSelIndex(m_objModel.GetIndex(0));
        m_objSelection.Set_ptrTopLeft(&objTop);
        m_objSelection.Set_ptrBottomRight(&objBottom);
        m_objSelection.GetSelectedRange();
        EXPECT_EQ(Rows(m_objSelection), objCase.vecRows) << objCase.lngTop << ".." << objCase.lngBottom;
        // The first entry must be the model's own record, not the local end record with the same
        // row, which disappears after this pass.
        EXPECT_EQ(m_objSelection.GetSelIndexesPtr()->m_vecItems.empty() ? nullptr
                                                                          : m_objSelection.GetSelIndexesPtr()->at(0),
                  objCase.vecRows.empty() ? nullptr : m_objModel.GetIndex(objCase.vecRows[0]));
    }
}

TEST_F(ListSelectionTest, RangeNeedsModelAndBothEnds)
{
    m_objSelection.AddSelIndex(m_objModel.GetIndex(5));
    m_objSelection.Set_ptrTopLeft(m_objModel.GetIndex(1));
    m_objSelection.Set_ptrBottomRight(m_objModel.GetIndex(3));
    // With no model set, the call returns without clearing, so row 5 stays selected. A null end
    // has the same effect further down.
    m_objSelection.GetSelectedRange();
    EXPECT_EQ(Rows(m_objSelection), (std::vector<long>{5}));
    m_objSelection.Set_ptrModel(&m_objModel);
    m_objSelection.Set_ptrBottomRight(nullptr);
    m_objSelection.GetSelectedRange();
    EXPECT_EQ(Rows(m_objSelection), (std::vector<long>{5}));
}

TEST_F(ListSelectionTest, AddRemoveAndMembership)
{
    KvListModelIndex* ptrThree = m_objModel.GetIndex(3);
    m_objSelection.AddSelIndex(nullptr);
    EXPECT_EQ(m_objSelection.Count(), 0);
    m_objSelection.AddSelIndex(ptrThree);
    m_objSelection.AddSelIndex(m_objModel.GetIndex(5));
    // Adding the same record again is not filtered out: Count gives entries, not distinct rows,
    // and reaches 3.
    m_objSelection.AddSelIndex(ptrThree);
    EXPECT_EQ(m_objSelection.Count(), 3);
    EXPECT_TRUE(m_objSelection.HasSelection());

    KvListModelIndex objCopy(*ptrThree);
    // IsSelected compares addresses, so a copy of a selected record does not count as selected.
    // IsRowSelected below compares rows instead.
    EXPECT_FALSE(m_objSelection.IsSelected(&objCopy));
    EXPECT_TRUE(m_objSelection.IsSelected(ptrThree));
    EXPECT_TRUE(m_objSelection.IsRowSelected(3));
    EXPECT_FALSE(m_objSelection.IsRowSelected(4));

    // A different record with the same row removes the first entry.
    m_objSelection.RemoveSelIndex(&objCopy);
    // Removal goes by row and takes one entry: 3, 5, 3 becomes 5, 3.
    EXPECT_EQ(Rows(m_objSelection), (std::vector<long>{5, 3}));
    m_objSelection.RemoveSelIndex(nullptr);
    KvListModelIndex objAbsent = Record(8);
    m_objSelection.RemoveSelIndex(&objAbsent);
    EXPECT_EQ(m_objSelection.Count(), 2);

    m_objSelection.Set_ptrModel(&m_objModel);
    m_objSelection.Set_ptrTopLeft(ptrThree);
    m_objSelection.Set_ptrBottomRight(ptrThree);
    // The copy is taken before sorting and clearing, so it must still show 5, 3 in that order,
    // along with its end records.
    KvListSelection objCopySelection(m_objSelection);
    m_objSelection.SortSelection();
    m_objSelection.ClearSelection();
    EXPECT_EQ(m_objSelection.Count(), 0);
    // Clearing drops both ends together with the entries but keeps the model, so a new range needs
    // only its ends set.
    EXPECT_EQ(m_objSelection.Get_ptrTopLeft(), nullptr);
    EXPECT_EQ(m_objSelection.Get_ptrBottomRight(), nullptr);
    EXPECT_EQ(m_objSelection.Get_ptrModel(), &m_objModel);

    EXPECT_EQ(Rows(objCopySelection), (std::vector<long>{5, 3}));
    EXPECT_EQ(objCopySelection.Get_ptrTopLeft(), ptrThree);
    KvListSelection objAssigned;
    objAssigned = objCopySelection;
    EXPECT_EQ(objAssigned.Get_ptrModel(), &m_objModel);
    EXPECT_EQ(objAssigned.Count(), 2);
}

namespace {

// Sorts pointers to temporary records and returns the rows in their new order; the sort's own
// result goes out through ptrResult.
std::vector<long> SortedRows(const std::vector<long>& vecRows, int* ptrResult)
{
    std::vector<KvListModelIndex> vecRecords;
    for (long lngRow : vecRows)
        vecRecords.push_back(Record(lngRow));
    // Addresses are taken in a second loop, once all records exist, because push_back may move the
    // earlier ones.
    KEL::Kel1DVector<KvListModelIndex*, -1> arrPointers;
    for (KvListModelIndex& objRecord : vecRecords)
        arrPointers.push_back(&objRecord);
    *ptrResult = SortListIndexes(&arrPointers);
    std::vector<long> vecOut;
    for (unsigned int i = 0; i < arrPointers.size(); ++i)
        vecOut.push_back(arrPointers.at(i)->m_lngRow);
    return vecOut;
}

} // namespace

TEST(SortListIndexes, SortsByRow)
{
    // The cases cover duplicates, an empty list, one and two records, sorted and reversed input,
    // equal rows and negative rows. The empty list also counts as success.
    const std::vector<std::vector<long>> vecCases = {
        {5, 1, 4, 1, 3}, {}, {7}, {2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 3, 3}, {-1, 5, -7, 0, 5, -1},
    };
    for (const std::vector<long>& vecRows : vecCases) {
        int intResult = 0;
        std::vector<long> vecSorted = SortedRows(vecRows, &intResult);
        std::vector<long> vecExpected = vecRows;
        std::sort(vecExpected.begin(), vecExpected.end());
        EXPECT_EQ(intResult, 1);
        EXPECT_EQ(vecSorted, vecExpected);
    }
}

TEST(SortListIndexes, RandomAndLargeInputs)
{
    // The fixed seed gives the same inputs on each run, so the run number in a failure message is
    // enough to find the case again.
    std::mt19937 objGen(12345);
    for (int intRun = 0; intRun < 200; ++intRun) {
        // Lengths run from 0 to 39 and rows from 0 to 11, so any list longer than 12 must contain
        // duplicates.
        std::vector<long> vecRows(objGen() % 40);
        for (long& lngRow : vecRows)
            lngRow = static_cast<long>(objGen() % 12);
        int intResult = 0;
        std::vector<long> vecExpected = vecRows;
        std::sort(vecExpected.begin(), vecExpected.end());
        ASSERT_EQ(SortedRows(vecRows, &intResult), vecExpected) << "run " << intRun;
    }
    // Sorted input: the pivot is always the greatest record.
    std::vector<long> vecLong(3000);
    // With the greatest record as pivot, a partition splits off just that one record, so 3000 rows
    // test the most uneven division.
    for (size_t i = 0; i < vecLong.size(); ++i)
        vecLong[i] = static_cast<long>(i);
    int intResult = 0;
    EXPECT_EQ(SortedRows(vecLong, &intResult), vecLong);
    EXPECT_EQ(intResult, 1);
}

TEST(SortListIndexes, NullVectorAndNullEntries)
{
    EXPECT_EQ(SortListIndexes(nullptr), 0);
    KvListModelIndex objA = Record(2);
    KvListModelIndex objB = Record(1);
    KEL::Kel1DVector<KvListModelIndex*, -1> arrPointers;
    arrPointers.push_back(&objA);
    arrPointers.push_back(nullptr);
    arrPointers.push_back(&objB);
    // A null entry gives -1 and the order stays 2, null, 1, so a caller must not treat the vector
    // as sorted.
    EXPECT_EQ(SortListIndexes(&arrPointers), -1);
    EXPECT_EQ(arrPointers.at(0), &objA);
    EXPECT_EQ(arrPointers.at(2), &objB);
}
