#pragma once

#include "kelbase/Kel1DVector.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvState.h"
#include "kvcore/KvStateHistory.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// An ordered set of states with a current and a previous state and the
// history of every move. Neither the states nor their transitions are
// owned; removing states touches neither the current state nor the history.
class KVCORE_EXPORT KvStateMachine : public KvObject {
public:
    using StateVector = KEL::Kel1DVector<KvState*, 21>;

    explicit KvStateMachine(KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvStateMachine(const KvStateMachine& objSrc);
    KvStateMachine& operator=(const KvStateMachine& objSrc);
    // Emits m_sigMachineDestroyed; the history then clears itself.
    virtual ~KvStateMachine();

    // 1, or 0 for null; duplicates allowed.
    int AddState(KvState* ptrState);
    // 1, or 0 when the index is not below the count.
    int DeleteState(unsigned int uintIndex);
    // The first entry of that state: 1, or 0 for null or absent.
    int DeleteState(KvState* ptrState);
    void DeleteAllStates() { m_arrStates.clear(); }
    unsigned int CountStates() { return m_arrStates.size(); }

    // Each move first makes the current state the previous one and returns
    // null when the machine has no states. First and Last only record the
    // new state; Next follows the current state's transition, Previous goes
    // back to the state recorded last, and both enter the new state.
    KvState* FirstState();
    KvState* LastState();
    // The new state is entered twice: by the state left, then here.
    KvState* NextState();
    KvState* PreviousState();

    KvStateHistory* GetHistoryPtr() { return &m_objHistory; }
    KvState* Get_ptrCurrent() const { return m_ptrCurrent; }
    void Set_ptrCurrent(KvState* ptrState);
    KvState* Get_ptrPrevious() const { return m_ptrPrevious; }
    void Set_ptrPrevious(KvState* ptrState);

protected:
    KvState* m_ptrCurrent;
    KvState* m_ptrPrevious;

public:
    KEL::KelSignal00 m_sigMachineDestroyed;

protected:
    StateVector m_arrStates;
    KvStateHistory m_objHistory;

private:
    // The first step of every move; false when there is nowhere to go.
    bool beginMove();
};

} // namespace KvCore
} // namespace KV
