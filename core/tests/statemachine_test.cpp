/*
 * Checks how states, transitions, the history and the machine work together, mostly by comparing
 * the exact order of the signals they emit. Recorders connected to those signals append labelled
 * words to a shared log, which a test clears before the move it wants to look at. NextState goes
 * from the current state through its transition to the target, updates the current and previous
 * pointers and appends the state reached to the history. The objects are linked by raw pointers,
 * so declaration order decides what is still alive when destructors emit their signals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kvcore/KvState.h"
#include "kvcore/KvStateHistory.h"
#include "kvcore/KvStateMachine.h"
#include "kvcore/KvStateTransition.h"

using namespace KV::KvCore;
using Log = std::vector<std::string>;

namespace {

// Writes "<label> <what>" into a shared log for every signal it hears.
class Recorder : public KvObject {
public:
    // The log is kept by reference, so it must outlive the recorder; recorders sharing one log are
    // told apart by their labels.
    Recorder(Log& vecLog, std::string strLabel) : m_vecLog(vecLog), m_strLabel(std::move(strLabel)) {}

    void Entered() { write("entered"); }
    void Exited() { write("exited"); }
    void Destroyed() { write("destroyed"); }
    void Added() { write("added"); }
    void Cleared() { write("cleared"); }
    void Transition() { write("transition"); }

    void Listen(KvState& objState)
    {
        objState.m_sigEntered.SlotConnect(this, &Recorder::Entered);
        objState.m_sigExited.SlotConnect(this, &Recorder::Exited);
        objState.m_sigStateDestroyed.SlotConnect(this, &Recorder::Destroyed);
    }

    void Listen(KvStateHistory& objHistory)
    {
        objHistory.m_sigStateAdded.SlotConnect(this, &Recorder::Added);
        objHistory.m_sigHistoryCleared.SlotConnect(this, &Recorder::Cleared);
    }

private:
    void write(const char* szWhat) { m_vecLog.push_back(m_strLabel + " " + szWhat); }

    Log& m_vecLog;
    std::string m_strLabel;
};

// States A, B and C in a machine; A's transition leads to B.
class StateMachineTest : public ::testing::Test {
protected:
    // Listeners are connected before the states are added, so the log would show any signal
    // AddState caused. The first test finds only the line from FirstState, so adding to the
    // machine neither enters a state nor touches the history.
    void SetUp() override
    {
        m_objToB.Set_ptrSource(&m_objA);
        m_objToB.Set_ptrTarget(&m_objB);
        m_objA.Set_ptrTransition(&m_objToB);
        m_objRecA.Listen(m_objA);
        m_objRecB.Listen(m_objB);
        m_objRecHistory.Listen(*m_objMachine.GetHistoryPtr());
        m_objMachine.AddState(&m_objA);
        m_objMachine.AddState(&m_objB);
    }

    std::vector<KvState*> History()
    {
        std::vector<KvState*> vecStates;
        KvStateHistory* ptrHistory = m_objMachine.GetHistoryPtr();
        for (unsigned int i = 0; i < ptrHistory->CountStates(); ++i)
            vecStates.push_back(ptrHistory->AtState(i));
        return vecStates;
    }

    // Declared first because members are destroyed in reverse order: the machine, the transition
    // and the states go before the recorders, and signals emitted meanwhile still need live
    // recorders and a live log.
    Log m_vecLog;
    Recorder m_objRecA{m_vecLog, "A"};
    Recorder m_objRecB{m_vecLog, "B"};
    Recorder m_objRecHistory{m_vecLog, "history"};
    KvState m_objA;
    KvState m_objB;
    KvState m_objC;
    KvStateTransition m_objToB;
    KvStateMachine m_objMachine;
};

} // namespace

TEST_F(StateMachineTest, FromAToB)
{
    EXPECT_EQ(m_objMachine.Get_ptrCurrent(), nullptr);
    EXPECT_EQ(m_objMachine.FirstState(), &m_objA);
    EXPECT_EQ(History(), (std::vector<KvState*>{&m_objA}));
    // FirstState records A in the history, but A's entered signal does not fire.
    EXPECT_EQ(m_vecLog, (Log{"history added"}));

    m_vecLog.clear();
    EXPECT_EQ(m_objMachine.NextState(), &m_objB);
    // B is entered twice. A's OnExitState enters the transition's target before A reports its own
    // exit, and a second entry follows before the history grows.
    EXPECT_EQ(m_vecLog, (Log{"B entered", "A exited", "B entered", "history added"}));
    EXPECT_EQ(m_objMachine.Get_ptrCurrent(), &m_objB);
    EXPECT_EQ(m_objMachine.Get_ptrPrevious(), &m_objA);
    EXPECT_EQ(History(), (std::vector<KvState*>{&m_objA, &m_objB}));

    m_vecLog.clear();
    // This move appends to the history instead of removing from it, so two entries become three.
    EXPECT_EQ(m_objMachine.PreviousState(), &m_objB);
    EXPECT_EQ(m_vecLog, (Log{"B entered", "history added"}));
    EXPECT_EQ(History(), (std::vector<KvState*>{&m_objA, &m_objB, &m_objB}));
    EXPECT_EQ(m_objMachine.Get_ptrPrevious(), &m_objB);

    // B has no transition: the machine is left without a current state.
    m_vecLog.clear();
    EXPECT_EQ(m_objMachine.NextState(), nullptr);
    EXPECT_EQ(m_objMachine.Get_ptrCurrent(), nullptr);
    EXPECT_EQ(m_objMachine.Get_ptrPrevious(), &m_objB);
    // Without a transition there is no state to reach, so B emits no exited signal and the history
    // gets no entry.
    EXPECT_TRUE(m_vecLog.empty());
    EXPECT_EQ(m_objMachine.NextState(), nullptr);
    EXPECT_EQ(m_objMachine.Get_ptrPrevious(), nullptr);
}

TEST_F(StateMachineTest, LastStateAndTheTransitionSignal)
{
    m_objToB.m_sigTransition.SlotConnect(&m_objRecA, &Recorder::Transition);
    EXPECT_EQ(m_objMachine.LastState(), &m_objB);
    EXPECT_EQ(m_objMachine.GetHistoryPtr()->LastState(), &m_objB);
    EXPECT_EQ(m_objMachine.GetHistoryPtr()->FirstState(), &m_objB);
    // B has no transition, so current is put back to A to give NextState one to follow.
    m_objMachine.Set_ptrCurrent(&m_objA);
    m_objMachine.NextState();
    // Leaving a state does not run the transition's own operation.
    EXPECT_EQ(std::count(m_vecLog.begin(), m_vecLog.end(), "A transition"), 0);
    EXPECT_EQ(m_objToB.OnTransition(nullptr), 0);
    EXPECT_EQ(m_vecLog.back(), "A transition");
}

TEST(StateMachine, MovesOnAnEmptyMachine)
{
    KvStateMachine objMachine;
    KvState objState;
    // The state is made current without being added, which gives the moves a pointer to copy while
    // the list of states stays empty.
    objMachine.Set_ptrCurrent(&objState);
    EXPECT_EQ(objMachine.FirstState(), nullptr);
    EXPECT_EQ(objMachine.Get_ptrPrevious(), &objState);
    // Previous is reset between moves so that the next check passes only if that move copied
    // current into it. That objState keeps coming back also shows that these failed moves leave
    // current in place.
    objMachine.Set_ptrPrevious(nullptr);
    EXPECT_EQ(objMachine.LastState(), nullptr);
    EXPECT_EQ(objMachine.Get_ptrPrevious(), &objState);
    objMachine.Set_ptrPrevious(nullptr);
    EXPECT_EQ(objMachine.NextState(), nullptr);
    EXPECT_EQ(objMachine.Get_ptrPrevious(), &objState);
    objMachine.Set_ptrPrevious(nullptr);
    EXPECT_EQ(objMachine.PreviousState(), nullptr);
    EXPECT_EQ(objMachine.Get_ptrPrevious(), &objState);
    EXPECT_EQ(objMachine.GetHistoryPtr()->CountStates(), 0u);
    EXPECT_EQ(objMachine.Get_strType(), "KvStateMachine");
}

TEST(StateMachine, DeletingStates)
{
    KvState objA, objB, objC;
    KvStateMachine objMachine;
    EXPECT_EQ(objMachine.AddState(nullptr), 0);
    for (KvState* ptrState : {&objA, &objB, &objC})
        EXPECT_EQ(objMachine.AddState(ptrState), 1);
    // The list goes from A, B, C to A, C. Deletion only drops the pointer: the states are locals
    // and are used again below.
    EXPECT_EQ(objMachine.DeleteState(1u), 1);
    EXPECT_EQ(objMachine.CountStates(), 2u);
    EXPECT_EQ(objMachine.DeleteState(3u), 0);
    EXPECT_EQ(objMachine.CountStates(), 2u);
    EXPECT_EQ(objMachine.FirstState(), &objA);
    EXPECT_EQ(objMachine.LastState(), &objC);

    objMachine.AddState(&objA);
    // With A, C, A in the list, deleting by pointer removes the first match only and leaves C, A,
    // as the next two checks show.
    EXPECT_EQ(objMachine.DeleteState(&objA), 1);
    EXPECT_EQ(objMachine.FirstState(), &objC);
    EXPECT_EQ(objMachine.LastState(), &objA);
    EXPECT_EQ(objMachine.DeleteState(&objB), 0);
    EXPECT_EQ(objMachine.DeleteState(static_cast<KvState*>(nullptr)), 0);

    // The current state and the history stay.
    objMachine.DeleteAllStates();
    EXPECT_EQ(objMachine.CountStates(), 0u);
    EXPECT_EQ(objMachine.Get_ptrCurrent(), &objA);
    // FirstState and LastState were each called twice and recorded A, C, C, A.
    EXPECT_EQ(objMachine.GetHistoryPtr()->CountStates(), 4u);
}

TEST(StateHistory, AddAtAndClear)
{
    Log vecLog;
    Recorder objRecorder(vecLog, "h");
    KvState objA, objB;
    {
        KvStateHistory objHistory;
        objRecorder.Listen(objHistory);
        EXPECT_EQ(objHistory.Get_strType(), "KvStateHistory");
        // Null is refused with 0 and emits no signal; the log checked below has two additions, for
        // objA and objB.
        EXPECT_EQ(objHistory.AddState(nullptr), 0);
        EXPECT_EQ(objHistory.FirstState(), nullptr);
        EXPECT_EQ(objHistory.LastState(), nullptr);
        EXPECT_EQ(objHistory.AddState(&objA), 1);
        EXPECT_EQ(objHistory.AddState(&objB), 1);
        EXPECT_EQ(objHistory.AtState(0), &objA);
        EXPECT_EQ(objHistory.AtState(1), &objB);
        EXPECT_EQ(objHistory.AtState(2), nullptr);
        EXPECT_EQ(objHistory.FirstState(), &objA);
        EXPECT_EQ(objHistory.LastState(), &objB);

        // The copy has its own list, so clearing the original leaves both entries here. It has no
        // connection to the recorder either: two histories are destroyed at the end of the scope,
        // but one "h cleared" is logged.
        KvStateHistory objCopy(objHistory);
        EXPECT_EQ(objCopy.CountStates(), 2u);
        EXPECT_EQ(objHistory.ClearHistory(), 1);
        EXPECT_EQ(objHistory.CountStates(), 0u);
        EXPECT_EQ(objCopy.AtState(1), &objB);
        EXPECT_EQ(vecLog, (Log{"h added", "h added", "h cleared"}));
        vecLog.clear();
    }
    // The destructor clears once more and says so.
    EXPECT_EQ(vecLog, (Log{"h cleared"}));
}

TEST(State, DestructionAndDerivedEntry)
{
    Log vecLog;
    Recorder objRecorder(vecLog, "s");
    {
        KvState objState;
        objRecorder.Listen(objState);
        EXPECT_EQ(objState.Get_strType(), "KvState");
        EXPECT_EQ(objState.OnEnterState(nullptr), 0);
        // Whether the transition is absent or, as below, has no target, leaving returns null and
        // emits no exited signal; the log checked after the scope has none.
        EXPECT_EQ(objState.OnExitState(nullptr), nullptr);
        KvStateTransition objNowhere;
        objState.Set_ptrTransition(&objNowhere);
        EXPECT_TRUE(objState.IsModified());
        EXPECT_EQ(objState.OnExitState(nullptr), nullptr);
        objState.Set_ptrTarget(&objState);
        EXPECT_EQ(objState.Get_ptrTarget(), &objState);
        // objNowhere is declared after objState and so destroyed before it; the reset keeps
        // objState from still pointing to it by then.
        objState.Set_ptrTransition(nullptr);
    }
    EXPECT_EQ(vecLog, (Log{"s entered", "s destroyed"}));

    // A derived state's entry runs when another state leaves towards it.
    struct CountingState : KvState {
        int OnEnterState(KvEvent* ptrEvent) override
        {
            ++m_intEntries;
            return KvState::OnEnterState(ptrEvent);
        }
        int m_intEntries = 0;
    };
    CountingState objTarget;
    KvState objSource;
    KvStateTransition objTransition;
    objTransition.Set_ptrTarget(&objTarget);
    objSource.Set_ptrTransition(&objTransition);
    // OnExitState has already entered the target it returns, through a virtual call, so the
    // derived counter is 1 although no machine is involved.
    EXPECT_EQ(objSource.OnExitState(nullptr), &objTarget);
    EXPECT_EQ(objTarget.m_intEntries, 1);
}

TEST(State, CopiesKeepPointersNotConnections)
{
    Log vecLog;
    Recorder objRecorder(vecLog, "c");
    KvState objTarget;
    KvStateTransition objTransition;
    objTransition.Set_ptrTarget(&objTarget);
    KvState objState;
    objState.Set_ptrTransition(&objTransition);
    objRecorder.Listen(objState);
    KvState objCopy(objState);
    EXPECT_EQ(objCopy.Get_ptrTransition(), &objTransition);
    objCopy.OnEnterState(nullptr);
    EXPECT_TRUE(vecLog.empty());
    KvStateTransition objTransitionCopy(objTransition);
    EXPECT_EQ(objTransitionCopy.Get_ptrTarget(), &objTarget);
    EXPECT_EQ(objTransitionCopy.Get_strType(), "KvStateTransition");

    KvStateMachine objMachine;
    objMachine.AddState(&objState);
    objMachine.FirstState();
    KvStateMachine objMachineCopy(objMachine);
    EXPECT_EQ(objMachineCopy.CountStates(), 1u);
    EXPECT_EQ(objMachineCopy.Get_ptrCurrent(), &objState);
    EXPECT_EQ(objMachineCopy.GetHistoryPtr()->CountStates(), 1u);
    KvStateMachine objAssigned;
    objAssigned = objMachine;
    // objTarget was never added to the machine: NextState follows the current state's transition,
    // not the list of states. The source machine's current does not move with the assigned one.
    EXPECT_EQ(objAssigned.NextState(), &objTarget);
    EXPECT_EQ(objMachine.Get_ptrCurrent(), &objState);
}

TEST(StateMachine, DestructionSignals)
{
    Log vecLog;
    Recorder objMachineRecorder(vecLog, "machine");
    Recorder objHistoryRecorder(vecLog, "history");
    {
        auto ptrMachine = std::make_unique<KvStateMachine>();
        ptrMachine->m_sigMachineDestroyed.SlotConnect(&objMachineRecorder, &Recorder::Destroyed);
        objHistoryRecorder.Listen(*ptrMachine->GetHistoryPtr());
    }
    // The machine emits its signal before its history is destroyed; the second line comes from the
    // history clearing itself in its destructor.
    EXPECT_EQ(vecLog, (Log{"machine destroyed", "history cleared"}));
}
