/*
 * Exercises two pointer classes that refer to an object by identifier and may also hold its
 * address, and the two managers that save and load lists of them. A held address is used directly;
 * otherwise the identifier is looked up in a registry shared by the whole process, and the tests
 * count these lookups from the registry's trace file. Saving writes a tree of elements: the
 * aggregate pointer writes the identifier only, the composite one writes the object inside. After
 * loading, an aggregate reference therefore has to be resolved through the registry, while a
 * composite manager makes new objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "kelbase/KelAggregateManager.h"
#include "kelbase/KelCompositeManager.h"
#include "kelbase/KelElement.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectAggPtr.h"
#include "kelbase/KelObjectCompPtr.h"
#include "kelbase/KelObjectMap.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

std::string Attribute(KelElement* ptrElement, const char* ptrName)
{
    KelAttribute* ptrAttribute = ptrElement ? ptrElement->GetAttribute(std::string(ptrName)) : nullptr;
    return ptrAttribute ? ptrAttribute->Get_strValue() : "<none>";
}

// Joins the names in their stored order, so one string comparison checks which sub elements exist,
// how many and in what order. The element must not be null.
std::string SubNames(KelElement* ptrElement)
{
    std::string strNames;
    for (long i = 0; i < ptrElement->CountSubElements(); ++i)
        strNames += (i ? "," : "") + ptrElement->GetSubElement(static_cast<unsigned int>(i))->Get_strName();
    return strNames;
}

// A clean process registry and trace for each case, in a directory of its own.
class PointerFixture {
protected:
    // The registry outlives each test. Clearing it first removes leftovers, and clearing it at the
    // end drops the addresses of objects that were local to the test body and are gone by then.
    PointerFixture() { Registry()->ClearRegistry(); }
    ~PointerFixture() { Registry()->ClearRegistry(); }

    static KelObjectMap* Registry() { return KelObject::GetObjRegistry(); }

    // How many registry lookups ran since the last call.
    int Lookups()
    {
        // The trace is read before it is deleted, and deleting it starts the next count at zero.
        // Each call therefore uses up the count: a test that wants to ignore earlier lookups calls
        // this once and drops the result.
        std::string strTrace = m_objDir.read("KelObjectMap.txt");
        Registry()->Get_objPrinter().DeleteDebugFile();
        int intCount = 0;
        for (size_t uintPos = strTrace.find("GetKelObjectPtr"); uintPos != std::string::npos;
             uintPos = strTrace.find("GetKelObjectPtr", uintPos + 1))
            ++intCount;
        return intCount;
    }

    // As a member it is built before the constructor body and destroyed after the destructor body,
    // so both clearings of the registry run while the directory exists. The true makes it the
    // current directory, where the trace file is written under its relative name.
    kvtest::TempDir m_objDir{true};
};

// The test bodies become members of a class template, so they have to reach the fixture through
// this->, or the compiler would not look for the names in the dependent base.
template <class P>
class ObjectPointerTest : public testing::Test, public PointerFixture {};

using PointerTypes = testing::Types<KelObjectAggPtr, KelObjectCompPtr>;
// Each typed test runs once for either pointer class. What differs between the two, such as saving
// and loading, is tested in the separate suites below.
TYPED_TEST_SUITE(ObjectPointerTest, PointerTypes);

class AggregationTest : public testing::Test, public PointerFixture {};
class CompositionTest : public testing::Test, public PointerFixture {};
class ManagerTest : public testing::Test, public PointerFixture {};

} // namespace

TYPED_TEST(ObjectPointerTest, NewPointerIsNull)
{
    TypeParam objPointer;
    EXPECT_TRUE(objPointer.IsNull());
    // Being null does not make a pointer invalid: a new one answers true to both questions.
    EXPECT_TRUE(objPointer.IsValid());
    EXPECT_EQ(objPointer.Get_objType(), KEL_BASE);
    EXPECT_EQ(objPointer.GetObjPtr(), nullptr);
    EXPECT_EQ(this->Lookups(), 0) << "a null identifier is not looked up";
    // The arrow operator does ask the registry even for a null identifier, unlike GetObjPtr(). The
    // count was reset just above, so the 1 comes from this call alone.
    EXPECT_EQ(objPointer.operator->(), nullptr);
    EXPECT_EQ(this->Lookups(), 1);
}

TYPED_TEST(ObjectPointerTest, ResolvingFollowsTheRegistry)
{
    KelObject objObject;
    TypeParam objPointer;
    objPointer.SetObjPtr(&objObject);
    // SetObjPtr() ignores null, whereas assigning a null object with = clears the pointer, as
    // AssigningObjects shows.
    objPointer.SetObjPtr(static_cast<KelObject*>(nullptr));
    EXPECT_EQ(objPointer.GetObjPtr(), &objObject) << "a null object changes nothing";
    EXPECT_EQ(this->Lookups(), 0) << "a held address needs no lookup";
    // Synchronising drops the held address and asks the registry again. The object is not
    // registered yet, so the address is lost while the identifier remains.
    objPointer.SyncObjPtr();
    EXPECT_EQ(this->Lookups(), 1);
    EXPECT_FALSE(objPointer.IsNull()) << "the identifier stays";
    EXPECT_EQ(objPointer.GetObjPtr(), nullptr);
    EXPECT_EQ(this->Lookups(), 1) << "an unresolved address is looked up again";

    this->Registry()->RegisterKelObject(&objObject);
    // No further SyncObjPtr() is needed: without an address, GetObjPtr() repeats the lookup by
    // itself and now succeeds.
    EXPECT_EQ(objPointer.GetObjPtr(), &objObject);
    this->Registry()->UnRegisterKelObject(&objObject);
    // Called only to reset the count, so that the check below sees just the arrow operator.
    this->Lookups();
    // Unregistering does not reach pointers that already hold the address. They go on returning it
    // until they are synchronised or given something else, so code that removes an object has to
    // take care of them.
    EXPECT_EQ(objPointer.operator->(), &objObject) << "a found address stays";
    EXPECT_EQ(this->Lookups(), 0);
}

TYPED_TEST(ObjectPointerTest, AssigningIdentifiers)
{
    KelObject objObject;
    this->Registry()->RegisterKelObject(&objObject);
    TypeParam objPointer;
    // Assigning an identifier looks it up immediately, in contrast to assigning an object, which
    // already brings its address.
    objPointer = objObject.Get_objGUID();
    EXPECT_EQ(this->Lookups(), 1) << "looked up at once";
    EXPECT_EQ(objPointer.GetObjPtr(), &objObject);

    // A fresh identifier that belongs to no registered object leaves the pointer neither null nor
    // resolved. IsNull() thus tells about the identifier, not about whether there is an object to
    // use.
    KelGUID128 objUnknown;
    objUnknown.newID();
    objPointer = objUnknown;
    EXPECT_FALSE(objPointer.IsNull());
    EXPECT_EQ(objPointer.GetObjPtr(), nullptr);
    objPointer.SetObjPtr(objObject.Get_objGUID());
    EXPECT_EQ(objPointer.GetObjPtr(), &objObject);
}

TYPED_TEST(ObjectPointerTest, AssigningObjects)
{
    KelObject objObject;
    TypeParam objPointer;
    // The object is never registered in this test. The address comes straight from the assignment
    // and passes on through copies, which is why the lookup count at the end is still 0.
    objPointer = &objObject;
    EXPECT_EQ(objPointer.GetObjPtr(), &objObject);
    EXPECT_FALSE(objPointer.IsNull());
    TypeParam objCopy(objPointer);
    EXPECT_EQ(objCopy.GetObjPtr(), &objObject);
    TypeParam objAssigned;
    objAssigned = objPointer;
    // Assigning a pointer to itself must not clear it before reading from it.
    objAssigned = objAssigned;
    EXPECT_EQ(objAssigned.GetObjPtr(), &objObject);
    objPointer = static_cast<KelObject*>(nullptr);
    EXPECT_TRUE(objPointer.IsNull());
    objCopy.SetNull();
    EXPECT_TRUE(objCopy.IsNull());
    EXPECT_EQ(this->Lookups(), 0);
}

TEST_F(AggregationTest, ComparesByIdentifier)
{
    KelObject objA;
    KelObject objB;
    KelObjectAggPtr objToA;
    KelObjectAggPtr objToB;
    objToA = &objA;
    objToB = &objB;
    // Which identifier is smaller is not known beforehand, so the expected order is taken from the
    // identifiers. Using !blnLess for > and >= relies on the two being different.
    bool blnLess = objA.Get_objGUID() < objB.Get_objGUID();
    EXPECT_EQ(objToA < objToB, blnLess);
    EXPECT_EQ(objToA > objToB, !blnLess);
    EXPECT_EQ(objToA <= objToB, blnLess);
    EXPECT_EQ(objToA >= objToB, !blnLess);
    EXPECT_TRUE(objToA != objToB);
    // Unresolved (A is not registered) and resolved references to A are equal.
    KelObjectAggPtr objByID;
    // This reference has the identifier but no address, and the other has both. They still compare
    // as equal, so addresses take no part in the comparison.
    objByID = objA.Get_objGUID();
    EXPECT_EQ(objByID.GetObjPtr(), nullptr);
    EXPECT_TRUE(objByID == objToA);
    EXPECT_TRUE(objByID <= objToA && objByID >= objToA);
}

TEST_F(AggregationTest, SavesTheIdentifierOnly)
{
    KelObject objObject;
    // The base type shows whether the pointer was ever assigned: KEL_BASE for a new one,
    // KEL_GUID128 after an assignment. Both cases write the same two sub elements.
    const struct {
        bool blnAssigned;
        const char* ptrBaseType;
    } arrCases[] = {{false, "KEL_BASE"}, {true, "KEL_GUID128"}};
    for (const auto& objCase : arrCases) {
        KelObjectAggPtr objPointer;
        if (objCase.blnAssigned)
            objPointer = &objObject;
        KelElement objElement;
        EXPECT_EQ(objPointer.Save(&objElement, "ref", true), 1);
        EXPECT_EQ(Attribute(&objElement, "T"), "KelObjectAggPtr");
        EXPECT_EQ(Attribute(&objElement, "BT"), objCase.ptrBaseType);
        EXPECT_EQ(SubNames(&objElement), "m_objType,m_objGUID");
        KelElement* ptrGUID = objElement.GetSubElement(std::string("m_objGUID"));
        EXPECT_EQ(Attribute(ptrGUID, "BT"), "KEL_GUID128");
        // For a pointer that was never assigned, the saved text is that of a default identifier,
        // so the sub element exists even for a null reference.
        KelGUID128 objExpected;
        if (objCase.blnAssigned)
            objExpected = objObject.Get_objGUID();
        EXPECT_EQ(ptrGUID->Get_strValue(), objExpected.toStdString());
    }
    KelObjectAggPtr objAssigned;
    objAssigned = &objObject;
    // The copy refers to the same object, but its type code starts over at KEL_BASE. The managers
    // below show the same effect for items copied into their lists.
    KelObjectAggPtr objCopy(objAssigned);
    KelElement objElement;
    objCopy.Save(&objElement, "ref", true);
    EXPECT_EQ(Attribute(&objElement, "BT"), "KEL_BASE") << "a copy is constructed, not assigned";
    EXPECT_EQ(objCopy.Save(nullptr, "ref", true), 0);
}

TEST_F(AggregationTest, LoadingGivesTheIdentifierAndNoAddress)
{
    KelObject objObject;
    KelObjectAggPtr objSaved;
    objSaved = &objObject;
    KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "ref", true), 1);

    KelObjectAggPtr objLoaded;
    EXPECT_EQ(objLoaded.Load(nullptr, "ref"), 0);
    EXPECT_EQ(objLoaded.Load(&objElement, "ref"), 1);
    EXPECT_TRUE(objLoaded == objSaved);
    // The object is alive but not registered, so there is nothing to resolve the loaded identifier
    // with. Registering it is enough for the next access to find it.
    EXPECT_EQ(objLoaded.GetObjPtr(), nullptr);
    Registry()->RegisterKelObject(&objObject);
    EXPECT_EQ(objLoaded.GetObjPtr(), &objObject);

    KelElement objBare;
    // The bare element has no m_objGUID. The load reports 0 and leaves the pointer as it was, so a
    // failed load does not destroy an existing reference.
    EXPECT_EQ(objLoaded.Load(&objBare, "ref"), 0);
    EXPECT_TRUE(objLoaded == objSaved) << "a missing identifier keeps the old one";
}

TEST_F(CompositionTest, SavesTheObjectInside)
{
    KelObjectCompPtr objNull;
    KelElement objNullElement;
    // A null composite pointer has no object to write, hence the result 0. The element is not left
    // untouched, though: it has its type name and the type code by then.
    EXPECT_EQ(objNull.Save(&objNullElement, "part", true), 0);
    EXPECT_EQ(Attribute(&objNullElement, "T"), "KelObjectCompPtr");
    EXPECT_EQ(SubNames(&objNullElement), "m_objType");

    KelObject objObject;
    objObject.Set_strType("Gear");
    KelObjectCompPtr objPointer;
    objPointer = &objObject;
    EXPECT_EQ(objPointer.Get_objType(), KEL_BASE) << "assignment keeps the code";
    // Without recursion the object is only named: m_ptrObject gets its attributes but no content.
    // With recursion the object writes its own type code and identifier inside. Both return 1.
    const struct {
        bool blnRecursive;
        const char* ptrBaseType;
        const char* ptrInside;
    } arrCases[] = {{false, "KEL_OBJECT_PTR", ""}, {true, "KEL_OBJECT", "m_objType,m_objGUID"}};
    for (const auto& objCase : arrCases) {
        KelElement objElement;
        EXPECT_EQ(objPointer.Save(&objElement, "part", objCase.blnRecursive), 1);
        EXPECT_EQ(SubNames(&objElement), "m_objType,m_ptrObject");
        KelElement* ptrObject = objElement.GetSubElement(std::string("m_ptrObject"));
        EXPECT_EQ(Attribute(ptrObject, "T"), "Gear");
        EXPECT_EQ(Attribute(ptrObject, "BT"), objCase.ptrBaseType);
        EXPECT_EQ(SubNames(ptrObject), objCase.ptrInside);
    }
}

TEST_F(CompositionTest, LoadingLoadsTheHeldObject)
{
    KelObject objObject;
    KelObjectCompPtr objSaved;
    objSaved = &objObject;
    KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "part", true), 1);

    KelObjectCompPtr objEmpty;
    // The pointer on its own does not create an object on loading; it needs one to load into.
    // Creating objects is left to the composite manager.
    EXPECT_EQ(objEmpty.Load(&objElement, "part"), 0) << "nothing to load into";
    EXPECT_TRUE(objEmpty.IsNull());

    KelObject objTarget;
    KelObjectCompPtr objLoaded;
    objLoaded = &objTarget;
    EXPECT_EQ(objLoaded.Load(&objElement, "part"), 1);
    // The load overwrites the identifier of the target, so two objects now have the same one,
    // while the pointer still holds the address of the target.
    EXPECT_EQ(objTarget.Get_objGUID(), objObject.Get_objGUID());
    EXPECT_EQ(objLoaded.GetObjPtr(), &objTarget);
    // Dropping the address shows what identifier the pointer has. Once the original is registered,
    // the pointer leads to it and no longer to the target it loaded into.
    objLoaded.SyncObjPtr();
    EXPECT_EQ(objLoaded.GetObjPtr(), nullptr);
    Registry()->RegisterKelObject(&objObject);
    EXPECT_EQ(objLoaded.GetObjPtr(), &objObject) << "the pointer took the loaded identifier";
}

TEST_F(ManagerTest, SavesNumberedItems)
{
    KelAggregateManager<KelObject, 20> objEmpty;
    EXPECT_EQ(objEmpty.Get_strType(), "KelAggregateManager");
    EXPECT_EQ(objEmpty.Get_objType(), KEL_BASE);
    KelElement objEmptyElement;
    EXPECT_EQ(objEmpty.Save(&objEmptyElement, "refs", true), 1);
    // N is "1" here and also for the manager with three items below, so it does not count the
    // items.
    EXPECT_EQ(Attribute(&objEmptyElement, "N"), "1");
    EXPECT_EQ(SubNames(&objEmptyElement), "m_objType");

    KelObject arrObjects[3];
    KelAggregateManager<KelObject, 20> objManager;
    // Marks the manager as changed beforehand. The mark is still there after saving, which shows
    // that the save does not go through the manager's own object part.
    objManager.SetChanged();
    for (auto& objObject : arrObjects) {
        KelObjectAggPtr objPointer;
        objPointer = &objObject;
        // The list stores a copy, so the local pointer may go out of scope. The copy is why the
        // items are saved with KEL_BASE below, although each pointer was assigned an object.
        objManager.Get_vecItems().push_back(objPointer);
    }
    KelElement objElement;
    EXPECT_EQ(objManager.Save(nullptr, "refs", true), 0);
    EXPECT_EQ(objManager.Save(&objElement, "refs", true), 1);
    EXPECT_TRUE(objManager.IsChanged()) << "the manager's own object part is not saved";
    EXPECT_EQ(Attribute(&objElement, "T"), "KelAggregateManager");
    EXPECT_EQ(Attribute(&objElement, "BT"), "KEL_BASE");
    EXPECT_EQ(Attribute(&objElement, "N"), "1");
    EXPECT_EQ(SubNames(&objElement), "m_objType,IT_0,IT_1,IT_2");
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the manager's m_objType, so item i sits at i + 1.
        KelElement* ptrItem = objElement.GetSubElement(static_cast<unsigned int>(i + 1));
        EXPECT_EQ(Attribute(ptrItem, "T"), "KelObjectAggPtr");
        EXPECT_EQ(Attribute(ptrItem, "BT"), "KEL_BASE");
        EXPECT_EQ(ptrItem->GetSubElement(std::string("m_objGUID"))->Get_strValue(),
                  arrObjects[i].Get_objGUID().toStdString());
    }

    // Loading appends: twice gives six items, in order, holding identifiers only.
    KelAggregateManager<KelObject, 20> objLoaded;
    EXPECT_EQ(objLoaded.Load(nullptr, "refs"), 0);
    EXPECT_EQ(objLoaded.Load(&objElement, "refs"), 1);
    EXPECT_EQ(objLoaded.Get_vecItems().size(), 3u);
    // To replace the content instead of adding to it, a caller has to empty the list first.
    EXPECT_EQ(objLoaded.Load(&objElement, "refs"), 1);
    ASSERT_EQ(objLoaded.Get_vecItems().size(), 6u);
    for (unsigned int i = 0; i < 6; ++i) {
        EXPECT_TRUE(objLoaded.Get_vecItems().at(i) == objManager.Get_vecItems().at(i % 3)) << i;
        EXPECT_EQ(objLoaded.Get_vecItems().at(i).GetObjPtr(), nullptr);
    }
    Registry()->RegisterKelObject(&arrObjects[1]);
    // Item 4 is the second item of the second load, 4 % 3 = 1. It resolves as soon as its object
    // is registered.
    EXPECT_EQ(objLoaded.Get_vecItems().at(4).GetObjPtr(), &arrObjects[1]);
}

TEST_F(ManagerTest, CompositeLoadMakesTheObjects)
{
    KelObject arrObjects[3];
    KelCompositeManager<KelObject, 20> objManager;
    EXPECT_EQ(objManager.Get_strType(), "KelCompositeManager");
    for (auto& objObject : arrObjects) {
        KelObjectCompPtr objPointer;
        objPointer = &objObject;
        objManager.Get_vecItems().push_back(objPointer);
    }
    KelElement objElement;
    ASSERT_EQ(objManager.Save(&objElement, "parts", true), 1);
    EXPECT_EQ(SubNames(&objElement), "m_objType,IT_0,IT_1,IT_2");

    KelCompositeManager<KelObject, 20> objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "parts"), 1);
    ASSERT_EQ(objLoaded.Get_vecItems().size(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        // The address is there without a lookup in the registry, where nothing has been registered
        // yet for this item: the load created the object. It is a different object from the saved
        // one but has the same identifier.
        KelObject* ptrMade = objLoaded.Get_vecItems().at(i).GetObjPtr();
        ASSERT_NE(ptrMade, nullptr);
        EXPECT_NE(ptrMade, &arrObjects[i]);
        EXPECT_EQ(ptrMade->Get_objGUID(), arrObjects[i].Get_objGUID());
        // The pointer carries the same identifier: re-resolving finds the original.
        Registry()->RegisterKelObject(&arrObjects[i]);
        // This replaces the address of the created object by that of the registered original,
        // since both go by the same identifier.
        objLoaded.Get_vecItems().at(i).SyncObjPtr();
        EXPECT_EQ(objLoaded.Get_vecItems().at(i).GetObjPtr(), &arrObjects[i]);
    }
}

TEST_F(ManagerTest, NonRecursiveSaveLoadsFreshObjects)
{
    KelObject objObject;
    KelCompositeManager<KelObject, 20> objManager;
    KelObjectCompPtr objPointer;
    objPointer = &objObject;
    objManager.Get_vecItems().push_back(objPointer);
    KelElement objElement;
    // The false leaves out the content of the object, including its identifier.
    ASSERT_EQ(objManager.Save(&objElement, "parts", false), 1);
    EXPECT_EQ(SubNames(objElement.GetSubElement(std::string("IT_0"))), "");

    KelCompositeManager<KelObject, 20> objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "parts"), 1);
    ASSERT_EQ(objLoaded.Get_vecItems().size(), 1u);
    KelObject* ptrMade = objLoaded.Get_vecItems().at(0).GetObjPtr();
    ASSERT_NE(ptrMade, nullptr);
    // The load still succeeds and makes an object, but with no saved identifier to take over, the
    // new object does not match the original. A tree saved this way cannot restore references.
    EXPECT_NE(ptrMade->Get_objGUID(), objObject.Get_objGUID());
}

namespace {

// A managed class of its own, with one archived member.
class Gear : public KelObject {
public:
    // Sets the type name that an object passes on to its element when saved.
    Gear() { m_strType = "Gear"; }
    // Writes the base part first and then its own member. The result is that of the own member
    // alone; the result of the base call is dropped. A null element is refused before anything is
    // written.
    int Save(KelElement* ptrElement, std::string strName, bool blnRecursive) override
    {
        if (!ptrElement)
            return 0;
        KelObject::Save(ptrElement, strName, blnRecursive);
        return SetElementVal(ptrElement, std::string("m_intTeeth"), m_intTeeth, blnRecursive);
    }
    // Mirrors Save() and must use the same member name, or the value would not be found. Here too
    // only the result for the own member is returned.
    int Load(KelElement* ptrElement, std::string strName) override
    {
        if (!ptrElement)
            return 0;
        KelObject::Load(ptrElement, strName);
        return GetElementVal(ptrElement, std::string("m_intTeeth"), m_intTeeth);
    }
    // Starts at 0, so the 42 checked after loading can only come from the saved tree.
    int m_intTeeth = 0;
};

} // namespace

TEST_F(ManagerTest, CompositeLoadMakesObjectsOfTheManagedClass)
{
    Gear objGear;
    objGear.m_intTeeth = 42;
    KelCompositeManager<Gear, 20> objManager;
    KelObjectCompPtr objPointer;
    objPointer = &objGear;
    objManager.Get_vecItems().push_back(objPointer);
    KelElement objElement;
    ASSERT_EQ(objManager.Save(&objElement, "gears", true), 1);

    KelCompositeManager<Gear, 20> objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "gears"), 1);
    ASSERT_EQ(objLoaded.Get_vecItems().size(), 1u);
    // GetObjPtr() returns the base class, so the cast succeeds only if the manager really created
    // a Gear. A plain KelObject would give null here and would have lost the number of teeth.
    Gear* ptrMade = dynamic_cast<Gear*>(objLoaded.Get_vecItems().at(0).GetObjPtr());
    ASSERT_NE(ptrMade, nullptr);
    EXPECT_EQ(ptrMade->m_intTeeth, 42);
    EXPECT_EQ(ptrMade->Get_objGUID(), objGear.Get_objGUID());
}
