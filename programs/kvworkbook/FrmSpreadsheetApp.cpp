/*
 * Builds the window parts that the sheet and workbook programs share. A derived constructor calls
 * SetUpWindow for the size and background, then InitializeDialog, which leads to
 * InitializeControls for the menus and the view frame and to InitializeActions for the signal
 * connections. InitializeControls ends in BuildView, where the derived class fills the frame.
 */
#include "FrmSpreadsheetApp.h"

#include "kvcore/KvApplication.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvMenu.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;

namespace {

KvBrush Solid(int intRed, int intGreen, int intBlue)
{
    return KvBrush(KvColor(intRed, intGreen, intBlue, 255), KV::KvCore::SolidPattern);
}

} // namespace

// Builds nothing yet: BuildView is pure virtual here, and a virtual call made from this
// constructor would not reach the derived class.
FrmSpreadsheetApp::FrmSpreadsheetApp(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent) {}

void FrmSpreadsheetApp::SetUpWindow()
{
    Set_objFrame(KvRectI(0, 1000, 0, 800));
    Set_blnDrawFrameText(false);
    m_objBackground.m_intResourceID = 10001;
    m_objBackground.Load();
    // Scaled to the same rectangle as the window's frame above, so the two must change together.
    m_objBackground.ScaleBitmap(KvRectI(0, 1000, 0, 800));
    Set_objBitmap(m_objBackground);
}

FrmSpreadsheetApp::~FrmSpreadsheetApp()
{
    // The window's thread paints the picture: it stops before the members go.
    EndLoop();
}

void FrmSpreadsheetApp::InitializeControls()
{
    m_ptrFileMenu = new KV::KvGui::KvMenu(this);
    m_ptrFileMenu->Set_objFrame(KvRectI(0, 50, 0, 25));
    m_ptrFileMenu->Set_objBackBrush(Solid(180, 180, 180));
    m_ptrFileMenu->Set_strText("File");
    m_ptrFileMenu->SetVisible(true);
    m_ptrFileMenu->Set_intWidth(150);
    AddSubWidget(m_ptrFileMenu);
    m_ptrExitAction = new KV::KvGui::KvAction(m_ptrFileMenu);
    m_ptrExitAction->Set_objBackBrush(Solid(190, 140, 200));
    m_ptrExitAction->Set_strText("EXIT APP");
    m_ptrFileMenu->AddAction(m_ptrExitAction);

    m_ptrTestMenu = new KV::KvGui::KvMenu(this);
    // A rectangle gives its x range, then its y range: this menu covers x 50 to 100, directly
    // right of the File menu's 0 to 50.
    m_ptrTestMenu->Set_objFrame(KvRectI(50, 100, 0, 25));
    m_ptrTestMenu->Set_objBackBrush(Solid(180, 180, 180));
    m_ptrTestMenu->Set_strText("Test");
    m_ptrTestMenu->SetVisible(true);
    m_ptrTestMenu->Set_intWidth(150);
    AddSubWidget(m_ptrTestMenu);
    m_ptrEvaluateAction = new KV::KvGui::KvAction(m_ptrTestMenu);
    m_ptrEvaluateAction->Set_objBackBrush(Solid(190, 140, 200));
    m_ptrEvaluateAction->Set_strText("EVALUATE");
    m_ptrTestMenu->AddAction(m_ptrEvaluateAction);

    m_ptrViewFrame = new KV::KvGui::KvFrame(this);
    // 950 - 50 = 900 wide and 700 - 50 = 650 high, the size the derived views take in BuildView.
    m_ptrViewFrame->Set_objFrame(KvRectI(50, 950, 50, 700));
    m_ptrViewFrame->Set_objBackBrush(Solid(200, 200, 200));
    AddSubWidget(m_ptrViewFrame);
    BuildView(m_ptrViewFrame);
}

void FrmSpreadsheetApp::InitializeActions()
{
    // The actions exist only once InitializeControls has run; before that, the null checks make
    // this connect nothing.
    if (m_ptrExitAction)
        m_ptrExitAction->m_sigTriggered.SlotConnect(this, &FrmSpreadsheetApp::OnExitApp_Triggered);
    if (m_ptrEvaluateAction)
        m_ptrEvaluateAction->m_sigTriggered.SlotConnect(this, &FrmSpreadsheetApp::OnEvaluate_Triggered);
}

void FrmSpreadsheetApp::OnExitApp_Triggered()
{
    // Quit ends the process itself (once, whichever thread asks first).
    try {
        // An exception stops here, so none travels back into the signal that called this slot.
        KV::KvCore::KvApplication::Quit();
    } catch (...) {
    }
}

void FrmSpreadsheetApp::OnEvaluate_Triggered() {}
