#include "kelbase/KelSpinLock.h"

namespace KEL {

namespace {

// The longest back-off between two reads of the flag.
constexpr unsigned int s_uintMaxPauses = 64;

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

void KelSpinLock::waitAndLock()
{
    unsigned int uintPauses = 1;
    do {
        // Spin on a plain read so waiters do not fight over the cache line,
        // and back off: many waiters reading the line at once slow the
        // holder down on its way to the release.
        while (m_blnFlag.load(std::memory_order_relaxed)) {
            for (unsigned int i = 0; i < uintPauses; ++i)
                CpuRelax();
            if (uintPauses < s_uintMaxPauses)
                uintPauses *= 2;
        }
    } while (m_blnFlag.exchange(true, std::memory_order_acquire));
}

void KelSpinLock::forceUnlock(const KelGUID128& objKey)
{
    if (m_objKey == objKey)
        release();
}

} // namespace KEL
