/*
 * Shows an integer in a text box beside an up and a down button that change it by a set step.
 * OnPaint lays out the three rectangles from the frame's top left corner and stores them;
 * HandleEvent tests left presses against the stored button rectangles, so clicks count only after
 * a paint. Value and range changes are announced by signals, and a click also asks for a repaint.
 */
#include "kvgui/KvSpinBox.h"

#include <cstdio>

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

KvSpinBox::KvSpinBox(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intMin(0), m_intMax(100), m_intValue(0), m_intDelta(1), m_objTextRect(0, 0, 0, 0),
      m_objUpRect(0, 0, 0, 0), m_objDownRect(0, 0, 0, 0)
{
}

KvSpinBox::KvSpinBox(const KvSpinBox&) = default;
KvSpinBox& KvSpinBox::operator=(const KvSpinBox&) = default;

KvSpinBox::~KvSpinBox() = default;

void KvSpinBox::Set_intMin(int intMin)
{
    m_intMin = intMin;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

void KvSpinBox::Set_intMax(int intMax)
{
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

// One signal carries both new limits. The current value is left alone, even if it now lies outside
// them.
void KvSpinBox::SetRange(int intMin, int intMax)
{
    m_intMin = intMin;
    m_intMax = intMax;
    m_sigRangeChanged.Emit(m_intMin, m_intMax);
}

// Neither clamped nor compared with the old value, so the signal is sent on every call.
void KvSpinBox::Set_intValue(int intValue)
{
    m_intValue = intValue;
    m_sigValueChanged.Emit(m_intValue);
}

// Takes effect at the next button click, with no signal.
void KvSpinBox::Set_intDelta(int intDelta)
{
    m_intDelta = intDelta;
}

// Only the upper limit is passed to the step, just as Decrement passes only the lower one. The
// signal goes out even if the value stays the same.
void KvSpinBox::Increment(int intStep)
{
    m_intValue = StepUp(m_intValue, intStep, m_intMax);
    m_sigValueChanged.Emit(m_intValue);
}

void KvSpinBox::Decrement(int intStep)
{
    m_intValue = StepDown(m_intValue, intStep, m_intMin);
    m_sigValueChanged.Emit(m_intValue);
}

int KvSpinBox::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    // Before the first paint the buttons are the empty rectangle, whose one
    // corner pixel is no button.
    if (m_objUpRect.xMax == m_objUpRect.xMin)
        return 0;
    const KvPoint3DI objPoint(gRound(ptrEvent->m_objPos.x), gRound(ptrEvent->m_objPos.y), 0);
    // The up button is tested first: the row they share belongs to it.
    if (m_objUpRect.Contains(objPoint))
        Increment(m_intDelta);
    else if (m_objDownRect.Contains(objPoint))
        Decrement(m_intDelta);
    else
        return 0;
    // Reached only when a button was hit; other presses return 0 without a repaint.
    PostPaint();
    return 1;
}

int KvSpinBox::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvPen objPen = Get_objPen();
    KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);

    const KvRectI& F = m_objFrame;
    // With the frame at 10, 20, the text box covers x 10 to 160 and y 20 to 45, the up button x
    // 160 to 185 and y 20 to 35, the down button the same x and y 35 to 50. Each rectangle builds
    // on the one before, so the order matters.
    m_objTextRect = KvRectI(F.xMin, F.xMin + 150, F.yMin, F.yMin + 25);
    m_objUpRect = KvRectI(m_objTextRect.xMax, m_objTextRect.xMax + 25, m_objTextRect.yMin, m_objTextRect.yMin + 15);
    m_objDownRect = KvRectI(m_objTextRect.xMax, m_objTextRect.xMax + 25, m_objUpRect.yMax, m_objUpRect.yMax + 15);
    // Fits the frame's width to the layout. F refers to this same frame, but only its left and top
    // are read.
    m_objFrame.xMax = m_objUpRect.xMax;

    ptrPainter->KvDrawRect(m_objTextRect, false);
    KvBrush objGrey(KvColor(150, 150, 150, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objGrey);
    ptrPainter->KvDrawRect(m_objUpRect, false);
    ptrPainter->KvDrawRect(m_objDownRect, false);
    KvBrush objBlack(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBlack);
    ptrPainter->KvDrawTriangleUp(m_objUpRect, 5, false);
    ptrPainter->KvDrawTriangleDown(m_objDownRect, 5, false);

    // The longest int, -2147483648, needs 12 characters with its terminator.
    char chrText[16];
    std::snprintf(chrText, sizeof chrText, "%d", m_intValue);
    ptrPainter->KvDrawStaticText(chrText, static_cast<int>(m_objTextRect.xMin + 5),
                                 static_cast<int>(m_objTextRect.yMin + 2), false);

    return 1;
}

} // namespace KvGui
} // namespace KV
