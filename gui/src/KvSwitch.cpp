/*
 * Draws a two-position rocker and passes its events to the latch helpers. Set_objFrame works out
 * the bevels and the two halves, and OnPaint only reads them, so the frame has to be set before
 * there is a face to draw. m_blnButtonUp links input and painting: HandleEvent hands it to
 * HandleLatchEvent, and OnPaint picks the half, the colour and the text place from it.
 */
#include "kvgui/KvSwitch.h"

#include "KvLatch.h"
#include "KvDialFace.h"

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

KvSwitch::KvSwitch(KvCore::KvObject* ptrParent)
    : KvFrame(ptrParent), m_blnToggle(false), m_blnButtonUp(true), m_blnIcon(false), m_objUpperRect(0, 0, 0, 0), m_objLowerRect(0, 0, 0, 0),
      m_objInnerRect(0, 0, 0, 0), m_objOuterRect(0, 0, 0, 0)
{
    m_strType = "KvSwitch";
    m_strText = "OFF";
}

KvSwitch::~KvSwitch() = default;

int KvSwitch::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    return HandleLatchEvent(*this, ptrEvent, m_blnToggle, m_blnButtonUp, m_sigToggled, m_sigPressed, m_sigClicked);
}

void KvSwitch::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    LayOutLatchFace(objFrame, m_objOuterRect, m_objInnerRect, m_objBottomBevel, m_objRightBevel, m_objTopBevel,
                    m_objLeftBevel);
    // The rocker splits at the middle row of the inner rectangle.
    const int intSplit = TruncToIntClamped(static_cast<double>(m_objInnerRect.Height()) / 2.0 +
                                           static_cast<double>(m_objInnerRect.yMin));
    // The halves share the split value and keep the inner rectangle's left and right edges. With
    // yMin 10 and a Height() of 21 the split is 10.5 + 10 = 20.5, cut to 20, so the upper half
    // ends at 20 and the lower one starts there.
    m_objUpperRect = m_objInnerRect;
    m_objUpperRect.yMax = intSplit;
    m_objLowerRect = m_objInnerRect;
    m_objLowerRect.yMin = intSplit;
}

int KvSwitch::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    // The text goes centred into the face, not as the frame's caption.
    m_blnDrawFrameText = false;
    KvCore::KvPainterState objKept(ptrPainter);
    KvRectI objFrame = m_objFrame;
    KvBrush objBack = m_objBackBrush;
    ptrPainter->Set_objBrush(objBack);
    ptrPainter->KvDrawRect(objFrame, false);
    KvRectI* ptrTextRect = nullptr;
    // Up fills the lower half red and puts the text there; down fills the upper half green, puts
    // the text there and adds a blue frame.
    if (m_blnButtonUp) {
        KvBrush objRed(KvColor(255, 0, 0, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objRed);
        ptrPainter->KvDrawRect(m_objLowerRect, false);
        PaintLatchBevels(ptrPainter, true, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
        // The widget's own pen and back brush go back in before the text is drawn.
        KvPen objPen = m_objPen;
        ptrPainter->Set_objPen(objPen);
        ptrPainter->Set_objBrush(objBack);
        ptrTextRect = &m_objLowerRect;
    } else {
        KvBrush objGreen(KvColor(0, 255, 0, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objGreen);
        ptrPainter->KvDrawRect(m_objUpperRect, false);
        PaintLatchBevels(ptrPainter, false, m_objBottomBevel, m_objRightBevel, m_objTopBevel, m_objLeftBevel);
        KvPen objBlue(KvColor(0, 0, 255, 255), KvCore::SolidLine, 2.0f);
        ptrPainter->Set_objPen(objBlue);
        ptrPainter->KvDrawFrame(objFrame, false);
        ptrTextRect = &m_objUpperRect;
    }
    // Both branches have set ptrTextRect, so it is not null here.
    ptrPainter->KvDrawText(m_strText, *ptrTextRect, 17, false);
    return 1;
}

void KvSwitch::Set_blnToggle(bool blnToggle)
{
    m_blnToggle = blnToggle;
    SetModified(true);
}

void KvSwitch::Set_blnButtonUp(bool blnButtonUp)
{
    // Sets the position directly and not through HandleLatchEvent, so this method itself emits
    // none of the three signals.
    m_blnButtonUp = blnButtonUp;
    SetModified(true);
}

void KvSwitch::Set_blnIcon(bool blnIcon)
{
    m_blnIcon = blnIcon;
    SetModified(true);
}

void KvSwitch::Set_objIcon(const KvCore::KvPixmap& objIcon)
{
    m_objIcon = objIcon;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
