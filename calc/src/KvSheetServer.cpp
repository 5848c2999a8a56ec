/*
 * Keeps the process-wide registry of sheets, keyed by GUID and searchable by name. Sheets enter in
 * their constructor and leave in their destructor; the registry borrows the pointers and deletes
 * none. Public calls hold one spin lock under the server's own identifier while they touch the
 * map. A returned sheet pointer is no longer covered by that lock, so the caller must know that
 * the sheet stays alive.
 */
#include "kvcalc/KvSheetServer.h"

#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

namespace {

// Holds the server's lock under its owner identifier for one scope.
class ServerLock {
public:
    ServerLock(KEL::KelSpinLock& objLock, const KEL::KelGUID128& objOwner) : m_objLock(objLock), m_objOwner(objOwner)
    {
        m_objLock.lock(m_objOwner);
    }
    ~ServerLock() { m_objLock.unlock(m_objOwner); }
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

private:
    KEL::KelSpinLock& m_objLock;
    // Held by reference, so the identifier must outlive the scope and stay unchanged, or unlock
    // would present another owner.
    const KEL::KelGUID128& m_objOwner;
};

} // namespace

KvSheetServer::KvSheetServer() : m_uintNamesStamp(0)
{
    // The identifier must exist before the first lock, as each lock and unlock names it.
    m_objOwnerID.newID();
    m_objPrinter.Set_blnPrintToFile(true);
    m_objPrinter.Set_blnPrintToStream(false);
    m_objPrinter.Set_blnPrintToTextEdit(false);
    m_objPrinter.Set_strFileName("KvSheetServer.txt");
}

KvSheetServer::~KvSheetServer() { ClearRegistry(); }

KvSheetServer* KvSheetServer::GetServerPtr()
{
    // Built on the first call. A sheet's constructor calls this, so the server is finished before
    // any static sheet and is destroyed after it.
    static KvSheetServer s_objServer;
    return &s_objServer;
}

int KvSheetServer::RegisterSheet(KvSheetView* ptrSheet)
{
    if (!ptrSheet)
        return 0;
    ServerLock objScope(m_objLock, m_objOwnerID);
    const KEL::KelGUID128 objID = ptrSheet->Get_objGUID();
    const std::string strID = objID.toStdString();
    m_objPrinter.DebugPrint(1, "\nKvSheetServer::RegisterKvSheetView1\n");
    m_objPrinter.DebugPrint(1, "placing %s\n", ptrSheet->Get_strType().c_str());
    m_objPrinter.DebugPrint(1, "Search GUID: %s\n", strID.c_str());
    // A GUID that is already present gets the new pointer in its old entry, so registering twice
    // leaves one entry.
    if (auto* ptrNode = m_mapSheets.find(objID)) {
        m_objPrinter.DebugPrint(1, "Found GUID: %s\n", ptrNode->m_objKey.toStdString().c_str());
        m_objPrinter.DebugPrint(1, "New GUID: %s\n", strID.c_str());
        ptrNode->m_objValue = ptrSheet;
    } else {
        m_objPrinter.DebugPrint(1, "New GUID: %s\n", strID.c_str());
        m_mapSheets.append(objID, ptrSheet);
    }
    return 1;
}

int KvSheetServer::UnRegisterSheet(KvSheetView* ptrSheet)
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    if (!ptrSheet)
        return 0;
    // The entry is found by GUID, so a sheet must keep the GUID it was registered with.
    if (!m_mapSheets.isEmpty())
        m_mapSheets.erase(ptrSheet->Get_objGUID());
    return 1;
}

void KvSheetServer::ClearRegistry()
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    m_mapSheets.clear();
}

// Takes no lock, so callers must hold it; begin and next move a cursor inside the map, which makes
// even a search unsuited to run beside another. With equal names the first in map order wins.
KvSheetView* KvSheetServer::FindByName(const std::string& strName)
{
    m_mapSheets.begin();
    for (auto* ptrNode = m_mapSheets.next(); ptrNode && ptrNode != m_mapSheets.end(); ptrNode = m_mapSheets.next()) {
        KvSheetView* ptrSheet = ptrNode->m_objValue;
        if (ptrSheet && ptrSheet->Get_strName() == strName)
            return ptrSheet;
    }
    return nullptr;
}

bool KvSheetServer::DoesSheetExist(const std::string& strName)
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    return FindByName(strName) != nullptr;
}

bool KvSheetServer::DoesSheetExist(const KEL::KelGUID128& objID)
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    if (m_mapSheets.isEmpty())
        return false;
    auto* ptrNode = m_mapSheets.find(objID);
    return ptrNode && ptrNode->m_objValue;
}

KvSheetView* KvSheetServer::GetSheetPtr(const std::string& strName)
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    return FindByName(strName);
}

KvSheetView* KvSheetServer::GetSheetPtr(const KEL::KelGUID128& objID)
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    m_objPrinter.DebugPrint(1, "KvSheetServer::GetKvSheetViewPtr\n");
    if (m_mapSheets.isEmpty())
        return nullptr;
    m_objPrinter.DebugPrint(1, "Searching GUID: %s\n", objID.toStdString().c_str());
    auto* ptrNode = m_mapSheets.find(objID);
    if (!ptrNode)
        return nullptr;
    KvSheetView* ptrSheet = ptrNode->m_objValue;
    m_objPrinter.DebugPrint(1, "Iterator Found: %p\n", static_cast<void*>(ptrSheet));
    if (ptrSheet)
        m_objPrinter.DebugPrint(1, "Found GUID: %s\n", ptrSheet->Get_objGUID().toStdString().c_str());
    return ptrSheet;
}

// Lets a caller detect changed sheet names by comparing one number. While the names in map order
// match the stored list the stamp stays; adding a sheet or renaming one raises it by 1 and stores
// the new list.
uint64_t KvSheetServer::GetNamesStamp()
{
    ServerLock objScope(m_objLock, m_objOwnerID);
    size_t i = 0;
    // Equal sizes are required first, which also keeps m_vecNames[i] in range during the walk.
    bool blnSame = m_vecNames.size() == m_mapSheets.size();
    m_mapSheets.begin();
    for (auto* ptrNode = m_mapSheets.next(); blnSame && ptrNode && ptrNode != m_mapSheets.end();
         ptrNode = m_mapSheets.next(), ++i) {
        const KvSheetView* ptrSheet = ptrNode->m_objValue;
        // A null sheet never matches, so the stamp rises on each call while one is registered.
        blnSame = ptrSheet && ptrSheet->Get_strName() == m_vecNames[i];
    }
    if (blnSame)
        return m_uintNamesStamp;
    m_vecNames.clear();
    m_mapSheets.begin();
    for (auto* ptrNode = m_mapSheets.next(); ptrNode && ptrNode != m_mapSheets.end(); ptrNode = m_mapSheets.next())
        m_vecNames.push_back(ptrNode->m_objValue ? ptrNode->m_objValue->Get_strName() : std::string());
    return ++m_uintNamesStamp;
}

} // namespace KvCalc
} // namespace KV
