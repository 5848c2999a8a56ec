#pragma once

#include <string>

#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvcore/kvcore_export.h"

namespace KV {
namespace KvCore {

// Per-column record a tree node can carry.
class KVCORE_EXPORT KvTreeData {
public:
    KvTreeData();
    KvTreeData(const KvTreeData& objSrc);
    KvTreeData& operator=(const KvTreeData& objSrc);
    ~KvTreeData();

    std::string m_strText;
    int m_intData;
    KvRectI m_objRect;
    KvColor m_objColor;
};

} // namespace KvCore
} // namespace KV
