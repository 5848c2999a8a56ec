/*
 * Paints a framed box that other widgets build on: a back fill, a border in one of several styles,
 * an optional bitmap and an optional text, then whatever KvWidget paints. OnPaint reads all of
 * this from the members at each call, so the setters only store a value and mark the object
 * modified.
 */
#include "kvgui/KvFrame.h"

#include "kvcore/KvMath.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvBrush;
using KvCore::KvPen;
using KvCore::KvRectI;

KvFrame::KvFrame(KvCore::KvObject* ptrParent)
    : KvWidget(ptrParent), m_objViewFrame(0, 0, 0, 0), m_objFrameStyle(FrameSingle), m_intFrameWidth(1),
      m_blnDrawFrameText(true)
{
    m_strType = "KvFrame";
}

// The type name is set to "KvFrame" whatever the source was, so a derived class has to set its own
// name again after this constructor.
KvFrame::KvFrame(const KvFrame& objSrc)
    : KvWidget(objSrc), m_objViewFrame(objSrc.m_objViewFrame), m_objFrameStyle(objSrc.m_objFrameStyle),
      m_intFrameWidth(objSrc.m_intFrameWidth), m_blnDrawFrameText(objSrc.m_blnDrawFrameText)
{
    // A bitmap's copy constructor takes nothing; assignment shares the picture.
    m_objBitmap = objSrc.m_objBitmap;
    m_strType = "KvFrame";
}

KvFrame& KvFrame::operator=(const KvFrame& objSrc)
{
    if (this == &objSrc)
        return *this;
    // The base part is copied first, then the members this class adds.
    KvWidget::operator=(objSrc);
    m_objViewFrame = objSrc.m_objViewFrame;
    m_objFrameStyle = objSrc.m_objFrameStyle;
    m_objBitmap = objSrc.m_objBitmap;
    m_intFrameWidth = objSrc.m_intFrameWidth;
    m_blnDrawFrameText = objSrc.m_blnDrawFrameText;
    return *this;
}

KvFrame::~KvFrame() = default;

// A plain frame reacts to no event and never looks at the pointer, so null does no harm here.
// Derived widgets override this to take input.
int KvFrame::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvFrame::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    {
        // The frame's own pen and brush go before its children paint.
        KvCore::KvPainterState objKept(ptrPainter);

        // The inner rectangle of a double border sits half a default pen inside.
        int intInset = gRound(KvPen().Get_sngWidth() / 2.0);
        if (intInset <= 0)
            intInset = 1;
        KvRectI objOuter = Get_objFrame();
        KvRectI objInner(objOuter.xMin + intInset, objOuter.xMax - intInset, objOuter.yMin + intInset,
                         objOuter.yMax - intInset);

        KvBrush objBackBrush = Get_objBackBrush();
        ptrPainter->Set_objBrush(objBackBrush);
        // The fill comes first, because everything after it is drawn over the same area.
        ptrPainter->KvFillRect(objOuter, false);

        KvPen objWidgetPen = Get_objPen();
        KvPen objLightPen;
        objLightPen.Set_objColor(objWidgetPen.Get_objColor().Lighter(25));
        // Both double styles draw the lighter line first and the widget's own pen second, so the
        // latter wins where thick lines overlap. They differ only in which rectangle gets the
        // light pen. Any other style draws no border, but the fill, bitmap and text still appear.
        switch (m_objFrameStyle) {
        case FrameSingle:
            ptrPainter->Set_objPen(objWidgetPen);
            ptrPainter->KvDrawRect(objOuter, false);
            break;
        case FrameOuterLight:
            ptrPainter->Set_objPen(objLightPen);
            ptrPainter->KvDrawRect(objOuter, false);
            ptrPainter->Set_objPen(objWidgetPen);
            ptrPainter->KvDrawRect(objInner, false);
            break;
        case FrameInnerLight:
            ptrPainter->Set_objPen(objLightPen);
            ptrPainter->KvDrawRect(objInner, false);
            ptrPainter->Set_objPen(objWidgetPen);
            ptrPainter->KvDrawRect(objOuter, false);
            break;
        default:
            break;
        }

        // The bitmap is given the whole outer rectangle, so it is drawn over the border; the text
        // follows and stays on top of it.
        if (m_objBitmap.IsLoaded())
            ptrPainter->KvDrawBitmap(objOuter, m_objBitmap, false);
        std::string strText = Get_strText();
        if (m_blnDrawFrameText && !strText.empty())
            ptrPainter->KvDrawStaticText(strText, static_cast<int>(objOuter.xMin + 5),
                                         static_cast<int>(objOuter.yMin + 2), false);
    }
    // Runs outside the block above, when the painter already has its earlier state back.
    KvWidget::OnPaint(ptrPainter);
    return 1;
}

KvCore::KvBitmap KvFrame::Get_objBitmap() const
{
    // Filled by assignment rather than built as a copy, for the reason given in the copy
    // constructor.
    KvCore::KvBitmap objBitmap;
    objBitmap = m_objBitmap;
    return objBitmap;
}

// Only stored here; OnPaint draws from the widget's own frame, not from this one.
void KvFrame::Set_objViewFrame(const KvRectI& objViewFrame)
{
    m_objViewFrame = objViewFrame;
    SetModified(true);
}

void KvFrame::Set_objFrameStyle(KvFrameStyle objFrameStyle)
{
    m_objFrameStyle = objFrameStyle;
    SetModified(true);
}

void KvFrame::Set_objBitmap(const KvCore::KvBitmap& objBitmap)
{
    m_objBitmap = objBitmap;
    SetModified(true);
}

void KvFrame::Set_intFrameWidth(int intFrameWidth)
{
    m_intFrameWidth = intFrameWidth;
    SetModified(true);
}

void KvFrame::Set_blnDrawFrameText(bool blnDrawFrameText)
{
    m_blnDrawFrameText = blnDrawFrameText;
    SetModified(true);
}

} // namespace KvGui
} // namespace KV
