#pragma once

#include <string>

#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// The record of one table cell, keyed by row and column. The orderings hold
// when either number holds the relation, so (0, 5) is both less and
// greater than (1, 1); only == and != are exact. The table view writes the
// rectangle and the visible flag; copies take neither.
class KVCORE_EXPORT KvTableModelIndex {
public:
    KvTableModelIndex();
    // Not visible, with an all-zero rectangle.
    KvTableModelIndex(const KvTableModelIndex& objSrc);
    // Keeps this record's rectangle and visible flag.
    KvTableModelIndex& operator=(const KvTableModelIndex& objSrc);
    ~KvTableModelIndex();

    bool operator==(const KvTableModelIndex& objOther) const;
    bool operator!=(const KvTableModelIndex& objOther) const;
    bool operator<(const KvTableModelIndex& objOther) const;
    bool operator<=(const KvTableModelIndex& objOther) const;
    bool operator>(const KvTableModelIndex& objOther) const;
    bool operator>=(const KvTableModelIndex& objOther) const;

    // Everything back to its default, the rectangle too.
    void Clear();

    std::string m_strText;
    bool m_blnFlag;
    bool m_blnVisible;
    long m_lngRow;
    long m_lngColumn;
    void* m_ptrData;
    unsigned int m_uintTag;
    KvRectI m_objRect;
};

} // namespace KvCore
} // namespace KV
