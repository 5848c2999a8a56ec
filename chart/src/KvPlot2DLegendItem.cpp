#include "kvchart/KvPlot2DLegendItem.h"

#include "KvDrawColours.h"
#include "kvcore/KvLineF.h"
#include "kvcore/KvPainter.h"
#include "kvcore/KvPainterState.h"

namespace KV {
namespace KvChart {

KvPlot2DLegendItem::KvPlot2DLegendItem()
    : m_strText(), m_objBackColor(255, 0, 0, 255), m_objForeColor(0, 0, 0, 255), m_objSymbol(nullptr),
      m_objFrame(0, 0, 0, 0)
{
    m_objSymbol.Set_objSymType(SymbolPoint);
}

KvPlot2DLegendItem::~KvPlot2DLegendItem() = default;

int KvPlot2DLegendItem::Draw(KvCore::KvPainter* ptrPainter)
{
    if (!ptrPainter)
        return 0;
    KvCore::KvPainterState objKeep(ptrPainter);
    UseDrawColours(ptrPainter, m_objForeColor, m_objBackColor);
    const long xMin = m_objFrame.xMin;
    // Half of the 25 pixel row height that UpdateLegend gives, rounded down. Across, a row
    // starting at x = 100 has its line from 100 to 125, its symbol at 112 and its text from 130.
    const long yMiddle = m_objFrame.yMin + 12;
    m_objSymbol.Set_objCanvasPos(KvCore::KvPoint3DI(xMin + 12, yMiddle, 0));
    KvCore::KvLineF objLine(KvCore::KvPoint3DF(xMin, yMiddle, 0), KvCore::KvPoint3DF(xMin + 25, yMiddle, 0));
    ptrPainter->KvDrawLine(objLine, false);
    m_objSymbol.Draw(ptrPainter);
    KvCore::KvRectI objText(xMin + 30, m_objFrame.xMax, m_objFrame.yMin, m_objFrame.yMax);
    ptrPainter->KvDrawText(m_strText, objText, 0, false);
    return 1;
}

} // namespace KvChart
} // namespace KV
