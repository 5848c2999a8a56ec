/*
 * Tests the tree model, its nodes, the selection over them and the sorting of node pointers. Most
 * model tests fill a SampleTree through UpdateModel, which creates four nodes in the model's map
 * and links them under the root node. They then change links or numbers and look at what the
 * lookups, child lists and copies return. A node's row has two meanings here: its creation
 * position at first, and its place in the pre-order once ReIndexNode has run. Lookups by row and
 * column depend on the first, so a test has to do them before numbering.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kvcore/KvSortIndexes.h"
#include "kvcore/KvTreeItemModel.h"
#include "kvcore/KvTreeSelection.h"

using namespace KV::KvCore;

namespace {

// A tree model built as the framework's views expect: the root holds A
// (children A1, A2) and B.
class SampleTree : public KvTreeItemModel {
public:
    int CountCols() override { return 1; }
    KvVariant GetData(unsigned int, unsigned int) override { return KvVariant(); }
    void UpdateModel() override
    {
        // Emptying the list first also drops nodes the model does not own, which DeleteAllIndexes
        // would leave under the root.
        m_objRootNode.m_arrChildren.clear();
        DeleteAllIndexes();
        KvTreeModelIndex* ptrA = Add("A", &m_objRootNode);
        Add("A1", ptrA);
        Add("A2", ptrA);
        Add("B", &m_objRootNode);
    }
    void UpdateSyncNode(unsigned int) override {}

    // Links the node in both directions. The parent's list is what ReIndexNode walks, while
    // m_ptrParent and m_ptrModel are what GatherChildren needs to rebuild that list. A node
    // missing one of these links would pass some tests and fail others.
    KvTreeModelIndex* Add(const std::string& strText, KvTreeModelIndex* ptrParent)
    {
        // Size() is read before the node exists, so the rows count up from 0: A gets 0, A1 gets 1,
        // A2 gets 2 and B gets 3, all in column 0.
        KvTreeModelIndex* ptrNode = CreateIndex(static_cast<unsigned int>(Size()), 0, nullptr);
        ptrNode->m_strText = strText;
        ptrNode->m_ptrParent = ptrParent;
        ptrNode->m_ptrModel = this;
        ptrParent->m_arrChildren.push_back(ptrNode);
        return ptrNode;
    }

    // Returns the first node in map order with this text, or null. The root is not in the map, so
    // "ROOT" is not found this way.
    KvTreeModelIndex* Node(const std::string& strText)
    {
        for (unsigned int i = 0; i < m_arrModelMap.size(); ++i)
            if (AtIndex(i)->m_strText == strText)
                return AtIndex(i);
        return nullptr;
    }

    using KvTreeItemModel::FindNodeByData;
    using KvTreeItemModel::FindNodeByIndex;
};

// Texts of a node's children in list order.
std::vector<std::string> ChildTexts(KvTreeModelIndex& objNode)
{
    std::vector<std::string> vecTexts;
    for (unsigned int i = 0; i < objNode.m_arrChildren.size(); ++i)
        vecTexts.push_back(objNode.m_arrChildren.at(i)->m_strText);
    return vecTexts;
}

// Builds a free-standing node that belongs to no model. Returning it by value is fine because
// copies carry the four numbers, which are all that is set here.
KvTreeModelIndex Node(long lngRow, long lngColumn, long lngLevel = -1, long lngTag = -1)
{
    KvTreeModelIndex objNode;
    objNode.m_lngRow = lngRow;
    objNode.m_lngColumn = lngColumn;
    objNode.m_lngLevel = lngLevel;
    objNode.m_lngTag = lngTag;
    return objNode;
}

} // namespace

TEST(TreeData, DefaultsAndCopies)
{
    KvTreeData objData;
    EXPECT_EQ(objData.m_strText, "");
    EXPECT_EQ(objData.m_intData, 0);
    EXPECT_EQ(objData.m_objColor.m_intRed, 255);
    EXPECT_EQ(objData.m_objColor.m_intAlpha, 255);
    objData.m_strText = "t";
    objData.m_intData = 3;
    // The arguments are xMin, xMax, yMin, yMax: of 1, 2, 3, 4 the yMax below is 4, and the xMax in
    // a later test is 2.
    objData.m_objRect = KvRectI(1, 2, 3, 4);
    objData.m_objColor = KvColor(1, 2, 3, 4);
    KvTreeData objCopy(objData);
    KvTreeData objAssigned;
    objAssigned = objData;
    for (const KvTreeData* ptrData : {&objCopy, &objAssigned}) {
        EXPECT_EQ(ptrData->m_strText, "t");
        EXPECT_EQ(ptrData->m_intData, 3);
        EXPECT_EQ(ptrData->m_objRect.yMax, 4);
        EXPECT_EQ(ptrData->m_objColor.m_intBlue, 3);
    }
}

// The relational operators hold as soon as one of the four numbers satisfies them, while == needs
// all four to agree. This is no strict ordering, so operator< cannot serve std::sort for nodes
// that differ in several numbers.
TEST(TreeModelIndex, OrderingsOverFourNumbers)
{
    KvTreeModelIndex objA = Node(1, 0);
    KvTreeModelIndex objB = Node(0, 1);
    // Row 1 against 0 and column 0 against 1 point in opposite directions, so each node is both
    // less and greater than the other.
    EXPECT_TRUE(objA < objB);
    EXPECT_TRUE(objB < objA);
    EXPECT_TRUE(objA > objB);
    EXPECT_TRUE(Node(1, 2, 3, 4) == Node(1, 2, 3, 4));
    EXPECT_TRUE(Node(1, 2, 3, 4) != Node(1, 2, 3, 5));
    EXPECT_FALSE(Node(1, 2, 3, 4) < Node(1, 2, 3, 4));
    EXPECT_TRUE(Node(1, 2, 3, 4) < Node(1, 2, 3, 5));
    // Only the tags, 4 and 4, satisfy <=, and that is enough. In the next line no number of the
    // left node reaches its partner, so >= fails.
    EXPECT_TRUE(Node(1, 2, 3, 4) <= Node(0, 0, 0, 4));
    EXPECT_FALSE(Node(1, 2, 3, 4) >= Node(2, 3, 4, 5));
}

// Fills nearly every field with a value other than its default, so that a field left out of the
// copy can be told from one that was taken over.
TEST(TreeModelIndex, CopiesTakeNumbersFlagsAndLinksOnly)
{
    KvTreeModelIndex objParent;
    KvTreeModelIndex objChild;
    int intData = 0;
    KvTreeModelIndex objSource = Node(3, 1, 2, 7);
    objSource.m_strText = "source";
    objSource.m_intFlags = 6;
    objSource.m_blnFlag = true;
    objSource.m_blnExpanded = true;
    objSource.m_blnVisible = false;
    objSource.m_ptrData = &intData;
    objSource.m_ptrParent = &objParent;
    objSource.m_objRect = KvRectI(1, 2, 3, 4);
    // The child is a local object, so neither Clear nor a node's destructor may delete what the
    // child list points to.
    objSource.m_arrChildren.push_back(&objChild);
    KEL::Kel1DIndex objColumn;
    objSource.m_arrColumnData.insert(objColumn, KvTreeData());

    // The copy constructor leaves text, children, column data, data pointer and rectangle at their
    // defaults. Visibility is not taken over either: the source has false, the copy starts with
    // true.
    KvTreeModelIndex objCopy(objSource);
    EXPECT_EQ(objCopy.m_strText, "");
    EXPECT_FALSE(objCopy.HasChildren());
    EXPECT_EQ(objCopy.m_arrColumnData.size(), 0u);
    EXPECT_EQ(objCopy.m_ptrParent, &objParent);
    EXPECT_EQ(objCopy.m_ptrData, nullptr);
    EXPECT_TRUE(objCopy.m_blnVisible);
    EXPECT_EQ(objCopy.m_intFlags, 6u);
    EXPECT_TRUE(objCopy.m_blnFlag);
    EXPECT_TRUE(objCopy.m_blnExpanded);
    EXPECT_TRUE(objCopy == objSource);
    EXPECT_EQ(objCopy.m_objRect.xMax, 0);

    KvTreeModelIndex objTarget;
    objTarget.m_strText = "kept";
    // Assignment skips the same text, but here the target already has one, which stays instead of
    // being emptied.
    objTarget = objSource;
    EXPECT_EQ(objTarget.m_strText, "kept");
    EXPECT_TRUE(objTarget == objSource);

    // Clear resets the numbers, the parent and both lists but leaves text and rectangle alone, so
    // a node that is used again still shows its old text.
    objSource.Clear();
    EXPECT_EQ(objSource.m_strText, "source");
    EXPECT_EQ(objSource.m_objRect.xMax, 2);
    EXPECT_FALSE(objSource.HasChildren());
    EXPECT_EQ(objSource.m_arrColumnData.size(), 0u);
    EXPECT_EQ(objSource.m_lngTag, -1);
    EXPECT_EQ(objSource.m_ptrParent, nullptr);
}

TEST(TreeModel, NewModelHasOnlyItsRoot)
{
    SampleTree objModel;
    // The type name comes from the base class; SampleTree sets none of its own.
    EXPECT_EQ(objModel.Get_strType(), "KvTreeItemModel");
    EXPECT_EQ(objModel.Size(), 0);
    EXPECT_EQ(objModel.CountRows(), 0);
    KvTreeModelIndex* ptrRoot = objModel.GetRootNodePtr();
    EXPECT_EQ(ptrRoot->m_strText, "ROOT");
    EXPECT_EQ(ptrRoot->m_lngRow, -1);
    EXPECT_EQ(ptrRoot->m_lngColumn, -1);
    EXPECT_TRUE(ptrRoot->m_blnExpanded);
    EXPECT_EQ(objModel.AtIndex(0), nullptr);
    EXPECT_EQ(objModel.GetIndex(0, 0), nullptr);
    // The root lives outside the map, so even a valid pointer to it is not found.
    EXPECT_EQ(objModel.FindNodeByIndex(ptrRoot), nullptr);
    EXPECT_EQ(objModel.FindNodeByData(nullptr), nullptr);
}

// ReIndexNode raises counter and level before it stores them, then visits the children in list
// order. Starting from 0 and 0, the root gets row 1 and level 1, A gets 2 and 2, A1 gets 3 and 3,
// A2 gets 4 and 3, B gets 5 and 2. The counter is passed by reference and ends at 5, the number of
// nodes visited, root included.
TEST(TreeModel, ReIndexNumbersThePreOrder)
{
    SampleTree objModel;
    objModel.UpdateModel();
    long lngCounter = 0;
    objModel.GetRootNodePtr()->ReIndexNode(lngCounter, 0);
    EXPECT_EQ(lngCounter, 5);
    struct Expected {
        const char* szText;
        long lngRow;
        long lngLevel;
    };
    const Expected arrExpected[] = {{"A", 2, 2}, {"A1", 3, 3}, {"A2", 4, 3}, {"B", 5, 2}};
    EXPECT_EQ(objModel.GetRootNodePtr()->m_lngRow, 1);
    EXPECT_EQ(objModel.GetRootNodePtr()->m_lngLevel, 1);
    for (const Expected& objExpected : arrExpected) {
        KvTreeModelIndex* ptrNode = objModel.Node(objExpected.szText);
        ASSERT_NE(ptrNode, nullptr);
        EXPECT_EQ(ptrNode->m_lngRow, objExpected.lngRow) << objExpected.szText;
        EXPECT_EQ(ptrNode->m_lngLevel, objExpected.lngLevel) << objExpected.szText;
    }
    EXPECT_TRUE(objModel.Node("A")->HasChildren());
    EXPECT_FALSE(objModel.Node("B")->HasChildren());
}

TEST(TreeModel, LookupsFindOnlyNodesNotYetNumbered)
{
    SampleTree objModel;
    KvTreeModelIndex* ptrNode = objModel.CreateIndex(0, 0, nullptr);
    EXPECT_EQ(objModel.GetIndex(0, 0), ptrNode);
    EXPECT_TRUE(objModel.HasIndex(0, 0));
    int intData = 0;
    // The setter returns 1 when the cell has a node and 0 when it has none, as the last line of
    // this test shows.
    EXPECT_EQ(objModel.SetItemDataPtr(0, 0, &intData), 1);
    EXPECT_EQ(objModel.GetDataPtr(0, 0), &intData);
    ptrNode->m_intFlags = 9;
    EXPECT_EQ(objModel.Getflags(0, 0), 9);
    // Both find functions return the map's entry, not the node; the node is its m_objItem.
    EXPECT_EQ(objModel.FindNodeByData(&intData)->m_objItem, ptrNode);
    EXPECT_EQ(objModel.FindNodeByIndex(ptrNode)->m_objItem, ptrNode);

    long lngCounter = 0;
    // Numbering moves the node from row 0 to row 1, yet asking for row 1 finds nothing. The
    // getters then fall back to null or 0 instead of failing.
    ptrNode->ReIndexNode(lngCounter, 0);
    EXPECT_EQ(ptrNode->m_lngRow, 1);
    EXPECT_EQ(objModel.GetIndex(1, 0), nullptr);
    EXPECT_FALSE(objModel.HasIndex(1, 0));
    EXPECT_EQ(objModel.GetDataPtr(1, 0), nullptr);
    EXPECT_EQ(objModel.Getflags(1, 0), 0);
    EXPECT_EQ(objModel.SetItemDataPtr(1, 0, nullptr), 0);
}

TEST(TreeModel, GatherChildrenFromParentPointers)
{
    SampleTree objModel;
    objModel.UpdateModel();
    KvTreeModelIndex* ptrA = objModel.Node("A");
    // Empties only the list. The children still name A as their parent, and that is all
    // GatherChildren goes by.
    ptrA->m_arrChildren.clear();
    ptrA->GatherChildren();
    EXPECT_EQ(ChildTexts(*ptrA), (std::vector<std::string>{"A1", "A2"}));
    // Changes the parent pointer alone. The second gathering starts from an empty list, so A1 and
    // A2 are not doubled, and the order is that of creation.
    objModel.Node("B")->m_ptrParent = ptrA;
    ptrA->GatherChildren();
    EXPECT_EQ(ChildTexts(*ptrA), (std::vector<std::string>{"A1", "A2", "B"}));
    // Without a model there are no nodes to search, so the old list is dropped and nothing
    // replaces it. SortChildren has to cope with the same state.
    ptrA->m_ptrModel = nullptr;
    ptrA->GatherChildren();
    EXPECT_FALSE(ptrA->HasChildren());
    ptrA->SortChildren();
}

TEST(TreeModel, HeadersAreAlwaysEmpty)
{
    SampleTree objModel;
    objModel.SetColumnHeader(0, "Name");
    objModel.SetRowHeader(0, "Row");
    EXPECT_EQ(objModel.GetColumnHeader(0), "");
    EXPECT_EQ(objModel.GetRowHeader(0), "");
}

// DeleteAllIndexes takes its own nodes out of the root's list before they dangle, but keeps a
// foreign one: of A, B and objOwnNode only the last remains.
TEST(TreeModel, DeleteAllIndexesLeavesNoDanglingChild)
{
    SampleTree objModel;
    objModel.UpdateModel();
    EXPECT_EQ(objModel.CountRows(), 4);
    KvTreeModelIndex objOwnNode;
    objModel.GetRootNodePtr()->m_arrChildren.push_back(&objOwnNode);
    objModel.DeleteAllIndexes();
    EXPECT_EQ(objModel.Size(), 0);
    EXPECT_EQ(objModel.GetRootNodePtr()->m_arrChildren.size(), 1u);
    EXPECT_EQ(objModel.GetRootNodePtr()->m_arrChildren.at(0), &objOwnNode);
    // objOwnNode is destroyed before the model, being declared later, so its pointer is taken out
    // while it is still alive.
    objModel.GetRootNodePtr()->m_arrChildren.clear();
    objModel.UpdateModel();
    EXPECT_EQ(objModel.CountRows(), 4);
}

TEST(TreeModel, CopyOwnsItsOwnNodes)
{
    // Held by pointer so that the source can be destroyed before the checks. A copy still pointing
    // into the source's nodes would then read freed memory.
    auto ptrSource = std::make_unique<SampleTree>();
    ptrSource->UpdateModel();
    SampleTree objCopy(*ptrSource);
    SampleTree objAssigned;
    // The target has nodes of its own before the assignment; they must be replaced, not added to,
    // so the count stays 4.
    objAssigned.UpdateModel();
    objAssigned = *ptrSource;
    ptrSource.reset();
    for (SampleTree* ptrModel : {&objCopy, &objAssigned}) {
        ASSERT_EQ(ptrModel->CountRows(), 4);
        KvTreeModelIndex* ptrRoot = ptrModel->GetRootNodePtr();
        EXPECT_EQ(ChildTexts(*ptrRoot), (std::vector<std::string>{"A", "B"}));
        KvTreeModelIndex* ptrA = ptrModel->Node("A");
        // Parent, child and model links must all lead to nodes of the copy itself, not to those of
        // the source.
        EXPECT_EQ(ptrRoot->m_arrChildren.at(0), ptrA);
        EXPECT_EQ(ptrA->m_ptrParent, ptrRoot);
        EXPECT_EQ(ptrA->m_ptrModel, ptrModel);
        EXPECT_EQ(ChildTexts(*ptrA), (std::vector<std::string>{"A1", "A2"}));
        EXPECT_EQ(ptrModel->Node("A2")->m_ptrParent, ptrA);
        long lngCounter = 0;
        ptrRoot->ReIndexNode(lngCounter, 0);
        EXPECT_EQ(ptrModel->Node("B")->m_lngRow, 5);
    }
}

TEST(TreeSelection, SelectionOverNodes)
{
    SampleTree objModel;
    objModel.UpdateModel();
    KvTreeSelection objSelection;
    objSelection.Set_ptrModel(&objModel);
    // Before numbering the nodes are found by creation row and column 0.
    KvTreeModelIndex objTop = Node(1, 0);
    KvTreeModelIndex objBottom = Node(3, 0);
    objSelection.Set_ptrTopLeft(&objTop);
    objSelection.Set_ptrBottomRight(&objBottom);
    objSelection.GetSelectedRange();
    // Rows 1 to 3 are A1, A2 and B by creation order; A has row 0 and stays outside.
    ASSERT_EQ(objSelection.Count(), 3);
    EXPECT_EQ(objSelection.GetSelIndexesPtr()->at(0)->m_strText, "A1");
    EXPECT_EQ(objSelection.GetSelIndexesPtr()->at(2)->m_strText, "B");
    EXPECT_TRUE(objSelection.IsRowSelected(2));
    EXPECT_TRUE(objSelection.IsColumnSelected(0));
    EXPECT_FALSE(objSelection.IsColumnSelected(1));
    EXPECT_EQ(objSelection.GetSelectedRows(0).size(), 3u);
    EXPECT_EQ(objSelection.GetSelectedColumns(1).size(), 1u);
    // A separate node with equal numbers is enough to remove A2, so the selection compares by
    // value here and not by address.
    KvTreeModelIndex objSame = Node(2, 0);
    objSelection.RemoveSelIndex(&objSame);
    EXPECT_EQ(objSelection.Count(), 2);
    EXPECT_TRUE(objSelection.IsSelected(objModel.Node("B")));

    // Numbered nodes are found no more: the range comes out empty.
    long lngCounter = 0;
    objModel.GetRootNodePtr()->ReIndexNode(lngCounter, 0);
    objSelection.GetSelectedRange();
    EXPECT_EQ(objSelection.Count(), 0);
    // Clearing forgets the corners as well as the selected nodes.
    objSelection.ClearSelection();
    EXPECT_EQ(objSelection.Get_ptrTopLeft(), nullptr);
}

// The result is 0 for a null list, 1 after sorting and -1 when the list contains a null pointer.
TEST(SortTreeIndexes, SortsNodesOfOneColumnByRow)
{
    EXPECT_EQ(SortTreeIndexes(nullptr), 0);
    std::vector<KvTreeModelIndex> vecNodes;
    for (long lngRow : {3, 0, 4, 1, 2})
        vecNodes.push_back(Node(lngRow, 0));
    KEL::StlVector<KvTreeModelIndex*, -1> arrPointers;
    // Addresses are taken only once vecNodes is complete, because a later push_back could move the
    // nodes and leave the pointers dangling. Sorting rearranges the pointers, not the nodes.
    for (KvTreeModelIndex& objNode : vecNodes)
        arrPointers.push_back(&objNode);
    EXPECT_EQ(SortTreeIndexes(&arrPointers), 1);
    for (unsigned int i = 0; i < arrPointers.size(); ++i)
        EXPECT_EQ(arrPointers.at(i)->m_lngRow, static_cast<long>(i));
    arrPointers.push_back(nullptr);
    EXPECT_EQ(SortTreeIndexes(&arrPointers), -1);
}
