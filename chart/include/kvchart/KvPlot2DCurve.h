#pragma once

#include "kvchart/KvPlot2DBase.h"
#include "kvchart/kvchart_export.h"

namespace KV {
namespace KvChart {

// Curves with grid and legend, painted through an off-screen canvas of its
// own; Get_scrollCanvas and Set_scrollCanvas still reach the base's.
class KVCHART_EXPORT KvPlot2DCurve : public KvPlot2DBase {
public:
    explicit KvPlot2DCurve(KvCore::KvObject* ptrParent = nullptr);
    KvPlot2DCurve(const KvPlot2DCurve& objSrc) = delete;
    KvPlot2DCurve& operator=(const KvPlot2DCurve& objSrc) = delete;
    ~KvPlot2DCurve() override;

    int HandleEvent(KvCore::KvEvent* ptrEvent) override;
    // 1 when the plot area was painted.
    int OnPaint(KvCore::KvPainter* ptrPainter) override;

protected:
    // Hides the base's: the curve chart paints through this one.
    KvCore::KvCanvas m_scrollCanvas;

private:
    KvCore::KvRectI m_objCurveBitmapRect;
};

} // namespace KvChart
} // namespace KV
