/*
 * Paints a latching push button and passes its input to HandleLatchEvent, which is given the
 * button's own flags and signals. Setting the frame lays out the outer and inner rectangles and
 * the four bevels, and OnPaint uses those stored shapes, so the frame has to go through
 * Set_objFrame before painting. m_blnButtonUp picks the raised or the pressed look; the text is
 * drawn last in both.
 */
#include "kvgui/KvPushButton.h"

#include "KvLatch.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvRectI;

KvPushButton::KvPushButton(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnToggle(false), m_blnButtonUp(true), m_blnIcon(false),
      m_objInnerRect(0, 0, 0, 0), m_objOuterRect(0, 0, 0, 0)
{
    m_strType = "KvPushButton";
    m_strText = "OFF";
}

KvPushButton::~KvPushButton() = default;

int KvPushButton::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    return HandleLatchEvent(*this, ptrEvent, m_blnToggle, m_blnButtonUp, m_sigToggled, m_sigPressed, m_sigClicked);
}

void KvPushButton::Set_objFrame(const KvRectI& objFrame)
{
    // The bevels and both rectangles are derived from the frame here; writing m_objFrame directly
    // would leave them at the old place.
    m_objFrame = objFrame;
    LayOutLatchFace(objFrame, m_objOuterRect, m_objInnerRect, m_objBottomBevel, m_objRightBevel, m_objTopBevel,
                    m_objLeftBevel);
}

int KvPushButton::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    // The text goes centred into the face, not as the frame's caption.
    m_blnDrawFrameText = false;
    KvCore::KvPainterState objKept(ptrPainter);
    KvRectI objFrame = m_objFrame;
    if (m_blnButtonUp) {
        KvBrush objBack = m_objBackBrush;
        ptrPainter->Set_objBrush(objBack);
        // Only the raised look goes through KvFrame::OnPaint; the pressed one fills and outlines
        // the frame itself.
        KvFrame::OnPaint(ptrPainter);
        PaintLatchBevels(ptrPainter, true, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
        // Pen and brush are set anew after the bevels, so the text does not depend on what the
        // bevel painting left on the painter.
        KvPen objPen = m_objPen;
        ptrPainter->Set_objPen(objPen);
        ptrPainter->Set_objBrush(objBack);
    } else {
        KvBrush objFore = m_objForeBrush;
        ptrPainter->Set_objBrush(objFore);
        ptrPainter->KvDrawRect(objFrame, false);
        PaintLatchBevels(ptrPainter, false, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
        KvPen objBlue(KvColor(0, 0, 255, 255), KvCore::SolidLine, 2.0f);
        ptrPainter->Set_objPen(objBlue);
        ptrPainter->KvDrawFrame(objFrame, false);
    }
    ptrPainter->KvDrawText(m_strText, m_objInnerRect, 17, false);
    return 1;
}

void KvPushButton::Set_blnToggle(bool blnToggle)
{
    m_blnToggle = blnToggle;
    SetModified(true);
}

void KvPushButton::Set_blnButtonUp(bool blnButtonUp)
{
    m_blnButtonUp = blnButtonUp;
    SetModified(true);
}

void KvPushButton::Set_blnIcon(bool blnIcon)
{
    m_blnIcon = blnIcon;
    SetModified(true);
}

void KvPushButton::Set_objIcon(const KvCore::KvPixmap& objIcon)
{
    m_objIcon = objIcon;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
