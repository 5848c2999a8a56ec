#pragma once

#include "kvgui/KvMainWindow.h"

// The tab-view demonstration's main window: a tab bar of four pages with
// the basic input widgets, a menu, a tool bar and the instruments, two
// sliders driving a meter and a digital display, beside an empty
// multi-line editor.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    void BuildPageOne(KV::KvCore::KvWidget* ptrPage);
    void BuildPageTwo(KV::KvCore::KvWidget* ptrPage);
    void BuildPageThree(KV::KvCore::KvWidget* ptrPage);
    void BuildPageFour(KV::KvCore::KvWidget* ptrPage);
};
