#pragma once

#include "kvcore/KelSignal00.h"
#include "kvcore/KvObject.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

class KvEvent;
class KvState;

// A move from a source state to a target state.
class KVCORE_EXPORT KvStateTransition : public KvObject {
public:
    explicit KvStateTransition(KvObject* ptrParent = nullptr);
    // The copy's signal starts without connections.
    KvStateTransition(const KvStateTransition& objSrc);
    KvStateTransition& operator=(const KvStateTransition& objSrc);
    virtual ~KvStateTransition();

    // Emits m_sigTransition; 0. A state leaving through the transition does
    // not call it.
    virtual int OnTransition(KvEvent* ptrEvent);

    KvState* Get_ptrSource() const { return m_ptrSource; }
    void Set_ptrSource(KvState* ptrSource);
    KvState* Get_ptrTarget() const { return m_ptrTarget; }
    void Set_ptrTarget(KvState* ptrTarget);

protected:
    KvState* m_ptrSource;
    KvState* m_ptrTarget;

public:
    KEL::KelSignal00 m_sigTransition;
};

} // namespace KvCore
} // namespace KV
