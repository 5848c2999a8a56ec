/*
 * Runs a window with three buttons that contrast two dialog lifetimes: one dialog lives for a
 * single click, the other as long as the window. The constructor prepares the embedded dialog
 * before it creates the buttons that can show it.
 */
#include "TestWindow.h"

#include "RandomBackground.h"
#include "TestDialog.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestWindow::TestWindow(KV::KvCore::KvObject* ptrParent)
    : KvMainWindow(ptrParent), m_ptrModal(nullptr), m_ptrModeless(nullptr), m_ptrChange(nullptr),
      m_objDialog2(nullptr)
{
    m_strType = "TestWindow";
    // The member was constructed with a null parent; it gets the window here, and stays hidden
    // until "Modeless" is clicked.
    m_objDialog2.Set_ptrParent(this);
    m_objDialog2.Set_blnModal(false);
    m_objDialog2.Hide();
    CreateControls();
}

TestWindow::~TestWindow()
{
    EndLoop();
    DeleteAllSubWidgets();
}

void TestWindow::CreateControls()
{
    Set_objFrame(Frame(0, 500, 0, 200));
    Set_objBackBrush(Solid(140, 140, 180));
    struct {
        KV::KvGui::KvButton*& ptrButton;
        const char* szText;
        long lngLeft;
        void (TestWindow::*fnSlot)();
    } arrButtons[] = {{m_ptrModal, "Modal", 50, &TestWindow::OnModal},
                      {m_ptrModeless, "Modeless", 200, &TestWindow::OnModeless},
                      {m_ptrChange, "Change", 350, &TestWindow::OnChangeColor}};
    // The constructor calls this once: every pass makes and connects new buttons.
    for (auto& objButton : arrButtons) {
        objButton.ptrButton = new KV::KvGui::KvButton(this);
        objButton.ptrButton->Set_objFrame(Frame(objButton.lngLeft, objButton.lngLeft + 100, 50, 100));
        objButton.ptrButton->Set_objBackBrush(Solid(150, 150, 150));
        objButton.ptrButton->Set_strText(objButton.szText);
        AddSubWidget(objButton.ptrButton);
        objButton.ptrButton->m_sigClicked.SlotConnect(this, objButton.fnSlot);
    }
    PostPaint();
}

void TestWindow::OnModal()
{
    // A fresh dialog each time: it always starts in the window's colours.
    TestDialog objDialog(this);
    objDialog.Set_blnModal(true);
    // Returns after the dialog is accepted or rejected; the local dialog is then destroyed when
    // this function ends.
    objDialog.Exec();
    PostPaint();
}

void TestWindow::OnModeless()
{
    // Repeated clicks show the same object and never create a second dialog.
    m_objDialog2.Show();
}

void TestWindow::OnChangeColor()
{
    KvPrograms::RandomBackground(*this, m_objRandNumDist);
}
