#include "kvchart/KvAxisVertical.h"

#include "KvAxisCommon.h"
#include "KvPixel.h"
#include "KvTickLabel.h"
#include "KvTickWalk.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvChart {

using KvCore::KvPoint3DI;
using Common = KvAxisCommon<KvAxisVertical>;

KvAxisVertical::KvAxisVertical(KvCore::KvObject* ptrParent)
    : KvPlotItem(ptrParent), m_sngLB(0.0f), m_sngUB(10.0f), m_sngMajor(1.0f), m_sngMinor(0.5f), m_objFrame(0, 0, 0, 0),
      m_ptrScale(nullptr), m_strFormat("%3.1f"), m_strLabel("YAxis")
{
    m_ptrScale = new KvScaleBase(this);
    Common::Adopt(*this, m_ptrScale);
}

KvAxisVertical::~KvAxisVertical()
{
    Common::ReleaseScales(*this);
}

bool KvAxisVertical::TickPixel(float sngModel, long& lngPixel)
{
    float sngView = 0.0f;
    ModelToViewPt(sngModel, sngView);
    return KvTruncPixel(sngView, lngPixel);
}

int KvAxisVertical::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrScale)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvBrush objBrush(KvCore::KvColor(255, 255, 255, 255), KvCore::SolidPattern);
    KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::SolidLine, 0.0f);
    ptrPainter->Set_objBrush(objBrush);
    ptrPainter->Set_objPen(objPen);

    const KvScaleType objType = m_ptrScale->Get_objScaleType();
    if (!TicksLinear(objType) && objType != ScaleLogarithm)
        return 1;
    const long xMax = m_objFrame.xMax;
    // Linear labels stand left of the ticks, logarithmic ones left of the frame.
    const long xLabel = TicksLinear(objType) ? xMax - 40 : m_objFrame.xMin - 50;
    auto fnTick = [&](float m, long lngLength, bool blnLabel) {
        long y = 0;
        if (!TickPixel(m, y))
            return;
        KvPoint3DI objFrom(xMax, y, 0);
        KvPoint3DI objTo(xMax - lngLength, y, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
        if (blnLabel) {
            KvPoint3DI objAt(xLabel, y, 0);
            ptrPainter->KvDrawText(FormatTickLabel(m_strFormat, m), objAt, false);
        }
    };

    KvPoint3DI objStart(xMax, m_objFrame.yMin, 0);
    KvPoint3DI objEnd(xMax, m_objFrame.yMax, 0);
    ptrPainter->KvDrawLine(objStart, objEnd, false);
    if (TicksLinear(objType)) {
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMinor, [&](float m) { fnTick(m, 5, false); });
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMajor, [&](float m) { fnTick(m, 10, true); });
    } else {
        WalkLogTicks(m_sngLB, m_sngUB, [&](float m, bool blnLabel) { fnTick(m, 10, blnLabel); });
    }
    return 1;
}

KvCore::KvRectI KvAxisVertical::BoundingRect()
{
    return m_objFrame;
}

int KvAxisVertical::DrawMajorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrScale)
        return 0;
    const KvScaleType objType = m_ptrScale->Get_objScaleType();
    if (!TicksLinear(objType) && objType != ScaleLogarithm)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::SolidLine, 0.0f);
    ptrPainter->Set_objPen(objPen);
    auto fnLine = [&](float m) {
        long y = 0;
        if (!TickPixel(m, y))
            return;
        KvPoint3DI objFrom(objArea.xMin, y, 0);
        KvPoint3DI objTo(objArea.xMax, y, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
    };
    if (TicksLinear(objType))
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMajor, fnLine);
    else
        WalkLogTicks(m_sngLB, m_sngUB, [&](float m, bool) { fnLine(m); });
    return 1;
}

int KvAxisVertical::DrawMinorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrScale || !TicksLinear(m_ptrScale->Get_objScaleType()))
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::DashLine, 0.0f);
    ptrPainter->Set_objPen(objPen);
    WalkLinearTicks(m_sngLB, m_sngUB, m_sngMinor, [&](float m) {
        long y = 0;
        if (!TickPixel(m, y))
            return;
        KvPoint3DI objFrom(objArea.xMin, y, 0);
        KvPoint3DI objTo(objArea.xMax, y, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
    });
    return 1;
}

