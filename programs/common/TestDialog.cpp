#include "TestDialog.h"

#include "RandomBackground.h"
#include "kvcore/KvEventManager.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestDialog::TestDialog(KV::KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_ptrOK(nullptr), m_ptrCancel(nullptr), m_ptrColor(nullptr)
{
    m_strType = "TestDialog";
    CreateControls();
}

TestDialog::~TestDialog()
{
    // A button's release handler goes on after Accept or Reject returned
    // Exec to the caller: the loop must be over before the buttons are.
    EndLoop();
    DeleteAllSubWidgets();
}

void TestDialog::CreateControls()
{
    Set_objFrame(Frame(0, 500, 0, 200));
    Set_objBackBrush(Solid(140, 140, 180));
    // Accept and Reject through the virtual table: a derived dialog's own.
    struct {
        KV::KvGui::KvButton*& ptrButton;
        const char* szText;
        long lngLeft;
        void (TestDialog::*fnSlot)();
    } arrButtons[] = {{m_ptrOK, "OK", 50, &KvDialog::Accept},
                      {m_ptrCancel, "CANCEL", 200, &KvDialog::Reject},
                      {m_ptrColor, "Color", 350, &TestDialog::OnColor}};
    for (auto& objButton : arrButtons) {
        if (objButton.ptrButton)
            continue;
        objButton.ptrButton = new KV::KvGui::KvButton(this);
        objButton.ptrButton->Set_objFrame(Frame(objButton.lngLeft, objButton.lngLeft + 100, 50, 100));
        objButton.ptrButton->Set_objBackBrush(Solid(150, 150, 150));
        objButton.ptrButton->Set_strText(objButton.szText);
        AddSubWidget(objButton.ptrButton);
        objButton.ptrButton->m_sigClicked.SlotConnect(this, objButton.fnSlot);
    }
    GetEventManager()->PostPaint();
}

void TestDialog::OnColor()
{
    KvPrograms::RandomBackground(*this, m_objRandNumDist);
}
