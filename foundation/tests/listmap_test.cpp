/*
 * Pins down how KelListMap, an insertion-ordered map keyed by KelGUID128, behaves through its
 * public calls. The fixture fills one map with three entries, and its tests then replace, erase,
 * copy, save or load from that known state. Walking uses a cursor kept inside the map: begin()
 * sets it before the first entry, next() moves it, and end() marks the finish. The archive tests
 * go through a KelElement tree, compared as dumped text or edited by hand before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelListMap.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

using GUIDMap = KelListMap<KelGUID128, 29, double, 12>;

class ListMapTest : public ::testing::Test {
protected:
    // insert() returns 1 when the key is new and 2 when it was already present, so these checks
    // also prove the three keys differ.
    void SetUp() override
    {
        EXPECT_EQ(m_objMap.insert(m_objA, 1.0), 1);
        EXPECT_EQ(m_objMap.insert(m_objB, 2.0), 1);
        EXPECT_EQ(m_objMap.insert(m_objC, 3.0), 1);
    }

    // Collects the values in walk order. It restarts the map's own cursor, so calling it in the
    // middle of another walk would lose that walk's place.
    std::vector<double> Values()
    {
        std::vector<double> vecValues;
        m_objMap.begin();
        for (auto* ptrNode = m_objMap.next(); ptrNode != m_objMap.end(); ptrNode = m_objMap.next())
            vecValues.push_back(ptrNode->value());
        return vecValues;
    }

    KelGUID128 m_objA{1, 0, 0, 1};
    KelGUID128 m_objB{2, 0, 0, 2};
    KelGUID128 m_objC{3, 0, 0, 3};
    GUIDMap m_objMap;
};

TEST(ListMapEmptyTest, NewMapFindsNothing)
{
    kvtest::TempDir objDir(true);
    GUIDMap objMap;
    // With file printing on, the read below expects the find() line alone, so the size() and
    // isEmpty() calls before it must add nothing to the trace.
    objMap.Get_objListPrinter().Set_blnPrintToFile(true);
    EXPECT_EQ(objMap.size(), 0u);
    EXPECT_TRUE(objMap.isEmpty());
    EXPECT_EQ(objMap.find(KelGUID128(1, 2, 3, 4)), nullptr);
    EXPECT_EQ(objDir.read("KelListMap.txt"), "KelListMap::find()\n");
    objMap.begin();
    EXPECT_EQ(objMap.next(), objMap.end());
    // Stepping again after the end stays at end().
    EXPECT_EQ(objMap.next(), objMap.end());
    EXPECT_EQ(objMap.Get_strType(), "KelListMap");
}

TEST_F(ListMapTest, InsertOrderAndReplaceInPlace)
{
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
    // A present key keeps its position: A is still at index 0, now with 10.0, and the size stays
    // 3.
    EXPECT_EQ(m_objMap.insert(m_objA, 10.0), 2);
    EXPECT_EQ(m_objMap.size(), 3u);
    EXPECT_EQ(m_objMap.at(0), 10.0);
    EXPECT_TRUE(m_objMap.atKey(0) == m_objA);
    EXPECT_EQ(m_objMap[2], 3.0);
    ASSERT_NE(m_objMap.find(m_objB), nullptr);
    EXPECT_EQ(m_objMap.find(m_objB)->value(), 2.0);
}

TEST_F(ListMapTest, OutOfRangeAndBaseQueriesGiveDefaults)
{
    EXPECT_EQ(m_objMap.at(3), 0.0);
    // Index 3 is one past the last entry. The reference returned there accepts a write, but the
    // next out-of-range call hands back a null key again.
    m_objMap.atKey(3) = m_objB;
    EXPECT_TRUE(m_objMap.atKey(3).isNull());
    // Through the base type the same object answers with defaults although it holds three entries,
    // so code with just a base reference cannot read the contents this way.
    KelContainer<KelGUID128, 29, double, 12>& objBase = m_objMap;
    EXPECT_EQ(objBase.at(m_objA), 0.0);
    EXPECT_EQ(objBase[m_objA], 0.0);
    EXPECT_TRUE(objBase.isEmpty());
}

TEST_F(ListMapTest, EraseUnlinksOnlyTheEntry)
{
    EXPECT_EQ(m_objMap.erase(KelGUID128(7, 7, 7, 7)), 0);
    EXPECT_EQ(m_objMap.size(), 3u);
    EXPECT_EQ(m_objMap.erase(m_objB), 1);
    EXPECT_EQ(m_objMap.size(), 2u);
    EXPECT_EQ(Values(), (std::vector<double>{1, 3}));
    EXPECT_EQ(m_objMap.find(m_objB), nullptr);
    // An erased key counts as new again and goes to the tail, giving 1, 3, 4 rather than its old
    // middle place.
    EXPECT_EQ(m_objMap.insert(m_objB, 4.0), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 3, 4}));
}

TEST_F(ListMapTest, RemovingTheCursorEntryEndsTheWalk)
{
    m_objMap.begin();
    m_objMap.next();
    m_objMap.next();
    // Two steps have put the cursor on B. Erasing that entry ends the walk; it does not move on to
    // C.
    m_objMap.erase(m_objB);
    EXPECT_EQ(m_objMap.next(), m_objMap.end());

    m_objMap.begin();
    m_objMap.next();
    m_objMap.clear();
    EXPECT_EQ(m_objMap.next(), m_objMap.end());
    EXPECT_EQ(m_objMap.size(), 0u);
    m_objMap.begin();
    EXPECT_EQ(m_objMap.next(), m_objMap.end());
}

TEST_F(ListMapTest, CopiesOwnTheirEntries)
{
    GUIDMap objCopy(m_objMap);
    GUIDMap objAssigned;
    // This entry must vanish on assignment: afterwards the size is 3 and index 2 holds 3.0, not
    // 9.0.
    objAssigned.insert(m_objC, 9.0);
    objAssigned = m_objMap;
    m_objMap.clear();
    EXPECT_EQ(objCopy.size(), 3u);
    EXPECT_EQ(objAssigned.size(), 3u);
    EXPECT_EQ(objCopy.at(1), 2.0);
    EXPECT_EQ(objAssigned.at(2), 3.0);
    EXPECT_EQ(objCopy.erase(m_objB), 1);
    EXPECT_EQ(objAssigned.size(), 3u);
}

TEST_F(ListMapTest, PointerValuesAreNotOwned)
{
    // The target lives on the stack, so erase() and clear() must drop the pointer without deleting
    // what it points to.
    double dblTarget = 5.0;
    KelListMap<int, 5, double*, -1> objPointers;
    objPointers.insert(1, &dblTarget);
    objPointers.erase(1);
    objPointers.insert(2, &dblTarget);
    objPointers.clear();
    EXPECT_EQ(dblTarget, 5.0);
}

TEST_F(ListMapTest, SaveWritesKeyAndValuePerEntry)
{
    GUIDMap objEmpty;
    KelElement objEmptyElement;
    // Saving an empty map returns 0, yet the element still gets its attributes and the m_objType
    // child.
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "reg", true), 0);
    EXPECT_EQ(DumpElement(&objEmptyElement),
              "reg{T=KelListMap;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\"]");

    m_objMap.erase(m_objC);
    KelElement objElement;
    EXPECT_EQ(m_objMap.Save(&objElement, "reg", true), 1);
    EXPECT_EQ(DumpElement(&objElement),
              "reg{T=KelListMap;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\";"
              "IT_0{}[m_objKey{T=KelGUID128;BT=KEL_GUID128}=\"00000001-00000000-00000000-00000001\";"
              "m_objValue{T=double;BT=CPP_DOUBLE}=\"1.000000\"];"
              "IT_1{}[m_objKey{T=KelGUID128;BT=KEL_GUID128}=\"00000002-00000000-00000000-00000002\";"
              "m_objValue{T=double;BT=CPP_DOUBLE}=\"2.000000\"]]");
}

TEST_F(ListMapTest, LoadMergesAndReadsAnyNameWithIT)
{
    KelElement objElement;
    m_objMap.Save(&objElement, "reg", true);
    // Child 0 is m_objType, so child 1 is the item for A. The new name still contains IT, which is
    // enough for Load to read it.
    objElement.GetSubElement(1u)->Set_strName("XIT_1");
    objElement.GetSubElement(1u)->GetSubElement(std::string("m_objValue"))->Set_strValue(7.0);
    KelElement* ptrOther = objElement.AddSubElement();
    ptrOther->Set_strName("other");

    GUIDMap objLoaded;
    // Load merges: A keeps index 0 but changes from 100.0 to 7.0, the entry with 8.0 stays, and B
    // and C are appended. The child named "other" is skipped, hence four entries.
    objLoaded.insert(m_objA, 100.0);
    objLoaded.insert(KelGUID128(8, 8, 8, 8), 8.0);
    EXPECT_EQ(objLoaded.Load(&objElement, "reg"), 1);
    ASSERT_EQ(objLoaded.size(), 4u);
    EXPECT_EQ(objLoaded.at(0), 7.0);
    EXPECT_EQ(objLoaded.at(1), 8.0);
    EXPECT_TRUE(objLoaded.atKey(2) == m_objB);
    EXPECT_TRUE(objLoaded.atKey(3) == m_objC);
    EXPECT_EQ(objLoaded.Load(nullptr, "reg"), 0);
}

TEST(ListMapLoadTest, AnItemWithoutKeyOrValueLoadsTheNullKey)
{
    KelElement objElement;
    // The item has no children, so key and value fall back to the null key and 0.0, and an entry
    // is still inserted.
    objElement.AddSubElement()->Set_strName("IT_0");
    GUIDMap objMap;
    EXPECT_EQ(objMap.Load(&objElement, "reg"), 1);
    ASSERT_EQ(objMap.size(), 1u);
    EXPECT_TRUE(objMap.atKey(0).isNull());
    EXPECT_EQ(objMap.at(0), 0.0);
}

} // namespace
