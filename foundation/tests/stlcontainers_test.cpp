/*
 * Checks the map and vector wrappers, both as containers and as things saved to and loaded from an
 * element tree. Items are put in directly, Save writes them under an element, DumpElement turns
 * that tree into text for an exact comparison, and Load reads it into another container. Load adds
 * to what the target already holds, and its result is 1 for success, 0 for a null element and -1
 * when an item failed. Calls made through a KelContainer reference are checked apart, because they
 * give the base's answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "ContainerDump.h"
#include "kelbase/StlMap.h"
#include "kelbase/StlVector.h"

using namespace KEL;

namespace {

using DoubleStlMap = StlMap<int, 5, double, 12>;
using DoubleStlVector = StlVector<double, 12>;

TEST(StlMapTest, NewAndClearedMapsAreEmpty)
{
    DoubleStlMap objMap;
    EXPECT_EQ(objMap.size(), 0u);
    EXPECT_EQ(objMap.count(), 0u);
    EXPECT_TRUE(objMap.isEmpty());
    // Reading an absent key gives the default value instead of throwing.
    EXPECT_EQ(objMap.at(0), 0.0);
    EXPECT_EQ(objMap[3], 0.0);
    EXPECT_EQ(objMap.Get_strType(), "StlMap");
    objMap.clear();
    objMap.m_objMap[2] = 2.5;
    objMap.m_objMap[1] = 1.5;
    KelContainer<int, 5, double, 12>& objBase = objMap;
    // Through the base reference the two entries are not seen: isEmpty is true and at(1) gives
    // 0.0, while objMap itself reports a size of 2.
    EXPECT_TRUE(objBase.isEmpty());
    EXPECT_EQ(objBase.at(1), 0.0);
    EXPECT_EQ(objMap.size(), 2u);
    objMap.clear();
    EXPECT_EQ(objMap.size(), 0u);
}

TEST(StlMapTest, SavesInKeyOrderAndLoadKeepsPresentValues)
{
    DoubleStlMap objMap;
    // Key 2 goes in before key 1, so the dump below shows that IT_0 and IT_1 follow key order and
    // not insertion order.
    objMap.m_objMap[2] = 20.0;
    objMap.m_objMap[1] = 10.0;
    KelElement objElement;
    EXPECT_EQ(objMap.Save(&objElement, "stl", true), 1);
    EXPECT_EQ(DumpElement(&objElement),
              "stl{T=StlMap;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\";"
              "IT_0{}[m_objKey{T=int;BT=CPP_INT}=\"1\";m_objValue{T=double;BT=CPP_DOUBLE}=\"10.000000\"];"
              "IT_1{}[m_objKey{T=int;BT=CPP_INT}=\"2\";m_objValue{T=double;BT=CPP_DOUBLE}=\"20.000000\"]]");

    DoubleStlMap objFresh;
    EXPECT_EQ(objFresh.Load(&objElement, "stl"), 1);
    EXPECT_EQ(objFresh.m_objMap, objMap.m_objMap);

    // Key 1 is already present and keeps its 5.0 instead of the saved 10.0; key 2 is absent and
    // arrives as 20.0.
    DoubleStlMap objMerged;
    objMerged.m_objMap[1] = 5.0;
    EXPECT_EQ(objMerged.Load(&objElement, "stl"), 1);
    EXPECT_EQ(objMerged.m_objMap.at(1), 5.0);
    EXPECT_EQ(objMerged.m_objMap.at(2), 20.0);

    DoubleStlMap objEmpty;
    KelElement objEmptyElement;
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "stl", true), 1);
    // Without items one subelement is still written, which agrees with the m_objType entry that
    // leads the dump above.
    EXPECT_EQ(objEmptyElement.CountSubElements(), 1);
    EXPECT_EQ(objEmpty.Save(nullptr, "stl", true), 0);
    EXPECT_EQ(objEmpty.Load(nullptr, "stl"), 0);
}

TEST(StlVectorTest, NewContainerAndCapacityQueries)
{
    DoubleStlVector objVector;
    EXPECT_EQ(objVector.size(), 0u);
    EXPECT_TRUE(objVector.isEmpty());
    EXPECT_EQ(objVector.capacity(), 0u);
    EXPECT_EQ(objVector.Get_strType(), "StlVector");
    EXPECT_EQ(objVector.Get_objType(), STL_CONTAINER);
    // Neither reserve nor resize has a visible effect here: capacity stays 0 after reserve(100),
    // and the size stays 1 after resize(5). Items come in through push_back.
    objVector.reserve(100);
    EXPECT_EQ(objVector.size(), 0u);
    EXPECT_EQ(objVector.capacity(), 0u);
    objVector.push_back(1.0);
    objVector.resize(5);
    EXPECT_EQ(objVector.size(), 1u);
    KelContainer<unsigned int, 5, double, 12>& objBase = objVector;
    EXPECT_TRUE(objBase.isEmpty());
    EXPECT_EQ(objBase.capacity(), 0u);
}

TEST(StlVectorTest, PositionsOutOfRangeThrow)
{
    DoubleStlVector objVector;
    objVector.push_back(1.5);
    EXPECT_EQ(objVector.at(0), 1.5);
    EXPECT_THROW(objVector.at(1), std::out_of_range);
    // The index operator is range-checked too, unlike that of std::vector.
    EXPECT_THROW(objVector[1], std::out_of_range);
    DoubleStlVector objCopy(objVector);
    // Clearing the source shows that the copy holds its own items.
    objVector.clear();
    EXPECT_EQ(objCopy.size(), 1u);
    EXPECT_EQ(objCopy.Get_objType(), STL_CONTAINER);
    EXPECT_EQ(objCopy.Get_strType(), "StlVector");
}

TEST(StlVectorTest, SaveAndLoadAppend)
{
    DoubleStlVector objVector;
    objVector.push_back(1.5);
    objVector.push_back(2.5);
    KelElement objElement;
    EXPECT_EQ(objVector.Save(&objElement, "vec", true), 1);
    EXPECT_EQ(DumpElement(&objElement),
              "vec{T=StlVector;BT=STL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"STL_CONTAINER\";"
              "IT_0{T=double;BT=CPP_DOUBLE}=\"1.500000\";IT_1{T=double;BT=CPP_DOUBLE}=\"2.500000\"]");
    // An item that Save did not write, so Load has to go by what the element holds now.
    AddDoubleItem(&objElement, "IT_2", 3.5);

    DoubleStlVector objLoaded;
    objLoaded.push_back(7.0);
    objLoaded.push_back(8.0);
    EXPECT_EQ(objLoaded.Load(&objElement, "vec"), 1);
    // The two items already there stay in front, and the three loaded ones follow in element
    // order.
    EXPECT_EQ(objLoaded.m_vecItems, (std::vector<double>{7, 8, 1.5, 2.5, 3.5}));

    DoubleStlVector objEmpty;
    KelElement objEmptyElement;
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "vec", true), 1);
}

// A failing item still goes in with its default, and the rest are read.
class FailingItem : public KelBase {
public:
    FailingItem() { m_strType = "FailingItem"; }
    // The base part is loaded first, then the mere presence of a "fail" attribute makes the item
    // throw; its value is not looked at.
    int Load(KelElement* ptrElement, std::string strName) override
    {
        KelBase::Load(ptrElement, strName);
        if (ptrElement->GetAttribute(std::string("fail")))
            throw std::runtime_error("unreadable item");
        return 1;
    }
};

TEST(StlVectorTest, AFailingItemIsAppendedAndMakesTheResultFail)
{
    StlVector<FailingItem, 20> objVector;
    KelElement objElement;
    for (const char* szName : {"IT_0", "IT_1", "IT_2"})
        objElement.AddSubElement()->Set_strName(szName);
    // Just the middle of the three items is marked, so IT_2 shows that loading goes on after the
    // failure.
    KelAttribute* ptrFail = objElement.GetSubElement(1u)->AddAttribute();
    ptrFail->Set_strName("fail");
    // The result reports the failure although all three items were appended, so -1 does not mean
    // that the vector was left unchanged.
    EXPECT_EQ(objVector.Load(&objElement, "vec"), -1);
    EXPECT_EQ(objVector.size(), 3u);
}

} // namespace
