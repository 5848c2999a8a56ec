/*
 * Walks a current-state pointer over a list of state pointers, keeping the state held before each
 * move and appending each state reached to a history. The list supplies the first and last state,
 * the current state's exit handler chooses the next one, and the history supplies the previous
 * one. These four moves all start with beginMove. NextState needs a current state, so FirstState,
 * LastState or Set_ptrCurrent has to come first. States are held by pointer and not deleted here.
 */
#include "kvcore/KvStateMachine.h"

namespace KV {
namespace KvCore {

KvStateMachine::KvStateMachine(KvObject* ptrParent)
    : KvObject(ptrParent), m_ptrCurrent(nullptr), m_ptrPrevious(nullptr), m_objHistory(nullptr)
{
    m_strType = "KvStateMachine";
}

KvStateMachine::KvStateMachine(const KvStateMachine& objSrc)
    : KvObject(objSrc),
      m_ptrCurrent(objSrc.m_ptrCurrent),
      m_ptrPrevious(objSrc.m_ptrPrevious),
      m_sigMachineDestroyed(objSrc.m_sigMachineDestroyed),
      m_arrStates(objSrc.m_arrStates),
      m_objHistory(objSrc.m_objHistory)
{
    m_strType = "KvStateMachine";
}

KvStateMachine& KvStateMachine::operator=(const KvStateMachine& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_ptrCurrent = objSrc.m_ptrCurrent;
        m_ptrPrevious = objSrc.m_ptrPrevious;
        m_sigMachineDestroyed = objSrc.m_sigMachineDestroyed;
        m_arrStates = objSrc.m_arrStates;
        m_objHistory = objSrc.m_objHistory;
    }
    return *this;
}

KvStateMachine::~KvStateMachine()
{
    // Emitted in the destructor body, while the state list and history still exist; members are
    // destroyed only after it.
    m_sigMachineDestroyed.Emit();
}

int KvStateMachine::AddState(KvState* ptrState)
{
    if (!ptrState)
        return 0;
    m_arrStates.push_back(ptrState);
    return 1;
}

// Later states move down one place: after deleting index 1 of three, the old index 2 is index 1.
int KvStateMachine::DeleteState(unsigned int uintIndex)
{
    if (uintIndex >= m_arrStates.size())
        return 0;
    StateVector::iterator it = m_arrStates.begin();
    for (unsigned int i = 0; i < uintIndex; ++i)
        ++it;
    m_arrStates.erase(it);
    return 1;
}

// Removes the first match only, so a state added twice stays in the list once.
int KvStateMachine::DeleteState(KvState* ptrState)
{
    if (!ptrState)
        return 0;
    for (StateVector::iterator it = m_arrStates.begin(); it != m_arrStates.end(); ++it) {
        if (*it == ptrState) {
            m_arrStates.erase(it);
            return 1;
        }
    }
    return 0;
}

// Previous is recorded before the move is known to succeed, so after a failed move it equals the
// state that was current when the move began.
bool KvStateMachine::beginMove()
{
    m_ptrPrevious = m_ptrCurrent;
    return m_arrStates.size() != 0;
}

KvState* KvStateMachine::FirstState()
{
    if (!beginMove())
        return nullptr;
    m_ptrCurrent = m_arrStates.front();
    m_objHistory.AddState(m_ptrCurrent);
    return m_ptrCurrent;
}

KvState* KvStateMachine::LastState()
{
    if (!beginMove())
        return nullptr;
    m_ptrCurrent = m_arrStates.back();
    m_objHistory.AddState(m_ptrCurrent);
    return m_ptrCurrent;
}

KvState* KvStateMachine::NextState()
{
    if (!beginMove() || !m_ptrCurrent)
        return nullptr;
    // The exit handler returns the successor. A null result leaves no current state, and NextState
    // then keeps returning null until another call sets one.
    m_ptrCurrent = m_ptrCurrent->OnExitState(nullptr);
    if (!m_ptrCurrent)
        return nullptr;
    m_ptrCurrent->OnEnterState(nullptr);
    m_objHistory.AddState(m_ptrCurrent);
    return m_ptrCurrent;
}

KvState* KvStateMachine::PreviousState()
{
    if (!beginMove())
        return nullptr;
    KvState* ptrLast = m_objHistory.LastState();
    if (!ptrLast)
        return nullptr;
    m_ptrCurrent = ptrLast;
    m_ptrCurrent->OnEnterState(nullptr);
    m_objHistory.AddState(m_ptrCurrent);
    return m_ptrCurrent;
}

void KvStateMachine::Set_ptrCurrent(KvState* ptrState)
{
    m_ptrCurrent = ptrState;
    SetModified(true);
}

void KvStateMachine::Set_ptrPrevious(KvState* ptrState)
{
    m_ptrPrevious = ptrState;
    SetModified(true);
}

} // namespace KvCore
} // namespace KV
