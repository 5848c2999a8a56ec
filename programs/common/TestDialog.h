#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"

// The small dialog the model view demonstrations and demo_modal open: "OK"
// accepts it, "CANCEL" rejects it and "Color" gives it a random background.
class TestDialog : public KV::KvGui::KvDialog {
public:
    explicit TestDialog(KV::KvCore::KvObject* ptrParent);
    // Its loop still runs the buttons' handlers: it is ended before they go.
    ~TestDialog() override;
    TestDialog(const TestDialog&) = delete;
    TestDialog& operator=(const TestDialog&) = delete;

    void CreateControls();
    void OnColor();

private:
    KV::KvGui::KvButton* m_ptrOK;
    KV::KvGui::KvButton* m_ptrCancel;
    KV::KvGui::KvButton* m_ptrColor;
    KEL::KelRandNumDist m_objRandNumDist;
};
