/*
 * Names the chart type and paints it through the base's PaintPlot, which keeps both grid settings
 * as they are and draws the legend last.
 */
#include "kvchart/KvPlot2DScatter.h"

namespace KV {
namespace KvChart {

KvPlot2DScatter::KvPlot2DScatter(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DScatter";
}

KvPlot2DScatter::~KvPlot2DScatter() = default;

int KvPlot2DScatter::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DScatter::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPlot(ptrPainter, m_scrollCanvas, m_objBitmapRect, false, false, true);
}

} // namespace KvChart
} // namespace KV
