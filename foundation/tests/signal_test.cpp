/*
 * Checks the bookkeeping shared by signals and receivers: a signal owns a list of connections, a
 * receiver lists the signals it is connected to, and each side must drop its half when the other
 * goes. TestSignal implements the signal half over the library's base class, while Receiver
 * inherits the other half. A disconnect begun on one side reaches the far side through an NR call,
 * which does not call back. The cases vary which side goes first, repeat connections, copy
 * receivers and connect from eight threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "kelbase/KelConnection00Base.h"
#include "kelbase/KelHasSlots.h"
#include "kelbase/KelSignalBase.h"
#include "kelbase/KelSpinLockScope.h"

using namespace KEL;

namespace {

class Receiver : public KelHasSlots {
public:
    void OnEmit() { ++m_intCalls; }
    // The list has one entry per connection, so a receiver connected twice to one signal counts
    // two.
    size_t Listed() { return GetConnectedSignals()->size(); }
    int m_intCalls = 0;
};

// Borrows its receiver, so deleting a connection leaves the receiver alone. The signal matches
// connections to receivers by the pointer from Get_ptrObj.
class Connection : public KelConnection00Base {
public:
    explicit Connection(Receiver* ptrReceiver) : m_ptrReceiver(ptrReceiver) {}
    void Emit() override { m_ptrReceiver->OnEmit(); }
    KelHasSlots* Get_ptrObj() override { return m_ptrReceiver; }

private:
    Receiver* m_ptrReceiver;
};

// A small signal that keeps the contract the signal templates keep: its own
// lock and connection list, the far side reached through the NR forms.
class TestSignal : public KelSignalBase {
public:
    TestSignal() = default;
    // The signal owns its connections through raw pointers, and a member-wise copy would delete
    // them twice.
    TestSignal(const TestSignal&) = delete;
    TestSignal& operator=(const TestSignal&) = delete;
    // Takes this signal off its receivers' lists, so that none keeps a pointer to it.
    ~TestSignal() { SlotDisconnectAll(); }

    void SlotConnect(Receiver* ptrReceiver)
    {
        // The lock is held while both halves are added. Duplicates are not checked for: each call
        // adds one connection, and an emission then reaches the receiver once per connection.
        KelSpinLockScope objGuard(m_objListLock);
        m_arrConnections.push_back(new Connection(ptrReceiver));
        ptrReceiver->SignalConnect(this);
    }
    void SlotDisconnect(KelHasSlots* ptrOwner) override
    {
        KelSpinLockScope objGuard(m_objListLock);
        // The receiver is told only if a connection was found. The plain SignalDisconnect would
        // call back into this signal while its lock is held, hence the NR form.
        if (eraseFirst(ptrOwner))
            ptrOwner->SignalDisconnectNR(this);
    }
    void SlotDisconnectNR(KelHasSlots* ptrOwner) override
    {
        KelSpinLockScope objGuard(m_objListLock);
        // Counted even when nothing matches, so the cases can see how often a receiver called in.
        ++m_intNRCalls;
        eraseFirst(ptrOwner);
    }
    void SlotDisconnectAll() override
    {
        KelSpinLockScope objGuard(m_objListLock);
        for (KelConnection00Base* ptrConnection : m_arrConnections) {
            // Must come before the delete, since the connection supplies the receiver pointer. A
            // receiver connected twice is told twice and loses both entries.
            ptrConnection->Get_ptrObj()->SignalDisconnectNR(this);
            delete ptrConnection;
        }
        m_arrConnections.clear();
    }
    void Emit()
    {
        // Receivers run under the lock and inside the loop over the list, so a slot must not
        // connect to or disconnect from this signal.
        KelSpinLockScope objGuard(m_objListLock);
        for (KelConnection00Base* ptrConnection : m_arrConnections)
            ptrConnection->Emit();
    }
    // Takes no lock, like the overload below, so no other thread may be changing the list
    // meanwhile.
    size_t Connections(KelHasSlots* ptrOwner)
    {
        return size_t(std::count_if(m_arrConnections.begin(), m_arrConnections.end(),
                                    [ptrOwner](KelConnection00Base* p) { return p->Get_ptrObj() == ptrOwner; }));
    }
    size_t Connections() const { return m_arrConnections.size(); }
    int m_intNRCalls = 0;

private:
    // The caller must hold m_objListLock. Deletes and removes the first match only, and returns
    // false if there is none.
    bool eraseFirst(KelHasSlots* ptrOwner)
    {
        auto it = std::find_if(m_arrConnections.begin(), m_arrConnections.end(),
                               [ptrOwner](KelConnection00Base* p) { return p->Get_ptrObj() == ptrOwner; });
        if (it == m_arrConnections.end())
            return false;
        delete *it;
        m_arrConnections.erase(it);
        return true;
    }

    KelSpinLock m_objListLock;
    // Owned: created in SlotConnect, deleted in eraseFirst or SlotDisconnectAll.
    std::vector<KelConnection00Base*> m_arrConnections;
};

} // namespace

TEST(Signals, ReceiverDisconnectsOneSignal)
{
    TestSignal objA;
    TestSignal objB;
    Receiver objR;
    objA.SlotConnect(&objR);
    objB.SlotConnect(&objR);
    objA.SlotConnect(&objR);
    EXPECT_EQ(objR.Listed(), 3u);
    objR.SignalDisconnect(&objA);
    // Only the first entry and the first connection go.
    EXPECT_EQ(*objR.GetConnectedSignals(), (std::vector<KelSignalBase*>{&objB, &objA}));
    EXPECT_EQ(objA.Connections(&objR), 1u);
    EXPECT_EQ(objB.Connections(&objR), 1u);
    objA.Emit();
    EXPECT_EQ(objR.m_intCalls, 1);
}

TEST(Signals, ReceiverGoesFirst)
{
    TestSignal objA;
    TestSignal objB;
    Receiver objOther;
    objA.SlotConnect(&objOther);
    {
        Receiver objR;
        objA.SlotConnect(&objR);
        objB.SlotConnect(&objR);
        objB.SlotConnect(&objR);
    }
    EXPECT_EQ(objA.Connections(), 1u);
    EXPECT_EQ(objB.Connections(), 0u);
    EXPECT_EQ(objA.m_intNRCalls, 1);
    // The dying receiver makes one NR call per list entry: one to objA and two to objB.
    EXPECT_EQ(objB.m_intNRCalls, 2);
    objA.Emit();
    EXPECT_EQ(objOther.m_intCalls, 1);
}

TEST(Signals, SignalDisconnectsOneReceiver)
{
    TestSignal objS;
    Receiver objR;
    Receiver objOther;
    objS.SlotConnect(&objR);
    objS.SlotConnect(&objOther);
    objS.SlotConnect(&objR);
    objS.SlotDisconnect(&objR);
    // Of the two connections to objR one remains, matched by one entry on the receiver's side.
    EXPECT_EQ(objS.Connections(&objR), 1u);
    EXPECT_EQ(objR.Listed(), 1u);
    EXPECT_EQ(objOther.Listed(), 1u);
}

TEST(Signals, SignalGoesFirst)
{
    Receiver objR1;
    Receiver objR2;
    TestSignal objKeep;
    objKeep.SlotConnect(&objR1);
    {
        TestSignal objS;
        objS.SlotConnect(&objR1);
        objS.SlotConnect(&objR2);
    }
    // The destructor of objS took it off both lists, while the link to objKeep had to survive.
    EXPECT_EQ(*objR1.GetConnectedSignals(), std::vector<KelSignalBase*>{&objKeep});
    EXPECT_EQ(objR2.Listed(), 0u);
}

TEST(Signals, UnlistedSignalsChangeNothing)
{
    TestSignal objS;
    TestSignal objStranger;
    Receiver objR;
    objS.SlotConnect(&objR);
    objR.SignalDisconnect(&objStranger);
    objR.SignalDisconnectNR(&objStranger);
    // A receiver does not call a signal that it has not listed.
    EXPECT_EQ(objStranger.m_intNRCalls, 0);
    EXPECT_EQ(objR.Listed(), 1u);
    // The NR form removes only the receiver's entry and does not tell objS, whose count stays 0.
    objR.SignalDisconnectNR(&objS);
    EXPECT_EQ(objR.Listed(), 0u);
    EXPECT_EQ(objS.m_intNRCalls, 0);
    // The signal still holds its half: drop it so neither side dangles.
    objS.SlotDisconnectNR(&objR);
}

TEST(Signals, CopyStartsWithAnEmptyList)
{
    TestSignal objS;
    // Held on the heap so that it outlives objR and can be destroyed at a chosen point.
    auto ptrCopy = std::make_unique<Receiver>();
    {
        Receiver objR;
        objS.SlotConnect(&objR);
        *ptrCopy = objR;
        // No signal holds a connection to a copy, so neither copying nor assignment may take over
        // the list.
        Receiver objCopy(objR);
        EXPECT_EQ(objCopy.Listed(), 0u);
        EXPECT_EQ(ptrCopy->Listed(), 0u);
    }
    EXPECT_EQ(objS.Connections(), 0u);
    // The signal goes; the copies never call into it.
    ptrCopy.reset();
}

TEST(Signals, BaseOperationsDoNothing)
{
    // These calls have no result to compare; the case passes if they return.
    KelSignalBase objBase;
    Receiver objR;
    objBase.SlotDisconnect(&objR);
    objBase.SlotDisconnectNR(&objR);
    objBase.SlotDisconnectAll();
    KelConnection00Base objConnection;
    objConnection.Emit();
    EXPECT_EQ(objConnection.Get_ptrObj(), nullptr);
    KelSignalBase objMoved(std::move(objBase));
    objMoved = KelSignalBase();
}

TEST(Signals, ReceiversConnectFromEightThreads)
{
    TestSignal objS;
    constexpr int kThreads = 8;
    // Each thread works on its own receiver, so objS is what they contend for.
    std::vector<std::unique_ptr<Receiver>> arrReceivers;
    for (int t = 0; t < kThreads; ++t)
        arrReceivers.push_back(std::make_unique<Receiver>());
    std::vector<std::thread> arrThreads;
    for (int t = 0; t < kThreads; ++t)
        arrThreads.emplace_back([&objS, &arrReceivers, t] {
            for (int i = 0; i < 200; ++i)
                objS.SlotConnect(arrReceivers[t].get());
            // Other threads may still be connecting at this point, so the signal's list sees
            // insertions and removals mixed.
            for (int i = 0; i < 100; ++i)
                arrReceivers[t]->SignalDisconnect(&objS);
        });
    // The joins must come first, because Connections reads the list without the lock.
    for (std::thread& objThread : arrThreads)
        objThread.join();
    // Each thread adds 200 connections and removes 100, so eight threads leave 800.
    EXPECT_EQ(objS.Connections(), size_t(kThreads * 100));
    objS.Emit();
    for (auto& ptrReceiver : arrReceivers) {
        EXPECT_EQ(ptrReceiver->m_intCalls, 100);
        EXPECT_EQ(ptrReceiver->Listed(), 100u);
    }
}
