/*
 * Checks the identity, copying, change tracking, persistence and destruction signal of KvObject.
 * Objects are built on the stack or heap, changed through their setters and then read back, saved
 * into a KelElement or destroyed while a receiver is connected. The signal tests depend on
 * lifetime order: links are held on both sides, so the death of either the sender or the receiver
 * has to clear the other side's record.
 */
#include <string>

#include <gtest/gtest.h>

#include "ValueArchive.h"
#include "kelbase/KelElement.h"
#include "kvcore/KvObject.h"

using namespace KV::KvCore;
using KEL::KelElement;
using KEL::KelGUID128;
using KEL::KelHasSlots;

namespace {

TEST(ObjectTest, NewObjectsHaveTheirOwnIdentifierAndNoName)
{
    KvObject objParent;
    KvObject objChild(&objParent);
    EXPECT_NE(objParent.Get_objGUID(), objChild.Get_objGUID());
    EXPECT_FALSE(objParent.Get_objGUID().isNull());
    EXPECT_EQ(objParent.Get_ptrParent(), nullptr);
    EXPECT_EQ(objChild.Get_ptrParent(), &objParent);
    EXPECT_EQ(objChild.Get_strName(), "");
    EXPECT_FALSE(objChild.IsModified());
    EXPECT_EQ(objChild.Get_strType(), "KvObject");
    EXPECT_EQ(objChild.Get_objType(), KEL::KEL_BASE);
}

TEST(ObjectTest, CopyCarriesTheIdentifierAssignmentCopiesNothing)
{
    KvObject objParent;
    KvObject objSrc(&objParent);
    objSrc.Set_strName("source");
    KvObject objCopy(objSrc);
    EXPECT_EQ(objCopy.Get_objGUID(), objSrc.Get_objGUID());
    EXPECT_EQ(objCopy.Get_strName(), "source");
    EXPECT_EQ(objCopy.Get_ptrParent(), &objParent);
    EXPECT_TRUE(objCopy.IsModified());

    KvObject objTarget;
    objTarget.Set_strName("target");
    // The identifier is taken by value before the assignment, since comparing the target with
    // itself afterwards would prove nothing.
    const KelGUID128 objBefore = objTarget.Get_objGUID();
    objTarget = objSrc;
    EXPECT_EQ(objTarget.Get_objGUID(), objBefore);
    EXPECT_EQ(objTarget.Get_strName(), "target");
    EXPECT_EQ(objTarget.Get_ptrParent(), nullptr);
}

TEST(ObjectTest, EveryComparisonIsFalseEvenWithItself)
{
    KvObject objA, objB;
    // Pointers are listed rather than objects, because an initializer list of objects would hold
    // copies and the comparison of objA with itself would be lost.
    for (const KvObject* ptrOther : {&objA, &objB}) {
        EXPECT_FALSE(objA == *ptrOther);
        // Both == and != give false, so one cannot be written as the negation of the other for
        // these objects.
        EXPECT_FALSE(objA != *ptrOther);
        EXPECT_FALSE(objA < *ptrOther);
        EXPECT_FALSE(objA > *ptrOther);
        EXPECT_FALSE(objA <= *ptrOther);
        EXPECT_FALSE(objA >= *ptrOther);
    }
    EXPECT_EQ(objA.HandleEvent(nullptr), 0);
}

TEST(ObjectTest, SettersMarkTheObjectModified)
{
    KvObject objParent;
    KelGUID128 objGUID(1, 2, 3, 4);
    struct Case {
        const char* szSetter;
        // A lambda without captures converts to this plain function pointer, so each one takes the
        // same three arguments and ignores those it does not need.
        void (*fnSet)(KvObject&, KvObject*, const KelGUID128&);
    } arrCases[] = {
        {"Set_strName", [](KvObject& o, KvObject*, const KelGUID128&) { o.Set_strName("n"); }},
        {"Set_ptrParent", [](KvObject& o, KvObject* p, const KelGUID128&) { o.Set_ptrParent(p); }},
        {"Set_objGUID", [](KvObject& o, KvObject*, const KelGUID128& g) { o.Set_objGUID(g); }},
    };
    for (const Case& objCase : arrCases) {
        // A fresh object for each setter keeps the flag raised by one case from satisfying the
        // next.
        KvObject objObject;
        objCase.fnSet(objObject, &objParent, objGUID);
        EXPECT_TRUE(objObject.IsModified()) << objCase.szSetter;
        objObject.SetModified(false);
        EXPECT_FALSE(objObject.IsModified()) << objCase.szSetter;
    }
}

TEST(ObjectTest, SaveWritesTypeAndIdentifierAndLoadRestoresIt)
{
    KvObject objObject;
    objObject.Set_strName("not saved");
    // A null element makes both calls return 0; with a real element below they return 1.
    EXPECT_EQ(objObject.Save(nullptr, "obj", true), 0);
    EXPECT_EQ(objObject.Load(nullptr, "obj"), 0);

    KelElement objElement;
    EXPECT_EQ(objObject.Save(&objElement, "obj", true), 1);
    EXPECT_EQ(kvcoretest::Attrib(&objElement, "T"), "KvObject");
    EXPECT_EQ(kvcoretest::Attrib(&objElement, "BT"), "KEL_BASE");
    EXPECT_EQ(kvcoretest::Member(objElement, "m_objType"), "KelString/KEL_ENUM=KEL_BASE");
    // The expected text is type, slash, base type, equals sign and value, so the identifier is
    // compared in its string form.
    EXPECT_EQ(kvcoretest::Member(objElement, "m_objGUID"),
              "KelGUID128/KEL_GUID128=" + objObject.Get_objGUID().toStdString());
    EXPECT_EQ(objElement.GetSubElement(std::string("m_strName")), nullptr);

    KvObject objLoaded;
    EXPECT_EQ(objLoaded.Load(&objElement, "obj"), 1);
    EXPECT_EQ(objLoaded.Get_objGUID(), objObject.Get_objGUID());
    EXPECT_EQ(objLoaded.Get_strName(), "");
}

// Records what the dying object still shows when its signal arrives.
class Witness : public KelHasSlots {
public:
    // Runs inside the delete of the watched object, so m_ptrObject must be set before then and the
    // name and identifier must still be readable.
    void OnDestroyed()
    {
        ++m_intCalls;
        m_strName = m_ptrObject->Get_strName();
        m_objGUID = m_ptrObject->Get_objGUID();
    }
    // Not owned, and dangling once the delete has finished; only the copies below may be read
    // after that.
    KvObject* m_ptrObject = nullptr;
    int m_intCalls = 0;
    std::string m_strName;
    KelGUID128 m_objGUID;
};

TEST(ObjectTest, DestructionSignalReachesReceiversWhileMembersAreIntact)
{
    Witness objWitness;
    KvObject* ptrObject = new KvObject;
    ptrObject->Set_strName("dying");
    const KelGUID128 objGUID = ptrObject->Get_objGUID();
    objWitness.m_ptrObject = ptrObject;
    ptrObject->m_sigDestroyed.SlotConnect(&objWitness, &Witness::OnDestroyed);
    delete ptrObject;
    EXPECT_EQ(objWitness.m_intCalls, 1);
    EXPECT_EQ(objWitness.m_strName, "dying");
    EXPECT_EQ(objWitness.m_objGUID, objGUID);
    // The dying signal must also leave the receiver's list, or the receiver would keep a pointer
    // to a signal that no longer exists.
    EXPECT_TRUE(objWitness.GetConnectedSignals()->empty());
}

// An object receiving from another object's signal: whichever goes first,
// no link is left.
class Listener : public KvObject {
public:
    void OnDestroyed() { ++m_intCalls; }
    int m_intCalls = 0;
};

TEST(ObjectTest, CopiedObjectsSignalStartsWithoutReceivers)
{
    // Declared before objSrc and so destroyed after it, which keeps the receiver alive when objSrc
    // signals at the end of the test.
    Listener objListener;
    KvObject objSrc;
    objSrc.m_sigDestroyed.SlotConnect(&objListener, &Listener::OnDestroyed);
    {
        // The inner scope destroys the copy before the counts are read, so a receiver carried over
        // by copying would show as a call.
        KvObject objCopy(objSrc);
        EXPECT_EQ(objCopy.m_sigDestroyed.GetConnectionCount(), 0u);
    }
    EXPECT_EQ(objListener.m_intCalls, 0);
    EXPECT_EQ(objListener.GetConnectedSignals()->size(), 1u);
}

TEST(ObjectTest, ReceiverObjectDestroyedBeforeTheSender)
{
    KvObject objSender;
    {
        // Ends before objSender does; a link left behind would make the sender's own destruction
        // call a dead object.
        Listener objListener;
        objSender.m_sigDestroyed.SlotConnect(&objListener, &Listener::OnDestroyed);
    }
    EXPECT_EQ(objSender.m_sigDestroyed.GetConnectionCount(), 0u);
}

} // namespace
