#pragma once

#include <string>

#include "kelbase/KelBase.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvChart {

// One slice of a pie: its value, the share and angles UpdateData gives it,
// its radii in pixels (an inner radius at or below 0.001 makes a full
// slice) and its colour.
class KVCHART_EXPORT KvPieItem : public KEL::KelBase {
public:
    KvPieItem();
    KvPieItem(const KvPieItem& objSrc) = default;
    KvPieItem& operator=(const KvPieItem& objSrc) = default;
    ~KvPieItem() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    double m_dblVal;
    double m_dblPercent;
    float m_sngStartDeg;
    float m_sngSpanDeg;
    float m_sngInRad;
    float m_sngOutRad;
    KvCore::KvColor m_objColor;
    std::string m_strName;
    KvCore::KvRectI m_objRect;
};

} // namespace KvChart
} // namespace KV
