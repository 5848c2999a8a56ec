#pragma once

#include <string>

#include "kvchart/KvScaleBase.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvPoint3DF.h"

namespace KV {
namespace KvChart {

// view = scale * log10(model) + origin, calibrated by two points whose x is
// a model value and y the view coordinate it must map to. Model values must
// stay above 0.
class KVCHART_EXPORT KvScaleLogarithm : public KvScaleBase {
public:
    explicit KvScaleLogarithm(KvCore::KvObject* ptrParent = nullptr);
    KvScaleLogarithm(const KvScaleLogarithm& objSrc) = default;
    KvScaleLogarithm& operator=(const KvScaleLogarithm& objSrc) = default;
    ~KvScaleLogarithm() override;

    void ModelToViewPt(float& sngModel, float& sngView) override;
    void ViewToModelPt(float& sngView, float& sngModel) override;
    // Fits factor and origin so that pt0.x maps to pt0.y and pt1.x to pt1.y.
    void Initialize() override;

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvCore::KvPoint3DF Get_pt0() const { return m_pt0; }
    void Set_pt0(KvCore::KvPoint3DF objPoint);
    KvCore::KvPoint3DF Get_pt1() const { return m_pt1; }
    void Set_pt1(KvCore::KvPoint3DF objPoint);

protected:
    KvCore::KvPoint3DF m_pt0;
    KvCore::KvPoint3DF m_pt1;
};

} // namespace KvChart
} // namespace KV
