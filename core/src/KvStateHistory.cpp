/*
 * Keeps an ordered list of visited states and signals when one is added or the list is cleared.
 * Lookups return null where no entry exists, so callers must check the result.
 */
#include "kvcore/KvStateHistory.h"

namespace KV {
namespace KvCore {

KvStateHistory::KvStateHistory(KvObject* ptrParent) : KvObject(ptrParent)
{
    m_strType = "KvStateHistory";
}

KvStateHistory::KvStateHistory(const KvStateHistory& objSrc)
    : KvObject(objSrc),
      m_sigStateAdded(objSrc.m_sigStateAdded),
      m_sigHistoryCleared(objSrc.m_sigHistoryCleared),
      m_arrHistory(objSrc.m_arrHistory)
{
    m_strType = "KvStateHistory";
}

KvStateHistory& KvStateHistory::operator=(const KvStateHistory& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_sigStateAdded = objSrc.m_sigStateAdded;
        m_sigHistoryCleared = objSrc.m_sigHistoryCleared;
        m_arrHistory = objSrc.m_arrHistory;
    }
    return *this;
}

KvStateHistory::~KvStateHistory()
{
    // Destruction clears the list too, so m_sigHistoryCleared fires one last time.
    ClearHistory();
}

int KvStateHistory::AddState(KvState* ptrState)
{
    // Null is refused with 0 and no signal; a state already present is added again.
    if (!ptrState)
        return 0;
    m_arrHistory.push_back(ptrState);
    // Emitted after the push, so a listener can read the new entry with LastState.
    m_sigStateAdded.Emit();
    return 1;
}

KvState* KvStateHistory::AtState(unsigned int uintIndex)
{
    return uintIndex < m_arrHistory.size() ? m_arrHistory.at(uintIndex) : nullptr;
}

KvState* KvStateHistory::FirstState()
{
    return m_arrHistory.size() != 0 ? m_arrHistory.front() : nullptr;
}

KvState* KvStateHistory::LastState()
{
    return m_arrHistory.size() != 0 ? m_arrHistory.back() : nullptr;
}

int KvStateHistory::ClearHistory()
{
    m_arrHistory.clear();
    // Fires even if the list was already empty.
    m_sigHistoryCleared.Emit();
    return 1;
}

} // namespace KvCore
} // namespace KV
