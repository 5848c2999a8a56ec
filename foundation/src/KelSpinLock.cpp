#include "kelbase/KelSpinLock.h"

namespace KEL {

namespace {

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

KelSpinLock::KelSpinLock() : m_blnFlag(false)
{
}

KelSpinLock::KelSpinLock(const KelGUID128& objKey) : m_blnFlag(false), m_objKey(objKey)
{
}

KelSpinLock::KelSpinLock(const KelSpinLock& objSrc)
    : m_blnFlag(objSrc.m_blnFlag.load(std::memory_order_relaxed)), m_objOwner(objSrc.m_objOwner),
      m_objKey(objSrc.m_objKey)
{
}

KelSpinLock& KelSpinLock::operator=(const KelSpinLock& objSrc)
{
    m_blnFlag.store(objSrc.m_blnFlag.load(std::memory_order_relaxed), std::memory_order_relaxed);
    m_objOwner = objSrc.m_objOwner;
    m_objKey = objSrc.m_objKey;
    return *this;
}

KelSpinLock::~KelSpinLock()
{
    m_blnFlag.store(false, std::memory_order_relaxed);
    m_objKey.setNull();
}

void KelSpinLock::lock(const KelGUID128& objOwner)
{
    while (m_blnFlag.exchange(true, std::memory_order_acquire)) {
        // Spin on a plain read so waiters do not fight over the cache line.
        while (m_blnFlag.load(std::memory_order_relaxed))
            CpuRelax();
    }
    m_objOwner.m_objID = objOwner;
}

void KelSpinLock::unlock(const KelGUID128& objOwner)
{
    if (m_objOwner.m_objID == objOwner)
        release();
}

void KelSpinLock::forceUnlock(const KelGUID128& objKey)
{
    if (m_objKey == objKey)
        release();
}

void KelSpinLock::release()
{
    m_objOwner.clear();
    m_blnFlag.store(false, std::memory_order_release);
}

} // namespace KEL
