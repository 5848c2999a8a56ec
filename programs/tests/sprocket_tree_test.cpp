// The tree Sprocket: random subtrees, ownership of children, copies, and
// the tree model that mirrors them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Sprocket.h"
#include "SprocketTreeModel.h"
#include "kelbase/KelElement.h"
#include "kvcore/KvTreeModelIndex.h"

using KEL::Sprocket;

namespace {

// Counts the Sprocket itself plus, by recursion, its whole subtree: a root with two childless
// children gives 1 + 1 + 1 = 3. The pointer is dereferenced at once, so it must not be null.
int CountSprockets(Sprocket* ptrSprocket)
{
    int intCount = 1;
    for (unsigned int i = 0; i < ptrSprocket->GetChildrenPtr()->size(); ++i)
        intCount += CountSprockets(ptrSprocket->GetChildrenPtr()->at(i));
    return intCount;
}

} // namespace

TEST(TreeSprocket, ChildrenAreDrawnBelowTheLastLevelOnly)
{
    Sprocket objAtTheEnd;
    // Copied before CreateChildren runs, so both generators start from the same state. After the
    // copy makes one draw of its own, equal next numbers show that CreateChildren advanced the
    // original by exactly one draw. The wide last range makes a chance match unlikely.
    KEL::KelRandNumDist objCopy(*objAtTheEnd.GetRandNumDistPtr());
    objAtTheEnd.CreateChildren(3, 3);
    EXPECT_EQ(objAtTheEnd.GetChildrenPtr()->size(), 0u);
    // One number was drawn all the same.
    objCopy.intNextAB(2, 5);
    EXPECT_EQ(objAtTheEnd.GetRandNumDistPtr()->intNextAB(0, 1000000), objCopy.intNextAB(0, 1000000));

    Sprocket objRoot;
    objRoot.CreateChildren(0, 1);
    const unsigned int uintCount = objRoot.GetChildrenPtr()->size();
    EXPECT_GE(uintCount, 2u);
    EXPECT_LE(uintCount, 5u);
    for (unsigned int i = 0; i < uintCount; ++i) {
        Sprocket* ptrChild = objRoot.GetChildrenPtr()->at(i);
        EXPECT_EQ(ptrChild->GetParentPtr(), &objRoot);
        EXPECT_EQ(ptrChild->GetChildrenPtr()->size(), 0u);
        const std::string strName = ptrChild->Get_strName();
        // Five characters of prefix and four of number. The assertion ends the test on a wrong
        // length, before substr and stoi could throw on a name that is too short. stoi reads
        // decimal, so "0042" would count as 42.
        ASSERT_EQ(strName.size(), 9u) << strName;
        EXPECT_EQ(strName.substr(0, 5), "SPKT ");
        EXPECT_LE(std::stoi(strName.substr(5)), 255);
    }
}

TEST(TreeSprocket, CopiesAndAssignmentsTakeValuesNotChildren)
{
    // Deleting the same grandchildren twice would show under ASan.
    auto* ptrRoot = new Sprocket;
    ptrRoot->Set_strName("root");
    ptrRoot->CreateChildren(0, 2);
    // With at least two children per Sprocket on both levels, the smallest tree is 1 + 2 + 4 = 7.
    ASSERT_GT(CountSprockets(ptrRoot), 4);
    Sprocket objCopy(*ptrRoot);
    EXPECT_EQ(objCopy.Get_strName(), "root");
    EXPECT_EQ(objCopy.GetChildrenPtr()->size(), 0u);
    EXPECT_EQ(objCopy.GetParentPtr(), nullptr);

    Sprocket objParent;
    Sprocket objTarget(&objParent);
    objTarget.CreateChildren(0, 1);
    const unsigned int uintOwn = objTarget.GetChildrenPtr()->size();
    // The target already has a parent and children of its own, so the checks below can tell
    // keeping them from taking over the source's.
    objTarget = *ptrRoot;
    EXPECT_EQ(objTarget.Get_strName(), "root");
    EXPECT_EQ(objTarget.GetChildrenPtr()->size(), uintOwn);
    EXPECT_EQ(objTarget.GetParentPtr(), &objParent);
    delete ptrRoot;

    // A loaded tree record has no children.
    KEL::KelElement objElement;
    objTarget.Save(&objElement, "s", true);
    Sprocket objLoaded;
    objLoaded.Load(&objElement, "s");
    EXPECT_EQ(objLoaded.Get_strName(), "root");
    EXPECT_EQ(objLoaded.GetChildrenPtr()->size(), 0u);
}

