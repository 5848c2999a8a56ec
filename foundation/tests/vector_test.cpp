/*
 * Exercises a vector template whose capacity follows its item count, with doubles, identifiers and
 * strings as items. The tests fill vectors with push_back, change them by erase, pop_front, clear
 * or assignment, and compare what is left, often through Items, which walks the iterators. Reading
 * past the end gives a default item instead of failing, and several checks build on that. The
 * archive test saves vectors to a KelElement and loads them into others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/Kel1DVector.h"
#include "kelbase/KelGUID128.h"

using namespace KEL;

namespace {

using DoubleVector = Kel1DVector<double, 12>;
using GUIDVector = Kel1DVector<KelGUID128, 29>;

template <class V>
auto Items(V& objVector)
{
    // at(0) stands inside decltype and is never called; it supplies the item type, so an empty
    // vector is fine here. The reference is stripped because std::vector cannot hold references.
    std::vector<std::remove_reference_t<decltype(objVector.at(0))>> vecItems;
    for (auto it = objVector.begin(); it != objVector.end(); ++it)
        vecItems.push_back(*it);
    return vecItems;
}

TEST(VectorTest, NewVectorOwnsNothing)
{
    DoubleVector objVector;
    EXPECT_EQ(objVector.size(), 0u);
    EXPECT_EQ(objVector.capacity(), 0u);
    EXPECT_TRUE(objVector.isEmpty());
    EXPECT_EQ(objVector.at(0), 0.0);
    EXPECT_FALSE(objVector.begin() != objVector.end());
    EXPECT_EQ(objVector.front(), 0.0);
    EXPECT_EQ(objVector.back(), 0.0);
    // There is no item block yet, so the 0.0 from at, front and back above cannot come from one.
    EXPECT_EQ(objVector.Get_ptrData(), nullptr);
    EXPECT_EQ(objVector.Get_strType(), "Kel1DVector");
}

TEST(VectorTest, CapacityAlwaysEqualsTheCount)
{
    DoubleVector objVector;
    objVector.append(1.5);
    EXPECT_EQ(objVector.size(), 1u);
    EXPECT_EQ(objVector.capacity(), 1u);
    EXPECT_EQ(objVector.at(0), 1.5);
    objVector.push_back(2.5);
    objVector.push_back(3.5);
    EXPECT_EQ(objVector.capacity(), 3u);
    EXPECT_EQ(Items(objVector), (std::vector<double>{1.5, 2.5, 3.5}));
    EXPECT_EQ(objVector.end() - objVector.begin(), 3);
    // Neither call has an effect here: size and capacity stay at 3, so they cannot be used to add
    // default items or make room ahead.
    objVector.resize(10);
    objVector.reserve(10);
    EXPECT_EQ(objVector.size(), 3u);
    EXPECT_EQ(objVector.capacity(), 3u);

    const DoubleVector& objConst = objVector;
    EXPECT_EQ(objConst.at(2), 3.5);
    EXPECT_EQ(objConst[5], 0.0);
}

TEST(VectorTest, ClearReturnsToTheEmbeddedBlock)
{
    DoubleVector objVector;
    for (double dblItem : {1.0, 2.0, 3.0})
        objVector.push_back(dblItem);
    objVector.clear();
    EXPECT_EQ(objVector.size(), 0u);
    EXPECT_EQ(objVector.capacity(), 0u);
    objVector.push_back(4.0);
    EXPECT_EQ(Items(objVector), (std::vector<double>{4.0}));
}

// Identifiers and texts are class items: they must be constructed in their
// slots and moved with their own operations when the block moves.
TEST(VectorTest, IdentifierItemsEraseMovesTheRestDown)
{
    KelGUID128 a(1, 2, 3, 4), b(5, 6, 7, 8), c(9, 10, 11, 12);
    GUIDVector objVector;
    for (const KelGUID128& objId : {a, b, c})
        objVector.push_back(objId);
    // erase returns the position of the item that moved into the gap, here b at index 0.
    auto it = objVector.erase(objVector.begin());
    EXPECT_TRUE(*it == b);
    EXPECT_EQ(objVector.size(), 2u);
    EXPECT_EQ(objVector.capacity(), 2u);
    EXPECT_TRUE(objVector.at(1) == c);

    objVector.push_back(a);
    it = objVector.begin();
    ++it;
    // The vector holds b, c, a at this point. Erasing index 1 moves a down, and the iterator then
    // names a.
    it = objVector.erase(it);
    EXPECT_TRUE(*it == a);
    EXPECT_TRUE(objVector.at(0) == b);
    it = objVector.erase(it);
    EXPECT_FALSE(it != objVector.end());
    EXPECT_EQ(objVector.size(), 1u);
    // Erasing at end removes nothing and gives end again.
    EXPECT_FALSE(objVector.erase(objVector.end()) != objVector.end());
    EXPECT_EQ(objVector.size(), 1u);

    objVector.pop_front();
    EXPECT_TRUE(objVector.isEmpty());
    EXPECT_EQ(objVector.capacity(), 0u);
    // On an empty vector this does nothing, and front then gives a null identifier.
    objVector.pop_front();
    EXPECT_TRUE(objVector.front().isNull());
    objVector.push_back(c);
    EXPECT_TRUE(objVector.front() == c);
}

TEST(VectorTest, TextItemsSurviveGrowthAndErase)
{
    Kel1DVector<std::string, 31> objVector;
    std::vector<std::string> vecExpected;
    for (int i = 0; i < 40; ++i) {
        std::string strItem = "item number " + std::to_string(i) + " with text beyond the small buffer";
        objVector.push_back(strItem);
        vecExpected.push_back(strItem);
    }
    for (int i = 0; i < 10; ++i) {
        auto it = objVector.begin();
        // Steps to index 0, 3, 6 and so on up to 27. At least 31 items are left at each erase, so
        // the index stays in range.
        for (int k = 0; k < 3 * i % 30; ++k)
            ++it;
        // Has to come before the erase below, because the index is worked out from an iterator
        // that the erase may invalidate.
        vecExpected.erase(vecExpected.begin() + (it - objVector.begin()));
        objVector.erase(it);
    }
    EXPECT_EQ(Items(objVector), vecExpected);
    // 40 items less 10 erased: capacity shrinks with each erase too.
    EXPECT_EQ(objVector.capacity(), 30u);
}

TEST(VectorTest, AssignmentAndCopyOwnTheirBlocks)
{
    KelGUID128 a(1, 1, 1, 1), b(2, 2, 2, 2);
    GUIDVector objTwo;
    objTwo.push_back(a);
    objTwo.push_back(b);
    GUIDVector objFive;
    for (int i = 0; i < 5; ++i)
        objFive.push_back(KelGUID128(9, 9, 9, static_cast<unsigned int>(i)));
    // A shorter vector replaces a longer one, so none of the five old items may remain.
    objFive = objTwo;
    EXPECT_EQ(objFive.size(), 2u);
    EXPECT_TRUE(objFive.at(0) == a && objFive.at(1) == b);

    GUIDVector objCopy(objTwo);
    // Emptying the source shows that the copy has items of its own.
    objTwo.clear();
    EXPECT_EQ(objCopy.size(), 2u);
    EXPECT_TRUE(objCopy.at(1) == b);
    // Self-assignment must not release the items before they are read.
    objCopy = objCopy;
    EXPECT_EQ(objCopy.size(), 2u);
}

TEST(VectorArchiveTest, SaveWritesItemsAndLoadAppends)
{
    DoubleVector objEmpty;
    KelElement objEmptyElement;
    // An empty vector still writes its m_objType entry, but no IT_ items.
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "vec", true), 1);
    EXPECT_EQ(DumpElement(&objEmptyElement),
              "vec{T=Kel1DVector;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\"]");

    DoubleVector objVector;
    objVector.push_back(1.0);
    objVector.push_back(2.0);
    KelElement objElement;
    EXPECT_EQ(objVector.Save(&objElement, "vec", true), 1);
    EXPECT_EQ(objElement.GetSubElement(std::string("IT_0"))->Get_strValue(), "1.000000");
    EXPECT_EQ(objElement.GetSubElement(std::string("IT_1"))->Get_strValue(), "2.000000");

    DoubleVector objLoaded;
    // Load keeps what is already there and adds behind it, so a caller who wants just the stored
    // items needs an empty vector.
    objLoaded.push_back(9.0);
    EXPECT_EQ(objLoaded.Load(&objElement, "vec"), 1);
    EXPECT_EQ(Items(objLoaded), (std::vector<double>{9.0, 1.0, 2.0}));

    GUIDVector objIds;
    // All sixteen bytes differ, so a word lost or swapped between Save and Load would show.
    objIds.push_back(KelGUID128(0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10));
    KelElement objIdElement;
    objIds.Save(&objIdElement, "ids", true);
    GUIDVector objIdsLoaded;
    EXPECT_EQ(objIdsLoaded.Load(&objIdElement, "ids"), 1);
    ASSERT_EQ(objIdsLoaded.size(), 1u);
    EXPECT_TRUE(objIdsLoaded.at(0) == objIds.at(0));
}

} // namespace
