/*
 * Stores table cells in a map keyed by row and column, with row and column header texts in two
 * separate lists. Every access by row and column goes through findCell, which builds a key and
 * looks it up, so a missing cell gives null, false or 0 and is never created on the way. Headers
 * grow on demand and are independent of which cells exist.
 */
#include "kvcore/KvTableItemModel.h"

#include <cstdint>

namespace KV {
namespace KvCore {

namespace {

// A number past the end gives empty text, so asking for a header that was never set is allowed and
// does not grow the list.
std::string HeaderAt(KvTableItemModel::HeaderList& arrHeaders, unsigned int uintNumber)
{
    return uintNumber < arrHeaders.size() ? arrHeaders.at(uintNumber) : std::string();
}

// Pads with empty texts up to the number asked for. Storing at 3 in a list of one entry appends
// three, giving size 4, and then overwrites the last; entries 1 and 2 stay empty.
void StoreHeader(KvTableItemModel::HeaderList& arrHeaders, unsigned int uintNumber, const std::string& strText)
{
    while (arrHeaders.size() <= uintNumber)
        arrHeaders.push_back(std::string());
    arrHeaders.at(uintNumber) = strText;
}

} // namespace

KvTableItemModel::KvTableItemModel(KvObject* ptrParent) : KvObject(ptrParent)
{
    m_strType = "KvTableItemModel";
}

KvTableItemModel::KvTableItemModel(const KvTableItemModel& objSrc)
    : KvObject(objSrc),
      m_arrModelMap(objSrc.m_arrModelMap),
      m_arrRowHeaders(objSrc.m_arrRowHeaders),
      m_arrColumnHeaders(objSrc.m_arrColumnHeaders)
{
    m_strType = "KvTableItemModel";
}

KvTableItemModel& KvTableItemModel::operator=(const KvTableItemModel& objSrc)
{
    if (this != &objSrc) {
        KvObject::operator=(objSrc);
        m_arrModelMap = objSrc.m_arrModelMap;
        m_arrRowHeaders = objSrc.m_arrRowHeaders;
        m_arrColumnHeaders = objSrc.m_arrColumnHeaders;
    }
    return *this;
}

KvTableItemModel::~KvTableItemModel()
{
    m_arrRowHeaders.clear();
    m_arrColumnHeaders.clear();
    m_arrModelMap.clear();
}

void KvTableItemModel::UpdateSyncRow(unsigned int) {}

void KvTableItemModel::UpdateSyncCol(unsigned int) {}

// Only row and column are set in the key; its other members keep the defaults of a new index and
// take no part in its comparisons.
KvTableItemModel::ModelMap::Node* KvTableItemModel::findCell(unsigned int uintRow, unsigned int uintColumn)
{
    if (m_arrModelMap.size() == 0)
        return nullptr;
    KvTableModelIndex objKey;
    objKey.m_lngRow = static_cast<int32_t>(uintRow);
    objKey.m_lngColumn = static_cast<int32_t>(uintColumn);
    return m_arrModelMap.find(objKey);
}

// Points at the key inside the map, not at a copy. Its row and column must not be changed through
// this pointer, because lookups depend on them.
KvTableModelIndex* KvTableItemModel::GetIndex(unsigned int uintRow, unsigned int uintColumn)
{
    ModelMap::Node* ptrNode = findCell(uintRow, uintColumn);
    return ptrNode ? &ptrNode->m_objKey : nullptr;
}

KvTableModelIndex* KvTableItemModel::GetIndex(unsigned int uintPosition)
{
    if (uintPosition >= CountCells())
        return nullptr;
    return &m_arrModelMap.atKey(uintPosition);
}

// Gives the address of the map's value slot, so the pointer stored by SetItemDataPtr is reached by
// dereferencing the result once.
void* KvTableItemModel::GetDataPtr(unsigned int uintRow, unsigned int uintColumn)
{
    ModelMap::Node* ptrNode = findCell(uintRow, uintColumn);
    return ptrNode ? static_cast<void*>(&ptrNode->m_objValue) : nullptr;
}

std::string KvTableItemModel::GetColumnHeader(unsigned int uintColumn)
{
    return HeaderAt(m_arrColumnHeaders, uintColumn);
}

void KvTableItemModel::SetColumnHeader(unsigned int uintColumn, std::string strText)
{
    StoreHeader(m_arrColumnHeaders, uintColumn, strText);
}

std::string KvTableItemModel::GetRowHeader(unsigned int uintRow)
{
    return HeaderAt(m_arrRowHeaders, uintRow);
}

void KvTableItemModel::SetRowHeader(unsigned int uintRow, std::string strText)
{
    StoreHeader(m_arrRowHeaders, uintRow, strText);
}

int KvTableItemModel::SetItemDataPtr(unsigned int uintRow, unsigned int uintColumn, void* ptrData)
{
    ModelMap::Node* ptrNode = findCell(uintRow, uintColumn);
    if (!ptrNode)
        return 0;
    // The pointer is kept twice, in the key and as the value, so that GetIndex and GetDataPtr lead
    // to the same data. Both must change together.
    ptrNode->m_objKey.m_ptrData = ptrData;
    ptrNode->m_objValue = ptrData;
    return 1;
}

bool KvTableItemModel::HasIndex(unsigned int uintRow, unsigned int uintColumn)
{
    return findCell(uintRow, uintColumn) != nullptr;
}

// Only builds an index and returns it by value; the map is not touched, so HasIndex does not
// change.
KvTableModelIndex KvTableItemModel::CreateIndex(unsigned int uintRow, unsigned int uintColumn, void* ptrData)
{
    KvTableModelIndex objIndex;
    objIndex.m_lngRow = static_cast<int32_t>(uintRow);
    objIndex.m_lngColumn = static_cast<int32_t>(uintColumn);
    objIndex.m_ptrData = ptrData;
    return objIndex;
}

} // namespace KvCore
} // namespace KV
