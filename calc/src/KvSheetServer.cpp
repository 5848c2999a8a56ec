#include "kvcalc/KvSheetServer.h"

#include "kvcalc/KvSheetView.h"

namespace KV {
namespace KvCalc {

KvSheetServer::KvSheetServer() { m_objOwnerID.newID(); }

KvSheetServer::~KvSheetServer() { m_mapSheets.clear(); }

KvSheetServer* KvSheetServer::GetServerPtr()
{
    static KvSheetServer s_objServer;
    return &s_objServer;
}

int KvSheetServer::RegisterSheet(KvSheetView* ptrSheet)
{
    if (!ptrSheet)
        return 0;
    m_objLock.lock(m_objOwnerID);
    m_mapSheets.insert(ptrSheet->Get_objGUID(), ptrSheet);
    m_objLock.unlock(m_objOwnerID);
    return 1;
}

int KvSheetServer::UnRegisterSheet(KvSheetView* ptrSheet)
{
    m_objLock.lock(m_objOwnerID);
    if (!ptrSheet) {
        m_objLock.unlock(m_objOwnerID);
        return 0;
    }
    if (!m_mapSheets.isEmpty())
        m_mapSheets.erase(ptrSheet->Get_objGUID());
    m_objLock.unlock(m_objOwnerID);
    return 1;
}

bool KvSheetServer::DoesSheetExist(const std::string& strName) { return GetSheetPtr(strName) != nullptr; }

KvSheetView* KvSheetServer::GetSheetPtr(const std::string& strName)
{
    if (m_mapSheets.isEmpty())
        return nullptr;
    m_mapSheets.begin();
    for (auto* ptrNode = m_mapSheets.next(); ptrNode && ptrNode != m_mapSheets.end(); ptrNode = m_mapSheets.next()) {
        KvSheetView* ptrSheet = ptrNode->m_objValue;
        if (ptrSheet && ptrSheet->Get_strName() == strName)
            return ptrSheet;
    }
    return nullptr;
}

} // namespace KvCalc
} // namespace KV
