#pragma once

#include "kvgui/KvMainWindow.h"

// The tool-box demonstration's main window: a tool box of four pages (the
// last with the program's picture) beside a ten by ten grid view.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;
};
