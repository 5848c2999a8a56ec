/*
 * Ties an OS thread id to the KelThread that runs on it and to that object's identifier.
 * KelThreadMap stores these records by value under the thread id and returns them by value from
 * its lookups.
 */
#pragma once

#include <cstdint>

#include "kelbase/KelGUID128.h"
#include "kelbase/kelbase_export.h"

namespace KEL {

class KelThread;

// One entry of the thread registry: which KelThread runs an OS thread.
struct KELBASE_EXPORT KelThreadID {
    // Id 0 with a null thread is also what a lookup without a match returns, so test m_ptrThread
    // before using it.
    KelThreadID() : m_uintThreadID(0), m_objGUID(), m_ptrThread(nullptr) {}
    KelThreadID(uint32_t uintThreadID, const KelGUID128& objGUID, KelThread* ptrThread)
        : m_uintThreadID(uintThreadID), m_objGUID(objGUID), m_ptrThread(ptrThread)
    {
    }
    KelThreadID(const KelThreadID& objSrc) = default;
    KelThreadID(KelThreadID&& objSrc) = default;
    KelThreadID& operator=(const KelThreadID& objSrc) = default;
    KelThreadID& operator=(KelThreadID&& objSrc) = default;
    ~KelThreadID() = default;

    uint32_t m_uintThreadID;
    KelGUID128 m_objGUID;
    // Not owned: copies share the pointer, and destroying an entry leaves the KelThread alone.
    KelThread* m_ptrThread;
};

} // namespace KEL
