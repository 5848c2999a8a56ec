/*
 * Implements a push button that reports presses, releases, clicks and a toggle state. Setting the
 * frame prepares the inner rectangle and the bevels, and painting only picks their colours from
 * the up or down state. A press puts the button down; the following release decides whether it was
 * a click and brings it up again. Events arrive with an offset that is removed before they are
 * compared with the frame.
 */
#include "kvgui/KvButton.h"

#include "KvBevels.h"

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

// The face has no extent until Set_objFrame builds it.
KvButton::KvButton(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnToggle(false), m_blnButtonUp(true), m_blnIcon(false), m_objInnerRect(0, 0, 0, 0),
      m_objOuterRect(0, 0, 0, 0)
{
    m_strType = "KvButton";
}

// Memberwise, but the copy names this class whatever the source's type name.
KvButton::KvButton(const KvButton& objSrc)
    : KvFrame(objSrc), m_blnToggle(objSrc.m_blnToggle), m_blnButtonUp(objSrc.m_blnButtonUp),
      m_blnIcon(objSrc.m_blnIcon), m_objIcon(objSrc.m_objIcon), m_sigClicked(objSrc.m_sigClicked),
      m_sigPressed(objSrc.m_sigPressed), m_sigReleased(objSrc.m_sigReleased), m_sigToggled(objSrc.m_sigToggled),
      m_objInnerRect(objSrc.m_objInnerRect), m_objOuterRect(objSrc.m_objOuterRect),
      m_objBottomBevel(objSrc.m_objBottomBevel), m_objTopBevel(objSrc.m_objTopBevel),
      m_objLeftBevel(objSrc.m_objLeftBevel), m_objRightBevel(objSrc.m_objRightBevel)
{
    m_strType = "KvButton";
}

// Members are assigned one by one, so a new member has to be added both here and in the copy
// constructor.
KvButton& KvButton::operator=(const KvButton& objSrc)
{
    if (this == &objSrc)
        return *this;
    KvFrame::operator=(objSrc);
    m_blnToggle = objSrc.m_blnToggle;
    m_blnButtonUp = objSrc.m_blnButtonUp;
    m_blnIcon = objSrc.m_blnIcon;
    m_objIcon = objSrc.m_objIcon;
    m_sigClicked = objSrc.m_sigClicked;
    m_sigPressed = objSrc.m_sigPressed;
    m_sigReleased = objSrc.m_sigReleased;
    m_sigToggled = objSrc.m_sigToggled;
    m_objInnerRect = objSrc.m_objInnerRect;
    m_objOuterRect = objSrc.m_objOuterRect;
    m_objBottomBevel = objSrc.m_objBottomBevel;
    m_objTopBevel = objSrc.m_objTopBevel;
    m_objLeftBevel = objSrc.m_objLeftBevel;
    m_objRightBevel = objSrc.m_objRightBevel;
    return *this;
}

KvButton::~KvButton() = default;

// The inner rectangle lies 5 pixels inside on each side: 0 to 100 by 0 to 30 gives 5 to 95 by 5 to
// 25. The frame needs more than 10 pixels each way for an inner area to remain.
void KvButton::BuildFace(const KvRectI& objOuter)
{
    m_objOuterRect = objOuter;
    m_objInnerRect = KvRectI(objOuter.xMin + 5, objOuter.xMax - 5, objOuter.yMin + 5, objOuter.yMax - 5);
    BuildBevels(m_objOuterRect, m_objInnerRect, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
}

void KvButton::PaintBevels(KvCore::KvPainter* ptrPainter, const KvColor& objBottomRight, const KvColor& objTopLeft)
{
    // The qualifier is required: inside the class the plain name finds this member and hides the
    // free function.
    KvGui::PaintBevels(ptrPainter, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel, objBottomRight,
                       objTopLeft);
}

// The event must not be null; HandleEvent checks that before calling.
KvPoint3DI KvButton::LocalPoint(KvCore::KvEvent* ptrEvent)
{
    KvPoint3DI objOffset = RequestOffset();
    return KvPoint3DI(gRound(ptrEvent->m_objPos.x) - objOffset.x, gRound(ptrEvent->m_objPos.y) - objOffset.y, 0);
}

// The bevels are rebuilt here and not while painting, so a change of m_objFrame that bypasses this
// method would leave them at the old place.
void KvButton::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    BuildFace(objFrame);
}

// A press is taken without a position test, while a release is tested to tell a click from a press
// that was dragged off. Members are still written after the signals, so a slot must not delete the
// button directly.
int KvButton::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    KvPoint3DI objLocal = LocalPoint(ptrEvent);
    switch (ptrEvent->m_objType) {
    case KvCore::MouseLeftPress:
        // The toggle state changes on the press, not on the click, so dragging off does not undo
        // it. Slots of the toggled signal still see the button up; those of the pressed signal see
        // it down.
        m_blnToggle = !m_blnToggle;
        m_sigToggled.Emit(m_blnToggle);
        m_blnButtonUp = false;
        m_sigPressed.Emit();
        PostPaint();
        return 1;
    case KvCore::MouseLeftRelease:
        // Must be tested before the flag goes back up. A release without a press emits only the
        // released signal, as does one outside the frame; a click is announced before the release.
        if (!m_blnButtonUp && m_objFrame.Contains(objLocal))
            m_sigClicked.Emit();
        m_blnButtonUp = true;
        m_sigReleased.Emit();
        PostPaint();
        return 1;
    default:
        return 0;
    }
}

int KvButton::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    // The text is drawn centred below, not as the frame's caption.
    m_blnDrawFrameText = false;
    // The base paints first so that the bevels lie over its background, and the caption flag has
    // to be off by then.
    KvFrame::OnPaint(ptrPainter);

    if (m_blnButtonUp) {
        // Dark below and right with light above and left looks raised; the pressed branch swaps
        // the two and adds a blue frame.
        PaintBevels(ptrPainter, KvColor(150, 150, 150, 255), KvColor(210, 210, 210, 255));
        KvPen objPen = m_objPen;
        KvBrush objBack = m_objBackBrush;
        ptrPainter->Set_objPen(objPen);
        ptrPainter->Set_objBrush(objBack);
    } else {
        PaintBevels(ptrPainter, KvColor(210, 210, 210, 255), KvColor(150, 150, 150, 255));
        KvPen objDown(KvColor(0, 0, 255, 255), KvCore::SolidLine, 2.0f);
        ptrPainter->Set_objPen(objDown);
        KvRectI objFrame = m_objFrame;
        ptrPainter->KvDrawFrame(objFrame, false);
    }
    // The text is laid out in the inner rectangle, clear of the bevels.
    ptrPainter->KvDrawText(m_strText, m_objInnerRect, 17, false);

    return 1;
}

// Emits no toggled signal, unlike a press.
void KvButton::Set_blnToggle(bool blnToggle)
{
    m_blnToggle = blnToggle;
    SetModified(true);
}

// Setting false also arms the click: the next release inside the frame then counts as one.
void KvButton::Set_blnButtonUp(bool blnButtonUp)
{
    m_blnButtonUp = blnButtonUp;
    SetModified(true);
}

void KvButton::Set_blnIcon(bool blnIcon)
{
    m_blnIcon = blnIcon;
    SetModified(true);
}

void KvButton::Set_objIcon(const KvCore::KvPixmap& objIcon)
{
    m_objIcon = objIcon;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
