#pragma once

#include "kvcore/KelSignal00.h"
#include "kvcore/KvObject.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvEvent;
class KvStateTransition;

// A state of a state machine that knows its outgoing transition and
// reports being entered, left and destroyed.
class KVCORE_EXPORT KvState : public KvObject {
public:
    explicit KvState(KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvState(const KvState& objSrc);
    KvState& operator=(const KvState& objSrc);
    virtual ~KvState();

    // Emits m_sigEntered; 0.
    virtual int OnEnterState(KvEvent* ptrEvent);
    // Enters the transition's target (a virtual call), emits m_sigExited and
    // returns the target; null without a transition or target.
    virtual KvState* OnExitState(KvEvent* ptrEvent);

    KvStateTransition* Get_ptrTransition() const { return m_ptrTransition; }
    void Set_ptrTransition(KvStateTransition* ptrTransition);
    // Kept for the application; nothing here reads it.
    KvState* Get_ptrTarget() const { return m_ptrTarget; }
    void Set_ptrTarget(KvState* ptrTarget);

protected:
    KvStateTransition* m_ptrTransition;
    KvState* m_ptrTarget;

public:
    KEL::KelSignal00 m_sigEntered;
    KEL::KelSignal00 m_sigExited;
    KEL::KelSignal00 m_sigStateDestroyed;
};

} // namespace KvCore
} // namespace KV
