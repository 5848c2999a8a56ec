/*
 * Paints a rounded bar with a grey grip along its left edge and then its child widgets on top. It
 * takes no events itself.
 */
#include "kvgui/KvToolBar.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvGui {

namespace {

const int CORNER = 5;
const int GRIP_WIDTH = 5;

} // namespace

KvToolBar::KvToolBar(KvCore::KvObject* ptrParent) : KvFrame(ptrParent), m_objGripRect(0, 0, 0, 0)
{
}

KvToolBar::KvToolBar(const KvToolBar&) = default;
KvToolBar& KvToolBar::operator=(const KvToolBar&) = default;

KvToolBar::~KvToolBar() = default;

int KvToolBar::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvToolBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter || !GetVisible())
        return 0;
    {
        // The bar's own pen and brush go before its children paint.
        KvCore::KvPainterState objKept(ptrPainter);

        KvCore::KvPen objPen = Get_objPen();
        KvCore::KvBrush objBackBrush = Get_objBackBrush();
        ptrPainter->Set_objPen(objPen);
        ptrPainter->Set_objBrush(objBackBrush);
        // Works on a copy, so narrowing the grip below leaves the bar's frame alone.
        KvCore::KvRectI objFrame = Get_objFrame();
        ptrPainter->KvDrawRoundedRect(objFrame, CORNER, false);

        KvCore::KvBrush objGripBrush(KvCore::KvColor(160, 160, 160, 255), KvCore::SolidPattern);
        ptrPainter->Set_objBrush(objGripBrush);
        m_objGripRect = objFrame;
        // The grip takes the bar's full height and its first 5 pixels: a bar starting at x 40 has
        // its grip from 40 to 45.
        m_objGripRect.xMax = m_objGripRect.xMin + GRIP_WIDTH;
        ptrPainter->KvDrawRoundedRect(m_objGripRect, CORNER, false);
    }
    // Calls KvWidget directly and so passes over KvFrame's own painting, which would otherwise run
    // after the bar is drawn.
    KvWidget::OnPaint(ptrPainter);
    return 1;
}

} // namespace KvGui
} // namespace KV
