/*
 * Draws a slider-derived widget as a read-out: a gradient fill from the left edge to the position
 * that PaintBar returns, a frame round it and a thumb line at its end. It handles no events
 * itself.
 */
#include "kvgui/KvProgressBar.h"

#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"
#include "kvcore/KvPen.h"

namespace KV {
namespace KvGui {

using KvCore::KvColor;

KvProgressBar::KvProgressBar(KvCore::KvObject* ptrParent) : KvSlider(ptrParent), m_objFillRect(0, 0, 0, 0)
{
    m_intMin = 0;
    m_intMax = 100;
    m_intValue = 0;
}

KvProgressBar::KvProgressBar(const KvProgressBar&) = default;
KvProgressBar& KvProgressBar::operator=(const KvProgressBar&) = default;

KvProgressBar::~KvProgressBar() = default;

int KvProgressBar::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvProgressBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    if (!GetVisible() || !ptrPainter)
        return 0;
    KvCore::KvPainterState objKept(ptrPainter);

    const long lngX = PaintBar(ptrPainter);
    // The edges go in as xMin, xMax, yMin, yMax. The fill is inset by 5 at top and bottom: a frame
    // from 10 to 50 gives 15 to 45.
    m_objFillRect = KvCore::KvRectI(m_objFrame.xMin, lngX, m_objFrame.yMin + 5, m_objFrame.yMax - 5);
    KvColor objFrom(60, 70, 200, 255);
    KvColor objTo(0, 200, 0, 255);
    ptrPainter->KvDrawRectHorizGrad(m_objFillRect, objFrom, objTo);
    KvCore::KvPen objPen = Get_objPen();
    ptrPainter->Set_objPen(objPen);
    ptrPainter->KvDrawFrame(m_objFillRect, false);
    PaintThumbLine(ptrPainter, lngX, m_objFrame.yMin, lngX, m_objFrame.yMin + 25);

    return 1;
}

} // namespace KvGui
} // namespace KV
