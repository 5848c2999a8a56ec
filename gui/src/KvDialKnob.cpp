/*
 * A knob that turns a mouse drag into an integer within a range and paints it on the shared dial
 * face. HandleEvent tracks the drag and asks ValueAt for the value under the pointer, then stores
 * it, emits it and posts a repaint. ValueAt measures from m_ptCenter, which DrawBackground
 * refreshes at each paint, so painting and dragging share one centre. DrawNeedle does the reverse
 * mapping, from value to angle.
 */
#include "kvgui/KvDialKnob.h"

#include <cmath>
#include <cstdint>

#include "KvDialFace.h"
#include "KvRangeStep.h"

#include "kvcore/KvEvent.h"
#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPoint3DF.h"

namespace KV {
namespace KvGui {

using KvCore::KvColor;
using KvCore::KvPoint3DF;
using KvCore::KvPoint3DI;

KvDialKnob::KvDialKnob(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_objNeedleColor(255, 255, 255, 255), m_ptCenter(0, 0, 0), m_intMin(0), m_intMax(100),
      m_intValue(0), m_intRadius(0), m_blnDragging(false)
{
}

KvDialKnob::~KvDialKnob() = default;

bool KvDialKnob::ValueAt(double dblX, double dblY, int& intValue) const
{
    const KvPoint3DF objDir(dblX - static_cast<double>(m_ptCenter.x), dblY - static_cast<double>(m_ptCenter.y), 0);
    // Straight down is the zero direction. Its length of 10 cancels out in the division below.
    const KvPoint3DF objDown(0, 10, 0);
    const double dblLengths = KvMath::Mag2D(objDir) * KvMath::Mag2D(objDown);
    // On the centre itself there is no direction; the caller's intValue stays untouched.
    if (!(dblLengths > 0))
        return false;
    // Rounding can take the quotient a hair past 1 on the vertical.
    double dblCos = KvMath::Dot2D(objDir, objDown) / dblLengths;
    dblCos = dblCos < -1.0 ? -1.0 : dblCos > 1.0 ? 1.0 : dblCos;
    double dblDeg = KvMath::Rad2Deg(std::acos(dblCos));
    // acos gives only 0 to 180, the same for left and right. The right half is mirrored, so the
    // angle runs clockwise from the bottom: left is 90, right is 270.
    if (objDir.x > 0)
        dblDeg = 360.0 - dblDeg;
    const float sngValue = linterp(0.0f, static_cast<float>(dblDeg), 360.0f, static_cast<float>(m_intMin),
                                   static_cast<float>(m_intMax));
    // Clamped as integers, so neither an inverted range nor an end near the
    // int limits (whose float lies beyond it) makes the conversion undefined.
    const int intLo = m_intMin < m_intMax ? m_intMin : m_intMax;
    const int intHi = m_intMin < m_intMax ? m_intMax : m_intMin;
    // Fractions are dropped toward zero: 100 degrees on a range of 0 to 100 is about 27.8 and
    // gives 27.
    const double dblValue = std::trunc(static_cast<double>(sngValue));
    // Written as a negation so that NaN also ends at the low end instead of reaching the cast.
    if (!(dblValue > intLo))
        intValue = intLo;
    else if (dblValue >= intHi)
        intValue = intHi;
    else
        intValue = static_cast<int>(dblValue);
    return true;
}

int KvDialKnob::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    // Taking the offset off brings the pointer into the coordinates of m_ptCenter.
    const KvPoint3DI objOffset = RequestOffset();
    const double dblX = static_cast<double>(gRound(ptrEvent->m_objPos.x) - objOffset.x);
    const double dblY = static_cast<double>(gRound(ptrEvent->m_objPos.y) - objOffset.y);
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
        // A press only starts the drag; the value first changes with the next move.
        m_blnDragging = true;
        return 1;
    case KvCore::MouseLeftRelease:
        m_blnDragging = false;
        return 1;
    case KvCore::MouseMove:
        break;
    default:
        return 0;
    }
    int intValue = 0;
    // Moves outside a drag, or exactly on the centre, count as handled but change nothing.
    if (!m_blnDragging || !ValueAt(dblX, dblY, intValue))
        return 1;
    // Stored before the signal, so a slot that reads the knob back finds the new value.
    m_intValue = intValue;
    m_sigValueChanged.Emit(m_intValue);
    PostPaint();
    return 1;
}

int KvDialKnob::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvCore::KvPen objPen = m_objPen;
    ptrPainter->Set_objPen(objPen);
    // Has to run first: it computes the centre and radius the other two use, and its circle would
    // cover them.
    DrawBackground(ptrPainter);
    DrawNeedle(ptrPainter);
    DrawDigital(ptrPainter);
    return 1;
}

void KvDialKnob::DrawBackground(KvCore::KvPainter* ptrPainter)
{
    PlaceDial(m_objFrame, m_ptCenter, m_intRadius);
    PaintDialBackground(ptrPainter, m_objBackBrush, m_ptCenter, m_intRadius);
}

void KvDialKnob::DrawNeedle(KvCore::KvPainter* ptrPainter)
{
    // An empty range has no slope: the needle rests at the bottom.
    float sngModelDeg = 0.0f;
    // Value 25 on 0 to 100 gives 90 degrees, pointing left. An inverted range works too: 25 on 100
    // to 0 gives 270.
    if (m_intMin != m_intMax)
        sngModelDeg = linterp(static_cast<float>(m_intMin), static_cast<float>(m_intValue),
                              static_cast<float>(m_intMax), 0.0f, 360.0f);
    PaintNeedle(ptrPainter, m_ptCenter, m_intRadius, m_objFrame.Width(), ModelToDrawDeg(sngModelDeg),
                m_objNeedleColor);
}

void KvDialKnob::DrawDigital(KvCore::KvPainter* ptrPainter)
{
    // A float holds every int only up to 16777216; beyond that the readout may be rounded.
    PaintReadout(ptrPainter, m_ptCenter, m_intRadius, static_cast<float>(m_intValue));
}

void KvDialKnob::Set_intValue(int intValue)
{
    // Taken as given, without a check against the range.
    m_intValue = intValue;
    m_sigValueChanged.Emit(m_intValue);
}

void KvDialKnob::Increment(int intStep)
{
    // The step is bounded by the upper end here and by the lower one in Decrement; the signal goes
    // out even if the value stays the same.
    m_intValue = StepUp(m_intValue, intStep, m_intMax);
    m_sigValueChanged.Emit(m_intValue);
}

void KvDialKnob::Decrement(int intStep)
{
    m_intValue = StepDown(m_intValue, intStep, m_intMin);
    m_sigValueChanged.Emit(m_intValue);
}

void KvDialKnob::SetRange(int intMin, int intMax)
{
    // Both ends are stored before the single signal, so slots never see half a new range. The ends
    // may be equal or inverted, and m_intValue is left alone.
    m_intMin = intMin;
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

void KvDialKnob::Set_intMin(int intMin)
{
    m_intMin = intMin;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

void KvDialKnob::Set_intMax(int intMax)
{
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

void KvDialKnob::Set_objNeedleColor(const KvColor& objColor)
{
    m_objNeedleColor = objColor;
    SetModified(true);
}

void KvDialKnob::Set_ptCenter(const KvPoint3DI& objCenter)
{
    // Lasts until the next paint, when DrawBackground recomputes the centre from the frame.
    m_ptCenter = objCenter;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
