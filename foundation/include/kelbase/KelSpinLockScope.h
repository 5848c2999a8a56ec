#pragma once

#include "kelbase/KelGUID128.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Holds a spin lock, taken with the null owner, for one scope: every path
// out of the scope releases it.
class KELBASE_EXPORT KelSpinLockScope {
public:
    explicit KelSpinLockScope(KelSpinLock& objLock) : m_objLock(objLock) { m_objLock.lock(m_objOwner); }
    ~KelSpinLockScope() { m_objLock.unlock(m_objOwner); }
    KelSpinLockScope(const KelSpinLockScope&) = delete;
    KelSpinLockScope& operator=(const KelSpinLockScope&) = delete;

private:
    KelSpinLock& m_objLock;
    KelGUID128 m_objOwner;
};

} // namespace KEL
