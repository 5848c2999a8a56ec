/*
 * Paints a widget's text with its own pen and back brush and takes no input. OnPaint reads the
 * text, colours and frame afresh from the widget each time, so the label keeps no layout of its
 * own.
 */
#include "kvgui/KvLabel.h"

#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

KvLabel::KvLabel(KvCore::KvObject* ptrParent) : KvWidget(ptrParent)
{
    m_strType = "KvLabel";
}

// Memberwise, but the copy names this class whatever the source's type name.
KvLabel::KvLabel(const KvLabel& objSrc) : KvWidget(objSrc)
{
    m_strType = "KvLabel";
}

KvLabel& KvLabel::operator=(const KvLabel& objSrc)
{
    if (this != &objSrc)
        KvWidget::operator=(objSrc);
    return *this;
}

KvLabel::~KvLabel() = default;

int KvLabel::HandleEvent(KvCore::KvEvent*)
{
    // 0 for every event, null included, since the pointer is never read.
    return 0;
}

int KvLabel::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);
    KvCore::KvPen objPen = Get_objPen();
    KvCore::KvBrush objBrush = Get_objBackBrush();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->Set_objBrush(objBrush);
    KvCore::KvRectI objFrame = Get_objFrame();
    // The text starts 5 right of and 2 below the frame's corner: a frame at (10, 20) puts it at
    // (15, 22).
    ptrPainter->KvDrawStaticText(Get_strText(), static_cast<int>(objFrame.xMin + 5),
                                 static_cast<int>(objFrame.yMin + 2), false);
    return 1;
}

} // namespace KvGui
} // namespace KV
