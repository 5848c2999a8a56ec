#pragma once

#include "kvcore/KvBitmap.h"
#include "kvgui/KvMainWindow.h"

namespace KV {
namespace KvGui {
class KvAction;
class KvMenu;
} // namespace KvGui
} // namespace KV

// What the spreadsheet programs' main windows share: File and Test menus
// over a frame holding the program's view, on the marble background
// picture. A derived window makes its view in BuildView and, from its own
// constructor, runs SetUpWindow and InitializeDialog, so that the hooks
// reach it.
class FrmSpreadsheetApp : public KV::KvGui::KvMainWindow {
public:
    explicit FrmSpreadsheetApp(KV::KvCore::KvObject* ptrParent);
    ~FrmSpreadsheetApp() override;

    void InitializeControls() override;
    void InitializeActions() override;
    void OnExitApp_Triggered();
    void OnEvaluate_Triggered();

protected:
    // The frame (0, 1000, 0, 800), no frame text and the marble. The frame
    // shows the window, whose thread then paints it: only the most derived
    // constructor may do that, once no base constructor is left to rewrite
    // the object's virtual table under that thread.
    void SetUpWindow();
    // The view inside the view frame (0, 900, 0, 650), made a sub-widget of it.
    virtual void BuildView(KV::KvGui::KvFrame* ptrViewFrame) = 0;

private:
    KV::KvGui::KvMenu* m_ptrFileMenu = nullptr;
    KV::KvGui::KvAction* m_ptrExitAction = nullptr;
    KV::KvGui::KvMenu* m_ptrTestMenu = nullptr;
    KV::KvGui::KvAction* m_ptrEvaluateAction = nullptr;
    KV::KvGui::KvFrame* m_ptrViewFrame = nullptr;
    KV::KvCore::KvBitmap m_objBackground;
};
