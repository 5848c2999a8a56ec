/*
 * Exercises a signal without arguments and its receivers: call order, removal from either side,
 * lifetimes, changes made during an emission, and use from several threads. A connection has two
 * halves, one in the signal and one in the receiver's list of connected signals, and the tests
 * check both, because whichever side dies first must clear the other. Many slots append letters to
 * a shared log, so the order of calls can be read as a string. Tests with locks, re-entrant slots
 * or threads run inside RunWithWatchdog, since an error there could show up as a hang instead of a
 * failed comparison.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kelbase/KelHasSlots.h"
#include "kvcore/KelSignal00.h"
#include "kvtest/Watchdog.h"

using namespace KEL;
using kvtest::RunWithWatchdog;

namespace {

// A receiver that records its calls in a shared log.
class Recorder : public KelHasSlots {
public:
    // Keeps a reference to the log, so the log must outlive the receiver.
    Recorder(std::string strName, std::string& strLog) : m_strName(std::move(strName)), m_strLog(strLog) {}

    void OnFire() { m_strLog += m_strName; }
    // The apostrophe tells this slot from OnFire in the log.
    void OnOther() { m_strLog += m_strName + "'"; }

    // Counts how often the signal stands in this receiver's own list. A receiver connected twice
    // holds two entries, so the result is a count and not a yes or no.
    size_t Entries(KelSignalBase* ptrSignal)
    {
        size_t n = 0;
        for (KelSignalBase* ptrEntry : *GetConnectedSignals())
            n += ptrEntry == ptrSignal;
        return n;
    }

private:
    std::string m_strName;
    std::string& m_strLog;
};

// Gives the tests the signal's lock.
class ProbeSignal : public KelSignal00 {
public:
    KelSpinLock& Lock() { return m_objLock; }
};

// Receivers are locals of the test bodies and so are destroyed before the signal and the log. The
// signal is declared after the log and is destroyed before it.
class SignalTest : public ::testing::Test {
protected:
    std::string m_strLog;
    KelSignal00 m_objSignal;
};

TEST_F(SignalTest, EmitCallsConnectionsInConnectionOrder)
{
    Recorder objA("A", m_strLog), objB("B", m_strLog), objC("C", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    m_objSignal.SlotConnect(&objB, &Recorder::OnFire);
    m_objSignal.SlotConnect(&objC, &Recorder::OnFire);
    // An emission does not use connections up, so two of them give ABC twice.
    m_objSignal.Emit();
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "ABCABC");
    EXPECT_EQ(m_objSignal.GetConnectionCount(), 3u);
    EXPECT_EQ(objB.Entries(&m_objSignal), 1u);
}

TEST(SignalLockTest, EmptySignalEmitsWithoutTakingTheLock)
{
    RunWithWatchdog([] {
        ProbeSignal objSignal;
        KelGUID128 objOwner;
        // The lock is taken under a null owner id and held across both calls. Each call has to
        // notice that there are no connections before it reaches for the lock, because the release
        // comes only after them.
        objOwner.setNull();
        objSignal.Lock().lock(objOwner);
        objSignal.Emit();
        objSignal.SlotDisconnectAll();
        objSignal.Lock().unlock(objOwner);
    });
}

TEST_F(SignalTest, DoubleConnectionCallsTwiceAndDisconnectsOneAtATime)
{
    Recorder objA("A", m_strLog), objB("B", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    m_objSignal.SlotConnect(&objB, &Recorder::OnFire);
    // Connections to the same receiver are not merged: A now has two in the signal and two entries
    // in its own list, with B's connection between them.
    m_objSignal.SlotConnect(&objA, &Recorder::OnOther);
    EXPECT_EQ(objA.Entries(&m_objSignal), 2u);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "ABA'");

    // The earliest connection to A goes first.
    m_objSignal.SlotDisconnect(&objA);
    EXPECT_EQ(objA.Entries(&m_objSignal), 1u);
    m_strLog.clear();
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "BA'");

    m_objSignal.SlotDisconnect(&objA);
    EXPECT_EQ(objA.Entries(&m_objSignal), 0u);
    m_strLog.clear();
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "B");

    // Nothing left to remove: nothing changes.
    m_objSignal.SlotDisconnect(&objA);
    EXPECT_EQ(m_objSignal.GetConnectionCount(), 1u);
}

TEST_F(SignalTest, DisconnectNRKeepsTheReceiversEntry)
{
    Recorder objA("A", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    // Drops the signal's half alone. A still lists the signal, so the caller has to clear that
    // half separately.
    m_objSignal.SlotDisconnectNR(&objA);
    EXPECT_EQ(m_objSignal.GetConnectionCount(), 0u);
    EXPECT_EQ(objA.Entries(&m_objSignal), 1u);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "");
    // The receiver removes its own entry; the signal finds nothing to drop.
    objA.SignalDisconnectNR(&m_objSignal);
    EXPECT_EQ(objA.Entries(&m_objSignal), 0u);
}

TEST_F(SignalTest, ReceiverSideDisconnectRemovesBothHalves)
{
    Recorder objA("A", m_strLog), objB("B", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    m_objSignal.SlotConnect(&objB, &Recorder::OnFire);
    // Started from the receiver, this clears A's entry and the signal's connection together, so
    // the emission reaches B alone.
    objA.SignalDisconnect(&m_objSignal);
    EXPECT_EQ(objA.Entries(&m_objSignal), 0u);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "B");
}

TEST_F(SignalTest, ReceiverDestroyedFirstLeavesNoConnection)
{
    Recorder objA("A", m_strLog), objC("C", m_strLog);
    // On the heap, so that B can be destroyed while the signal and its neighbours in the list live
    // on.
    auto ptrB = std::make_unique<Recorder>("B", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    m_objSignal.SlotConnect(ptrB.get(), &Recorder::OnFire);
    m_objSignal.SlotConnect(ptrB.get(), &Recorder::OnOther);
    m_objSignal.SlotConnect(&objC, &Recorder::OnFire);
    // Both of B's connections have to go, leaving 4 - 2 = 2. One left behind would make Emit call
    // a destroyed object.
    ptrB.reset();
    EXPECT_EQ(m_objSignal.GetConnectionCount(), 2u);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "AC");
}

TEST_F(SignalTest, SignalDestroyedFirstLeavesNoEntry)
{
    Recorder objA("A", m_strLog), objB("B", m_strLog);
    KelSignal00 objKeep;
    objKeep.SlotConnect(&objA, &Recorder::OnFire);
    {
        // This signal dies at the end of the inner block, before its receivers. It has to remove
        // both of its entries from A's list and leave the one for objKeep, so A goes from 3
        // entries to 1.
        KelSignal00 objShort;
        objShort.SlotConnect(&objA, &Recorder::OnFire);
        objShort.SlotConnect(&objB, &Recorder::OnFire);
        objShort.SlotConnect(&objA, &Recorder::OnOther);
        EXPECT_EQ(objA.GetConnectedSignals()->size(), 3u);
    }
    ASSERT_EQ(objA.GetConnectedSignals()->size(), 1u);
    EXPECT_EQ(objA.GetConnectedSignals()->front(), &objKeep);
    EXPECT_TRUE(objB.GetConnectedSignals()->empty());
}

// A receiver whose slot base is not its first base: the signal must compare
// the KelHasSlots view, not the raw address.
struct Padding {
    // The virtual destructor and the data member give this base a size of its own, so the
    // KelHasSlots part of Base does not start where the object starts.
    virtual ~Padding() = default;
    int m_intPad = 0;
};

class Base : public Padding, public KelHasSlots {
public:
    explicit Base(std::string& strLog) : m_strLog(strLog) {}
    virtual void Close() { m_strLog += "Base::Close "; }

protected:
    std::string& m_strLog;
};

class Derived : public Base {
public:
    using Base::Base;
    void Close() override { m_strLog += "Derived::Close "; }
};

TEST_F(SignalTest, VirtualMemberCallsTheOverrideOfASecondaryBase)
{
    Derived objDerived(m_strLog);
    Base* ptrBase = &objDerived;
    // A pointer to a virtual member calls through the object's dynamic type, so the override runs
    // although both arguments name Base.
    m_objSignal.SlotConnect(ptrBase, &Base::Close);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "Derived::Close ");
    // The cast moves the pointer to the KelHasSlots part. The signal must recognise the receiver
    // by that address, though it was connected through a Base pointer.
    m_objSignal.SlotDisconnect(static_cast<KelHasSlots*>(&objDerived));
    EXPECT_EQ(m_objSignal.GetConnectionCount(), 0u);
    EXPECT_TRUE(objDerived.GetConnectedSignals()->empty());
}

// A receiver whose slot is declared in a base that is not a receiver
// class (an interface it implements): the signal reaches it through the
// connection, the override included.
struct Pingable {
    virtual ~Pingable() = default;
    virtual void Ping() = 0;
};

class PingReceiver : public Pingable, public KelHasSlots {
public:
    explicit PingReceiver(std::string& strLog) : m_strLog(strLog) {}
    void Ping() override { m_strLog += "ping "; }

private:
    std::string& m_strLog;
};

TEST_F(SignalTest, MemberOfABaseThatIsNoReceiverClassIsCalled)
{
    PingReceiver objReceiver(m_strLog), objOther(m_strLog);
    // Pingable is unrelated to KelHasSlots, so a receiver known only as KelHasSlots could not be
    // used with this pointer directly. The call has to reach the Pingable part of the PingReceiver
    // that was connected.
    void (Pingable::*ptrPing)() = &Pingable::Ping;
    m_objSignal.SlotConnect(&objReceiver, ptrPing);
    m_objSignal.SlotConnect(&objOther, &PingReceiver::Ping);
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "ping ping ");
    m_objSignal.SlotDisconnect(&objReceiver);
    m_objSignal.Emit();
    // The log is not cleared in between: two calls from the first emission and one from the
    // second, which reaches objOther alone.
    EXPECT_EQ(m_strLog, "ping ping ping ");
    EXPECT_TRUE(objReceiver.GetConnectedSignals()->empty());
}

// A dialog-like receiver that connects its base class's operations.
class Dialog : public KelHasSlots {
public:
    void Accept() { ++m_intAccepted; }
    int m_intAccepted = 0;
};

class ColorDialog : public Dialog {};

TEST_F(SignalTest, ReceiverConnectsAMemberOfItsBaseClass)
{
    ColorDialog objDialog;
    // The receiver is a ColorDialog but the member pointer belongs to Dialog, so SlotConnect has
    // to accept two different classes.
    m_objSignal.SlotConnect(&objDialog, &Dialog::Accept);
    m_objSignal.Emit();
    EXPECT_EQ(objDialog.m_intAccepted, 1);
    EXPECT_EQ(objDialog.GetConnectedSignals()->size(), 1u);
}

TEST_F(SignalTest, CopyStartsEmptyAndAssignmentKeepsTheTargetsConnections)
{
    Recorder objA("A", m_strLog), objB("B", m_strLog);
    m_objSignal.SlotConnect(&objA, &Recorder::OnFire);
    {
        // A copy starts without connections. Had it taken them over, it would call A although A's
        // list has no entry for it, and A's destruction could not clear it.
        KelSignal00 objCopy(m_objSignal);
        EXPECT_EQ(objCopy.GetConnectionCount(), 0u);
        objCopy.Emit();
        KelSignal00 objOther;
        objOther.SlotConnect(&objB, &Recorder::OnFire);
        // The target keeps its connection to B and takes none from the source, so the log shows B
        // and no A.
        objOther = m_objSignal;
        objOther.Emit();
        EXPECT_EQ(m_strLog, "B");
    }
    // Both copies are gone and took nothing of the source with them.
    EXPECT_EQ(objA.Entries(&m_objSignal), 1u);
    EXPECT_TRUE(objB.GetConnectedSignals()->empty());
    m_strLog.clear();
    m_objSignal.Emit();
    EXPECT_EQ(m_strLog, "A");
}

// Slots that change the signal they are called from.
class Reentrant : public KelHasSlots {
public:
    Reentrant(KelSignal00& objSignal, std::string& strLog) : m_objSignal(objSignal), m_strLog(strLog) {}

    void DisconnectSelf()
    {
        m_strLog += "d";
        // Removes the connection that is being called at this moment, while Emit is still on the
        // stack.
        m_objSignal.SlotDisconnect(this);
    }
    void ConnectOther()
    {
        m_strLog += "c";
        if (m_ptrOther)
            m_objSignal.SlotConnect(m_ptrOther, &Reentrant::Mark);
        // Cleared so that a later call just logs; otherwise each emission would connect the same
        // receiver once more.
        m_ptrOther = nullptr;
    }
    void DisconnectOther()
    {
        m_strLog += "x";
        m_objSignal.SlotDisconnect(m_ptrOther);
    }
    void DeleteOther()
    {
        m_strLog += "k";
        delete m_ptrOther;
        // Cleared so that the next emission deletes a null pointer, which does nothing, instead of
        // deleting the same object twice.
        m_ptrOther = nullptr;
    }
    void DeleteSelf()
    {
        m_strLog += "s";
        // The log entry has to come first, because no member may be touched after this. The object
        // must have been created with new.
        delete this;
    }
    void EmitAgain()
    {
        m_strLog += "e";
        // The calls at depth 0 and 1 emit again and the one at depth 2 does not, so the recursion
        // ends after three levels. The counter is not set back afterwards.
        if (m_intDepth++ < 2)
            m_objSignal.Emit();
    }
    void DisconnectAll()
    {
        m_strLog += "a";
        m_objSignal.SlotDisconnectAll();
    }
    void Mark() { m_strLog += "m"; }

    // The receiver that ConnectOther, DisconnectOther or DeleteOther acts on, set by the test. The
    // first and the last of these clear it; DisconnectOther leaves it.
    Reentrant* m_ptrOther = nullptr;
    int m_intDepth = 0;

private:
    KelSignal00& m_objSignal;
    std::string& m_strLog;
};

TEST_F(SignalTest, SlotThatDisconnectsItselfRunsOnce)
{
    RunWithWatchdog([this] {
        Reentrant objR(m_objSignal, m_strLog);
        Reentrant objM(m_objSignal, m_strLog);
        m_objSignal.SlotConnect(&objR, &Reentrant::DisconnectSelf);
        m_objSignal.SlotConnect(&objM, &Reentrant::Mark);
        // The first emission gives d and m: removing the first connection must not make the loop
        // pass over the second. The next one gives m alone.
        m_objSignal.Emit();
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "dmm");
        EXPECT_TRUE(objR.GetConnectedSignals()->empty());
    });
}

TEST_F(SignalTest, ConnectionMadeDuringEmitIsFirstCalledByTheNextEmit)
{
    RunWithWatchdog([this] {
        Reentrant objR(m_objSignal, m_strLog);
        Reentrant objNew(m_objSignal, m_strLog);
        objR.m_ptrOther = &objNew;
        m_objSignal.SlotConnect(&objR, &Reentrant::ConnectOther);
        // This emission keeps to the connections it started with and logs just c. The next logs c
        // again, adds nothing because m_ptrOther is null by then, and goes on to the new m.
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "c");
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "ccm");
        EXPECT_EQ(objNew.GetConnectedSignals()->size(), 1u);
    });
}

TEST_F(SignalTest, ConnectionRemovedBeforeItsTurnIsSkipped)
{
    RunWithWatchdog([this] {
        Reentrant objR(m_objSignal, m_strLog);
        Reentrant objLater(m_objSignal, m_strLog);
        objR.m_ptrOther = &objLater;
        m_objSignal.SlotConnect(&objR, &Reentrant::DisconnectOther);
        m_objSignal.SlotConnect(&objLater, &Reentrant::Mark);
        // objLater is removed by the slot ahead of it, so the running emission has to check that a
        // connection still exists before calling it.
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "x");
        EXPECT_TRUE(objLater.GetConnectedSignals()->empty());
    });
}

TEST_F(SignalTest, SlotThatDeletesReceiversDuringEmit)
{
    RunWithWatchdog([this] {
        // The first slot deletes a later receiver (which is skipped), the
        // second deletes its own receiver; the last still runs.
        Reentrant objKiller(m_objSignal, m_strLog);
        // These two are deleted by the slots during the emission, so the test itself never deletes
        // them.
        Reentrant* ptrVictim = new Reentrant(m_objSignal, m_strLog);
        Reentrant* ptrSuicide = new Reentrant(m_objSignal, m_strLog);
        Reentrant objLast(m_objSignal, m_strLog);
        objKiller.m_ptrOther = ptrVictim;
        m_objSignal.SlotConnect(&objKiller, &Reentrant::DeleteOther);
        m_objSignal.SlotConnect(ptrVictim, &Reentrant::Mark);
        m_objSignal.SlotConnect(ptrSuicide, &Reentrant::DeleteSelf);
        m_objSignal.SlotConnect(&objLast, &Reentrant::Mark);
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "ksm");
        // Of four connections, those of the killer and the last receiver remain. On the second
        // emission the killer deletes a null pointer and the last one marks.
        EXPECT_EQ(m_objSignal.GetConnectionCount(), 2u);
        m_strLog.clear();
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "km");
    });
}

TEST_F(SignalTest, NestedEmitAndDisconnectAllDuringEmit)
{
    RunWithWatchdog([this] {
        Reentrant objE(m_objSignal, m_strLog);
        Reentrant objM(m_objSignal, m_strLog);
        m_objSignal.SlotConnect(&objE, &Reentrant::EmitAgain);
        m_objSignal.SlotConnect(&objM, &Reentrant::Mark);
        m_objSignal.Emit();
        // Depth 0 emits 1, which emits 2, which stops; each level then marks.
        EXPECT_EQ(m_strLog, "eeemmm");

        m_strLog.clear();
        Reentrant objA(m_objSignal, m_strLog);
        // Starts the second half with no connections, so that objA comes ahead of objM in the
        // list.
        m_objSignal.SlotDisconnectAll();
        m_objSignal.SlotConnect(&objA, &Reentrant::DisconnectAll);
        m_objSignal.SlotConnect(&objM, &Reentrant::Mark);
        // objA's slot removes every connection, its own included, so objM is passed over and both
        // receivers' lists end up empty.
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, "a");
        EXPECT_EQ(m_objSignal.GetConnectionCount(), 0u);
        EXPECT_TRUE(objA.GetConnectedSignals()->empty());
        EXPECT_TRUE(objM.GetConnectedSignals()->empty());
    });
}

// Changes the signal from its slot and then emits it again, many
// receivers beyond the ones an emission keeps in place.
class Editor : public KelHasSlots {
public:
    Editor(KelSignal00& objSignal, std::string& strLog) : m_objSignal(objSignal), m_strLog(strLog) {}

    void Edit()
    {
        // The editor is still connected during its own nested Emit, so Edit is entered again. The
        // flag is set before that Emit and ends the recursion at once; it stays set, so later
        // emissions log no brackets.
        if (m_blnDone)
            return;
        m_blnDone = true;
        m_strLog += "[";
        // Drop every odd receiver, add two new ones, and emit: the nested
        // emission sees the changed list, the outer one goes on with its own
        // and skips what was dropped.
        for (size_t i = 1; i < m_arrOld.size(); i += 2)
            m_objSignal.SlotDisconnect(m_arrOld[i]);
        for (Reentrant* ptrNew : m_arrNew)
            m_objSignal.SlotConnect(ptrNew, &Reentrant::Mark);
        m_objSignal.Emit();
        m_strLog += "]";
    }

    // Receivers in connection order; Edit drops those at odd positions. Both vectors hold plain
    // pointers, and the test owns the objects.
    std::vector<Reentrant*> m_arrOld;
    std::vector<Reentrant*> m_arrNew;

private:
    KelSignal00& m_objSignal;
    std::string& m_strLog;
    bool m_blnDone = false;
};

TEST_F(SignalTest, NestedEmissionSeesTheChangesItsSlotMade)
{
    RunWithWatchdog([this] {
        constexpr int kOld = 40;
        Editor objEditor(m_objSignal, m_strLog);
        std::vector<std::unique_ptr<Reentrant>> arrOwned;
        m_objSignal.SlotConnect(&objEditor, &Editor::Edit);
        for (int i = 0; i < kOld; ++i) {
            arrOwned.push_back(std::make_unique<Reentrant>(m_objSignal, m_strLog));
            objEditor.m_arrOld.push_back(arrOwned.back().get());
            m_objSignal.SlotConnect(arrOwned.back().get(), &Reentrant::Mark);
        }
        // These two are created but not connected here; Edit connects them while the emission is
        // running.
        for (int i = 0; i < 2; ++i) {
            arrOwned.push_back(std::make_unique<Reentrant>(m_objSignal, m_strLog));
            objEditor.m_arrNew.push_back(arrOwned.back().get());
        }
        m_objSignal.Emit();
        // Nested: the 20 even receivers and the 2 new ones; outer: the 20
        // even receivers again.
        const std::string strMarks(kOld / 2 + 2, 'm');
        EXPECT_EQ(m_strLog, "[" + strMarks + "]" + std::string(kOld / 2, 'm'));
        // The editor, 20 of the 40 old receivers and the 2 new ones make 23 connections. In the
        // next emission the editor returns at once, which leaves 22 marks.
        EXPECT_EQ(m_objSignal.GetConnectionCount(), 1u + kOld / 2 + 2);
        m_strLog.clear();
        m_objSignal.Emit();
        EXPECT_EQ(m_strLog, strMarks);
    });
}

// An owner whose signal's slot destroys the owner, signal and all (a menu
// item whose slot clears the menu).
class Owner {
public:
    KelSignal00 m_sigFired;
};

class Clearer : public KelHasSlots {
public:
    void Clear()
    {
        ++m_intCalls;
        // Destroys the signal whose Emit is calling this slot, so Emit has to finish without using
        // its own object.
        delete m_ptrOwner;
        m_ptrOwner = nullptr;
    }
    Owner* m_ptrOwner = nullptr;
    int m_intCalls = 0;
};

TEST(SignalOwnerTest, SlotMayDestroyTheEmittingSignal)
{
    RunWithWatchdog([] {
        Clearer objFirst, objSecond;
        objFirst.m_ptrOwner = new Owner;
        // Clear sets the member to null, so a copy of the pointer is needed for the calls below.
        // After Emit it points to a destroyed object and must not be used.
        Owner* ptrOwner = objFirst.m_ptrOwner;
        ptrOwner->m_sigFired.SlotConnect(&objFirst, &Clearer::Clear);
        ptrOwner->m_sigFired.SlotConnect(&objSecond, &Clearer::Clear);
        ptrOwner->m_sigFired.Emit();
        EXPECT_EQ(objFirst.m_intCalls, 1);
        // Destroying the signal removed this connection before its turn came. A call would have
        // raised the count even with a null owner.
        EXPECT_EQ(objSecond.m_intCalls, 0);
        EXPECT_TRUE(objFirst.GetConnectedSignals()->empty());
        EXPECT_TRUE(objSecond.GetConnectedSignals()->empty());
    });
}

// Receivers that count their calls from any thread.
class Counter : public KelHasSlots {
public:
    // Relaxed order is enough, because just the total matters and the tests join the threads
    // before they read it.
    void Hit() { m_intHits.fetch_add(1, std::memory_order_relaxed); }
    std::atomic<int> m_intHits{0};
};

TEST(SignalThreadTest, EmitFromSeveralThreadsWhileOthersConnectAndDisconnect)
{
    RunWithWatchdog([] {
        constexpr int kEmitters = 4;
        constexpr int kEmits = 2000;
        KelSignal00 objSignal;
        Counter objSteady;
        objSignal.SlotConnect(&objSteady, &Counter::Hit);
        std::atomic<bool> blnStop(false);

        std::thread objChurn([&] {
            Counter objVisitor;
            // Connects, emits and disconnects in a loop, so the list keeps changing while the
            // emitters walk it.
            while (!blnStop.load()) {
                objSignal.SlotConnect(&objVisitor, &Counter::Hit);
                objSignal.Emit();
                objSignal.SlotDisconnect(&objVisitor);
            }
            // A receiver that comes and goes with its own lifetime.
            for (int i = 0; i < 100; ++i) {
                // There is no explicit disconnect: the destructor has to drop the connection at
                // the end of each round, or the final count would be above 1.
                Counter objShort;
                objSignal.SlotConnect(&objShort, &Counter::Hit);
            }
        });
        std::vector<std::thread> arrEmitters;
        for (int t = 0; t < kEmitters; ++t) {
            arrEmitters.emplace_back([&] {
                for (int i = 0; i < kEmits; ++i)
                    objSignal.Emit();
            });
        }
        for (auto& objThread : arrEmitters)
            objThread.join();
        // Set after the emitters are joined, so that the churn does not end while they are still
        // emitting.
        blnStop = true;
        objChurn.join();
        // Every emission of the emitters reached the steady receiver once;
        // the churn thread's own emissions reached it too.
        EXPECT_GE(objSteady.m_intHits.load(), kEmitters * kEmits);
        // The visitor and the 100 short-lived receivers have left nothing behind, neither in the
        // signal nor in the steady receiver's list.
        EXPECT_EQ(objSignal.GetConnectionCount(), 1u);
        EXPECT_EQ(objSteady.GetConnectedSignals()->size(), 1u);
    });
}

// Holds its slot until another thread has disconnected a later receiver.
class Gate : public KelHasSlots {
public:
    void Wait()
    {
        // Tells the test that the emission has reached this slot. It has to be set before the
        // wait, because the test opens the gate only after seeing it.
        m_blnInside = true;
        while (!m_blnOpen.load())
            std::this_thread::yield();
    }
    std::atomic<bool> m_blnInside{false};
    std::atomic<bool> m_blnOpen{false};
};

TEST(SignalThreadTest, ConnectionRemovedByAnotherThreadDuringEmitIsSkipped)
{
    RunWithWatchdog([] {
        KelSignal00 objSignal;
        Gate objGate;
        Counter objLater;
        objSignal.SlotConnect(&objGate, &Gate::Wait);
        objSignal.SlotConnect(&objLater, &Counter::Hit);
        std::thread objEmitter([&] { objSignal.Emit(); });
        // Once this loop ends, the emission is held inside the first slot, so the disconnect below
        // falls in the middle of it and ahead of objLater's turn.
        while (!objGate.m_blnInside.load())
            std::this_thread::yield();
        // This has to return while the emitter is still held in the slot, so Emit must not keep
        // the signal's lock during a slot call. Otherwise both threads would wait for each other,
        // as the gate opens only afterwards.
        objSignal.SlotDisconnect(&objLater);
        EXPECT_TRUE(objLater.GetConnectedSignals()->empty());
        objGate.m_blnOpen = true;
        objEmitter.join();
        EXPECT_EQ(objLater.m_intHits.load(), 0);
        EXPECT_EQ(objSignal.GetConnectionCount(), 1u);
    });
}

} // namespace
