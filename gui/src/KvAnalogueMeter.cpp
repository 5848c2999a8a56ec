/*
 * Draws a dial gauge with coloured bands, ticks, a readout and a needle. A value becomes a model
 * angle by linear interpolation between the ends of the scale, then a drawing angle, then pixels
 * around the centre. Each paint places the dial from the frame first, and the later layers rely on
 * that centre and radius. Bands carry their own angles, which are refreshed only by
 * OnUpdateSeries, so it has to run after bands are added by value or the scale changes.
 */
#include "kvgui/KvAnalogueMeter.h"

#include <cmath>
#include <utility>

#include "KvDialFace.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

// The current value begins at the start of the scale, so the needle has a valid position before
// any value is set.
KvAnalogueMeter::KvAnalogueMeter(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_intRadius(0), m_sngStartValue(kDefaultStartValue), m_sngEndValue(kDefaultEndValue),
      m_sngStartDeg(kDefaultStartDeg), m_sngEndDeg(kDefaultEndDeg), m_sngDeltaMajor(kDefaultDeltaMajor),
      m_sngDeltaMinor(kDefaultDeltaMinor), m_blnDisplayDigital(true), m_objNeedleColor(255, 255, 255, 255),
      m_ptCenter(0, 0, 0), m_sngCurrValue(kDefaultStartValue)
{
}

KvAnalogueMeter::~KvAnalogueMeter() = default;

// Stores only; the centre and radius follow at the next paint.
void KvAnalogueMeter::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
}

// With a scale of 0 to 100 over 225 to -45 degrees, the value 25 gives 225 - 67.5 = 157.5. The
// result is always finite as long as the start angle is.
float KvAnalogueMeter::ModelDegOf(float sngValue) const
{
    // Equal ends would make the interpolation divide by zero. A NaN end counts as different here
    // and is caught by the finite test below instead.
    if (!(m_sngStartValue != m_sngEndValue))
        return m_sngStartDeg;
    const float sngDeg = linterp(m_sngStartValue, sngValue, m_sngEndValue, m_sngStartDeg, m_sngEndDeg);
    return std::isfinite(sngDeg) ? sngDeg : m_sngStartDeg;
}

int KvAnalogueMeter::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    // The order is the stacking order, with the needle on top. The background must stay first
    // because it also places the dial.
    DrawBackground(ptrPainter);
    DrawSeries(ptrPainter);
    DrawSubdivisions(ptrPainter);
    DrawDigital(ptrPainter);
    DrawNeedle(ptrPainter);
    return 1;
}

void KvAnalogueMeter::DrawBackground(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return;
    PlaceDial(m_objFrame, m_ptCenter, m_intRadius);
    PaintDialBackground(ptrPainter, m_objBackBrush, m_ptCenter, m_intRadius);
}

void KvAnalogueMeter::DrawSeries(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return;
    const unsigned int uintCount = m_vecSeries.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        const KvMeterScale& objBand = m_vecSeries.at(i);
        float a1 = ModelToDrawDeg(objBand.m_sngStartDeg);
        float a2 = ModelToDrawDeg(objBand.m_sngEndDeg);
        // One band without usable angles is passed over and the others are still drawn.
        if (!std::isfinite(a1) || !std::isfinite(a2))
            continue;
        // The pie call takes a start and a sweep, and the sweep must not be negative: angles 200
        // and 150 become start 150, sweep 50.
        if (a1 > a2)
            std::swap(a1, a2);
        KvBrush objBrush(objBand.m_objColor, KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objBrush);
        // The radii are the band's own and do not scale with the dial's radius.
        ptrPainter->KvDrawArcPie(m_ptCenter, TruncToIntClamped(objBand.m_sngInnerRadius),
                                 TruncToIntClamped(objBand.m_sngOuterRadius), a1, a2 - a1, false);
    }
}

// Major ticks come second, so they lie over the minor ones where both fall on the same value.
void KvAnalogueMeter::DrawSubdivisions(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return;
    DrawTicks(ptrPainter, m_sngDeltaMinor, false);
    DrawTicks(ptrPainter, m_sngDeltaMajor, true);
}

// Walks the scale from its start and includes the end when a step lands on it: 0 to 100 by 25
// gives five ticks. A zero, negative, NaN or infinite step draws none, and neither does a start
// above the end. kMaxTicks bounds the work for a tiny step.
void KvAnalogueMeter::DrawTicks(KvCore::KvPainter* ptrPainter, float sngDelta, bool blnMajor)
{
    if (!(sngDelta > 0.0f) || !std::isfinite(sngDelta))
        return;
    float v = m_sngStartValue;
    for (int i = 0; i < kMaxTicks && v <= m_sngEndValue; ++i) {
        DrawTick(ptrPainter, ModelToDrawDeg(ModelDegOf(v)), blnMajor);
        const float sngNext = v + sngDelta;
        // A step too small for the float's precision no longer moves the value, as with 16777216 +
        // 1, and would draw the same tick until the limit.
        if (sngNext == v)
            break;
        v = sngNext;
    }
}

