#pragma once

#include "kvchart/KvScaleBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// The logarithmic formulas over a factor and origin that the caller sets;
// no calibration points.
class KVCHART_EXPORT KvScalePower : public KvScaleBase {
public:
    explicit KvScalePower(KvCore::KvObject* ptrParent = nullptr);
    KvScalePower(const KvScalePower& objSrc) = default;
    KvScalePower& operator=(const KvScalePower& objSrc) = default;
    ~KvScalePower() override;

    void ModelToViewPt(float& sngModel, float& sngView) override;
    void ViewToModelPt(float& sngView, float& sngModel) override;
};

} // namespace KvChart
} // namespace KV
