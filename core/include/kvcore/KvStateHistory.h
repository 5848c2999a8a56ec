#pragma once

#include "kelbase/Kel1DList.h"
#include "kvcore/KelSignal00.h"
#include "kvcore/KvObject.h"
#include "kvcore/KvState.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The states a machine has passed through, oldest first; the states are
// not owned.
class KVCORE_EXPORT KvStateHistory : public KvObject {
public:
    using StateList = KEL::Kel1DList<KvState*, 21>;

    explicit KvStateHistory(KvObject* ptrParent = nullptr);
    // The copy's signals start without connections.
    KvStateHistory(const KvStateHistory& objSrc);
    KvStateHistory& operator=(const KvStateHistory& objSrc);
    // Clears the history first, so m_sigHistoryCleared fires.
    virtual ~KvStateHistory();

    // 1 and m_sigStateAdded; 0 for null.
    int AddState(KvState* ptrState);
    // Null beyond the count.
    KvState* AtState(unsigned int uintIndex);
    KvState* FirstState();
    KvState* LastState();
    unsigned int CountStates() { return m_arrHistory.size(); }
    // Empties the list and emits m_sigHistoryCleared; 1.
    int ClearHistory();

    KEL::KelSignal00 m_sigStateAdded;
    KEL::KelSignal00 m_sigHistoryCleared;

protected:
    StateList m_arrHistory;
};

} // namespace KvCore
} // namespace KV
