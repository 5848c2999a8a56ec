/*
 * Lets the user drag a thumb along a horizontal bar to choose an integer between two limits.
 * OnPaint turns the value into an x position through PixelAlong and stores the thumb rectangle
 * there; HandleEvent tests presses against that rectangle and turns drag positions back into
 * values through ValueAt. Painting therefore has to happen before a drag can start. Value and
 * range changes are announced by signals.
 */
#include "kvgui/KvSlider.h"

#include <cstdint>

#include "KvRangeStep.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// Painting also forces the frame to this height.
const long kBarHeight = 25;
const long kThumbHalfWidth = 5;

} // namespace

KvSlider::KvSlider(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_intMin(0), m_intMax(100), m_intValue(0), m_objThumbRect(0, 0, 0, 0),
      m_objThumbPos(0, 0, 0), m_blnDragging(false)
{
}

KvSlider::KvSlider(const KvSlider&) = default;
KvSlider& KvSlider::operator=(const KvSlider&) = default;

KvSlider::~KvSlider() = default;

void KvSlider::Set_intMin(int intMin)
{
    m_intMin = intMin;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

void KvSlider::Set_intMax(int intMax)
{
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

// Sends one signal for both limits, where the two single setters would send two, the first with a
// mixed pair. The value is not adjusted to the new range.
void KvSlider::SetRange(int intMin, int intMax)
{
    m_intMin = intMin;
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

// Stored as given, even outside the range, and signalled even when unchanged. It asks for no
// repaint.
void KvSlider::Set_intValue(int intValue)
{
    m_intValue = intValue;
    m_sigValueChanged.Emit(m_intValue);
}

void KvSlider::Increment(int intStep)
{
    m_intValue = StepUp(m_intValue, intStep, m_intMax);
    m_sigValueChanged.Emit(m_intValue);
}

void KvSlider::Decrement(int intStep)
{
    m_intValue = StepDown(m_intValue, intStep, m_intMin);
    m_sigValueChanged.Emit(m_intValue);
}

// Subtracts in 64 bits, since a range from -2147483648 to 2147483647 would overflow an int.
float KvSlider::RangeSpan() const
{
    return static_cast<float>(static_cast<int64_t>(m_intMax) - m_intMin);
}

// Scales the value's share of the range to the pixel length: value 25 of 0 to 100 on a bar from 0
// to 200 gives 50. An empty or reversed range returns the start, which also avoids dividing by
// zero.
long KvSlider::PixelAlong(long lngStart, long lngEnd) const
{
    if (m_intMax <= m_intMin)
        return lngStart;
    const float sngLength = static_cast<float>(lngEnd - lngStart);
    const float sngOffset = static_cast<float>(static_cast<int64_t>(m_intValue) - m_intMin);
    return lngStart + gRound(sngLength * sngOffset / RangeSpan());
}

// The reverse of PixelAlong: on a frame from 10 to 210 with range 0 to 100, x 60 gives 0.25 and so
// 25. A drag can leave the bar, so the result is clamped: x 260 gives 125, then 100.
int KvSlider::ValueAt(long lngX) const
{
    const long lngWidth = m_objFrame.xMax - m_objFrame.xMin;
    if (m_intMax <= m_intMin || lngWidth == 0)
        return m_intMin;
    const float sngRatio = static_cast<float>(lngX - m_objFrame.xMin) / static_cast<float>(lngWidth);
    int64_t lngValue = static_cast<int64_t>(m_intMin) + gRound(RangeSpan() * sngRatio);
    if (lngValue < m_intMin)
        lngValue = m_intMin;
    if (lngValue > m_intMax)
        lngValue = m_intMax;
    return static_cast<int>(lngValue);
}

// Removes the widget's offset, so the point can be compared with the frame and thumb rectangles.
KvPoint3DI KvSlider::LocalPoint(const KvCore::KvEvent& objEvent, const KvPoint3DI& objOrigin)
{
    return KvPoint3DI(gRound(objEvent.m_objPos.x) - objOrigin.x, gRound(objEvent.m_objPos.y) - objOrigin.y, 0);
}

int KvSlider::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    const KvPoint3DI objPoint = LocalPoint(*ptrEvent, RequestOffset());
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
        // Until the first paint the thumb is the empty rectangle, whose one
        // corner pixel must not start a drag.
        if (m_objThumbRect.xMax > m_objThumbRect.xMin && m_objThumbRect.Contains(objPoint))
            m_blnDragging = true;
        return 1;
    case KvCore::MouseLeftRelease:
        m_blnDragging = false;
        return 1;
    case KvCore::MouseMove:
        if (!m_blnDragging)
            return 1;
        // The thumb centres on the pointer, wherever within it the drag began.
        m_intValue = ValueAt(objPoint.x);
        m_sigValueChanged.Emit(m_intValue);
        PostPaint();
        return 1;
    default:
        return 0;
    }
}

long KvSlider::PaintBar(KvCore::KvPainter* ptrPainter)
{
    KvPen objPen = Get_objPen();
    KvBrush objGrey(KvColor(150, 150, 150, 255), KvCore::SolidPattern);
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objGrey);
    // Must come before the bar is drawn, as the drawing uses the frame.
    m_objFrame.yMax = m_objFrame.yMin + kBarHeight;
    ptrPainter->KvDrawRect(m_objFrame, false);
    return PixelAlong(m_objFrame.xMin, m_objFrame.xMax);
}

void KvSlider::PaintThumbLine(KvCore::KvPainter* ptrPainter, long lngX0, long lngY0, long lngX1, long lngY1)
{
    KvPen objLine(KvColor(0, 0, 0, 255), KvCore::SolidLine, 4.0f);
    ptrPainter->Set_objPen(objLine);
    ptrPainter->KvDrawLine(static_cast<int>(lngX0), static_cast<int>(lngY0), static_cast<int>(lngX1),
                           static_cast<int>(lngY1), false);
}

int KvSlider::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    const long lngX = PaintBar(ptrPainter);
    m_objThumbPos = KvPoint3DI(lngX, m_objFrame.yMin, 0);
    // HandleEvent uses this rectangle for the next press. At x 50 it spans 45 to 55, so at either
    // end of the bar half of it sticks out.
    m_objThumbRect = KvRectI(lngX - kThumbHalfWidth, lngX + kThumbHalfWidth, m_objFrame.yMin,
                             m_objFrame.yMin + kBarHeight);
    KvBrush objBlue(KvColor(0, 0, 255, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBlue);
    ptrPainter->KvDrawRect(m_objThumbRect, false);
    // Drawn last, so the line marking the exact value stays on top of the thumb.
    PaintThumbLine(ptrPainter, lngX, m_objFrame.yMin, lngX, m_objFrame.yMin + kBarHeight);

    return 1;
}

} // namespace KvGui
} // namespace KV
