#pragma once

#include "kvgl/KvPartModel.h"
#include "kvgl/KvViewport.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvSimpleTextEdit.h"

// The OpenGL demonstration's main window: an interactive viewport on a part
// model of three coloured boxes, and a text edit that is built but never
// shown. The window owns all three.
class TestWindow : public KV::KvGui::KvMainWindow {
public:
    explicit TestWindow(KV::KvCore::KvObject* ptrParent);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow() override;

    void InitializeControls() override;
    void InitializeModels() override;
    void InitializeActions() override;

private:
    KV::KvGui::KvSimpleTextEdit* m_ptrTextEdit;
    KV::KvOpenGL::KvPartModel* m_ptrPartModel;
    KV::KvOpenGL::KvViewport* m_ptrViewport;
};
