#pragma once

#include <string>

#include "kvchart/KvPlotSymbol.h"
#include "kvchart/kvchart_export.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"

namespace KV {
namespace KvCore {
class KvPainter;
}
namespace KvChart {

// One legend row: a short line with the item's symbol on it, then its text.
class KVCHART_EXPORT KvPlot2DLegendItem {
public:
    KvPlot2DLegendItem();
    KvPlot2DLegendItem(const KvPlot2DLegendItem& objSrc) = default;
    KvPlot2DLegendItem& operator=(const KvPlot2DLegendItem& objSrc) = default;
    ~KvPlot2DLegendItem();

    int Draw(KvCore::KvPainter* ptrPainter);

    std::string m_strText;
    KvCore::KvColor m_objBackColor;
    KvCore::KvColor m_objForeColor;
    KvPlotSymbol m_objSymbol;
    KvCore::KvRectI m_objFrame;
};

} // namespace KvChart
} // namespace KV
