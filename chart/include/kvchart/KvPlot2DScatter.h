#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// Point sets with grid and legend.
class KVCHART_EXPORT KvPlot2DScatter : public KvPlot2DBase {
public:
    explicit KvPlot2DScatter(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DScatter(const KvPlot2DScatter& objSrc) = delete;
    KvPlot2DScatter& operator=(const KvPlot2DScatter& objSrc) = delete;
    ~KvPlot2DScatter() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvChart
} // namespace KV
