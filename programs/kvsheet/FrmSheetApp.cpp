/*
 * Builds the sheet program's window: the constructor runs the shared set-up steps in order, and
 * BuildView, reached through InitializeDialog, puts the sheet into the frame it is given.
 */
#include "FrmSheetApp.h"

#include "kvcalc/KvSheetView.h"
#include "kvcore/KvRectI.h"

FrmSheetApp::FrmSheetApp(KV::KvCore::KvObject* ptrParent) : FrmSpreadsheetApp(ptrParent)
{
    m_strType = "FrmSheetApp";
    SetUpWindow();
    InitializeDialog();
    PostPaint();
}

FrmSheetApp::~FrmSheetApp()
{
    // Ends the loop while the object is still whole; the base destructor calls EndLoop again.
    EndLoop();
}

void FrmSheetApp::BuildView(KV::KvGui::KvFrame* ptrViewFrame)
{
    auto* ptrView = new KV::KvCalc::KvSheetView(ptrViewFrame);
    ptrView->Set_objFrame(KV::KvCore::KvRectI(0, 900, 0, 650));
    ptrView->Resize(21, 21);
    ptrView->Set_intNumFixedRows(1);
    ptrView->Set_intNumFixedCols(1);
    ptrViewFrame->AddSubWidget(ptrView);
}
