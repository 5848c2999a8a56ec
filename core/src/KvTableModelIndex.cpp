/*
 * Describes one table cell by row and column, along with text, flags, a data pointer, a tag and a
 * rectangle. Row and column alone decide equality, so two indexes with different data can still be
 * equal. Row and column are -1 until set. The data pointer is not owned: clearing or destroying an
 * index only forgets it.
 */
#include "kvcore/KvTableModelIndex.h"

namespace KV {
namespace KvCore {

KvTableModelIndex::KvTableModelIndex()
    : m_strText(),
      m_blnFlag(false),
      m_blnVisible(false),
      m_lngRow(-1),
      m_lngColumn(-1),
      m_ptrData(nullptr),
      m_uintTag(0),
      m_objRect(0, 0, 0, 0)
{
    Clear();
}

// Visibility and rectangle are not copied; the new index starts hidden with a zero rectangle,
// whatever the source has.
KvTableModelIndex::KvTableModelIndex(const KvTableModelIndex& objSrc)
    : m_strText(objSrc.m_strText),
      m_blnFlag(objSrc.m_blnFlag),
      m_blnVisible(false),
      m_lngRow(objSrc.m_lngRow),
      m_lngColumn(objSrc.m_lngColumn),
      m_ptrData(objSrc.m_ptrData),
      m_uintTag(objSrc.m_uintTag),
      m_objRect(0, 0, 0, 0)
{
}

// Visibility and rectangle are left out here too, but the target keeps the values it already had
// instead of resetting them.
KvTableModelIndex& KvTableModelIndex::operator=(const KvTableModelIndex& objSrc)
{
    if (this == &objSrc)
        return *this;
    m_strText = objSrc.m_strText;
    m_blnFlag = objSrc.m_blnFlag;
    m_lngRow = objSrc.m_lngRow;
    m_lngColumn = objSrc.m_lngColumn;
    m_ptrData = objSrc.m_ptrData;
    m_uintTag = objSrc.m_uintTag;
    return *this;
}

KvTableModelIndex::~KvTableModelIndex()
{
    Clear();
}

bool KvTableModelIndex::operator==(const KvTableModelIndex& objOther) const
{
    return m_lngRow == objOther.m_lngRow && m_lngColumn == objOther.m_lngColumn;
}

bool KvTableModelIndex::operator!=(const KvTableModelIndex& objOther) const
{
    return m_lngRow != objOther.m_lngRow || m_lngColumn != objOther.m_lngColumn;
}

bool KvTableModelIndex::operator<(const KvTableModelIndex& objOther) const
{
    return m_lngRow < objOther.m_lngRow || m_lngColumn < objOther.m_lngColumn;
}

bool KvTableModelIndex::operator<=(const KvTableModelIndex& objOther) const
{
    return m_lngRow <= objOther.m_lngRow || m_lngColumn <= objOther.m_lngColumn;
}

bool KvTableModelIndex::operator>(const KvTableModelIndex& objOther) const
{
    return m_lngRow > objOther.m_lngRow || m_lngColumn > objOther.m_lngColumn;
}

bool KvTableModelIndex::operator>=(const KvTableModelIndex& objOther) const
{
    return m_lngRow >= objOther.m_lngRow || m_lngColumn >= objOther.m_lngColumn;
}

// Brings back the state of a new index, which makes the object reusable for another cell.
void KvTableModelIndex::Clear()
{
    m_strText.clear();
    m_blnFlag = false;
    m_blnVisible = false;
    m_lngRow = -1;
    m_lngColumn = -1;
    m_ptrData = nullptr;
    m_uintTag = 0;
    m_objRect.Zero();
}

} // namespace KvCore
} // namespace KV
