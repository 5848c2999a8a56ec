/*
 * Declares a main window whose only own state is a set of chart pointers, filled in by
 * InitializeControls.
 */
#pragma once

#include "LogChart.h"
#include "kvgui/KvMainWindow.h"

// The logarithmic chart demonstration's main window.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    LogChart m_objChart;
};
