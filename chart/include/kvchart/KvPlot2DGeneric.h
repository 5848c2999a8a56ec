#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// A chart of items of any kind, with grid and legend.
class KVCHART_EXPORT KvPlot2DGeneric : public KvPlot2DBase {
public:
    explicit KvPlot2DGeneric(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DGeneric(const KvPlot2DGeneric& objSrc) = delete;
    KvPlot2DGeneric& operator=(const KvPlot2DGeneric& objSrc) = delete;
    ~KvPlot2DGeneric() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;
};

} // namespace KvChart
} // namespace KV
