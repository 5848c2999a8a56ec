/*
 * Keeps one shared table of thread entries keyed by thread number, where registering, removing and
 * finding each run under the map's spin lock and lookups return copies, so no caller keeps a
 * reference into the table once the lock is released.
 */
#include "kelbase/KelThreadMap.h"

#include "kelbase/KelSpinLockScope.h"

namespace KEL {

// The lock is not movable: a move copies it like the map.
KelThreadMap::KelThreadMap(KelThreadMap&& objSrc) : m_objThreads(std::move(objSrc.m_objThreads)), m_objLock(objSrc.m_objLock)
{
}

KelThreadMap& KelThreadMap::operator=(KelThreadMap&& objSrc)
{
    if (this != &objSrc) {
        m_objThreads = std::move(objSrc.m_objThreads);
        m_objLock = objSrc.m_objLock;
    }
    return *this;
}

void KelThreadMap::Register(KelThreadID objEntry)
{
    KelSpinLockScope objScope(m_objLock);
    try {
        // A thread number registered twice keeps only the later entry.
        m_objThreads[objEntry.m_uintThreadID] = objEntry;
    } catch (...) {
        // Out of memory: the thread stays unregistered.
    }
}

void KelThreadMap::UnRegister(KelThreadID objEntry)
{
    KelSpinLockScope objScope(m_objLock);
    m_objThreads.erase(objEntry.m_uintThreadID);
}

KelThreadID KelThreadMap::FindThread(uint32_t uintThreadID)
{
    KelSpinLockScope objScope(m_objLock);
    auto it = m_objThreads.find(uintThreadID);
    return it == m_objThreads.end() ? KelThreadID() : it->second;
}

KelThreadID KelThreadMap::FindThread(KelGUID128 objGUID)
{
    KelSpinLockScope objScope(m_objLock);
    // The GUID is not the key, so this walks the entries and returns the first match.
    for (const auto& objEntry : m_objThreads)
        if (objEntry.second.m_objGUID == objGUID)
            return objEntry.second;
    return KelThreadID();
}

KelThreadMap* GetThreadMapPtr()
{
    // C++ runs this construction once, even when several threads make the first call together.
    static KelThreadMap objRegistry;
    return &objRegistry;
}

} // namespace KEL
