/*
 * Serves a one-column list from a map whose key is a KvListModelIndex and whose value is the row's
 * data pointer. Lookups go through findRow, which builds a probe key from the row number, and the
 * getters then read either the key or the value of the node found. A row that is not in the map
 * gives a neutral result instead of an error.
 */
#include "kvcore/KvListItemModel.h"

#include <cstdint>

namespace KV {
namespace KvCore {

KvListItemModel::KvListItemModel(KvObject* ptrParent) : KvObject(ptrParent)
{
    m_strType = "KvListItemModel";
}

KvListItemModel::KvListItemModel(const KvListItemModel& objSrc)
    : KvObject(objSrc),
      m_arrModelMap(objSrc.m_arrModelMap),
      m_arrRowHeaders(objSrc.m_arrRowHeaders),
      m_arrColumnHeaders(objSrc.m_arrColumnHeaders)
{
    m_strType = "KvListItemModel";
}

KvListItemModel& KvListItemModel::operator=(const KvListItemModel& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_arrModelMap = objSrc.m_arrModelMap;
        m_arrRowHeaders = objSrc.m_arrRowHeaders;
        m_arrColumnHeaders = objSrc.m_arrColumnHeaders;
    }
    return *this;
}

KvListItemModel::~KvListItemModel()
{
    m_arrRowHeaders.clear();
    m_arrColumnHeaders.clear();
    m_arrModelMap.clear();
}

KvListItemModel::ModelMap::Node* KvListItemModel::findRow(unsigned int uintRow)
{
    // Only the row is filled in; the other fields of the probe keep the defaults of a cleared
    // index.
    KvListModelIndex objKey;
    objKey.m_lngRow = static_cast<int32_t>(uintRow);
    return m_arrModelMap.find(objKey);
}

KvListModelIndex* KvListItemModel::GetIndex(unsigned int uintRow)
{
    ModelMap::Node* ptrNode = findRow(uintRow);
    // The pointer leads to the key inside the map node, not to a copy, so it must not outlive that
    // node.
    return ptrNode ? &ptrNode->m_objKey : nullptr;
}

std::string KvListItemModel::GetText(unsigned int uintRow)
{
    ModelMap::Node* ptrNode = findRow(uintRow);
    // An empty string can mean a missing row or a row without text; HasIndex tells them apart.
    return ptrNode ? ptrNode->m_objKey.m_strText : std::string();
}

void* KvListItemModel::GetDataPtr(unsigned int uintRow)
{
    ModelMap::Node* ptrNode = findRow(uintRow);
    return ptrNode ? ptrNode->m_objValue : nullptr;
}

int KvListItemModel::Getflags(unsigned int uintRow)
{
    ModelMap::Node* ptrNode = findRow(uintRow);
    return ptrNode ? static_cast<int>(ptrNode->m_objKey.m_intFlags) : 0;
}

std::string KvListItemModel::GetColumnHeader(unsigned int)
{
    return std::string();
}

void KvListItemModel::SetColumnHeader(unsigned int, std::string) {}

std::string KvListItemModel::GetRowHeader(unsigned int)
{
    return std::string();
}

void KvListItemModel::SetRowHeader(unsigned int, std::string) {}

int KvListItemModel::SetItemDataPtr(unsigned int uintRow, void* ptrData)
{
    ModelMap::Node* ptrNode = findRow(uintRow);
    if (!ptrNode)
        return 0;
    // The data pointer is held twice: GetIndex exposes the one in the key, GetDataPtr returns the
    // value. Both must change together.
    ptrNode->m_objKey.m_ptrData = ptrData;
    ptrNode->m_objValue = ptrData;
    return 1;
}

bool KvListItemModel::HasIndex(unsigned int uintRow)
{
    return findRow(uintRow) != nullptr;
}

KvListModelIndex KvListItemModel::CreateIndex(unsigned int uintRow, void* ptrData)
{
    // The new index is not put into the map, so HasIndex gives the same answer before and after.
    KvListModelIndex objIndex;
    objIndex.m_lngRow = static_cast<int32_t>(uintRow);
    objIndex.m_ptrData = ptrData;
    return objIndex;
}

} // namespace KvCore
} // namespace KV
