/*
 * Ties a source state to a target state by pointer and emits a signal when the transition fires.
 * It moves no state machine itself; anything that should happen on a transition must be connected
 * to the signal. The states are not owned, so deleting a transition leaves them alone.
 */
#include "kvcore/KvStateTransition.h"

namespace KV {
namespace KvCore {

KvStateTransition::KvStateTransition(KvObject* ptrParent)
    : KvObject(ptrParent), m_ptrSource(nullptr), m_ptrTarget(nullptr)
{
    m_strType = "KvStateTransition";
}

KvStateTransition::KvStateTransition(const KvStateTransition& objSrc)
    : KvObject(objSrc),
      m_ptrSource(objSrc.m_ptrSource),
      m_ptrTarget(objSrc.m_ptrTarget),
      m_sigTransition(objSrc.m_sigTransition)
{
    m_strType = "KvStateTransition";
}

KvStateTransition& KvStateTransition::operator=(const KvStateTransition& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_ptrSource = objSrc.m_ptrSource;
        m_ptrTarget = objSrc.m_ptrTarget;
        m_sigTransition = objSrc.m_sigTransition;
    }
    return *this;
}

KvStateTransition::~KvStateTransition() = default;

// The event is ignored and the result is 0 whatever the signal's receivers do.
int KvStateTransition::OnTransition(KvEvent*)
{
    m_sigTransition.Emit();
    return 0;
}

void KvStateTransition::Set_ptrSource(KvState* ptrSource)
{
    m_ptrSource = ptrSource;
    SetModified(true);
}

void KvStateTransition::Set_ptrTarget(KvState* ptrTarget)
{
    m_ptrTarget = ptrTarget;
    SetModified(true);
}

} // namespace KvCore
} // namespace KV
