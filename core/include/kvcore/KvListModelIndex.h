#pragma once

#include <string>

#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The record of one list item, keyed by its row alone: two records with the
// same row are equal whatever else they hold. The list view writes the
// rectangle and the visible flag; copies take neither.
class KVCORE_EXPORT KvListModelIndex {
public:
    KvListModelIndex();
    // Visible, with an all-zero rectangle.
    KvListModelIndex(const KvListModelIndex& objSrc);
    // Keeps this record's rectangle and visible flag.
    KvListModelIndex& operator=(const KvListModelIndex& objSrc);
    ~KvListModelIndex();

    bool operator==(const KvListModelIndex& objOther) const { return m_lngRow == objOther.m_lngRow; }
    bool operator!=(const KvListModelIndex& objOther) const { return m_lngRow != objOther.m_lngRow; }
    bool operator<(const KvListModelIndex& objOther) const { return m_lngRow < objOther.m_lngRow; }
    bool operator<=(const KvListModelIndex& objOther) const { return m_lngRow <= objOther.m_lngRow; }
    bool operator>(const KvListModelIndex& objOther) const { return m_lngRow > objOther.m_lngRow; }
    bool operator>=(const KvListModelIndex& objOther) const { return m_lngRow >= objOther.m_lngRow; }

    // Everything but the rectangle back to its default.
    void Clear();

    std::string m_strText;
    unsigned int m_intFlags;
    bool m_blnFlag;
    bool m_blnVisible;
    long m_lngRow;
    void* m_ptrData;
    unsigned int m_uintTag;
    KvRectI m_objRect;
};

} // namespace KvCore
} // namespace KV