// The line runs inwards from the rim over a fifth of the radius for a major tick and a tenth for a
// minor one.
void KvAnalogueMeter::DrawTick(KvCore::KvPainter* ptrPainter, float sngDrawDeg, bool blnMajor)
{
    if (!ptrPainter || !std::isfinite(sngDrawDeg))
        return;
    const float k = blnMajor ? 0.8f : 0.9f;
    double dblRad = 0;
    deg2rad(sngDrawDeg, dblRad);
    const double cx = static_cast<double>(m_ptCenter.x);
    const double cy = static_cast<double>(m_ptCenter.y);
    const int intOuterX = TruncToIntClamped(cx + m_intRadius * std::cos(dblRad));
    const int intOuterY = TruncToIntClamped(cy + m_intRadius * std::sin(dblRad));
    // The inner end is scaled from the outer one: centre 200 and outer 300 give 280 for a major
    // tick.
    const int intInnerX = TruncToIntClamped(cx + (intOuterX - cx) * k);
    const int intInnerY = TruncToIntClamped(cy + (intOuterY - cy) * k);
    ptrPainter->KvDrawLine(intInnerX, intInnerY, intOuterX, intOuterY, false);
}

void KvAnalogueMeter::DrawDigital(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return;
    PaintReadout(ptrPainter, m_ptCenter, m_intRadius, m_sngCurrValue);
}

// The angle goes through the same two conversions as the ticks, so the needle meets the tick of an
// equal value.
void KvAnalogueMeter::DrawNeedle(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return;
    PaintNeedle(ptrPainter, m_ptCenter, m_intRadius, m_objFrame.Width(), ModelToDrawDeg(ModelDegOf(m_sngCurrValue)),
                m_objNeedleColor);
}

// Accepts both ends of the scale and ignores anything else, keeping the former value without a
// repaint. The condition is written as a negated range test so that NaN is refused too. If the
// start lies above the end, no value passes.
void KvAnalogueMeter::SetCurrValue(float sngValue)
{
    if (!(m_sngStartValue <= sngValue && sngValue <= m_sngEndValue))
        return;
    m_sngCurrValue = sngValue;
    PostPaint();
}

void KvAnalogueMeter::SetCurrValueInt(int intValue)
{
    SetCurrValue(static_cast<float>(intValue));
}

// Stores a copy, so later changes to the caller's object do not reach the dial.
void KvAnalogueMeter::AddSeries(KvMeterScale& objScale)
{
    m_vecSeries.push_back(objScale);
}

void KvAnalogueMeter::ClearSeries()
{
    m_vecSeries.clear();
}

// Lays the bands end to end: each starts at the angle where the one before ended, and only its end
// value is read. Bands must therefore be added in scale order. On a scale of 0 to 100 over 0 to
// 180 degrees, end values 50 and 100 give 0 to 90 and 90 to 180.
void KvAnalogueMeter::OnUpdateSeries()
{
    float sngDeg = m_sngStartDeg;
    const unsigned int uintCount = m_vecSeries.size();
    for (unsigned int i = 0; i < uintCount; ++i) {
        KvMeterScale& objBand = m_vecSeries.at(i);
        objBand.m_sngStartDeg = sngDeg;
        sngDeg = ModelDegOf(objBand.m_sngEndValue);
        objBand.m_sngEndDeg = sngDeg;
    }
}

void KvAnalogueMeter::OnUpdateData() {}

// Neither the band angles nor the current value are adjusted to the new scale here.
void KvAnalogueMeter::Set_sngStartValue(float sngValue)
{
    m_sngStartValue = sngValue;
    SetModified(true);
}

void KvAnalogueMeter::Set_sngEndValue(float sngValue)
{
    m_sngEndValue = sngValue;
    SetModified(true);
}

void KvAnalogueMeter::Set_sngStartDeg(float sngDeg)
{
    m_sngStartDeg = sngDeg;
    SetModified(true);
}

void KvAnalogueMeter::Set_sngEndDeg(float sngDeg)
{
    m_sngEndDeg = sngDeg;
    SetModified(true);
}

void KvAnalogueMeter::Set_sngDeltaMajor(float sngDelta)
{
    m_sngDeltaMajor = sngDelta;
    SetModified(true);
}

void KvAnalogueMeter::Set_sngDeltaMinor(float sngDelta)
{
    m_sngDeltaMinor = sngDelta;
    SetModified(true);
}

void KvAnalogueMeter::Set_blnDisplayDigital(bool blnDisplay)
{
    m_blnDisplayDigital = blnDisplay;
    SetModified(true);
}

void KvAnalogueMeter::Set_intRadius(int intRadius)
{
    m_intRadius = intRadius;
    SetModified(true);
}

void KvAnalogueMeter::Set_objNeedleColor(const KvColor& objColor)
{
    m_objNeedleColor = objColor;
    SetModified(true);
}

void KvAnalogueMeter::Set_ptCenter(const KvPoint3DI& objCenter)
{
    m_ptCenter = objCenter;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
