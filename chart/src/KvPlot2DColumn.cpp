/*
 * Names the chart type and paints it through the base's PaintPlot, which switches the horizontal
 * axis's grid lines off and draws no legend.
 */
#include "kvchart/KvPlot2DColumn.h"

namespace KV {
namespace KvChart {

KvPlot2DColumn::KvPlot2DColumn(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DColumn";
}

KvPlot2DColumn::~KvPlot2DColumn() = default;

int KvPlot2DColumn::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DColumn::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPlot(ptrPainter, m_scrollCanvas, m_objBitmapRect, true, false, false);
}

} // namespace KvChart
} // namespace KV
