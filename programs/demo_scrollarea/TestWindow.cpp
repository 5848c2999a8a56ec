/*
 * Opens a window holding one scroll area whose target is a ButtonGrid; the constructor starts the
 * set-up and the destructor ends the loop.
 */
#include "TestWindow.h"

#include "ButtonGrid.h"
#include "KvProgramWidgets.h"
#include "kvgui/KvScrollArea.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent)
{
    m_strType = "TestWindow";
    Set_objFrame(Frame(0, 1000, 0, 600));
    Set_objBackBrush(Solid(140, 140, 180));
    InitializeDialog();
    PostPaint();
}

TestWindow::~TestWindow()
{
    EndLoop();
}

void TestWindow::InitializeControls()
{
    auto* ptrArea = new KV::KvGui::KvScrollArea(this);
    ptrArea->Set_objFrame(Frame(50, 500, 50, 500));
    ptrArea->Set_objBackBrush(Solid(160, 160, 160));
    ptrArea->Set_strText("MyScrollArea");
    ptrArea->SetVisible(true);
    AddSubWidget(ptrArea);
    // The grid runs 0..600 both ways and the area is 450 wide and high, so only part of it fits at
    // once.
    ptrArea->SetTarget(new ButtonGrid(ptrArea));
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions() {}
