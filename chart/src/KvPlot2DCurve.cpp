/*
 * Names the chart type and paints it through the base's PaintPlot with the legend, recording the
 * bitmap's rectangle in m_objCurveBitmapRect instead of m_objBitmapRect.
 */
#include "kvchart/KvPlot2DCurve.h"

namespace KV {
namespace KvChart {

KvPlot2DCurve::KvPlot2DCurve(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DCurve";
}

KvPlot2DCurve::~KvPlot2DCurve()
{
    m_scrollCanvas.FreeMemory();
}

int KvPlot2DCurve::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DCurve::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPlot(ptrPainter, m_scrollCanvas, m_objCurveBitmapRect, false, false, true);
}

} // namespace KvChart
} // namespace KV