TEST(TreeSprocketModel, NodesMirrorTheSprocketsDepthFirst)
{
    SprocketTreeModel objModel(nullptr);
    EXPECT_EQ(objModel.CountCols(), 3);
    EXPECT_EQ(objModel.Size(), 0);
    SprocketTreeModel::DataSet arrRoots;
    for (int i = 0; i < 2; ++i) {
        auto* ptrRoot = new Sprocket;
        ptrRoot->Randomize();
        ptrRoot->CreateChildren(0, 2);
        arrRoots.push_back(ptrRoot);
    }
    // A null entry must add no node: the size below sums two trees only, and the root node has two
    // children.
    arrRoots.push_back(nullptr);
    objModel.SetData(&arrRoots);
    EXPECT_EQ(objModel.Size(), CountSprockets(arrRoots.at(0)) + CountSprockets(arrRoots.at(1)));

    KV::KvCore::KvTreeModelIndex* ptrRootNode = objModel.GetRootNodePtr();
    EXPECT_EQ(ptrRootNode->m_lngRow, 1);
    EXPECT_EQ(ptrRootNode->m_arrChildren.size(), 2u);
    // Each node's data is its Sprocket, its parent the parent Sprocket's
    // node, and the rows count on depth first after the root.
    long lngExpectedRow = 2;
    // A std::function, so that the lambda can call itself by name. The row counter is captured by
    // reference and runs on through all levels: a first tree with two leaves takes rows 2, 3 and
    // 4, and the next tree starts at 5.
    std::function<void(KV::KvCore::KvTreeModelIndex*)> fnWalk = [&](KV::KvCore::KvTreeModelIndex* ptrNode) {
        for (unsigned int i = 0; i < ptrNode->m_arrChildren.size(); ++i) {
            KV::KvCore::KvTreeModelIndex* ptrChild = ptrNode->m_arrChildren.at(i);
            EXPECT_EQ(ptrChild->m_lngRow, lngExpectedRow++);
            EXPECT_EQ(ptrChild->m_ptrParent, ptrNode);
            auto* ptrSprocket = static_cast<Sprocket*>(ptrChild->m_ptrData);
            EXPECT_EQ(ptrChild->m_strText, ptrSprocket->Get_strName());
            // Top-level nodes are left out, because the model's root node stands for none of the
            // Sprockets.
            if (ptrNode != ptrRootNode) {
                EXPECT_EQ(ptrSprocket->GetParentPtr(), ptrNode->m_ptrData);
            }
            fnWalk(ptrChild);
        }
    };
    fnWalk(ptrRootNode);
    // Counting began at 2, so the surplus is the number of nodes visited; the root node is not
    // part of Size.
    EXPECT_EQ(lngExpectedRow - 2, objModel.Size());

    // Cleared before the Sprockets are deleted, so no node is left pointing at freed ones. The
    // root node outlives the clearing, and the Sprockets stay the test's to delete.
    objModel.ClearData();
    EXPECT_EQ(objModel.Size(), 0);
    EXPECT_EQ(ptrRootNode->m_arrChildren.size(), 0u);
    for (unsigned int i = 0; i < arrRoots.size(); ++i)
        delete arrRoots.at(i);
}
