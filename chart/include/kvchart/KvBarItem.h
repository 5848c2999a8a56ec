#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvChart {

// One bar: its value, and the layout the bar series' Draw gives it.
// m_sngPos and m_objRect are layout results that every Draw rewrites.
class KVCHART_EXPORT KvBarItem : public KEL::KelBase {
public:
    KvBarItem();
    KvBarItem(const KvBarItem& objSrc) = default;
    KvBarItem& operator=(const KvBarItem& objSrc) = default;
    ~KvBarItem() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double m_dblVal;
    float m_sngPos;
    KvCore::KvColor m_objColor;
    std::string m_strName;
    KvCore::KvRectI m_objRect;
};

} // namespace KvChart
} // namespace KV
