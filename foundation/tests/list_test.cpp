/*
 * Tests the linked list Kel1DList: access by position, the cursor walk, removal, copying, and
 * saving to and loading from an element. The items lie between two sentinel nodes, and begin, next
 * and end expose those nodes while at, front and back answer with items. Size, cursor and nodes
 * have to stay in step, so most tests change the list and then read it again by position or by
 * walking. The fixture starts from 10, 20, 30.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/Kel1DList.h"

using namespace KEL;

namespace {

using DoubleList = Kel1DList<double, 12>;

std::vector<double> Items(DoubleList& objList)
{
    std::vector<double> vecItems;
    for (unsigned int i = 0; i < objList.size(); ++i)
        vecItems.push_back(objList.at(i));
    return vecItems;
}

// Items reached by the cursor walk, sentinels excluded.
std::vector<double> Walk(DoubleList& objList)
{
    std::vector<double> vecItems;
    // begin puts the cursor on the head sentinel, so the first next reaches the first item. The
    // loop stops at the tail sentinel, or at null if the cursor has nowhere to go.
    objList.begin();
    for (auto* ptrNode = objList.next(); ptrNode && ptrNode != objList.end(); ptrNode = objList.next())
        vecItems.push_back(ptrNode->getItem());
    return vecItems;
}

class ListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (double dblItem : {10.0, 20.0, 30.0})
            m_objList.push_back(dblItem);
    }
    DoubleList m_objList;
};

TEST(ListEmptyTest, NewListAnswersWithDefaultsAndSentinels)
{
    DoubleList objList;
    EXPECT_EQ(objList.size(), 0u);
    EXPECT_EQ(objList.count(), 0u);
    EXPECT_TRUE(objList.isEmpty());
    auto* ptrHead = objList.begin();
    ASSERT_NE(ptrHead, nullptr);
    // With no items the head is followed directly by the tail sentinel. Further steps give null
    // and keep doing so.
    EXPECT_EQ(objList.next(), objList.end());
    EXPECT_EQ(objList.next(), nullptr);
    EXPECT_EQ(objList.next(), nullptr);
    // With nothing to return, at, front and back answer with a default item, which is 0.0 for
    // double.
    EXPECT_EQ(objList.at(0), 0.0);
    EXPECT_EQ(objList.front(), 0.0);
    EXPECT_EQ(objList.back(), 0.0);
    // Popping an empty list does nothing. The size is unsigned, so counting down from 0 would wrap
    // to a huge number.
    objList.pop_front();
    objList.pop_back();
    EXPECT_EQ(objList.size(), 0u);
    EXPECT_EQ(objList.erase(0), -1);
    EXPECT_EQ(objList.Get_strType(), "Kel1DList");
    EXPECT_EQ(objList.Get_objType(), KEL_CONTAINER);
}

TEST_F(ListTest, PositionsWalkFromTheHead)
{
    EXPECT_EQ(Items(m_objList), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(Walk(m_objList), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(m_objList[1], 20.0);
    EXPECT_EQ(m_objList.at(3), 0.0);
    EXPECT_EQ(m_objList.front(), 10.0);
    EXPECT_EQ(m_objList.back(), 30.0);
    m_objList.at(1) = 21.0;
    EXPECT_EQ(m_objList.at(1), 21.0);
}

TEST_F(ListTest, OutOfRangeAnswersShareOneWritableDefault)
{
    // Position 7 does not exist, so the 7.0 goes into the shared default item and shows up at
    // every later miss. No node is added, and the size stays 3.
    m_objList.at(7) = 7.0;
    EXPECT_EQ(m_objList.at(3), 7.0);
    EXPECT_EQ(m_objList.at(100), 7.0);
    EXPECT_EQ(m_objList.size(), 3u);
}

TEST_F(ListTest, EraseAndPopRemoveTheRightNodes)
{
    EXPECT_EQ(m_objList.erase(1), 1);
    EXPECT_EQ(Items(m_objList), (std::vector<double>{10, 30}));
    EXPECT_EQ(m_objList.size(), 2u);
    // Two items are left, so position 2 is just past the end and erase answers -1.
    EXPECT_EQ(m_objList.erase(2), -1);
    m_objList.pop_front();
    EXPECT_EQ(Items(m_objList), (std::vector<double>{30}));
    m_objList.push_back(40.0);
    m_objList.pop_back();
    EXPECT_EQ(Items(m_objList), (std::vector<double>{30}));
    EXPECT_EQ(m_objList.removeAt(0), 1);
    EXPECT_TRUE(m_objList.isEmpty());
    // Once the last item is gone the two sentinels must be joined again, or this walk would not
    // come out empty.
    EXPECT_EQ(Walk(m_objList), std::vector<double>{});
}

// A walk interrupted by removing the node under the cursor must end, not
// step through freed memory.
TEST_F(ListTest, RemovingTheCursorNodeEndsTheWalk)
{
    struct Case {
        const char* szName;
        void (*fnRemove)(DoubleList&);
        // Number of next calls, counted from the head sentinel, that bring the cursor onto the
        // node to be removed: 1 for the first item, 2 for the middle one, 3 for the last. For
        // clear any item would do.
        unsigned int uintSteps;
    };
    const Case arrCases[] = {
        {"erase", [](DoubleList& objList) { objList.erase(1); }, 2},
        {"pop_front", [](DoubleList& objList) { objList.pop_front(); }, 1},
        {"pop_back", [](DoubleList& objList) { objList.pop_back(); }, 3},
        {"clear", [](DoubleList& objList) { objList.clear(); }, 2},
    };
    for (const Case& objCase : arrCases) {
        SCOPED_TRACE(objCase.szName);
        DoubleList objList;
        for (double dblItem : {10.0, 20.0, 30.0})
            objList.push_back(dblItem);
        objList.begin();
        for (unsigned int i = 0; i < objCase.uintSteps; ++i)
            objList.next();
        objCase.fnRemove(objList);
        // Asked twice, because the walk has to stay ended and not start again from somewhere after
        // the first null.
        EXPECT_EQ(objList.next(), nullptr);
        EXPECT_EQ(objList.next(), nullptr);
    }
}

TEST_F(ListTest, ClearEmptiesAndTheListStaysUsable)
{
    m_objList.clear();
    EXPECT_EQ(m_objList.size(), 0u);
    EXPECT_TRUE(m_objList.isEmpty());
    m_objList.push_back(5.0);
    EXPECT_EQ(Items(m_objList), (std::vector<double>{5}));
    // recount must arrive at the same number that push_back has been keeping.
    m_objList.recount();
    EXPECT_EQ(m_objList.size(), 1u);
}

TEST_F(ListTest, CopiesOwnTheirNodes)
{
    DoubleList objCopy(m_objList);
    DoubleList objAssigned;
    // The 99 must be gone after the assignment, which replaces the items and does not append.
    objAssigned.push_back(99.0);
    objAssigned = m_objList;
    // The source is emptied before the copies are read, so a copy that shared its nodes would fail
    // here.
    m_objList.clear();
    EXPECT_EQ(Items(objCopy), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(Items(objAssigned), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(objCopy.Get_strType(), "Kel1DList");
    // An assignment that cleared the target before copying would lose all three items here.
    objAssigned = objAssigned;
    EXPECT_EQ(objAssigned.size(), 3u);
}

TEST(ListItemsTest, ClassItemsAreCopiesAndPointeesStayAlive)
{
    Kel1DList<std::string, 31> objTexts;
    std::string strItem("first text long enough to live on the heap");
    objTexts.push_back(strItem);
    // Emptying the original after the push shows that the list holds its own copy of the text.
    strItem.clear();
    EXPECT_EQ(objTexts.at(0), "first text long enough to live on the heap");
    EXPECT_EQ(objTexts.at(1), "");

    double dblTarget = 1.5;
    Kel1DList<double*, -1> objPointers;
    objPointers.push_back(&dblTarget);
    EXPECT_EQ(objPointers.at(0), &dblTarget);
    EXPECT_EQ(objPointers.at(1), nullptr);
    // Erasing removes the node that holds the pointer, not the double it points to. dblTarget
    // lives on the stack, so the list must not delete it.
    EXPECT_EQ(objPointers.erase(0), 1);
    EXPECT_EQ(dblTarget, 1.5);
}

TEST(ListArchiveTest, SaveAndLoadAppend)
{
    DoubleList objEmpty;
    KelElement objEmptyElement;
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "N", true), 1);
    // Even an empty list leaves its attributes and an m_objType child behind, but no IT_ element.
    EXPECT_EQ(DumpElement(&objEmptyElement),
              "N{T=Kel1DList;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\"]");

    DoubleList objOne;
    objOne.push_back(1.5);
    KelElement objElement;
    EXPECT_EQ(objOne.Save(&objElement, "N", true), 1);
    ASSERT_NE(objElement.GetSubElement(std::string("IT_0")), nullptr);
    EXPECT_EQ(objElement.GetSubElement(std::string("IT_0"))->Get_strValue(), "1.500000");

    DoubleList objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "N"), 1);
    EXPECT_EQ(Items(objLoaded), (std::vector<double>{1.5}));
    // Load adds to what the list already holds, so a second call doubles the items. Call clear
    // first to replace them.
    EXPECT_EQ(objLoaded.Load(&objElement, "N"), 1);
    EXPECT_EQ(Items(objLoaded), (std::vector<double>{1.5, 1.5}));

    // A null element is refused with 0 by both calls.
    EXPECT_EQ(objLoaded.Save(nullptr, "N", true), 0);
    EXPECT_EQ(objLoaded.Load(nullptr, "N"), 0);
}

} // namespace
