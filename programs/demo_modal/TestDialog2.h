#pragma once

#include "kelbase/KelRandNumDist.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"

// demo_modal's modeless dialog: "HIDE" hides it, "Color" gives it a random
// background, which it keeps while hidden.
class TestDialog2 : public KV::KvGui::KvDialog {
public:
    explicit TestDialog2(KV::KvCore::KvObject* ptrParent);
    // Its loop still runs the buttons' handlers: it is ended before they go.
    ~TestDialog2() override;
    TestDialog2(const TestDialog2&) = delete;
    TestDialog2& operator=(const TestDialog2&) = delete;

    void CreateControls();
    void OnColor();

private:
    KV::KvGui::KvButton* m_ptrHide;
    KV::KvGui::KvButton* m_ptrColor;
    KEL::KelRandNumDist m_objRandNumDist;
};
