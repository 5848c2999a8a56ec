/*
 * Names the chart type and paints it through the base's PaintPie, which needs items but no axes
 * and draws no legend.
 */
#include "kvchart/KvPlot2DPieChart.h"

namespace KV {
namespace KvChart {

KvPlot2DPieChart::KvPlot2DPieChart(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DPieChart";
}

KvPlot2DPieChart::~KvPlot2DPieChart() = default;

int KvPlot2DPieChart::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DPieChart::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPie(ptrPainter);
}

} // namespace KvChart
} // namespace KV