void KvAxisVertical::Update()
{
    if (!m_ptrScale)
        return;
    const float sngScale = static_cast<float>(m_objFrame.yMax - m_objFrame.yMin) / (m_sngUB - m_sngLB);
    const float sngOrigin = static_cast<float>(m_objFrame.yMin) - sngScale * m_sngLB;
    m_ptrScale->Set_sngScale(sngScale);
    m_ptrScale->Set_sngOrigin(sngOrigin);
}

// Mirrored: larger values lie higher up, nearer yMin.
void KvAxisVertical::ModelToViewPt(float& sngModel, float& sngView)
{
    if (!m_ptrScale)
        return;
    float sngLinear = 0.0f;
    m_ptrScale->ModelToViewPt(sngModel, sngLinear);
    sngView = static_cast<float>(m_objFrame.yMax) - sngLinear + static_cast<float>(m_objFrame.yMin);
}

void KvAxisVertical::ModelToViewPt(long& lngModel, long& lngView)
{
    if (!m_ptrScale)
        return;
    float sngModel = static_cast<float>(lngModel);
    float sngLinear = 0.0f;
    m_ptrScale->ModelToViewPt(sngModel, sngLinear);
    long lngLinear = 0;
    if (!KvTruncPixel(sngLinear, lngLinear))
        return;
    KvTruncPixel(static_cast<double>(m_objFrame.yMax) - lngLinear + m_objFrame.yMin, lngView);
}

void KvAxisVertical::ViewToModelPt(float& sngView, float& sngModel)
{
    if (!m_ptrScale)
        return;
    float sngMirrored = static_cast<float>(m_objFrame.yMax) + static_cast<float>(m_objFrame.yMin) - sngView;
    m_ptrScale->ViewToModelPt(sngMirrored, sngModel);
}

void KvAxisVertical::ViewToModelPt(long& lngView, long& lngModel)
{
    if (!m_ptrScale)
        return;
    float sngMirrored = static_cast<float>(m_objFrame.yMax + m_objFrame.yMin - lngView);
    float sngModel = 0.0f;
    m_ptrScale->ViewToModelPt(sngMirrored, sngModel);
    KvTruncPixel(sngModel, lngModel);
}

int KvAxisVertical::Save(KEL::KelElement* ptrElement, std::string strName, bool blnRecursive)
{
    if (!ptrElement)
        return 0;
    return Common::Save(*this, ptrElement, strName, blnRecursive);
}

int KvAxisVertical::Load(KEL::KelElement* ptrElement, std::string strName)
{
    if (!ptrElement)
        return 0;
    return Common::Load(*this, ptrElement, strName);
}

void KvAxisVertical::Set_sngLB(float sngLB)
{
    m_sngLB = sngLB;
    SetModified(true);
}

void KvAxisVertical::Set_sngUB(float sngUB)
{
    m_sngUB = sngUB;
    SetModified(true);
}

void KvAxisVertical::Set_sngMajor(float sngMajor)
{
    m_sngMajor = sngMajor;
    SetModified(true);
}

void KvAxisVertical::Set_sngMinor(float sngMinor)
{
    m_sngMinor = sngMinor;
    SetModified(true);
}

void KvAxisVertical::Set_objFrame(KvCore::KvRectI objFrame)
{
    m_objFrame = objFrame;
    SetModified(true);
}

void KvAxisVertical::Set_ptrScale(KvScaleBase* ptrScale)
{
    Common::Adopt(*this, ptrScale);
    m_ptrScale = ptrScale;
    SetModified(true);
}

void KvAxisVertical::Set_strFormat(const std::string& strFormat)
{
    m_strFormat = strFormat;
    SetModified(true);
}

void KvAxisVertical::Set_strLabel(const std::string& strLabel)
{
    m_strLabel = strLabel;
    SetModified(true);
}

} // namespace KvChart
} // namespace KV
