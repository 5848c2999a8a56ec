/*
 * Builds the workbook program's window: the constructor runs the shared set-up steps in order, and
 * BuildView, reached through InitializeDialog, makes a workbook view fill the frame.
 */
#include "FrmWorkbookApp.h"

#include "kvcalc/KvWorkbookView.h"
#include "kvcore/KvRectI.h"

FrmWorkbookApp::FrmWorkbookApp(KV::KvCore::KvObject* ptrParent) : FrmSpreadsheetApp(ptrParent)
{
    m_strType = "FrmWorkbookApp";
    SetUpWindow();
    InitializeDialog();
    PostPaint();
}

FrmWorkbookApp::~FrmWorkbookApp()
{
    EndLoop();
}

void FrmWorkbookApp::BuildView(KV::KvGui::KvFrame* ptrViewFrame)
{
    auto* ptrView = new KV::KvCalc::KvWorkbookView(ptrViewFrame);
    ptrView->Set_objFrame(KV::KvCore::KvRectI(0, 900, 0, 650));
    ptrViewFrame->AddSubWidget(ptrView);
}
