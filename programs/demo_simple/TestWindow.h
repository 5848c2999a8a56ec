#pragma once

#include "kvgui/KvButton.h"
#include "kvgui/KvMainWindow.h"

// The simple widgets demonstration's main window: one of each basic widget
// and a "Date" button that opens the calendar dialog and shows the date it
// accepted as its caption.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeActions() override;

    // Runs the date dialog on 1 January 2017; an accepted date becomes the
    // caption, shown at the next repaint.
    void OnDate();

private:
    KV::KvGui::KvButton* m_ptrDateButton;
};
