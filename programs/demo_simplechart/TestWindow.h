#pragma once

#include "kvchart/KvPlot2DCurve.h"
#include "kvchart/KvPlotCurve.h"
#include "kvgui/KvMainWindow.h"

// The curve chart demonstration's main window: two curves and a legend.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    KV::KvChart::KvPlot2DCurve* m_ptrChart;
    KV::KvChart::KvPlotCurve* m_ptrCurveOne;
    KV::KvChart::KvPlotCurve* m_ptrCurveTwo;
};
