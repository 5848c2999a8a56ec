#pragma once

#include <cstdint>

#include "kelbase/KelGUID128.h"
#include "kelbase/KelPriority.h"
#include "kelbase/KelThreadState.h"
#include "kelbase/kelbase_export.h"
#include "kvplatform/types.h"

namespace KEL {

// Who holds a lock, or which thread a KelThread runs: an identifier and the
// operating system's view of the thread.
struct KELBASE_EXPORT KelThreadData {
    // A fresh identifier: every new record draws 16 bytes.
    KelThreadData();
    KelThreadData(const KelThreadData& objSrc) = default;
    KelThreadData(KelThreadData&& objSrc) = default;
    KelThreadData& operator=(const KelThreadData& objSrc) = default;
    KelThreadData& operator=(KelThreadData&& objSrc) = default;
    ~KelThreadData();

    // Null identifier, no handle, id 0, state stopped; the priority stays.
    // Inline: every spin lock release clears its owner.
    void clear()
    {
        m_objID.setNull();
        m_hThread = nullptr;
        m_uintThreadID = 0;
        m_objState = ThreadStopped;
    }

    KelGUID128 m_objID;
    HANDLE m_hThread;
    uint32_t m_uintThreadID;
    KelThreadState m_objState;
    KelPriority m_objPriority;
};

} // namespace KEL
