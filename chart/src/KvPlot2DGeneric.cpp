/*
 * Names the chart type and paints it through the base's PaintPlot, which here leaves the grid
 * flags as they are and adds the legend.
 */
#include "kvchart/KvPlot2DGeneric.h"

namespace KV {
namespace KvChart {

KvPlot2DGeneric::KvPlot2DGeneric(KvCore::KvObject* ptrParent) : KvPlot2DBase(ptrParent)
{
    m_strType = "KvPlot2DGeneric";
}

KvPlot2DGeneric::~KvPlot2DGeneric() = default;

int KvPlot2DGeneric::HandleEvent(KvCore::KvEvent*)
{
    return 0;
}

int KvPlot2DGeneric::OnPaint(KvCore::KvPainter* ptrPainter)
{
    return PaintPlot(ptrPainter, m_scrollCanvas, m_objBitmapRect, false, false, true);
}

} // namespace KvChart
} // namespace KV
