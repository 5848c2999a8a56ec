#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// Pie slices placed from the widget's top-left; no frame, axes, grid or
// legend, and no axes needed.
class KVCHART_EXPORT KvPlot2DPieChart : public KvPlot2DBase {
public:
    explicit KvPlot2DPieChart(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DPieChart(const KvPlot2DPieChart& objSrc) = delete;
    KvPlot2DPieChart& operator=(const KvPlot2DPieChart& objSrc) = delete;
    ~KvPlot2DPieChart() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvChart
} // namespace KV
