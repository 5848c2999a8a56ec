/*
 * Describes one list row: its text, flags, data pointer, tag and display state. A cleared index
 * has row -1, which marks it as belonging to no row.
 */
#include "kvcore/KvListModelIndex.h"

namespace KV {
namespace KvCore {

KvListModelIndex::KvListModelIndex()
    : m_strText(),
      m_intFlags(0),
      m_blnFlag(false),
      m_blnVisible(true),
      m_lngRow(-1),
      m_ptrData(nullptr),
      m_uintTag(0),
      m_objRect(0, 0, 0, 0)
{
    Clear();
}

// Visibility and rectangle are not taken from the source: a copy starts visible with a zero
// rectangle, whereas assignment leaves the target's own two values alone.
KvListModelIndex::KvListModelIndex(const KvListModelIndex& objSrc)
    : m_strText(objSrc.m_strText),
      m_intFlags(objSrc.m_intFlags),
      m_blnFlag(objSrc.m_blnFlag),
      m_blnVisible(true),
      m_lngRow(objSrc.m_lngRow),
      m_ptrData(objSrc.m_ptrData),
      m_uintTag(objSrc.m_uintTag),
      m_objRect(0, 0, 0, 0)
{
}

KvListModelIndex& KvListModelIndex::operator=(const KvListModelIndex& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_strText = objSrc.m_strText;
    m_intFlags = objSrc.m_intFlags;
    m_blnFlag = objSrc.m_blnFlag;
    m_lngRow = objSrc.m_lngRow;
    m_ptrData = objSrc.m_ptrData;
    m_uintTag = objSrc.m_uintTag;
    return *this;
}

KvListModelIndex::~KvListModelIndex()
{
    Clear();
}

void KvListModelIndex::Clear()
{
    m_strText.clear();
    m_intFlags = 0;
    m_blnFlag = false;
    m_blnVisible = true;
    m_lngRow = -1;
    // The pointer is dropped without a delete, so whoever supplied the data remains responsible
    // for it.
    m_ptrData = nullptr;
    m_uintTag = 0;
}

} // namespace KvCore
} // namespace KV
