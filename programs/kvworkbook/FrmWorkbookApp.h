#pragma once

#include "kvcore/KvBitmap.h"
#include "kvgui/KvMainWindow.h"

namespace KV {
namespace KvCalc {
class KvWorkbookView;
}
namespace KvGui {
class KvAction;
class KvMenu;
} // namespace KvGui
} // namespace KV

// The workbook program's main window: File and Test menus over a workbook
// view, on the marble background picture.
class FrmWorkbookApp : public KV::KvGui::KvMainWindow {
public:
    explicit FrmWorkbookApp(KV::KvCore::KvObject* ptrParent);
    ~FrmWorkbookApp() override;

    void InitializeControls() override;
    void InitializeActions() override;
    void OnExitApp_Triggered();
    void OnEvaluate_Triggered();

private:
    KV::KvGui::KvMenu* m_ptrFileMenu = nullptr;
    KV::KvGui::KvAction* m_ptrExitAction = nullptr;
    KV::KvGui::KvMenu* m_ptrTestMenu = nullptr;
    KV::KvGui::KvAction* m_ptrEvaluateAction = nullptr;
    KV::KvGui::KvFrame* m_ptrViewFrame = nullptr;
    KV::KvCalc::KvWorkbookView* m_ptrView = nullptr;
    KV::KvCore::KvBitmap m_objBackground;
};
