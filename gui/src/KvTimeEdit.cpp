/*
 * Shows a time as three two-digit boxes, each with an up and a down arrow beside it, and steps the
 * values by mouse. Painting lays the boxes and arrows out from the top left corner of the frame
 * and leaves the rectangles in the members, where HandleEvent tests a press against them, so the
 * arrows answer only after a first paint. The setters and the steps both announce a change through
 * m_sigTimeChanged. The three values are independent: a step that wraps does not carry into the
 * next field.
 */
#include "kvgui/KvTimeEdit.h"

#include <cstdio>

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
using KvCore::KvPoint3DI;
using KvCore::KvRectI;

namespace {

// One field is 50 + 25 = 75 pixels wide, so the three together take 225. The two stacked arrows
// are 30 high and reach 5 pixels below their box of 25.
const long kBoxWidth = 50;
const long kArrowWidth = 25;
const long kBoxHeight = 25;
const long kArrowHeight = 15;

// One step with wrap-around inside [0, intLast].
int Up(int intValue, int intLast) { return intValue < intLast ? intValue + 1 : 0; }
// Down(0, 59) gives 59, as Up(23, 23) gives 0. A value that starts inside the range cannot leave
// it.
int Down(int intValue, int intLast) { return intValue > 0 ? intValue - 1 : intLast; }

} // namespace

