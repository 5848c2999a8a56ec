/*
 * Names the chart type and paints it through the base's PaintPlot, which switches the vertical
 * axis's grid lines off and draws no legend.
 */
#include "kvchart/KvPlot2DBar.h"

namespace KV {
namespace KvChart {

KvPlot2DBar::KvPlot2DBar(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DBar";
}

KvPlot2DBar::~KvPlot2DBar() = default;

int KvPlot2DBar::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DBar::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPlot(ptrPainter, m_scrollCanvas, m_objBitmapRect, false, true, false);
}

} // namespace KvChart
} // namespace KV
