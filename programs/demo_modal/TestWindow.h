#pragma once

#include "TestDialog2.h"
#include "kelbase/KelRandNumDist.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvMainWindow.h"

// demo_modal's main window: "Modal" runs a fresh TestDialog modally,
// "Modeless" shows the window's own TestDialog2, "Change" recolours the
// window. It builds its controls itself and runs no initialisation hooks.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    // The loop runs the slots, which reach the embedded dialog.
    ~TestWindow() override;
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    void CreateControls();
    void OnModal();
    void OnModeless();
    void OnChangeColor();

private:
    KV::KvGui::KvButton* m_ptrModal;
    KV::KvGui::KvButton* m_ptrModeless;
    KV::KvGui::KvButton* m_ptrChange;
    KEL::KelRandNumDist m_objRandNumDist;
    TestDialog2 m_objDialog2;
};
