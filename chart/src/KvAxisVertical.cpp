/*
 * Draws a vertical axis along the right edge of its frame and converts between model values and y
 * pixels. The scale itself maps upwards from yMin; the conversions here mirror its result within
 * the frame, and TickPixel hands the mirrored position to the shared tick and grid code. Update
 * must follow a change of bounds or frame, since only it refits the scale.
 */
#include "kvchart/KvAxisVertical.h"

#include "KvAxisCommon.h"
#include "KvPixel.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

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
    // This also deletes owned scales that Set_ptrScale or Load has since replaced, as they stay
    // listed until now.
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
    const long xMax = m_objFrame.xMax;
    // Linear labels stand left of the ticks, logarithmic ones left of the frame.
    const long xLabel = TicksLinear(m_ptrScale->Get_objScaleType()) ? xMax - 40 : m_objFrame.xMin - 50;
    // The sign -1 turns the ticks to the left: with xMax 60, minor ticks end at 55, major ones at
    // 50, and linear labels stand at 20.
    Common::DrawScale(*this, AxisRun::AlongY, ptrPainter, xMax, -1, xLabel);
    return 1;
}

KvCore::KvRectI KvAxisVertical::BoundingRect()
{
    return m_objFrame;
}

int KvAxisVertical::DrawMajorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    return Common::DrawMajorGrid(*this, AxisRun::AlongY, objArea, ptrPainter, false);
}

int KvAxisVertical::DrawMinorGrid(KvCore::KvRectI& objArea, KvCore::KvPainter* ptrPainter)
{
    return Common::DrawMinorGrid(*this, AxisRun::AlongY, objArea, ptrPainter);
}

void KvAxisVertical::Update()
{
    Common::Calibrate(*this, AxisRun::AlongY);
}

// Mirrored: larger values lie higher up, nearer yMin.
void KvAxisVertical::ModelToViewPt(float& sngModel, float& sngView)
{
    if (!m_ptrScale)
        return;
    float sngLinear = 0.0f;
    m_ptrScale->ModelToViewPt(sngModel, sngLinear);
    // With yMin 20, yMax 220 and bounds 0 to 10, Update gives factor 20 and origin 20. A linear
    // scale then takes 3 to 80, mirrored to 220 - 80 + 20 = 160, while 0 lands on 220 and 10 on
    // 20.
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
    // Truncating before the mirroring can differ by one pixel from truncating the float result:
    // where yMin + yMax is 240, a linear 80.6 gives 240 - 80 = 160 here, but 159.4 and so 159
    // through TickPixel.
    if (!KvTruncPixel(sngLinear, lngLinear))
        return;
    KvTruncPixel(static_cast<double>(m_objFrame.yMax) - lngLinear + m_objFrame.yMin, lngView);
}

void KvAxisVertical::ViewToModelPt(float& sngView, float& sngModel)
{
    if (!m_ptrScale)
        return;
    // Mirroring is its own inverse, so the same sum undoes it before the scale is asked: in a
    // frame from 20 to 220, pixel 160 goes back to 80.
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
    // The conversions read yMin and yMax directly, so the mirroring follows the new frame at once
    // while the scale's factor and origin wait for Update. Converting in between mixes the two
    // frames.
    m_objFrame = objFrame;
    SetModified(true);
}

void KvAxisVertical::Set_ptrScale(KvScaleBase* ptrScale)
{
    // Adopt lists a scale once, however often it is set, so the destructor deletes it once.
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
