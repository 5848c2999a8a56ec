#include "kvchart/KvScalePower.h"

#include "KvLogMapping.h"

namespace KV {
namespace KvChart {

KvScalePower::KvScalePower(KvCore::KvObject* ptrParent) : KvScaleBase(ptrParent)
{
    // Its own kind, so that it is saved and rebuilt as a power scale.
    m_objScaleType = ScalePower;
}

KvScalePower::~KvScalePower() = default;

void KvScalePower::ModelToViewPt(float& sngModel, float& sngView)
{
    sngView = LogModelToView(m_sngScale, m_sngOrigin, sngModel);
}

void KvScalePower::ViewToModelPt(float& sngView, float& sngModel)
{
    sngModel = LogViewToModel(m_sngScale, m_sngOrigin, sngView);
}

} // namespace KvChart
} // namespace KV
