/*
 * Draws a horizontal axis and converts between model values and x pixels through the scale it
 * holds. Ticks, grid lines, calibration and archiving run in KvAxisCommon, which calls back
 * TickPixel for each tick it places. New bounds or a new frame reach the scale only when Update
 * refits it, so call Update after changing them and before drawing or converting.
 */
#include "kvchart/KvAxisHorizontal.h"

#include "KvAxisCommon.h"
#include "KvPixel.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

using KvCore::KvPoint3DI;
using Common = KvAxisCommon<KvAxisHorizontal>;

KvAxisHorizontal::KvAxisHorizontal(KvCore::KvObject* ptrParent)
    : KvPlotItem(ptrParent), m_sngLB(0.0f), m_sngUB(10.0f), m_sngMajor(1.0f), m_sngMinor(0.5f), m_objFrame(0, 0, 0, 0),
      m_ptrScale(nullptr), m_strFormat("%3.1f"), m_strLabel("XAxis")
{
    m_ptrScale = new KvScaleBase(this);
    // Adopt accepts the scale because its parent is this axis; the destructor then deletes it.
    Common::Adopt(*this, m_ptrScale);
}

KvAxisHorizontal::~KvAxisHorizontal()
{
    Common::ReleaseScales(*this);
}

bool KvAxisHorizontal::TickPixel(float sngModel, long& lngPixel)
{
    float sngView = 0.0f;
    // Without a scale this leaves sngView at 0. A result that KvTruncPixel refuses makes the
    // shared code skip the tick.
    ModelToViewPt(sngModel, sngView);
    return KvTruncPixel(sngView, lngPixel);
}

int KvAxisHorizontal::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrScale)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    const long yMin = m_objFrame.yMin;
    // A date or custom scale draws nothing, so the title is left out too, yet the result is still
    // 1.
    if (!Common::DrawScale(*this, AxisRun::AlongX, ptrPainter, yMin, 1, yMin + 15))
        return 1;
    long lngMiddle = 0;
    // With xMin 50 and xMax 301 the title goes to x 175, the truncated 175.5.
    if (KvTruncPixel(static_cast<float>(m_objFrame.xMin + m_objFrame.xMax) / 2.0, lngMiddle)) {
        KvPoint3DI objAt(lngMiddle, yMin + 35, 0);
        ptrPainter->KvDrawText(m_strLabel, objAt, false);
    }
    return 1;
}

KvCore::KvRectI KvAxisHorizontal::BoundingRect()
{
    return m_objFrame;
}

int KvAxisHorizontal::DrawMajorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    return Common::DrawMajorGrid(*this, AxisRun::AlongX, objArea, ptrPainter, true);
}

int KvAxisHorizontal::DrawMinorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    return Common::DrawMinorGrid(*this, AxisRun::AlongX, objArea, ptrPainter);
}

void KvAxisHorizontal::Update()
{
    // For a frame from x 100 to 600 and bounds 0 to 10 the factor becomes 50 and the origin 100,
    // so a linear scale puts 4 at 300. The bounds must differ, as their difference is the divisor.
    Common::Calibrate(*this, AxisRun::AlongX);
}

void KvAxisHorizontal::ModelToViewPt(float& sngModel, float& sngView)
{
    if (m_ptrScale)
        m_ptrScale->ModelToViewPt(sngModel, sngView);
}

void KvAxisHorizontal::ModelToViewPt(long& lngModel, long& lngView)
{
    if (!m_ptrScale)
        return;
    float sngModel = static_cast<float>(lngModel);
    float sngView = 0.0f;
    m_ptrScale->ModelToViewPt(sngModel, sngView);
    KvTruncPixel(sngView, lngView);
}

void KvAxisHorizontal::ViewToModelPt(float& sngView, float& sngModel)
{
    if (m_ptrScale)
        m_ptrScale->ViewToModelPt(sngView, sngModel);
}

void KvAxisHorizontal::ViewToModelPt(long& lngView, long& lngModel)
{
    if (!m_ptrScale)
        return;
    float sngView = static_cast<float>(lngView);
    float sngModel = 0.0f;
    m_ptrScale->ViewToModelPt(sngView, sngModel);
    KvTruncPixel(sngModel, lngModel);
}

int KvAxisHorizontal::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvAxisHorizontal::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    // When a scale is archived, a new one of its type is built before its members are read; an
    // owned predecessor lives on until the destructor.
    return Common::Load(*this, ptrElement, strName);
}

void KvAxisHorizontal::Set_sngLB(float sngLB)
{
    m_sngLB = sngLB;
    SetModified(true);
}

void KvAxisHorizontal::Set_sngUB(float sngUB)
{
    m_sngUB = sngUB;
    SetModified(true);
}

void KvAxisHorizontal::Set_sngMajor(float sngMajor)
{
    m_sngMajor = sngMajor;
    SetModified(true);
}

void KvAxisHorizontal::Set_sngMinor(float sngMinor)
{
    m_sngMinor = sngMinor;
    SetModified(true);
}

void KvAxisHorizontal::Set_objFrame(const KvCore::KvRectI& objFrame)
{
    m_objFrame = objFrame;
    SetModified(true);
}

// The axis deletes the scale only if it is the scale's parent. Null is accepted and stops drawing
// and conversion.
void KvAxisHorizontal::Set_ptrScale(KvScaleBase* ptrScale)
{
    Common::Adopt(*this, ptrScale);
    m_ptrScale = ptrScale;
    SetModified(true);
}

void KvAxisHorizontal::Set_strFormat(const std::string& strFormat)
{
    m_strFormat = strFormat;
    SetModified(true);
}

void KvAxisHorizontal::Set_strLabel(const std::string& strLabel)
{
    m_strLabel = strLabel;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
