/*
 * Connects the one- and two-argument signal templates to small receivers and checks who is called,
 * with which values and in which order. A connection is recorded at both ends: the signal counts
 * it, and the receiver lists the signal, so the tests read both sides after a disconnect, a copy
 * or the destruction of either end. Cases that could wait forever on the signal's lock run under a
 * watchdog.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kelbase/KelHasSlots.h"
#include "kvgui/KelSignal01.h"
#include "kvgui/KelSignal02.h"
#include "kvtest/Watchdog.h"

using namespace KEL;
using kvtest::RunWithWatchdog;

namespace {

// Records every call as "<name>(<args>)".
class Recorder : public KelHasSlots {
public:
    Recorder(std::string strName, std::vector<std::string>& arrLog) : m_strName(std::move(strName)), m_arrLog(arrLog) {}

    void OnBool(bool blnValue) { m_arrLog.push_back(m_strName + "(" + (blnValue ? "true" : "false") + ")"); }
    void OnInt(int intValue) { m_arrLog.push_back(m_strName + "(" + std::to_string(intValue) + ")"); }
    void OnPair(int intA, int intB)
    {
        m_arrLog.push_back(m_strName + "(" + std::to_string(intA) + "," + std::to_string(intB) + ")");
    }

private:
    std::string m_strName;
    // A reference, so several recorders can share one log and show the order across receivers; the
    // log must outlive them.
    std::vector<std::string>& m_arrLog;
};

using Log = std::vector<std::string>;

TEST(SignalTemplateTest, BoolSignalCallsEveryConnectionWithTheValueInOrder)
{
    Log arrLog;
    Recorder objA("A", arrLog), objB("B", arrLog);
    KelSignal01<bool> objSignal;
    objSignal.SlotConnect(&objA, &Recorder::OnBool);
    objSignal.SlotConnect(&objB, &Recorder::OnBool);
    objSignal.Emit(true);
    objSignal.Emit(false);
    EXPECT_EQ(arrLog, (Log{"A(true)", "B(true)", "A(false)", "B(false)"}));
}

// Gives the tests the signal's lock.
class ProbePair : public KelSignal02<int, int> {
public:
    KelSpinLock& Lock() { return m_objLock; }
};

TEST(SignalTemplateTest, PairSignalWithoutConnectionsDoesNotLock)
{
    RunWithWatchdog([] {
        ProbePair objSignal;
        KelGUID128 objOwner;
        objOwner.setNull();
        // The lock is held across Emit, so an Emit that waited for it would not return; with no
        // connections it must leave before locking.
        objSignal.Lock().lock(objOwner);
        objSignal.Emit(3, 7);
        objSignal.Lock().unlock(objOwner);
    });
}

TEST(SignalTemplateTest, PairSignalPassesBothValuesInOrder)
{
    Log arrLog;
    Recorder objA("A", arrLog);
    KelSignal02<int, int> objSignal;
    objSignal.SlotConnect(&objA, &Recorder::OnPair);
    // A second connection of the same slot is kept beside the first, so one Emit calls it twice.
    objSignal.SlotConnect(&objA, &Recorder::OnPair);
    objSignal.Emit(3, 7);
    EXPECT_EQ(arrLog, (Log{"A(3,7)", "A(3,7)"}));
    objSignal.SlotDisconnect(&objA);
    EXPECT_EQ(objA.GetConnectedSignals()->size(), 1u);
    // This clears the signal's side alone: its count is 0 while objA still lists the signal. The
    // last line drops that entry, because objA is destroyed after objSignal and would otherwise
    // keep pointing at it.
    objSignal.SlotDisconnectNR(&objA);
    EXPECT_EQ(objSignal.GetConnectionCount(), 0u);
    EXPECT_EQ(objA.GetConnectedSignals()->size(), 1u);
    objA.SignalDisconnectNR(&objSignal);
}

TEST(SignalTemplateTest, DestroyedReceiverOfAnIntSignalIsNoLongerReached)
{
    Log arrLog;
    Recorder objKeep("K", arrLog);
    KelSignal01<int> objSignal;
    auto ptrGone = std::make_unique<Recorder>("G", arrLog);
    objSignal.SlotConnect(ptrGone.get(), &Recorder::OnInt);
    objSignal.SlotConnect(&objKeep, &Recorder::OnInt);
    objSignal.Emit(1);
    // Destroying the receiver must remove its connection from the signal, or the next Emit would
    // call into freed memory.
    ptrGone.reset();
    objSignal.Emit(2);
    EXPECT_EQ(arrLog, (Log{"G(1)", "K(1)", "K(2)"}));
    EXPECT_EQ(objSignal.GetConnectionCount(), 1u);
}

TEST(SignalTemplateTest, DestroyedSignalLeavesNoEntryInItsReceivers)
{
    Log arrLog;
    Recorder objA("A", arrLog);
    {
        KelSignal01<int> objInt;
        KelSignal02<int, int> objPair;
        objInt.SlotConnect(&objA, &Recorder::OnInt);
        objPair.SlotConnect(&objA, &Recorder::OnPair);
        EXPECT_EQ(objA.GetConnectedSignals()->size(), 2u);
    }
    EXPECT_TRUE(objA.GetConnectedSignals()->empty());
}

// A virtual member reached through the base class, as a menu connects its
// actions to its virtual Close.
class Closable : public KelHasSlots {
public:
    virtual ~Closable() = default;
    virtual void Close(int intCode) { m_strCalled = "base " + std::to_string(intCode); }
    std::string m_strCalled;
};

class Special : public Closable {
public:
    void Close(int intCode) override { m_strCalled = "override " + std::to_string(intCode); }
};

TEST(SignalTemplateTest, VirtualMemberCallsTheOverride)
{
    Special objSpecial;
    Closable* ptrBase = &objSpecial;
    KelSignal01<int> objSignal;
    objSignal.SlotConnect(ptrBase, &Closable::Close);
    objSignal.Emit(4);
    EXPECT_EQ(objSpecial.m_strCalled, "override 4");
    // The same member named from the derived receiver.
    objSignal.SlotDisconnect(ptrBase);
    // The receiver is now a Special while the member belongs to Closable, so SlotConnect must
    // accept two different classes.
    objSignal.SlotConnect(&objSpecial, &Closable::Close);
    objSignal.Emit(5);
    EXPECT_EQ(objSpecial.m_strCalled, "override 5");
    EXPECT_EQ(objSpecial.GetConnectedSignals()->size(), 1u);
}

// A scroll-view-like receiver that owns the bar whose signal it hears and
// rebuilds the bar's connections from inside a slot.
class Rebinder : public KelHasSlots {
public:
    // Disconnects and reconnects itself while Emit is still calling it. The new connection must
    // not run in the same emission, and Emit must not hold a lock that SlotConnect needs.
    void OnValue(int intValue)
    {
        m_arrSeen.push_back(intValue);
        m_objBar.SlotDisconnect(this);
        m_objBar.SlotConnect(this, &Rebinder::OnValue);
    }
    // As a member, the signal is destroyed before the KelHasSlots base, so it can still take
    // itself off the receiver's list.
    KelSignal01<int> m_objBar;
    std::vector<int> m_arrSeen;
};

TEST(SignalTemplateTest, SlotMayReconnectToTheSignalItIsCalledFrom)
{
    RunWithWatchdog([] {
        Rebinder objRebinder;
        objRebinder.m_objBar.SlotConnect(&objRebinder, &Rebinder::OnValue);
        objRebinder.m_objBar.Emit(5);
        objRebinder.m_objBar.Emit(6);
        EXPECT_EQ(objRebinder.m_arrSeen, (std::vector<int>{5, 6}));
        EXPECT_EQ(objRebinder.m_objBar.GetConnectionCount(), 1u);
        EXPECT_EQ(objRebinder.GetConnectedSignals()->size(), 1u);
    });
}

TEST(SignalTemplateTest, CopiedSignalStartsEmpty)
{
    Log arrLog;
    Recorder objA("A", arrLog);
    KelSignal01<int> objSignal;
    objSignal.SlotConnect(&objA, &Recorder::OnInt);
    {
        KelSignal01<int> objCopy(objSignal);
        objCopy.Emit(1);
        // The copy takes over no connections, and its end must leave objA's entry for the original
        // alone, hence the size of 1 below.
        EXPECT_EQ(objCopy.GetConnectionCount(), 0u);
    }
    objSignal.Emit(2);
    EXPECT_EQ(arrLog, (Log{"A(2)"}));
    EXPECT_EQ(objA.GetConnectedSignals()->size(), 1u);
}

} // namespace
