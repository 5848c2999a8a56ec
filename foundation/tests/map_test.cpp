/*
 * Tests KelMap, a balanced binary tree whose nodes are also linked in a chain in key order, and
 * the Kel2DArray and Kel3DMatrix containers keyed by coordinates. Shape and CheckTree look at the
 * tree links, while ChainKeys follows the chain through the map's cursor, so comparing them shows
 * whether the two structures agree. Positions given to at() and atKey() count along ascending
 * keys; they are not keys themselves. Further tests cover saving to and loading from KelElement
 * trees and the trace written to a file.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/Kel2DArray.h"
#include "kelbase/Kel3DMatrix.h"
#include "kelbase/KelMap.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

using IntMap = KelMap<int, 5, double, 12>;
using Node = IntMap::Node;

// The tree as key(left,right), "-" for a missing child.
std::string Shape(const Node* ptrNode)
{
    if (!ptrNode)
        return "-";
    std::string strOut = std::to_string(ptrNode->m_objKey);
    // Brackets appear when there is at least one child, so a leaf is just its key: "2(1,-)" is 2
    // with a left leaf and no right child.
    if (ptrNode->m_ptrLeft || ptrNode->m_ptrRight)
        strOut += "(" + Shape(ptrNode->m_ptrLeft) + "," + Shape(ptrNode->m_ptrRight) + ")";
    return strOut;
}

// Follows the chain, not the tree links, and restarts the map's cursor. The null test matters
// because next() can return null as well as end().
std::vector<int> ChainKeys(IntMap& objMap)
{
    std::vector<int> vecKeys;
    objMap.begin();
    for (Node* ptrNode = objMap.next(); ptrNode && ptrNode != objMap.end(); ptrNode = objMap.next())
        vecKeys.push_back(ptrNode->m_objKey);
    return vecKeys;
}

// Checks balance, stored heights and parent links below a node, collects the
// in-order keys and returns the subtree height.
int CheckTree(const Node* ptrNode, const Node* ptrParent, std::vector<int>& vecInOrder)
{
    // An empty subtree has height 0, which makes a leaf height 1.
    if (!ptrNode)
        return 0;
    EXPECT_EQ(ptrNode->m_ptrParent, ptrParent) << "parent link of key " << ptrNode->m_objKey;
    int intLeft = CheckTree(ptrNode->m_ptrLeft, ptrNode, vecInOrder);
    // Recording the key between the two recursive calls yields left subtree, node, right subtree,
    // which is ascending order in a valid search tree.
    vecInOrder.push_back(ptrNode->m_objKey);
    int intRight = CheckTree(ptrNode->m_ptrRight, ptrNode, vecInOrder);
    EXPECT_GE(intLeft - intRight, -1) << "key " << ptrNode->m_objKey;
    EXPECT_LE(intLeft - intRight, 1) << "key " << ptrNode->m_objKey;
    // The stored balance is left height minus right height: a node with just a right leaf has 0 -
    // 1 = -1.
    EXPECT_EQ(ptrNode->m_intBalance, intLeft - intRight) << "key " << ptrNode->m_objKey;
    return (intLeft > intRight ? intLeft : intRight) + 1;
}

TEST(TreeMapTest, NewMapsAnswerWithDefaults)
{
    IntMap objMap;
    Kel2DArray<double, 12> objArray;
    Kel3DMatrix<double, 12> objMatrix;
    EXPECT_EQ(objMap.size(), 0u);
    EXPECT_EQ(objMap.count(), 0u);
    EXPECT_TRUE(objMap.isEmpty());
    EXPECT_EQ(objMap.at(0), 0.0);
    EXPECT_EQ(objMap[0], 0.0);
    EXPECT_EQ(objMap.atKey(0), 0);
    objMap.begin();
    EXPECT_EQ(objMap.next(), objMap.end());
    // Once end() has been returned, a further step gives null. KelListMap differs here and keeps
    // returning end().
    EXPECT_EQ(objMap.next(), nullptr);
    EXPECT_EQ(objMap.Get_strType(), "KelMap");

    EXPECT_EQ(objArray.Get_strType(), "Kel2DArray");
    EXPECT_TRUE(objArray.isEmpty());
    EXPECT_EQ(objArray.atKey(0).m_lngX, 0);
    EXPECT_EQ(objArray.atKey(0).m_lngY, 0);
    EXPECT_EQ(objMatrix.Get_strType(), "Kel3DMatrix");
    EXPECT_EQ(objMatrix.atKey(0).m_lngZ, 0);

    // Queries through the base type give defaults even after the insert, as they are not answered
    // from the tree.
    KelContainer<int, 5, double, 12>& objBase = objMap;
    objMap.insert(1, 1.0);
    EXPECT_TRUE(objBase.isEmpty());
    EXPECT_EQ(objBase.capacity(), 0u);
    EXPECT_EQ(objBase.at(1), 0.0);
}

struct ShapeCase {
    std::vector<int> vecKeys;
    std::string strShape;
};

class TreeShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The walk rotates at the unbalanced node nearest the root, so these are not
// the textbook AVL trees.
TEST_P(TreeShapeTest, InsertionOrderGivesThisTree)
{
    IntMap objMap;
    for (int intKey : GetParam().vecKeys)
        EXPECT_EQ(objMap.insert(intKey, intKey * 10.0), 1);
    EXPECT_EQ(Shape(objMap.Get_ptrRoot()), GetParam().strShape);
    std::vector<int> vecInOrder;
    CheckTree(objMap.Get_ptrRoot(), nullptr, vecInOrder);
    EXPECT_EQ(vecInOrder, ChainKeys(objMap));
}

// In the first case, adding 5 to 2(1,3(-,4)) leaves both 2 and 3 out of balance. Rotating at 2,
// the one nearer the root, gives 3(2(1,-),4(-,5)); a textbook AVL tree would rotate at 3 and end
// up with 4 as its root after 7.
INSTANTIATE_TEST_SUITE_P(ShapeCases, TreeShapeTest,
                         ::testing::Values(ShapeCase{{1, 2, 3, 4, 5, 6, 7}, "3(2(1,-),5(4,6(-,7)))"},
                                           ShapeCase{{9, 8, 6, 5, 7, 1, 2, 3, 4}, "5(2(1,3(-,4)),7(6,8(-,9)))"},
                                           ShapeCase{{5, 4, 3, 2, 1}, "3(2(1,-),4(-,5))"}));

TEST(TreeMapTest, RandomInsertsKeepTheTreeBalancedAndInStepWithTheChain)
{
    std::mt19937 objGen(20240611u);
    std::uniform_int_distribution<int> objDist(-2000, 2000);
    IntMap objMap;
    std::set<int> setKeys;
    for (int i = 0; i < 1500; ++i) {
        int intKey = objDist(objGen);
        // The std::set is the reference: its insert tells whether the key is new, which predicts 1
        // or 2. Keys come from 4001 possible values, so repeats can occur and exercise the replace
        // path.
        int intExpected = setKeys.insert(intKey).second ? 1 : 2;
        ASSERT_EQ(objMap.insert(intKey, intKey + 0.5), intExpected);
        // A full check visits all nodes, so it runs after each of the first 40 inserts and then
        // after every hundredth, the last one included.
        if (i % 100 == 99 || i < 40) {
            std::vector<int> vecInOrder;
            CheckTree(objMap.Get_ptrRoot(), nullptr, vecInOrder);
            ASSERT_EQ(vecInOrder, std::vector<int>(setKeys.begin(), setKeys.end()));
            ASSERT_EQ(ChainKeys(objMap), vecInOrder);
            // CheckTree reports through EXPECT, which does not stop the test. Leaving here keeps
            // one broken tree from flooding the output in later rounds.
            if (::testing::Test::HasFailure())
                return;
        }
    }
    EXPECT_EQ(objMap.size(), setKeys.size());
    unsigned int uintPos = 0;
    for (int intKey : setKeys) {
        EXPECT_EQ(objMap.atKey(uintPos), intKey);
        EXPECT_EQ(objMap.at(uintPos), intKey + 0.5);
        ++uintPos;
    }
}

TEST(TreeMapTest, PresentKeyReplacesTheValueOnly)
{
    IntMap objMap;
    for (int intKey : {5, 4, 3, 2, 1})
        objMap.insert(intKey, intKey * 1.5);
    // The keys went in descending, but position 0 is the smallest key, so at(0) is 1 * 1.5.
    EXPECT_EQ(objMap.atKey(0), 1);
    EXPECT_EQ(objMap.atKey(4), 5);
    EXPECT_EQ(objMap.at(0), 1.5);
    std::string strShape = Shape(objMap.Get_ptrRoot());
    // Key 3 sits at position 2. Replacing its value must neither rotate the tree nor relink the
    // chain.
    EXPECT_EQ(objMap.insert(3, 99.0), 2);
    EXPECT_EQ(objMap.size(), 5u);
    EXPECT_EQ(objMap.at(2), 99.0);
    EXPECT_EQ(Shape(objMap.Get_ptrRoot()), strShape);
    EXPECT_EQ(ChainKeys(objMap), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(TreeMapTest, OutOfRangeKeyIsZeroedOnEveryCall)
{
    IntMap objMap;
    objMap.insert(4, 1.0);
    // The map has one entry, so position 1 is out of range and the write lands in a spare key that
    // the next such call resets to 0.
    objMap.atKey(1) = 77;
    EXPECT_EQ(objMap.atKey(1), 0);
    // The spare value, unlike the spare key, is not reset: 3.0 written through position 1 is read
    // back through position 9. Callers cannot rely on 0.0 for an out-of-range position.
    objMap.at(1) = 3.0;
    EXPECT_EQ(objMap.at(9), 3.0);
    objMap.at(0) = 8.0;
    EXPECT_EQ(objMap.at(0), 8.0);
}

TEST(TreeMapTest, ClearFreesEveryNodeAndTheMapStartsAgain)
{
    IntMap objMap;
    for (int intKey : {3, 1, 2})
        objMap.insert(intKey, 0.0);
    objMap.begin();
    objMap.next();
    // The cursor stands on a node when clear() frees it, so the walk must be dropped too; next()
    // then gives null until begin() is called.
    objMap.clear();
    EXPECT_EQ(objMap.next(), nullptr);
    EXPECT_EQ(objMap.size(), 0u);
    EXPECT_TRUE(objMap.isEmpty());
    objMap.begin();
    EXPECT_EQ(objMap.next(), objMap.end());
    EXPECT_EQ(objMap.insert(7, 7.0), 1);
    EXPECT_EQ(Shape(objMap.Get_ptrRoot()), "7");
    // Recounting must agree with the size kept by insert().
    objMap.recount();
    EXPECT_EQ(objMap.size(), 1u);
}

TEST(TreeMapArchiveTest, SavesInKeyOrderAndLoadMergesReplacing)
{
    IntMap objMap;
    objMap.insert(2, 20.0);
    objMap.insert(1, 10.0);
    KelElement objElement;
    EXPECT_EQ(objMap.Save(&objElement, "map", true), 1);
    EXPECT_EQ(DumpElement(&objElement),
              "map{T=KelMap;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\";"
              "IT_0{}[m_objKey{T=int;BT=CPP_INT}=\"1\";m_objValue{T=double;BT=CPP_DOUBLE}=\"10.000000\"];"
              "IT_1{}[m_objKey{T=int;BT=CPP_INT}=\"2\";m_objValue{T=double;BT=CPP_DOUBLE}=\"20.000000\"]]");
    // Save leaves no walk open, so a caller has to call begin() before stepping again.
    EXPECT_EQ(objMap.next(), nullptr);

    IntMap objEmpty;
    KelElement objEmptyElement;
    // An empty KelMap still returns 1 from Save, where an empty KelListMap returns 0. A null
    // element gives 0.
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "map", true), 1);
    EXPECT_EQ(objEmptyElement.CountSubElements(), 1);
    EXPECT_EQ(objEmpty.Save(nullptr, "map", true), 0);
    EXPECT_EQ(objEmpty.Load(nullptr, "map"), 0);

    // On loading, key 1 changes from 5.0 to 10.0, key 2 is added between the others and key 3
    // stays untouched.
    IntMap objLoaded;
    objLoaded.insert(1, 5.0);
    objLoaded.insert(3, 30.0);
    EXPECT_EQ(objLoaded.Load(&objElement, "map"), 1);
    EXPECT_EQ(ChainKeys(objLoaded), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(objLoaded.at(0), 10.0);
    EXPECT_EQ(objLoaded.at(1), 20.0);

    // Entries are always written fresh: a second save adds a second set.
    objMap.Save(&objElement, "map", true);
    // One m_objType child plus two sets of two items makes 5, so the type child is reused while
    // the items are not.
    EXPECT_EQ(objElement.CountSubElements(), 5);
}

TEST(TreeMapArchiveTest, AnItemWithoutKeyOrValueLoadsZeroes)
{
    KelElement objElement;
    objElement.AddSubElement()->Set_strName("IT_0");
    IntMap objMap;
    EXPECT_EQ(objMap.Load(&objElement, "map"), 1);
    ASSERT_EQ(objMap.size(), 1u);
    EXPECT_EQ(objMap.atKey(0), 0);
    EXPECT_EQ(objMap.at(0), 0.0);
}

TEST(SparseArrayTest, RangesOverAllKeys)
{
    Kel2DArray<double, 12> objArray;
    // Starting from 5 shows that an empty array really sets both outputs to 0 instead of leaving
    // them alone.
    long lngMin = 5, lngMax = 5;
    objArray.GetXRange(lngMin, lngMax);
    EXPECT_EQ(lngMin, 0);
    EXPECT_EQ(lngMax, 0);

    Kel2DIndex objFirst, objSecond;
    objFirst.m_lngX = 3;
    objFirst.m_lngY = 7;
    objSecond.m_lngX = -2;
    objSecond.m_lngY = 1;
    EXPECT_EQ(objArray.insert(objFirst, 1.0), 1);
    EXPECT_EQ(objArray.insert(objSecond, 2.0), 1);
    EXPECT_EQ(objArray.insert(objFirst, 3.0), 2);
    // X comes from 3 and -2, Y from 7 and 1. The replaced value added no third key, so the ranges
    // rest on two entries.
    objArray.GetXRange(lngMin, lngMax);
    EXPECT_EQ(lngMin, -2);
    EXPECT_EQ(lngMax, 3);
    objArray.GetYRange(lngMin, lngMax);
    EXPECT_EQ(lngMin, 1);
    EXPECT_EQ(lngMax, 7);
}

TEST(SparseArrayTest, GridRoundTripsThroughTheArchive)
{
    Kel2DArray<double, 12> objArray;
    for (long x = 0; x < 4; ++x) {
        for (long y = 0; y < 3; ++y) {
            Kel2DIndex objKey;
            objKey.m_lngX = x;
            objKey.m_lngY = y;
            // The value encodes its key, (3,2) giving 32, so the check after loading finds a
            // mismatched pair without assuming any order of the entries.
            objArray.insert(objKey, x * 10.0 + y);
        }
    }
    KelElement objElement;
    objArray.Save(&objElement, "grid", true);
    Kel2DArray<double, 12> objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "grid"), 1);
    ASSERT_EQ(objLoaded.size(), 12u);
    for (unsigned int i = 0; i < objLoaded.size(); ++i) {
        const Kel2DIndex& objKey = objLoaded.atKey(i);
        EXPECT_EQ(objLoaded.at(i), objKey.m_lngX * 10.0 + objKey.m_lngY);
    }

    Kel3DMatrix<double, 12> objMatrix;
    Kel3DIndex objKey;
    objKey.m_lngX = 1;
    objKey.m_lngY = 2;
    objKey.m_lngZ = 3;
    objMatrix.insert(objKey, 6.0);
    KelElement objMatrixElement;
    objMatrix.Save(&objMatrixElement, "cube", true);
    Kel3DMatrix<double, 12> objMatrixLoaded;
    objMatrixLoaded.Load(&objMatrixElement, "cube");
    ASSERT_EQ(objMatrixLoaded.size(), 1u);
    EXPECT_TRUE(objMatrixLoaded.atKey(0) == objKey);
    EXPECT_EQ(objMatrixLoaded.at(0), 6.0);
}

TEST(TreeMapTraceTest, EnabledPrinterWritesTheTraceAndIndexKeysPrintZero)
{
    kvtest::TempDir objDir(true);
    Kel2DArray<double, 12> objArray;
    objArray.Get_objPrinter().Set_blnPrintToFile(true);
    objArray.Get_objPrinter().Set_blnPrintToStream(false);
    Kel2DIndex objKey;
    objKey.m_lngX = 4;
    objKey.m_lngY = 5;
    objArray.insert(objKey, 1.0);
    // The same key again takes the replace path, which writes the "existing node" line checked
    // below.
    objArray.insert(objKey, 2.0);
    std::string strTrace = objDir.read("KelMap.txt");
    EXPECT_NE(strTrace.find("\nKelMap::insert()\nInsert into the Linked List\n"), std::string::npos);
    // The key is (4,5), yet the trace shows 0: index keys have no printed form of their own, so
    // the trace cannot tell them apart.
    EXPECT_NE(strTrace.find("keyHead 0 keyEnd 0\n"), std::string::npos);
    EXPECT_NE(strTrace.find("existing node, updating item\n"), std::string::npos);

    // The printer setting belongs to one map. A new map is quiet by default, so the file must be
    // unchanged after its insert.
    IntMap objQuiet;
    objQuiet.insert(1, 1.0);
    EXPECT_EQ(objDir.read("KelMap.txt"), strTrace);
}

} // namespace
