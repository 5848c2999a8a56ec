/*
 * Implements a state that announces entry, exit and destruction through signals and hands control
 * on through its transition. OnExitState reads the target from the transition, enters it and
 * returns it as the next state.
 */
#include "kvcore/KvState.h"

#include "kvcore/KvStateTransition.h"

namespace KV {
namespace KvCore {

KvState::KvState(KvObject* ptrParent) : KvObject(ptrParent), m_ptrTransition(nullptr), m_ptrTarget(nullptr)
{
    m_strType = "KvState";
}

KvState::KvState(const KvState& objSrc)
    : KvObject(objSrc),
      m_ptrTransition(objSrc.m_ptrTransition),
      m_ptrTarget(objSrc.m_ptrTarget),
      m_sigEntered(objSrc.m_sigEntered),
      m_sigExited(objSrc.m_sigExited),
      m_sigStateDestroyed(objSrc.m_sigStateDestroyed)
{
    m_strType = "KvState";
}

KvState& KvState::operator=(const KvState& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_ptrTransition = objSrc.m_ptrTransition;
        m_ptrTarget = objSrc.m_ptrTarget;
        m_sigEntered = objSrc.m_sigEntered;
        m_sigExited = objSrc.m_sigExited;
        m_sigStateDestroyed = objSrc.m_sigStateDestroyed;
    }
    return *this;
}

KvState::~KvState()
{
    m_sigStateDestroyed.Emit();
}

int KvState::OnEnterState(KvEvent*)
{
    m_sigEntered.Emit();
    return 0;
}

KvState* KvState::OnExitState(KvEvent*)
{
    // Without a transition or a target there is nowhere to go: the caller gets null and
    // m_sigExited stays silent.
    if (!m_ptrTransition)
        return nullptr;
    KvState* ptrTarget = m_ptrTransition->Get_ptrTarget();
    if (!ptrTarget)
        return nullptr;
    // The target is entered before this state reports its exit, so listeners see its m_sigEntered
    // first. The event is not passed on.
    ptrTarget->OnEnterState(nullptr);
    m_sigExited.Emit();
    return ptrTarget;
}

void KvState::Set_ptrTransition(KvStateTransition* ptrTransition)
{
    m_ptrTransition = ptrTransition;
    SetModified(true);
}

void KvState::Set_ptrTarget(KvState* ptrTarget)
{
    m_ptrTarget = ptrTarget;
    SetModified(true);
}

} // namespace KvCore
} // namespace KV
