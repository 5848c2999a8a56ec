/*
 * Maps values to pixels on a base-10 logarithmic axis calibrated by two points, whose x is a model
 * value and whose y is the pixel it lands on. The setters only store the points; Initialize turns
 * them into the scale and origin that both conversions read, so it has to run after the last
 * setter.
 */
#include "kvchart/KvScaleLogarithm.h"

#include <cmath>

#include "KvLogMapping.h"
#include "kelbase/KelElementVal.h"

namespace KV {
namespace KvChart {

KvScaleLogarithm::KvScaleLogarithm(KvCore::KvObject* ptrParent)
    : KvScaleBase(ptrParent), m_pt0(0, 0, 0), m_pt1(0, 0, 0)
{
    m_objScaleType = ScaleLogarithm;
}

KvScaleLogarithm::~KvScaleLogarithm() = default;

void KvScaleLogarithm::ModelToViewPt(float& sngModel, float& sngView)
{
    sngView = LogModelToView(m_sngScale, m_sngOrigin, sngModel);
}

void KvScaleLogarithm::ViewToModelPt(float& sngView, float& sngModel)
{
    sngModel = LogViewToModel(m_sngScale, m_sngOrigin, sngView);
}

void KvScaleLogarithm::Initialize()
{
    const float sngRise = static_cast<float>(m_pt1.y - m_pt0.y);
    // Pixels per decade. The points (0.1, 100) and (1000, 600) give 500 pixels over 4 decades, so
    // 125. The x values must be positive and differ, or the result is not finite.
    m_sngScale = static_cast<float>(sngRise / (std::log10(m_pt1.x) - std::log10(m_pt0.x)));
    // The pixel of model value 1, whose logarithm is 0: 100 - 125 * -1 = 225 for the same points.
    m_sngOrigin = static_cast<float>(m_pt0.y - m_sngScale * std::log10(m_pt0.x));
}

int KvScaleLogarithm::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    int intResult = KvScaleBase::Save(ptrElement, strName, blnRecursive);
    // With their coordinates, so that a reloaded scale can be calibrated again.
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_pt0", m_pt0, true));
    intResult = KEL::CombineResult(intResult, KEL::SetElementVal(ptrElement, "m_pt1", m_pt1, true));
    return intResult;
}

int KvScaleLogarithm::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    int intResult = KvScaleBase::Load(ptrElement, strName);
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_pt0", m_pt0));
    // Initialize is not run here, so loading the points does not by itself recompute the scale and
    // origin.
    intResult = KEL::CombineResult(intResult, KEL::GetElementVal(ptrElement, "m_pt1", m_pt1));
    return intResult;
}

void KvScaleLogarithm::Set_pt0(KvCore::KvPoint3DF objPoint)
{
    m_pt0 = objPoint;
    SetModified(true);
}

void KvScaleLogarithm::Set_pt1(KvCore::KvPoint3DF objPoint)
{
    m_pt1 = objPoint;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
