#pragma once

#include <atomic>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelThreadData.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// The framework's one lock: a one-byte flag taken by atomic exchange, with
// an owner identifier; only unlock with the same identifier (or forceUnlock
// with the key) releases it. Not re-entrant. Waiting spins and never sleeps.
class KELBASE_EXPORT KelSpinLock {
public:
    KelSpinLock();
    explicit KelSpinLock(const KelGUID128& objKey);
    // A copy of a held lock is held by the same owner. Not while another
    // thread uses the source.
    KelSpinLock(const KelSpinLock& objSrc);
    KelSpinLock& operator=(const KelSpinLock& objSrc);
    ~KelSpinLock();

    // The uncontended ways in and out are inline: every signal emission
    // takes the lock twice.
    void lock(const KelGUID128& objOwner)
    {
        if (m_blnFlag.exchange(true, std::memory_order_acquire))
            waitAndLock();
        m_objOwner.m_objID = objOwner;
    }
    void unlock(const KelGUID128& objOwner)
    {
        if (m_objOwner.m_objID == objOwner)
            release();
    }
    void forceUnlock(const KelGUID128& objKey);

    bool isLocked() const { return m_blnFlag.load(std::memory_order_acquire); }
    const KelThreadData& Get_objOwner() const { return m_objOwner; }
    const KelGUID128& Get_objKey() const { return m_objKey; }

private:
    // Spins until the flag is taken.
    void waitAndLock();
    void release()
    {
        m_objOwner.clear();
        m_blnFlag.store(false, std::memory_order_release);
    }

    std::atomic<bool> m_blnFlag;
    KelThreadData m_objOwner;
    KelGUID128 m_objKey;
};

} // namespace KEL
