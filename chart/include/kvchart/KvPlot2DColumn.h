#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// Columns standing on the horizontal axis; no horizontal-axis grid, no legend.
class KVCHART_EXPORT KvPlot2DColumn : public KvPlot2DBase {
public:
    explicit KvPlot2DColumn(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DColumn(const KvPlot2DColumn& objSrc) = delete;
    KvPlot2DColumn& operator=(const KvPlot2DColumn& objSrc) = delete;
    ~KvPlot2DColumn() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvChart
} // namespace KV
