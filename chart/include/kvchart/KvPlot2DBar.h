#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// Horizontal bars along the vertical axis; no vertical grid lines, no legend.
class KVCHART_EXPORT KvPlot2DBar : public KvPlot2DBase {
public:
    explicit KvPlot2DBar(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DBar(const KvPlot2DBar& objSrc) = delete;
    KvPlot2DBar& operator=(const KvPlot2DBar& objSrc) = delete;
    ~KvPlot2DBar() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvChart
} // namespace KV
