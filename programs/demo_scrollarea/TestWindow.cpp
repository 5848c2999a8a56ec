#include "TestWindow.h"

#include "ButtonGrid.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvScrollArea.h"

using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent) : KvMainWindow(ptrParent)
{
    m_strType = "TestWindow";
    Set_objFrame(KvRectI(0, 1000, 0, 600));
    Set_objBackBrush(KvBrush(KvColor(140, 140, 180, 255), KV::KvCore::SolidPattern));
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
    ptrArea->Set_objFrame(KvRectI(50, 500, 50, 500));
    ptrArea->Set_objBackBrush(KvBrush(KvColor(160, 160, 160, 255), KV::KvCore::SolidPattern));
    ptrArea->Set_strText("MyScrollArea");
    ptrArea->SetVisible(true);
    AddSubWidget(ptrArea);
    ptrArea->SetTarget(new ButtonGrid(ptrArea));
}

void TestWindow::InitializeModels() {}

void TestWindow::InitializeActions() {}