KvTimeEdit::KvTimeEdit(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_intHour(0), m_intMinute(0), m_intSecond(0)
{
    m_strType = "KvTimeEdit";
}

// Written out only for the type name, which the frame part's copy resets.
KvTimeEdit::KvTimeEdit(const KvTimeEdit& objSrc)
    : KvFrame(objSrc), m_sigTimeChanged(objSrc.m_sigTimeChanged), m_intHour(objSrc.m_intHour),
      m_intMinute(objSrc.m_intMinute), m_intSecond(objSrc.m_intSecond), m_objHourRect(objSrc.m_objHourRect),
      m_objHourUpRect(objSrc.m_objHourUpRect), m_objHourDownRect(objSrc.m_objHourDownRect),
      m_objMinuteRect(objSrc.m_objMinuteRect), m_objMinuteUpRect(objSrc.m_objMinuteUpRect),
      m_objMinuteDownRect(objSrc.m_objMinuteDownRect), m_objSecondRect(objSrc.m_objSecondRect),
      m_objSecondUpRect(objSrc.m_objSecondUpRect), m_objSecondDownRect(objSrc.m_objSecondDownRect)
{
    m_strType = "KvTimeEdit";
}

KvTimeEdit& KvTimeEdit::operator=(const KvTimeEdit& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_sigTimeChanged = objSrc.m_sigTimeChanged;
    m_intHour = objSrc.m_intHour;
    m_intMinute = objSrc.m_intMinute;
    m_intSecond = objSrc.m_intSecond;
    m_objHourRect = objSrc.m_objHourRect;
    m_objHourUpRect = objSrc.m_objHourUpRect;
    m_objHourDownRect = objSrc.m_objHourDownRect;
    m_objMinuteRect = objSrc.m_objMinuteRect;
    m_objMinuteUpRect = objSrc.m_objMinuteUpRect;
    m_objMinuteDownRect = objSrc.m_objMinuteDownRect;
    m_objSecondRect = objSrc.m_objSecondRect;
    m_objSecondUpRect = objSrc.m_objSecondUpRect;
    m_objSecondDownRect = objSrc.m_objSecondDownRect;
    return *this;
}

KvTimeEdit::~KvTimeEdit()
{
    m_intHour = 0;
    m_intMinute = 0;
    m_intSecond = 0;
}

// An hour outside 0 to 23 is dropped without a signal and the old one stays. A valid hour is
// announced even when it equals the one already held. No paint is posted here; the caller asks for
// one if the new value is to show.
void KvTimeEdit::Set_intHour(int intHour)
{
    if (intHour < 0 || intHour > 23)
        return;
    m_intHour = intHour;
    m_sigTimeChanged.Emit();
}

// A minute of 60 is refused, not carried into the hour.
void KvTimeEdit::Set_intMinute(int intMinute)
{
    if (intMinute < 0 || intMinute > 59)
        return;
    m_intMinute = intMinute;
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::Set_intSecond(int intSecond)
{
    if (intSecond < 0 || intSecond > 59)
        return;
    m_intSecond = intSecond;
    m_sigTimeChanged.Emit();
}

// After 23 comes 0. The step posts no paint itself; HandleEvent does that once the step has run.
void KvTimeEdit::IncrementHour()
{
    m_intHour = Up(m_intHour, 23);
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::DecrementHour()
{
    m_intHour = Down(m_intHour, 23);
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::IncrementMinute()
{
    m_intMinute = Up(m_intMinute, 59);
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::DecrementMinute()
{
    m_intMinute = Down(m_intMinute, 59);
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::IncrementSecond()
{
    m_intSecond = Up(m_intSecond, 59);
    m_sigTimeChanged.Emit();
}

void KvTimeEdit::DecrementSecond()
{
    m_intSecond = Down(m_intSecond, 59);
    m_sigTimeChanged.Emit();
}

// Sets all nine rectangles and the frame's right edge from the frame's top left corner. With the
// corner at (10, 20) the hour box spans x 10 to 60 and its arrows 60 to 85, the minute field
// begins at 85, the second field at 160, and the frame ends at x 235. The up arrows span y 20 to
// 35 and the down arrows 35 to 50.
void KvTimeEdit::LayOut()
{
    const long x0 = m_objFrame.xMin;
    const long y0 = m_objFrame.yMin;
    auto Field = [y0](long x, KvRectI& objBox, KvRectI& objUp, KvRectI& objDown) {
        objBox = KvRectI(x, x + kBoxWidth, y0, y0 + kBoxHeight);
        objUp = KvRectI(objBox.xMax, objBox.xMax + kArrowWidth, y0, y0 + kArrowHeight);
        objDown = KvRectI(objBox.xMax, objBox.xMax + kArrowWidth, y0 + kArrowHeight, y0 + 2 * kArrowHeight);
    };
    // The order matters: each later field starts at the right edge of the arrows placed just
    // before it.
    Field(x0, m_objHourRect, m_objHourUpRect, m_objHourDownRect);
    Field(m_objHourUpRect.xMax, m_objMinuteRect, m_objMinuteUpRect, m_objMinuteDownRect);
    Field(m_objMinuteUpRect.xMax, m_objSecondRect, m_objSecondUpRect, m_objSecondDownRect);
    // The width follows from the fields, so a right edge set from outside lasts only until the
    // next paint. The bottom edge is left as it was.
    m_objFrame.xMax = m_objSecondUpRect.xMax;
}

int KvTimeEdit::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    // Keeps the painter's pen and brush from leaking into whatever is painted next, since three
    // brushes are set below.
    KvCore::KvPainterState objKeep(ptrPainter);
    KvCore::KvPen objPen = Get_objPen();
    KvBrush objBackBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBackBrush);
    // Must come before the first drawing call, which reads the rectangles, and picks up a frame
    // that has moved since the last paint.
    LayOut();

    ptrPainter->KvDrawRect(m_objHourRect, false);
    ptrPainter->KvDrawRect(m_objMinuteRect, false);
    ptrPainter->KvDrawRect(m_objSecondRect, false);
    KvRectI* const arrUp[] = {&m_objHourUpRect, &m_objMinuteUpRect, &m_objSecondUpRect};
    KvRectI* const arrDown[] = {&m_objHourDownRect, &m_objMinuteDownRect, &m_objSecondDownRect};
    KvBrush objGrey(KvColor(150, 150, 150, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objGrey);
    for (int i = 0; i < 3; ++i) {
        ptrPainter->KvDrawRect(*arrUp[i], false);
        ptrPainter->KvDrawRect(*arrDown[i], false);
    }
    KvBrush objBlack(KvColor(0, 0, 0, 255), KvCore::SolidPattern);
    ptrPainter->Set_objBrush(objBlack);
    for (int i = 0; i < 3; ++i) {
        ptrPainter->KvDrawTriangleUp(*arrUp[i], 5, false);
        ptrPainter->KvDrawTriangleDown(*arrDown[i], 5, false);
    }

    const int arrValues[] = {m_intHour, m_intMinute, m_intSecond};
    const KvRectI* const arrBoxes[] = {&m_objHourRect, &m_objMinuteRect, &m_objSecondRect};
    for (int i = 0; i < 3; ++i) {
        char chrText[16];
        // The leading zero keeps the width even, 7 being shown as 07. The values never exceed 59,
        // so the buffer has ample room.
        std::snprintf(chrText, sizeof chrText, "%02d", arrValues[i]);
        ptrPainter->KvDrawStaticText(chrText, static_cast<int>(arrBoxes[i]->xMin + 5),
                                     static_cast<int>(arrBoxes[i]->yMin + 2), false);
    }
    return 1;
}

// Turns a left press on an arrow into one step of its field and returns 1. A press anywhere else,
// the number boxes included, returns 0 and changes nothing.
int KvTimeEdit::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent || ptrEvent->m_objType != KvCore::MouseLeftPress)
        return 0;
    // Before the first paint the arrows are the empty rectangle, whose one
    // corner pixel is no arrow.
    if (m_objHourUpRect.xMax == m_objHourUpRect.xMin)
        return 0;
    // The rectangles are laid out in the parent's coordinates, the press
    // comes in the window's.
    const KvPoint3DI objOffset = RequestOffset();
    // The position is rounded before the offset is taken away: a press at x 300.4 with an offset
    // of 200 becomes 100.
    const KvPoint3DI objPoint(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y,
                              0);
    // Pairs an arrow's rectangle with the step it triggers, so that one loop serves all six
    // arrows.
    struct Step {
        const KvRectI* ptrRect;
        void (KvTimeEdit::*fnStep)();
    };
    // Up before down: the row where they touch belongs to the up arrow.
    const Step arrSteps[] = {{&m_objHourUpRect, &KvTimeEdit::IncrementHour},
                             {&m_objHourDownRect, &KvTimeEdit::DecrementHour},
                             {&m_objMinuteUpRect, &KvTimeEdit::IncrementMinute},
                             {&m_objMinuteDownRect, &KvTimeEdit::DecrementMinute},
                             {&m_objSecondUpRect, &KvTimeEdit::IncrementSecond},
                             {&m_objSecondDownRect, &KvTimeEdit::DecrementSecond}};
    for (const Step& objStep : arrSteps) {
        if (objStep.ptrRect->Contains(objPoint)) {
            (this->*objStep.fnStep)();
            // The signal has already gone out from within the step, so its slots run before this
            // paint is asked for.
            PostPaint();
            return 1;
        }
    }
    return 0;
}

} // namespace KvGui
} // namespace KV
