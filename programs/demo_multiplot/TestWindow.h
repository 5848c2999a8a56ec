#pragma once

#include "kvchart/KvPlot2DGeneric.h"
#include "kvchart/KvPlotColumn.h"
#include "kvchart/KvPlotCurve.h"
#include "kvchart/KvPlotPointSet.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvMainWindow.h"

// The mixed chart demonstration's main window: columns and a curve on one
// pair of axes, a sine point set on another, and a button that repaints.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    KV::KvChart::KvPlot2DGeneric* m_ptrChart;
    KV::KvChart::KvPlotColumn* m_ptrColumns;
    KV::KvChart::KvPlotCurve* m_ptrCurve;
    KV::KvChart::KvPlotPointSet* m_ptrPointSet;
    KV::KvGui::KvButton* m_ptrPlotButton;
};
