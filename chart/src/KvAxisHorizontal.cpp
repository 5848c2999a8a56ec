#include "kvchart/KvAxisHorizontal.h"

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
using Common = KvAxisCommon<KvAxisHorizontal>;

KvAxisHorizontal::KvAxisHorizontal(KvCore::KvObject* ptrParent)
    : KvPlotItem(ptrParent), m_sngLB(0.0f), m_sngUB(10.0f), m_sngMajor(1.0f), m_sngMinor(0.5f), m_objFrame(0, 0, 0, 0),
      m_ptrScale(nullptr), m_strFormat("%3.1f"), m_strLabel("XAxis")
{
    m_ptrScale = new KvScaleBase(this);
    Common::Adopt(*this, m_ptrScale);
}

KvAxisHorizontal::~KvAxisHorizontal()
{
    Common::ReleaseScales(*this);
}

bool KvAxisHorizontal::TickPixel(float sngModel, long& lngPixel)
{
    float sngView = 0.0f;
    ModelToViewPt(sngModel, sngView);
    return KvTruncPixel(sngView, lngPixel);
}

int KvAxisHorizontal::Draw(KvCore::KvPainter* ptrPainter)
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
    const long yMin = m_objFrame.yMin;
    auto fnTick = [&](float m, long lngLength, bool blnLabel) {
        long x = 0;
        if (!TickPixel(m, x))
            return;
        KvPoint3DI objFrom(x, yMin, 0);
        KvPoint3DI objTo(x, yMin + lngLength, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
        if (blnLabel) {
            KvPoint3DI objAt(x, yMin + 15, 0);
            ptrPainter->KvDrawText(FormatTickLabel(m_strFormat, m), objAt, false);
        }
    };

    KvPoint3DI objStart(m_objFrame.xMin, yMin, 0);
    KvPoint3DI objEnd(m_objFrame.xMax, yMin, 0);
    ptrPainter->KvDrawLine(objStart, objEnd, false);
    if (TicksLinear(objType)) {
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMinor, [&](float m) { fnTick(m, 5, false); });
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMajor, [&](float m) { fnTick(m, 10, true); });
    } else {
        WalkLogTicks(m_sngLB, m_sngUB, [&](float m, bool blnLabel) { fnTick(m, 10, blnLabel); });
    }
    long lngMiddle = 0;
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
    if (!ptrPainter || !m_ptrScale)
        return 0;
    const KvScaleType objType = m_ptrScale->Get_objScaleType();
    if (!TicksLinear(objType) && objType != ScaleLogarithm)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::SolidLine, 0.0f);
    ptrPainter->Set_objPen(objPen);
    auto fnLine = [&](float m) {
        long x = 0;
        if (!TickPixel(m, x))
            return;
        KvPoint3DI objFrom(x, objArea.yMin, 0);
        KvPoint3DI objTo(x, objArea.yMax, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
    };
    if (TicksLinear(objType)) {
        WalkLinearTicks(m_sngLB, m_sngUB, m_sngMajor, fnLine);
    } else {
        KvPoint3DI objStart(m_objFrame.xMin, m_objFrame.yMin, 0);
        KvPoint3DI objEnd(m_objFrame.xMax, m_objFrame.yMin, 0);
        ptrPainter->KvDrawLine(objStart, objEnd, false);
        WalkLogTicks(m_sngLB, m_sngUB, [&](float m, bool) { fnLine(m); });
    }
    return 1;
}

int KvAxisHorizontal::DrawMinorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !m_ptrScale || !TicksLinear(m_ptrScale->Get_objScaleType()))
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen(KvCore::KvColor(0, 0, 0, 255), KvCore::DashLine, 0.0f);
    ptrPainter->Set_objPen(objPen);
    WalkLinearTicks(m_sngLB, m_sngUB, m_sngMinor, [&](float m) {
        long x = 0;
        if (!TickPixel(m, x))
            return;
        KvPoint3DI objFrom(x, objArea.yMin, 0);
        KvPoint3DI objTo(x, objArea.yMax, 0);
        ptrPainter->KvDrawLine(objFrom, objTo, false);
    });
    return 1;
}

void KvAxisHorizontal::Update()
{
    if (!m_ptrScale)
        return;
    const float sngScale = static_cast<float>(m_objFrame.xMax - m_objFrame.xMin) / (m_sngUB - m_sngLB);
    const float sngOrigin = static_cast<float>(m_objFrame.xMin) - sngScale * m_sngLB;
    m_ptrScale->Set_sngScale(sngScale);
    m_ptrScale->Set_sngOrigin(sngOrigin);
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
