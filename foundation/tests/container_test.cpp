/*
 * Exercises the kelbase containers: their common base interface, how they are written to and read
 * from a KelElement tree, and how adding behaves under several threads. Most archive tests save a
 * container into an element, then inspect the tree as dumped text or load it into a second
 * container and compare. Two small persistent classes, registered with the base factory at
 * start-up, serve as items, so loading pointer items can be checked for the right class as well as
 * the right value. The pointer round trip is written once and run for each container kind through
 * adapters that hide the differences in adding and indexing. Objects made by loading belong to the
 * test, which deletes them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ContainerDump.h"
#include "kelbase/Kel1DList.h"
#include "kelbase/Kel1DVector.h"
#include "kelbase/Kel2DArray.h"
#include "kelbase/Kel3DMatrix.h"
#include "kelbase/KelElementVal.h"
#include "kelbase/KelListMap.h"
#include "kelbase/KelMap.h"
#include "kelbase/KelXMLReader.h"
#include "kelbase/KelXMLWriter.h"
#include "kelbase/StlMap.h"
#include "kelbase/StlVector.h"

using namespace KEL;

namespace {

// A persistent item with one member; the derived kind shows that loading
// makes each item as the class its "T" names.
class Sprocket : public KelBase {
public:
    // The name set here is what a saved item carries in its "T" attribute, so it must equal the
    // name given to Register below.
    Sprocket() { m_strType = "Sprocket"; }
    explicit Sprocket(double dblSize) : Sprocket() { m_dblSize = dblSize; }
    // A copy starts as a fresh KelBase, so it names its type again.
    Sprocket(const Sprocket& objSrc) : KelBase(objSrc), m_dblSize(objSrc.m_dblSize) { m_strType = "Sprocket"; }
    Sprocket& operator=(const Sprocket&) = default;

    // The base part is written first, then the size under "m_dblSize". The result is that of the
    // size alone; what the base call returns is dropped. A null element gives 0 before anything is
    // touched.
    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Save(ptrElement, strName, blnRecursive);
        return SetElementVal(ptrElement, std::string("m_dblSize"), m_dblSize, blnRecursive);
    }

    // Mirrors Save: base part first, then the size looked up under the same "m_dblSize" string. If
    // the two strings differed, a saved size would not be found again.
    int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        KelBase::Load(ptrElement, strName);
        return GetElementVal(ptrElement, std::string("m_dblSize"), m_dblSize);
    }

    double m_dblSize = 0.0;
};

// Adds no data and inherits Save and Load, so in the archive it differs from a Sprocket only by
// its type name. That makes the name the one thing that can lead loading to the derived class.
class BigSprocket : public Sprocket {
public:
    // The Sprocket constructor has already stored "Sprocket" by the time this body runs, so the
    // assignment here replaces it.
    BigSprocket() { m_strType = "BigSprocket"; }
    // Delegates first so that the type name is set, then assigns the size in the body, since a
    // delegating constructor can't have further initialisers.
    explicit BigSprocket(double dblSize) : BigSprocket() { m_dblSize = dblSize; }
};

// Registration is a side effect of initialising these two constants, so it needs no call from a
// test. The round-trip test reads both flags to confirm that it succeeded.
const bool blnSprocketRegistered = GetBaseFactoryPtr()->Register<Sprocket>("Sprocket");
const bool blnBigSprocketRegistered = GetBaseFactoryPtr()->Register<BigSprocket>("BigSprocket");

TEST(ContainerBaseTest, BaseInterfaceBehavesLikeAnEmptyContainer)
{
    Kel1DList<double, 12> objList;
    objList.push_back(1.0);
    // Through this base reference isEmpty, capacity and Get_ptrData give the answers of an empty
    // container, while size and at still reach the list's one item. Code holding only the base
    // type has to use size to learn whether there are items.
    KelContainer<unsigned int, 5, double, 12>& objBase = objList;
    EXPECT_TRUE(objBase.isEmpty());
    EXPECT_EQ(objBase.capacity(), 0u);
    EXPECT_EQ(objBase.Get_ptrData(), nullptr);
    EXPECT_EQ(objBase.size(), 1u);
    EXPECT_EQ(objBase.at(0), 1.0);
    EXPECT_EQ(objList.Get_objType(), KEL_CONTAINER);
}

// The archive example: a list of 2.5 and -1, element for element.
TEST(ContainerArchiveTest, ListOfDoublesGivesTheDocumentedElement)
{
    Kel1DList<double, 12> objList;
    objList.push_back(2.5);
    objList.push_back(-1.0);
    KelElement objElement;
    EXPECT_EQ(objList.Save(&objElement, "N", true), 1);
    // Items are named by position from IT_0 and follow the m_objType entry; doubles are written
    // with six decimals.
    EXPECT_EQ(DumpElement(&objElement),
              "N{T=Kel1DList;BT=KEL_CONTAINER;ST=TObj;SBT=CPP_DOUBLE;N=1}"
              "[m_objType{T=KelString;BT=KEL_ENUM}=\"KEL_CONTAINER\";"
              "IT_0{T=double;BT=CPP_DOUBLE}=\"2.500000\";"
              "IT_1{T=double;BT=CPP_DOUBLE}=\"-1.000000\"]");
    // Saving again rewrites in place: still one of each.
    objList.Save(&objElement, "N", true);
    // Five attributes (T, BT, ST, SBT, N) and three sub-elements (m_objType, IT_0, IT_1). A save
    // that appended instead of replacing would raise these counts.
    EXPECT_EQ(objElement.CountAttributes(), 5);
    EXPECT_EQ(objElement.CountSubElements(), 3);
}

TEST(ContainerArchiveTest, UnknownValueTypeIsNamedAsSuch)
{
    // The list stays empty, so the name in SBT comes from the template arguments and not from an
    // item.
    Kel1DList<double*, -1> objList;
    KelElement objElement;
    objList.Save(&objElement, "N", true);
    EXPECT_EQ(objElement.GetAttribute(std::string("SBT"))->Get_strValue(), "KelUnknownType");
}

TEST(ContainerArchiveTest, LoadReadsEveryNameContainingIT)
{
    KelElement objElement;
    // Saving an empty list supplies the container's own entries; the items are then added by hand,
    // out of number order and with odd names.
    Kel1DList<double, 12>().Save(&objElement, "N", true);
    AddDoubleItem(&objElement, "IT_0", 1.0);
    AddDoubleItem(&objElement, "other", 9.0);
    AddDoubleItem(&objElement, "XIT_3", 3.0);
    AddDoubleItem(&objElement, "IT_1", 2.0);

    // Starts with three items to show that Load appends and does not clear first.
    Kel1DVector<double, 12> objVector;
    for (double dblItem : {7.0, 8.0, 9.0})
        objVector.push_back(dblItem);
    EXPECT_EQ(objVector.Load(&objElement, "N"), 1);
    std::vector<double> vecItems;
    for (double dblItem : objVector)
        vecItems.push_back(dblItem);
    // After the old 7, 8, 9 come 1 (IT_0), 3 (XIT_3) and 2 (IT_1): the order in the element
    // decides, not the number in the name. "other" is skipped because it lacks "IT".
    EXPECT_EQ(vecItems, (std::vector<double>{7, 8, 9, 1, 3, 2}));
}

TEST(ContainerArchiveTest, ShorterSaveLeavesLaterItemsOfAnEarlierOne)
{
    Kel1DList<double, 12> objFive, objThree;
    for (int i = 0; i < 5; ++i)
        objFive.push_back(i + 10.0);
    for (int i = 0; i < 3; ++i)
        objThree.push_back(i + 1.0);
    KelElement objElement;
    // Five items, 10 to 14, fill IT_0 to IT_4. The second save overwrites IT_0 to IT_2 with 1 to 3
    // and leaves 13 and 14 behind, so loading yields five items. To store just the shorter list, a
    // caller needs a fresh element.
    objFive.Save(&objElement, "N", true);
    objThree.Save(&objElement, "N", true);
    EXPECT_EQ(objElement.GetSubElement(std::string("IT_2"))->Get_strValue(), "3.000000");
    EXPECT_EQ(objElement.GetSubElement(std::string("IT_3"))->Get_strValue(), "13.000000");
    Kel1DList<double, 12> objLoaded;
    objLoaded.Load(&objElement, "N");
    EXPECT_EQ(objLoaded.size(), 5u);
}

TEST(ContainerArchiveTest, NonRecursiveSaveWritesOnlyItemTypes)
{
    StlVector<Sprocket, 20> objVector;
    objVector.push_back(Sprocket(4.0));
    KelElement objElement;
    objVector.Save(&objElement, "N", false);
    KelElement* ptrItem = objElement.GetSubElement(std::string("IT_0"));
    ASSERT_NE(ptrItem, nullptr);
    // The item keeps its type attributes, but its size is absent because the save was not
    // recursive.
    EXPECT_EQ(DumpElement(ptrItem), "IT_0{T=Sprocket;BT=KEL_BASE}");
}

// Pointer items come back as new objects made by the base factory, each as
// the class its saved type names.
void ExpectSprockets(const std::vector<Sprocket*>& vecLoaded, const std::vector<std::pair<std::string, double>>& vecExpected)
{
    // The size check comes first because the loop indexes both vectors by the same i. ASSERT
    // macros leave only this helper, which is why it returns void.
    ASSERT_EQ(vecLoaded.size(), vecExpected.size());
    for (size_t i = 0; i < vecLoaded.size(); ++i) {
        ASSERT_NE(vecLoaded[i], nullptr);
        EXPECT_EQ(vecLoaded[i]->Get_strType(), vecExpected[i].first);
        // Exact comparison works because the sizes used, such as 1.25 and 9.5, are exact both in
        // binary and in a few decimals. A value like 1/3 would not survive being written as short
        // text.
        EXPECT_EQ(vecLoaded[i]->m_dblSize, vecExpected[i].second);
    }
}

template <class C>
class PointerItemsTest : public ::testing::Test {};

// Adapters: fill a container with sprockets and read its items back.
struct ListAdapter {
    using Container = Kel1DList<Sprocket*, 21>;
    // The key is ignored, as a sequence places items by order of adding; the parameter only keeps
    // the signature the same for all adapters.
    static void Add(Container& c, int, Sprocket* p) { c.push_back(p); }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
struct VectorAdapter {
    using Container = Kel1DVector<Sprocket*, 21>;
    static void Add(Container& c, int, Sprocket* p) { c.push_back(p); }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
struct StlVectorAdapter {
    using Container = StlVector<Sprocket*, 21>;
    static void Add(Container& c, int, Sprocket* p) { c.push_back(p); }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
struct MapAdapter {
    using Container = KelMap<int, 5, Sprocket*, 21>;
    static void Add(Container& c, int k, Sprocket* p) { c.insert(k, p); }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
struct ListMapAdapter {
    using Container = KelListMap<int, 5, Sprocket*, 21>;
    static void Add(Container& c, int k, Sprocket* p) { c.insert(k, p); }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
// Adds and reads through the wrapped m_objMap directly.
struct StlMapAdapter {
    using Container = StlMap<int, 5, Sprocket*, 21>;
    static void Add(Container& c, int k, Sprocket* p) { c.m_objMap[k] = p; }
    static Sprocket* At(Container& c, unsigned int i)
    {
        auto it = c.m_objMap.begin();
        // Steps from the beginning to the i-th entry, so i must be below the size, or the end
        // iterator would be dereferenced.
        std::advance(it, i);
        return it->second;
    }
};
// Turns the single key into a cell on the diagonal: 1 becomes (1, 1) and 2 becomes (2, 2), so
// distinct keys give distinct cells.
struct ArrayAdapter {
    using Container = Kel2DArray<Sprocket*, 21>;
    static void Add(Container& c, int k, Sprocket* p)
    {
        Kel2DIndex objKey;
        objKey.m_lngX = k;
        objKey.m_lngY = k;
        c.insert(objKey, p);
    }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};
struct MatrixAdapter {
    using Container = Kel3DMatrix<Sprocket*, 21>;
    // Same idea in three dimensions: key 2 becomes (2, 2, 2).
    static void Add(Container& c, int k, Sprocket* p)
    {
        Kel3DIndex objKey;
        objKey.m_lngX = objKey.m_lngY = objKey.m_lngZ = k;
        c.insert(objKey, p);
    }
    static Sprocket* At(Container& c, unsigned int i) { return c.at(i); }
};

using Adapters = ::testing::Types<ListAdapter, VectorAdapter, StlVectorAdapter, MapAdapter, ListMapAdapter,
                                  StlMapAdapter, ArrayAdapter, MatrixAdapter>;
// Instantiates the test below once per adapter. A new container kind joins by getting an adapter
// and a place in the list above.
TYPED_TEST_SUITE(PointerItemsTest, Adapters);

TYPED_TEST(PointerItemsTest, RoundTripMakesItemsThroughTheBaseFactory)
{
    ASSERT_TRUE(blnSprocketRegistered && blnBigSprocketRegistered);
    using A = TypeParam;
    Sprocket objSmall(1.25);
    BigSprocket objBig(9.5);
    // Holds pointers to the two local objects above, so it must not delete its items when it is
    // destroyed.
    typename A::Container objSaved;
    A::Add(objSaved, 1, &objSmall);
    A::Add(objSaved, 2, &objBig);

    KelElement objRoot;
    objRoot.Set_strName("root");
    std::string strMember("m_objItems");
    EXPECT_EQ(SetElementVal(&objRoot, strMember, objSaved, true), 1);
    KelElement* ptrMember = objRoot.GetSubElement(strMember);
    ASSERT_NE(ptrMember, nullptr);
    EXPECT_EQ(ptrMember->GetAttribute(std::string("T"))->Get_strValue(), objSaved.Get_strType());

    typename A::Container objLoaded;
    // Loading pointer items prints to standard output; the capture keeps that out of the test log
    // and lets the text be checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetElementVal(&objRoot, strMember, objLoaded), 1);
    std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_NE(strOut.find("map size..."), std::string::npos);

    std::vector<Sprocket*> vecLoaded;
    for (unsigned int i = 0; i < objLoaded.size(); ++i)
        vecLoaded.push_back(A::At(objLoaded, i));
    ExpectSprockets(vecLoaded, {{"Sprocket", 1.25}, {"BigSprocket", 9.5}});
    EXPECT_NE(vecLoaded[0], &objSmall);
    // The type name is only a string that a plain Sprocket could also carry; the cast proves that
    // the object really is a BigSprocket.
    EXPECT_NE(dynamic_cast<BigSprocket*>(vecLoaded[1]), nullptr);
    // Emptied before the deletes so that the container doesn't keep dangling pointers. The copies
    // in vecLoaded are what still reach the objects.
    objLoaded.clear();
    for (Sprocket* ptrLoaded : vecLoaded)
        delete ptrLoaded;
}

// Containers as members of a saved file: written as XML text, read back and
// loaded again.
TEST(ContainerMemberTest, MembersRoundTripThroughXMLText)
{
    Sprocket objSmall(0.5);
    BigSprocket objBig(12.0);
    Kel1DList<Sprocket*, 21> objParts;
    objParts.push_back(&objSmall);
    objParts.push_back(&objBig);
    Kel2DArray<double, 12> objGrid;
    Kel2DIndex objCell;
    objCell.m_lngX = 2;
    // A negative coordinate checks that the sign of a cell index survives the text form.
    objCell.m_lngY = -3;
    objGrid.insert(objCell, 6.25);
    KelListMap<std::string, 31, double, 12> objSettings;
    // The key contains characters that XML reserves, so it returns intact only if writer and
    // reader agree on escaping.
    objSettings.insert("width & <height>", 2.0);

    KelElement objRoot;
    objRoot.Set_strName("doc");
    EXPECT_EQ(SetElementVal(&objRoot, std::string("m_objParts"), objParts, true), 1);
    EXPECT_EQ(SetElementVal(&objRoot, std::string("m_objGrid"), objGrid, true), 1);
    EXPECT_EQ(SetElementVal(&objRoot, std::string("m_objSettings"), objSettings, true), 1);
    std::string strText;
    ASSERT_EQ(KelXMLWriter().SaveXMLTree(&objRoot, strText, false), 1);

    KelElement objRead;
    KelElementIndex objIndex;
    ASSERT_EQ(KelXMLReader().LoadXMLTree(&objRead, strText, objIndex), 1);
    // Comparing the trees before loading separates a fault in the XML step from one in the
    // containers' own loading.
    EXPECT_EQ(DumpElement(&objRead), DumpElement(&objRoot));

    Kel1DList<Sprocket*, 21> objPartsLoaded;
    Kel2DArray<double, 12> objGridLoaded;
    KelListMap<std::string, 31, double, 12> objSettingsLoaded;
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetElementVal(&objRead, std::string("m_objParts"), objPartsLoaded), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(GetElementVal(&objRead, std::string("m_objGrid"), objGridLoaded), 1);
    EXPECT_EQ(GetElementVal(&objRead, std::string("m_objSettings"), objSettingsLoaded), 1);

    ASSERT_EQ(objPartsLoaded.size(), 2u);
    ExpectSprockets({objPartsLoaded.at(0), objPartsLoaded.at(1)}, {{"Sprocket", 0.5}, {"BigSprocket", 12.0}});
    ASSERT_EQ(objGridLoaded.size(), 1u);
    EXPECT_TRUE(objGridLoaded.atKey(0) == objCell);
    EXPECT_EQ(objGridLoaded.at(0), 6.25);
    ASSERT_EQ(objSettingsLoaded.size(), 1u);
    EXPECT_EQ(objSettingsLoaded.atKey(0), "width & <height>");
    for (unsigned int i = 0; i < objPartsLoaded.size(); ++i)
        delete objPartsLoaded.at(i);
}

TEST(ContainerMemberTest, ContainerRowsNameTheirBaseType)
{
    struct Case {
        const char* szName;
        // Lambdas without captures convert to this plain function pointer, which lets rows with
        // different container types share one array.
        int (*fnSave)(KelElement*, bool);
        const char* szBaseType;
    };
    const Case arrCases[] = {
        {"list", [](KelElement* e, bool r) { Kel1DList<double, 12> c; return SetElementVal(e, std::string("m"), c, r); },
         "KEL_CONTAINER"},
        {"listmap",
         [](KelElement* e, bool r) { KelListMap<int, 5, double, 12> c; return SetElementVal(e, std::string("m"), c, r); },
         "KEL_CONTAINER"},
        {"stlvector", [](KelElement* e, bool r) { StlVector<double, 12> c; return SetElementVal(e, std::string("m"), c, r); },
         "STL_CONTAINER"},
    };
    for (const Case& objCase : arrCases) {
        SCOPED_TRACE(objCase.szName);
        KelElement objShallow, objDeep;
        EXPECT_EQ(objCase.fnSave(&objShallow, false), 1);
        EXPECT_EQ(objCase.fnSave(&objDeep, true), 1);
        EXPECT_EQ(objCase.fnSave(nullptr, true), 0);
        KelElement* ptrShallow = objShallow.GetSubElement(std::string("m"));
        ASSERT_NE(ptrShallow, nullptr);
        EXPECT_EQ(ptrShallow->GetAttribute(std::string("BT"))->Get_strValue(), objCase.szBaseType);
        // A shallow save still creates the member with its attributes but puts nothing beneath it.
        // The deep save has one sub-element even though the container is empty; for the list that
        // is m_objType, as in the dump above.
        EXPECT_EQ(ptrShallow->CountSubElements(), 0);
        EXPECT_EQ(objDeep.GetSubElement(std::string("m"))->CountSubElements(), 1);
    }
    Kel1DList<double, 12> objList;
    KelElement objEmpty;
    // A missing member and a null element both report 0.
    EXPECT_EQ(GetElementVal(&objEmpty, std::string("m"), objList), 0);
    EXPECT_EQ(GetElementVal(nullptr, std::string("m"), objList), 0);
}

// Appending and inserting take the container's lock: no item is lost when
// several threads add at once.
template <class F>
void RunAdders(unsigned int uintThreads, F&& fnAdd)
{
    std::vector<std::thread> vecThreads;
    for (unsigned int t = 0; t < uintThreads; ++t)
        vecThreads.emplace_back([&fnAdd, t] { fnAdd(t); });
    for (auto& objThread : vecThreads)
        objThread.join();
}

TEST(ContainerLockTest, ConcurrentAddsAreAllKept)
{
    const unsigned int uintThreads = 4, uintEach = 300;
    Kel1DList<int, 5> objList;
    Kel1DVector<KelGUID128, 29> objVector;
    KelListMap<int, 5, int, 5> objListMap;
    KelMap<int, 5, int, 5> objMap;
    StlVector<int, 5> objStlVector;
    RunAdders(uintThreads, [&](unsigned int t) {
        for (unsigned int i = 0; i < uintEach; ++i) {
            // Gives each thread its own block of keys: thread 2 at i = 5 uses 2 * 300 + 5 = 605.
            // Together they cover 0 to 1199 without repeats, so a short map count can't be blamed
            // on duplicate keys.
            int intKey = static_cast<int>(t * uintEach + i);
            objList.push_back(intKey);
            objVector.push_back(KelGUID128(t, i, 0, 1));
            objListMap.insert(intKey, intKey);
            objMap.insert(intKey, intKey);
            objStlVector.push_back(intKey);
        }
    });
    const unsigned int uintTotal = uintThreads * uintEach;
    EXPECT_EQ(objList.size(), uintTotal);
    EXPECT_EQ(objVector.size(), uintTotal);
    // Capacity equals the item count, 1200, so the vector holds no spare room after growing;
    // doubling from one would have ended at 2048.
    EXPECT_EQ(objVector.capacity(), uintTotal);
    EXPECT_EQ(objListMap.size(), uintTotal);
    EXPECT_EQ(objMap.size(), uintTotal);
    EXPECT_EQ(objStlVector.size(), uintTotal);
    // Size alone would miss one value overwriting another; 1200 distinct values show that each one
    // arrived intact.
    std::set<int> setSeen;
    for (unsigned int i = 0; i < uintTotal; ++i)
        setSeen.insert(objList.at(i));
    EXPECT_EQ(setSeen.size(), uintTotal);
    // Threads insert in an unpredictable order, yet position i must hold key i, so this also
    // checks that the map keeps its keys sorted.
    for (unsigned int i = 0; i < uintTotal; ++i)
        EXPECT_EQ(objMap.atKey(i), static_cast<int>(i));
}

} // namespace
