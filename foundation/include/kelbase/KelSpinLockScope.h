#pragma once

#include "kelbase/KelGUID128.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// Holds a spin lock, taken with the null owner, for one scope: every path
// out of the scope releases it.
class KELBASE_EXPORT KelSpinLockScope {
public:
    explicit KelSpinLockScope(KelSpinLock& objLock) : m_objLock(objLock) { m_objLock.lock(NullOwner()); }
    ~KelSpinLockScope() { m_objLock.unlock(NullOwner()); }
    KelSpinLockScope(const KelSpinLockScope&) = delete;
    KelSpinLockScope& operator=(const KelSpinLockScope&) = delete;

private:
    // One null identifier for every scope: signals take their lock on each
    // emission, and an identifier of their own cost a construction each.
    static const KelGUID128& NullOwner()
    {
        static const KelGUID128 s_objNull;
        return s_objNull;
    }

    KelSpinLock& m_objLock;
};

} // namespace KEL
