#pragma once

#include <cstdint>
#include <map>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelSpinLock.h"
#include "kelbase/KelThreadID.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

// The process's threads by OS thread id. Every operation holds the lock,
// taken with the null owner, for its whole run.
class KELBASE_EXPORT KelThreadMap {
public:
    KelThreadMap() = default;
    KelThreadMap(const KelThreadMap& objSrc) = default;
    KelThreadMap(KelThreadMap&& objSrc);
    KelThreadMap& operator=(const KelThreadMap& objSrc) = default;
    KelThreadMap& operator=(KelThreadMap&& objSrc);
    virtual ~KelThreadMap() = default;

    // An entry with the same thread id is replaced.
    void Register(KelThreadID objEntry);
    void UnRegister(KelThreadID objEntry);
    // A default entry when none matches.
    KelThreadID FindThread(uint32_t uintThreadID);
    // The lowest thread id carrying the identifier.
    KelThreadID FindThread(KelGUID128 objGUID);

private:
    std::map<uint32_t, KelThreadID> m_objThreads;
    KelSpinLock m_objLock;
};

// The process's thread registry, made on first use.
KELBASE_EXPORT KelThreadMap* GetThreadMapPtr();

} // namespace KEL
