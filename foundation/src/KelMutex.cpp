#include "kelbase/KelMutex.h"

#include <thread>

#include "kelbase/KelSpinLockScope.h"

namespace KEL {

KelMutex::KelMutex() : m_blnRecursive(true), m_objLockMode(KelLockDefault), m_blnBusy(false)
{
    m_objKey.setNull();
}

KelMutex::KelMutex(const KelGUID128& objKey)
    : m_blnRecursive(true), m_objLockMode(KelLockDefault), m_blnBusy(false), m_objKey(objKey)
{
}

KelMutex::KelMutex(const KelMutex& objSrc)
    : m_blnRecursive(objSrc.m_blnRecursive),
      m_objLockMode(objSrc.m_objLockMode),
      m_blnBusy(objSrc.m_blnBusy.load()),
      m_objOwner(objSrc.m_objOwner),
      m_objKey(objSrc.m_objKey),
      m_vecQueue(objSrc.m_vecQueue)
{
}

KelMutex& KelMutex::operator=(const KelMutex& objSrc)
{
    if (this != &objSrc) {
        m_blnRecursive = objSrc.m_blnRecursive;
        m_objLockMode = objSrc.m_objLockMode;
        m_blnBusy.store(objSrc.m_blnBusy.load());
        m_objOwner = objSrc.m_objOwner;
        m_objKey = objSrc.m_objKey;
        m_vecQueue = objSrc.m_vecQueue;
    }
    return *this;
}

KelMutex::~KelMutex()
{
    m_blnBusy.store(false);
    m_vecQueue.clear();
    m_objKey.setNull();
}

template <class F>
auto KelMutex::readQueue(F&& fnRead)
{
    KelSpinLockScope objScope(m_vecQueue.Get_objLock());
    return fnRead();
}

KelGUID128 KelMutex::head()
{
    return readQueue([this] { return KelGUID128(m_vecQueue.front()); });
}

unsigned int KelMutex::queueSize()
{
    return readQueue([this] { return m_vecQueue.size(); });
}

void KelMutex::lock(KelGUID128& objOwner)
{
    m_vecQueue.push_back(objOwner);
    // Every wait gives the processor up: the owner that must run next may
    // be waiting for one, and a waiter spinning on the queue's lock only
    // keeps the holder from reaching its release.
    while (head() != objOwner)
        std::this_thread::yield();
    m_blnBusy.exchange(true, std::memory_order_acquire);
    m_objOwner.m_objID = objOwner;
}

// The record and the busy flag are done with before the head leaves the
// queue, so the next owner never finds them still set by this one.
void KelMutex::release()
{
    m_objOwner.clear();
    m_blnBusy.store(false, std::memory_order_release);
    m_vecQueue.pop_front();
}

void KelMutex::unlock(KelGUID128& objOwner)
{
    if (m_objOwner.m_objID == objOwner)
        release();
}

void KelMutex::forceUnlock(KelGUID128& objKey)
{
    if (m_objKey == objKey)
        release();
}

bool KelMutex::tryLock(KelGUID128&)
{
    return false;
}

bool KelMutex::tryLockTimeoutMsec(KelGUID128&, int)
{
    return false;
}

bool KelMutex::tryLockTimeoutSec(KelGUID128&, int)
{
    return false;
}

} // namespace KEL
