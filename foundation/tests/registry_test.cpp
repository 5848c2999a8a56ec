/*
 * Exercises the process-wide object registry and the base object it stores, checking return codes,
 * entry order and the exact text of the trace that registry calls write. A fixture clears the
 * shared registry around every case and reads the trace back from a temporary directory, deleting
 * it each time so that the next comparison sees only later calls. The registry maps identifiers to
 * plain object pointers, so the cases also look at what happens when an object is re-keyed,
 * replaced, copied along or destroyed while listed. One case changes the registry from four
 * threads, and the last group tests objects by themselves: identity, copying, saving and loading.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "kelbase/KelElement.h"
#include "kelbase/KelObject.h"
#include "kelbase/KelObjectMap.h"
#include "kelbase/KelThread.h"
#include "kvplatform/kernel.h"
#include "kvtest/TempDir.h"

using namespace KEL;

namespace {

// Every case starts with an empty process registry and an empty trace, in a
// directory of its own.
class RegistryTest : public testing::Test {
protected:
    // The registry outlives a single case, so entries left by an earlier one would upset the
    // counts and positions checked here.
    void SetUp() override
    {
        m_ptrRegistry = KelObject::GetObjRegistry();
        m_ptrRegistry->ClearRegistry();
    }
    // The locals of the test body are destroyed before this runs, so entries still in the map hold
    // dangling pointers until they are cleared.
    void TearDown() override { m_ptrRegistry->ClearRegistry(); }

    // Returns the trace written since the last call, then deletes the file, so each expected
    // string covers only the calls made in between. Some cases ignore the result and call it just
    // to discard the trace of their setup steps.
    std::string TakeTrace()
    {
        std::string strTrace = m_objDir.read("KelObjectMap.txt");
        m_ptrRegistry->Get_objPrinter().DeleteDebugFile();
        return strTrace;
    }

    // Goes straight to the map behind the registry calls. The threaded case therefore calls it
    // only after every thread has been waited for.
    unsigned int Count() { return m_ptrRegistry->Get_objKelObjectMap().size(); }
    // Positions follow insertion order: a new key is appended, and a key whose object is replaced
    // keeps its place. The re-keying cases rely on this.
    KelGUID128 KeyAt(unsigned int uintPos) { return m_ptrRegistry->Get_objKelObjectMap().atKey(uintPos); }

    // Makes an identifier that belongs to no object, for use as a foreign or an absent key.
    static KelGUID128 NewKey()
    {
        KelGUID128 objKey;
        objKey.newID();
        return objKey;
    }

    kvtest::TempDir m_objDir{true};
    // Borrowed from KelObject::GetObjRegistry; the fixture does not delete it.
    KelObjectMap* m_ptrRegistry = nullptr;
};

std::string Text(const KelGUID128& objGUID)
{
    return objGUID.toStdString();
}

} // namespace

TEST_F(RegistryTest, ProcessRegistryIsOne)
{
    EXPECT_NE(m_ptrRegistry, nullptr);
    EXPECT_EQ(KelObject::GetObjRegistry(), m_ptrRegistry);
}

TEST_F(RegistryTest, NullObjectsAreRefused)
{
    KelGUID128 objKey = NewKey();
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(nullptr), 0);
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(nullptr, objKey), 0);
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(objKey, nullptr), 0);
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(nullptr, objKey), 0);
    // The cast selects the overload that takes an object, since the same method also accepts a
    // key.
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(static_cast<KelObject*>(nullptr)), 0);
    // The refusal comes before any tracing, so not even the file is created.
    EXPECT_FALSE(m_objDir.exists("KelObjectMap.txt"));
    EXPECT_EQ(Count(), 0u);
    // The lock was released: the registry still takes an object.
    KelObject objObject;
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(&objObject), 1);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), &objObject);
}

TEST_F(RegistryTest, RegisteringTwiceKeepsOneEntry)
{
    KelObject objObject;
    objObject.Set_strType("Widget");
    std::string strGUID = Text(objObject.Get_objGUID());
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(&objObject), 1);
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::RegisterKelObject1\nplacing Widget\nSearch GUID: " + strGUID +
                               "\nNew GUID: " + strGUID + "\n");
    // The key is already present, which adds the Found GUID line to the trace. The call still
    // returns 1, so the result does not tell a new entry from a repeated one.
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(&objObject), 1);
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::RegisterKelObject1\nplacing Widget\nSearch GUID: " + strGUID +
                               "\nFound GUID: " + strGUID + "\nNew GUID: " + strGUID + "\n");
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(m_ptrRegistry->DoesKelObjectExist(objObject.Get_objGUID()));
    EXPECT_EQ(KelObject::Get_objRefPtr(objObject.Get_objGUID()), &objObject);
    // The identifier's text form resolves to the same object as the identifier itself.
    EXPECT_EQ(KelObject::Get_objRefPtr(strGUID), &objObject);
}

// The object is filed under the given key alone. Its own identifier neither changes nor becomes a
// way to find it; the trace merely reports it on the Check GUID line.
TEST_F(RegistryTest, RegisteringUnderAnotherKey)
{
    KelObject objObject;
    KelGUID128 objKey = NewKey();
    std::string strOwn = Text(objObject.Get_objGUID());
    EXPECT_EQ(m_ptrRegistry->RegisterKelObject(&objObject, objKey), 1);
    // The text after "placing" is the object's type string, empty here because Set_strType was not
    // called.
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::RegisterKelObject2\nplacing \nSearch GUID: " + Text(objKey) +
                               "\nNew GUID: " + Text(objKey) + "\nCheck GUID: " + strOwn + "\n");
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), &objObject);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), nullptr);
    EXPECT_EQ(Text(objObject.Get_objGUID()), strOwn);
    // Unregistering by object looks for the object's own identifier only.
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(&objObject), 1);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(objKey), 1);
    EXPECT_EQ(Count(), 0u);
}

// A return of 1 does not mean that an entry was removed, as it also comes back for an absent key
// and on an empty registry. Only the count shows whether something went.
TEST_F(RegistryTest, UnRegisteringAnAbsentKeyStillSucceeds)
{
    KelGUID128 objKey = NewKey();
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(objKey), 1);
    KelObject objObject;
    m_ptrRegistry->RegisterKelObject(&objObject);
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(objKey), 1);
    EXPECT_EQ(Count(), 1u);
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(&objObject), 1);
    EXPECT_EQ(Count(), 0u);
}

// The form that takes the key first stores the object either way: it returns 1 when the key was
// already present and 0 when the entry had to be added. That 0 is not a failure, but a null object
// also gives 0, with nothing stored.
TEST_F(RegistryTest, UpdateByKeyReplacesTheObject)
{
    KelObject objFirst;
    KelObject objSecond;
    KelGUID128 objKey = NewKey();
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(objKey, &objFirst), 0);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), &objFirst);
    TakeTrace();
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(objKey, &objSecond), 1);
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::UpdateKelObject2\nplacing \nCurrent GUID: " + Text(objKey) +
                               "\nCheck GUID: " + Text(objSecond.Get_objGUID()) + "\n");
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), &objSecond);
    EXPECT_EQ(Count(), 1u);
}

TEST_F(RegistryTest, UpdateByObjectMovesItsEntryToTheNewKey)
{
    KelObject objOther;
    KelObject objObject;
    KelGUID128 objKey = NewKey();
    m_ptrRegistry->RegisterKelObject(&objObject);
    m_ptrRegistry->RegisterKelObject(&objOther);
    TakeTrace();
    // The form that takes the object first finds the entry by the object it holds, removes it and
    // files the object under the new key. The object's own identifier stays as it was.
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(&objObject, objKey), 1);
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::UpdateKelObject1\nplacing \nchecking..00\nCurrent GUID: " +
                               Text(objObject.Get_objGUID()) + "\nNew GUID: " + Text(objKey) +
                               "\nChecked GUID: " + Text(objObject.Get_objGUID()) + "\n");
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), nullptr);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), &objObject);
    // Asserted, because KeyAt(1) below needs a second entry. The order was objObject, objOther; it
    // is now objOther, then objObject under objKey.
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(KeyAt(1), objKey) << "a re-keyed entry goes last";

    KelObject objNew;
    KelGUID128 objNewKey = NewKey();
    // An object the registry does not hold is added under the new key, and the 0 reports that no
    // entry was moved.
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(&objNew, objNewKey), 0);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objNewKey), &objNew);
}

TEST_F(RegistryTest, UpdateByObjectOnEmptyRegistry)
{
    KelObject objObject;
    KelGUID128 objKey = NewKey();
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(&objObject, objKey), 0);
    // With no entries to search, the trace gives the map size in place of the identifiers, yet the
    // object is still added.
    EXPECT_EQ(TakeTrace(), "\nKelObjectMap::UpdateKelObject1\nplacing \nm_objKelObjectMap size = 0 \n");
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), &objObject);
}

TEST_F(RegistryTest, UpdateByObjectOntoATakenKeyMergesEntries)
{
    KelObject objObject;
    KelObject objHolder;
    KelObject objLast;
    m_ptrRegistry->RegisterKelObject(&objObject);
    m_ptrRegistry->RegisterKelObject(&objHolder);
    m_ptrRegistry->RegisterKelObject(&objLast);
    // The keys start as objObject, objHolder, objLast at 0, 1, 2. The entry at 0 goes and the
    // object under objHolder's key is overwritten in place, so that key slides to 0. Afterwards
    // objHolder itself is no longer registered. objLast is there to tell keeping a place from
    // being appended.
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(&objObject, objHolder.Get_objGUID()), 1);
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(KeyAt(0), objHolder.Get_objGUID()) << "the taken key keeps its place";
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objHolder.Get_objGUID()), &objObject);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), nullptr);
}

TEST_F(RegistryTest, UpdateByObjectReKeysOnlyItsEarlierEntry)
{
    KelObject objObject;
    KelGUID128 objFirst = NewKey();
    KelGUID128 objSecond = NewKey();
    KelGUID128 objNew = NewKey();
    m_ptrRegistry->RegisterKelObject(&objObject, objFirst);
    m_ptrRegistry->RegisterKelObject(&objObject, objSecond);
    // One object may be filed under several keys, and only the first match in map order moves:
    // objFirst, objSecond becomes objSecond, objNew.
    EXPECT_EQ(m_ptrRegistry->UpdateKelObject(&objObject, objNew), 1);
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(KeyAt(0), objSecond);
    EXPECT_EQ(KeyAt(1), objNew);
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objFirst), nullptr);
}

TEST_F(RegistryTest, LookupTraces)
{
    KelGUID128 objKey = NewKey();
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), nullptr);
    // On an empty registry the lookup logs its name but no search line.
    EXPECT_EQ(TakeTrace(), "KelObjectMap::GetKelObjectPtr\n");
    EXPECT_FALSE(m_ptrRegistry->DoesKelObjectExist(objKey));

    KelObject objObject;
    m_ptrRegistry->RegisterKelObject(&objObject);
    TakeTrace();
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objKey), nullptr);
    // Once the map holds an entry, a miss also logs the key it searched for.
    EXPECT_EQ(TakeTrace(), "KelObjectMap::GetKelObjectPtr\nSearching GUID: " + Text(objKey) + "\n");
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), &objObject);
    char arrPointer[32];
    // The trace contains the object's address, which differs between runs, so the expected text is
    // formatted here instead of being written out.
    std::snprintf(arrPointer, sizeof arrPointer, "%p", static_cast<void*>(&objObject));
    std::string strGUID = Text(objObject.Get_objGUID());
    EXPECT_EQ(TakeTrace(), "KelObjectMap::GetKelObjectPtr\nSearching GUID: " + strGUID + "\nIterator Found: " +
                               arrPointer + "\nFound GUID: " + strGUID + "\n");
}

TEST_F(RegistryTest, EntryWithNullObjectDoesNotExist)
{
    KelObject objObject;
    m_ptrRegistry->RegisterKelObject(&objObject);
    KelObjectMap::Map::Node* ptrNode = m_ptrRegistry->Get_objKelObjectMap().find(objObject.Get_objGUID());
    ASSERT_NE(ptrNode, nullptr);
    // The null is set through the map node because the registry calls refuse null objects. The key
    // stays in the map, so existence is judged by the stored pointer and not by the key alone.
    ptrNode->setValue(nullptr);
    EXPECT_FALSE(m_ptrRegistry->DoesKelObjectExist(objObject.Get_objGUID()));
    EXPECT_EQ(m_ptrRegistry->GetKelObjectPtr(objObject.Get_objGUID()), nullptr);
}

TEST_F(RegistryTest, DestroyedObjectStaysRegistered)
{
    // Declared outside the block because the identifier is needed after the object is gone.
    KelGUID128 objGUID;
    {
        KelObject objObject;
        objGUID = objObject.Get_objGUID();
        m_ptrRegistry->RegisterKelObject(&objObject);
    }
    // Removal is the caller's; the stale entry is only counted, never read.
    EXPECT_TRUE(m_ptrRegistry->DoesKelObjectExist(objGUID));
    // Removal goes by key, since the other overload would need the destroyed object.
    EXPECT_EQ(m_ptrRegistry->UnRegisterKelObject(objGUID), 1);
    EXPECT_FALSE(m_ptrRegistry->DoesKelObjectExist(objGUID));
}

TEST_F(RegistryTest, CopyOfRegistryHasItsOwnEntries)
{
    KelObject objObject;
    m_ptrRegistry->RegisterKelObject(&objObject);
    // The copy gets its own map, so clearing the source leaves it untouched. Both maps point at
    // the same objObject, as only the pointers are copied.
    KelObjectMap objCopy(*m_ptrRegistry);
    m_ptrRegistry->ClearRegistry();
    EXPECT_EQ(objCopy.GetKelObjectPtr(objObject.Get_objGUID()), &objObject);
    EXPECT_EQ(objCopy.UnRegisterKelObject(&objObject), 1) << "the copied lock is free";
    EXPECT_FALSE(objCopy.DoesKelObjectExist(objObject.Get_objGUID()));
}

TEST_F(RegistryTest, ConcurrentChangesAreSerialised)
{
    constexpr int kObjects = 150;
    // Holds the objects that one thread registers, so the threads share nothing but the registry.
    // The workers are declared before arrThreads and are thus destroyed after them.
    struct Worker {
        KelObject arrObjects[kObjects];
        std::atomic<bool> blnDone{false};
    } arrWorkers[4];
    // Captures nothing; each thread receives its worker through the untyped parameter and casts it
    // back.
    auto fnWork = [](LPVOID ptrParam) -> DWORD {
        Worker* ptrWorker = static_cast<Worker*>(ptrParam);
        KelObjectMap* ptrRegistry = KelObject::GetObjRegistry();
        for (auto& objObject : ptrWorker->arrObjects)
            ptrRegistry->RegisterKelObject(&objObject);
        // Even positions are removed, so each worker leaves its 75 odd ones registered.
        for (int i = 0; i < kObjects; i += 2)
            ptrRegistry->UnRegisterKelObject(&ptrWorker->arrObjects[i]);
        ptrWorker->blnDone = true;
        return 0;
    };
    KelThread arrThreads[4];
    for (int i = 0; i < 4; ++i) {
        // Each thread gets its function and its own worker before init. Starting is left to a
        // second loop, so all four are set up before the first one runs.
        arrThreads[i].Set_ptrThreadFunc(fnWork);
        arrThreads[i].Set_ptrParam(&arrWorkers[i]);
        ASSERT_EQ(arrThreads[i].init(), 1);
    }
    for (auto& objThread : arrThreads)
        objThread.start();
    // Stops the case if a thread does not finish, since the checks below need all the work to be
    // complete.
    for (auto& objThread : arrThreads)
        ASSERT_TRUE(objThread.wait(60000));
    // 4 * 150 = 600 objects were registered and half of them removed, which leaves 300. A lost
    // insertion or removal would change this number.
    EXPECT_EQ(Count(), 4u * kObjects / 2);
    for (auto& objWorker : arrWorkers)
        for (int i = 0; i < kObjects; ++i)
            EXPECT_EQ(m_ptrRegistry->DoesKelObjectExist(objWorker.arrObjects[i].Get_objGUID()), i % 2 == 1);
}

TEST(KelObjectTest, NewObjects)
{
    KelObject objA;
    KelObject objB;
    EXPECT_FALSE(objA.Get_objGUID().isNull());
    EXPECT_NE(objA.Get_objGUID(), objB.Get_objGUID());
    EXPECT_EQ(objA.Get_ptrParent(), nullptr);
    EXPECT_EQ(objA.Get_ptrOwner(), nullptr);
    EXPECT_FALSE(objA.IsChanged());
    EXPECT_EQ(objA.Get_objType(), KEL_OBJECT);
    EXPECT_EQ(objA.Get_strType(), "");
    // Construction draws an identifier but registers nothing, so a lookup by it finds no object.
    EXPECT_EQ(KelObject::Get_objRefPtr(objA.Get_objGUID()), nullptr);
}

TEST(KelObjectTest, CopiesCarryTheSameIdentifier)
{
    KelObject objSource;
    KelObject objParent;
    objSource.Set_ptrParent(&objParent);
    objSource.Set_ptrOwner(&objParent);
    objSource.SetChanged();
    // Copying duplicates the identifier instead of drawing a new one, so it cannot tell a copy
    // from its source. Parent and owner are copied as pointers and still name the same objParent.
    KelObject objCopy(objSource);
    EXPECT_EQ(objCopy.Get_objGUID(), objSource.Get_objGUID());
    EXPECT_EQ(objCopy.Get_ptrParent(), &objParent);
    EXPECT_EQ(objCopy.Get_ptrOwner(), &objParent);
    EXPECT_TRUE(objCopy.IsChanged());
    EXPECT_EQ(objCopy.Get_objType(), KEL_OBJECT);
    KelObject objAssigned;
    objAssigned = objSource;
    EXPECT_EQ(objAssigned.Get_objGUID(), objSource.Get_objGUID());
}

TEST(KelObjectTest, SaveWritesIdentifierAndClearsChanged)
{
    KelObject objObject;
    objObject.SetChanged();
    // A failed save must leave the changed flag set, or the object would pass for saved.
    EXPECT_EQ(objObject.Save(nullptr, "obj", true), 0);
    EXPECT_TRUE(objObject.IsChanged());

    KelElement objElement;
    EXPECT_EQ(objObject.Save(&objElement, "obj", true), 1);
    EXPECT_FALSE(objObject.IsChanged());
    EXPECT_EQ(objElement.Get_strName(), "obj");
    ASSERT_NE(objElement.GetAttribute(std::string("BT")), nullptr);
    EXPECT_EQ(objElement.GetAttribute(std::string("BT"))->Get_strValue(), "KEL_OBJECT");
    // The children are fetched by position below, so the count is asserted first: the type is at 0
    // and the identifier at 1.
    ASSERT_EQ(objElement.CountSubElements(), 2);
    EXPECT_EQ(objElement.GetSubElement(0u)->Get_strName(), "m_objType");
    KelElement* ptrGUID = objElement.GetSubElement(1u);
    EXPECT_EQ(ptrGUID->Get_strName(), "m_objGUID");
    EXPECT_EQ(ptrGUID->GetAttribute(std::string("T"))->Get_strValue(), "KelGUID128");
    EXPECT_EQ(ptrGUID->GetAttribute(std::string("BT"))->Get_strValue(), "KEL_GUID128");
    EXPECT_EQ(ptrGUID->Get_strValue(), objObject.Get_objGUID().toStdString());
}

TEST(KelObjectTest, LoadBringsTheIdentifierBack)
{
    KelObject objSaved;
    KelElement objElement;
    ASSERT_EQ(objSaved.Save(&objElement, "obj", true), 1);
    KelObject objLoaded;
    EXPECT_EQ(objLoaded.Load(nullptr, "obj"), 0);
    EXPECT_EQ(objLoaded.Load(&objElement, "obj"), 1);
    // The identifier drawn when objLoaded was constructed is replaced by the saved one.
    EXPECT_EQ(objLoaded.Get_objGUID(), objSaved.Get_objGUID());
    EXPECT_EQ(KelObject::Get_objRefPtr(objLoaded.Get_objGUID()), nullptr) << "loading registers nothing";

    // An element without the saved children makes the load fail, and the object must then keep the
    // identifier it had.
    KelElement objBare;
    KelObject objKept;
    KelGUID128 objBefore = objKept.Get_objGUID();
    EXPECT_EQ(objKept.Load(&objBare, "obj"), 0);
    EXPECT_EQ(objKept.Get_objGUID(), objBefore);
}
