/*
 * Draws a 25-unit box with the text beside it and keeps one checked flag. A left press flips the
 * flag in HandleEvent before the button base sees the event, while Set_blnChecked sets it from
 * code, emits m_sigToggled and asks for a repaint. Set_objFrame must run before the first useful
 * paint, because OnPaint draws the box from the rectangle computed there.
 */
#include "kvgui/KvCheckBox.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvColor;
using KvCore::KvPen;
using KvCore::KvRectI;

KvCheckBox::KvCheckBox(KvCore::KvObject* ptrParent) : KvButton(ptrParent), m_blnChecked(false), m_objBoxRect(0, 0, 0, 0)
{
}

KvCheckBox::KvCheckBox(const KvCheckBox&) = default;
KvCheckBox& KvCheckBox::operator=(const KvCheckBox&) = default;

KvCheckBox::~KvCheckBox() = default;

int KvCheckBox::HandleEvent(KvCore::KvEvent* ptrEvent)
{
    if (!ptrEvent)
        return 0;
    // The flag changes first, so whatever the base class does with the press already finds the new
    // state.
    if (ptrEvent->m_objType == KvCore::MouseLeftPress)
        m_blnChecked = !m_blnChecked;
    KvButton::HandleEvent(ptrEvent);
    return 0;
}

void KvCheckBox::Set_objFrame(const KvRectI& objFrame)
{
    m_objFrame = objFrame;
    // The box keeps its size whatever the frame measures: a frame starting at (10, 40) gives x 10
    // to 35 and y 40 to 65.
    m_objBoxRect = KvRectI(objFrame.xMin, objFrame.xMin + 25, objFrame.yMin, objFrame.yMin + 25);
    BuildFace(m_objBoxRect);
}

int KvCheckBox::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    m_blnDrawFrameText = false;
    KvPen objPen = m_objPen;
    KvBrush objBack = m_objBackBrush;
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBack);
    ptrPainter->KvDrawRect(m_objBoxRect, false);
    // Light below and right, dark above and left: a sunken box.
    PaintBevels(ptrPainter, KvColor(210, 210, 210, 255), KvColor(150, 150, 150, 255));

    if (m_blnChecked) {
        KvPen objCrossPen;
        objCrossPen.Set_sngWidth(4.0f);
        ptrPainter->Set_objPen(objCrossPen);
        const KvRectI& r = m_objInnerRect;
        ptrPainter->KvDrawLine(static_cast<int>(r.xMin), static_cast<int>(r.yMin), static_cast<int>(r.xMax),
                               static_cast<int>(r.yMax), false);
        ptrPainter->KvDrawLine(static_cast<int>(r.xMax), static_cast<int>(r.yMin), static_cast<int>(r.xMin),
                               static_cast<int>(r.yMax), false);
    }

    ptrPainter->Set_objPen(objPen);
    // The text starts 30 from the frame's left edge, which leaves a gap of 5 after the box.
    ptrPainter->KvDrawStaticText(m_strText, static_cast<int>(m_objFrame.xMin + 30), static_cast<int>(m_objFrame.yMin),
                                 false);

    return 1;
}

void KvCheckBox::Set_blnChecked(bool blnChecked)
{
    // The signal goes out on each call, even when the value is unchanged, and listeners already
    // see the new flag.
    m_blnChecked = blnChecked;
    m_sigToggled.Emit(blnChecked);
    PostPaint();
}

} // namespace KvGui
} // namespace KV
