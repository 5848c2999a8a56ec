#pragma once

#include <atomic>

#include "kelbase/Kel1DVector.h"
#include "kelbase/KelGUID128.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/KelThreadData.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Carried by the mutex for its owners; locking does not consult it.
enum KelLockMode { KelLockDefault = 0 };

// First-come, first-served lock of owner identifiers: each caller of lock
// joins a queue and enters when its identifier is at the head. Waiting is
// busy-waiting; every contender must use an identifier of its own.
class KELBASE_EXPORT KelMutex {
public:
    KelMutex();
    explicit KelMutex(const KelGUID128& objKey);
    KelMutex(const KelMutex& objSrc);
    KelMutex& operator=(const KelMutex& objSrc);
    ~KelMutex();

    void lock(KelGUID128& objOwner);
    void unlock(KelGUID128& objOwner);
    void forceUnlock(KelGUID128& objKey);

    // These never take the mutex.
    bool tryLock(KelGUID128& objOwner);
    bool tryLockTimeoutMsec(KelGUID128& objOwner, int intMsec);
    bool tryLockTimeoutSec(KelGUID128& objOwner, int intSec);

    bool Get_blnRecursive() const { return m_blnRecursive; }
    void Set_blnRecursive(bool blnRecursive) { m_blnRecursive = blnRecursive; }
    KelLockMode Get_objLockMode() const { return m_objLockMode; }
    void Set_objLockMode(KelLockMode objLockMode) { m_objLockMode = objLockMode; }

    bool isBusy() const { return m_blnBusy.load(std::memory_order_acquire); }
    const KelThreadData& Get_objOwner() const { return m_objOwner; }
    // Holder and waiters; read under the queue's lock like the head.
    unsigned int queueSize();

private:
    // The identifier at the head of the queue, read under the queue's own
    // lock: another owner's lock may reallocate the queue meanwhile.
    KelGUID128 head();
    template <class F>
    auto readQueue(F&& fnRead);
    void release();

    bool m_blnRecursive;
    KelLockMode m_objLockMode;
    std::atomic<bool> m_blnBusy;
    KelThreadData m_objOwner;
    KelGUID128 m_objKey;
    Kel1DVector<KelGUID128, 29> m_vecQueue;
};

} // namespace KEL
