#pragma once

#include "PieChart.h"
#include "kvgui/KvMainWindow.h"

// The pie chart demonstration's main window: a full pie and a ring.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    PieChart m_arrCharts[2];
};
