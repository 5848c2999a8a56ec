/*
 * Builds a dialog with two buttons from a small table. A click travels through the button's signal
 * to Hide or to OnColor, which draws from the dialog's own random number source.
 */
#include "TestDialog2.h"

#include "RandomBackground.h"
#include "kvcore/KvEventManager.h"

using KvPrograms::Frame;
using KvPrograms::Solid;

TestDialog2::TestDialog2(KV::KvCore::KvObject* ptrParent)
    : KvDialog(ptrParent), m_ptrHide(nullptr), m_ptrColor(nullptr)
{
    m_strType = "TestDialog2";
    CreateControls();
}

TestDialog2::~TestDialog2()
{
    EndLoop();
    DeleteAllSubWidgets();
}

void TestDialog2::CreateControls()
{
    Set_objFrame(Frame(0, 500, 0, 200));
    Set_objBackBrush(Solid(140, 140, 180));
    struct {
        // A reference to the member pointer, so the assignment in the loop sets m_ptrHide or
        // m_ptrColor itself.
        KV::KvGui::KvButton*& ptrButton;
        const char* szText;
        long lngLeft;
        void (TestDialog2::*fnSlot)();
    } arrButtons[] = {{m_ptrHide, "HIDE", 50, &KvDialog::Hide}, {m_ptrColor, "Color", 350, &TestDialog2::OnColor}};
    for (auto& objButton : arrButtons) {
        // A second call skips existing buttons, which also keeps a click from being connected
        // twice.
        if (objButton.ptrButton)
            continue;
        objButton.ptrButton = new KV::KvGui::KvButton(this);
        // Left 50 gives a button from x = 50 to 150.
        objButton.ptrButton->Set_objFrame(Frame(objButton.lngLeft, objButton.lngLeft + 100, 50, 100));
        objButton.ptrButton->Set_objBackBrush(Solid(150, 150, 150));
        objButton.ptrButton->Set_strText(objButton.szText);
        AddSubWidget(objButton.ptrButton);
        objButton.ptrButton->m_sigClicked.SlotConnect(this, objButton.fnSlot);
    }
    GetEventManager()->PostPaint();
}

void TestDialog2::OnColor()
{
    KvPrograms::RandomBackground(*this, m_objRandNumDist);
}
