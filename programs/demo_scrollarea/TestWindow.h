#pragma once

#include "kvgui/KvMainWindow.h"

// The scroll-area demonstration's main window: a scroll area showing a
// grid of buttons larger than itself.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;
};
