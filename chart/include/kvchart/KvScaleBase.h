#pragma once

#include <string>

#include "kvchart/KvScaleType.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvObject.h"

namespace KV {
namespace KvChart {

// Linear mapping of one chart coordinate from model units to view units:
// view = scale * model + origin. The base of every scale.
class KVCHART_EXPORT KvScaleBase : public KvCore::KvObject {
public:
    explicit KvScaleBase(KvCore::KvObject* ptrParent = nullptr);
    KvScaleBase(const KvScaleBase& objSrc) = default;
    KvScaleBase& operator=(const KvScaleBase& objSrc) = default;
    ~KvScaleBase() override;

    virtual void ModelToViewPt(float& sngModel, float& sngView);
    virtual void ViewToModelPt(float& sngView, float& sngModel);
    // Refits factor and origin from whatever the scale is calibrated by.
    virtual void Initialize();

    int Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive) override;
    int Load(KEL::KelElement* ptrElement, std::string strName) override;

    KvScaleType Get_objScaleType() const { return m_objScaleType; }
    void Set_objScaleType(KvScaleType objScaleType);
    float Get_sngScale() const { return m_sngScale; }
    void Set_sngScale(float sngScale);
    float Get_sngOrigin() const { return m_sngOrigin; }
    void Set_sngOrigin(float sngOrigin);

protected:
    KvScaleType m_objScaleType;
    float m_sngScale;
    float m_sngOrigin;
};

} // namespace KvChart
} // namespace KV
