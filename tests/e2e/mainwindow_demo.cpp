// A small program on the framework's main road, for its end-to-end test: a
// main window with a "File" menu holding the action "Greet", a button, a
// label, a slider and the status and progress bars in the window's bottom
// band. The button and the action write into the label and the status bar;
// the slider writes its value into the label and the progress bar. It is
// started as the framework's programs are, and closing the window ends it
// with status 0.

#include <string>

#include "kvcore/KvApplication.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvRectI.h"
#include "kvgui/KvAction.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvLabel.h"
#include "kvgui/KvMainWindow.h"
#include "kvgui/KvMenu.h"
#include "kvgui/KvProgressBar.h"
#include "kvgui/KvSlider.h"
#include "kvgui/KvStatusBar.h"

using KV::KvCore::KvApplication;
using KV::KvCore::KvBrush;
using KV::KvCore::KvColor;
using KV::KvCore::KvRectI;
using namespace KV::KvGui;

namespace {

KvBrush Solid(int intRed, int intGreen, int intBlue)
{
    return KvBrush(KvColor(intRed, intGreen, intBlue, 255), KV::KvCore::SolidPattern);
}

class DemoWindow : public KvMainWindow {
public:
    DemoWindow() : KvMainWindow(nullptr)
    {
        m_strType = "DemoWindow";
        Set_objFrame(KvRectI(0, 599, 0, 399));
        Set_objBackBrush(Solid(140, 140, 180));
        // The window's text is the dialog's "KvDialog", not a caption to show.
        Set_blnDrawFrameText(false);
        InitializeDialog();
        PostPaint();
    }

    void InitializeControls() override
    {
        m_ptrMenu = new KvMenu(this);
        m_ptrMenu->Set_objFrame(KvRectI(0, 60, 0, 25));
        m_ptrMenu->Set_objBackBrush(Solid(200, 200, 200));
        m_ptrMenu->Set_strText("File");
        m_ptrMenu->Set_intWidth(100);
        AddSubWidget(m_ptrMenu);
        KvAction* ptrGreet = new KvAction(m_ptrMenu);
        ptrGreet->Set_objBackBrush(Solid(200, 200, 200));
        ptrGreet->Set_strText("Greet");
        m_ptrMenu->AddAction(ptrGreet);
        ptrGreet->m_sigTriggered.SlotConnect(this, &DemoWindow::OnGreet);

        m_ptrButton = new KvButton(this);
        m_ptrButton->Set_objFrame(KvRectI(20, 140, 50, 80));
        m_ptrButton->Set_objBackBrush(Solid(150, 150, 150));
        m_ptrButton->Set_strText("Press me");
        AddSubWidget(m_ptrButton);
        m_ptrButton->m_sigClicked.SlotConnect(this, &DemoWindow::OnButton);

        m_ptrLabel = new KvLabel(this);
        m_ptrLabel->Set_objFrame(KvRectI(20, 320, 100, 125));
        m_ptrLabel->Set_strText("Nothing yet");
        AddSubWidget(m_ptrLabel);

        m_ptrSlider = new KvSlider(this);
        m_ptrSlider->Set_objFrame(KvRectI(20, 220, 150, 175));
        m_ptrSlider->SetRange(0, 100);
        m_ptrSlider->Set_intValue(0);
        AddSubWidget(m_ptrSlider);
        m_ptrSlider->m_sigValueChanged.SlotConnect(this, &DemoWindow::OnSlider);

        KvStatusBar* ptrStatus = new KvStatusBar(this);
        ptrStatus->Set_strText("Ready");
        SetStatusBar(ptrStatus);
        SetProgressBar(new KvProgressBar(this));
    }

private:
    void OnButton()
    {
        m_ptrLabel->Set_strText("Button clicked");
        SetMessage("Button pressed", 0);
    }
    void OnGreet()
    {
        m_ptrLabel->Set_strText("Hello from the menu");
        SetMessage("Menu action", 0);
    }
    void OnSlider(int intValue)
    {
        m_ptrLabel->Set_strText("Slider at " + std::to_string(intValue));
        SetProgress(intValue);
    }

    KvMenu* m_ptrMenu = nullptr;
    KvButton* m_ptrButton = nullptr;
    KvLabel* m_ptrLabel = nullptr;
    KvSlider* m_ptrSlider = nullptr;
};

} // namespace

int main()
{
    char chrArgument[] = "0";
    KvApplication::KvApplicationInit(0, chrArgument);
    if (KvApplication* ptrApplication = KvApplication::GetAppInstancePtr()) {
        DemoWindow objWindow;
        objWindow.Show();
        ptrApplication->Set_winID(objWindow.Get_winID());
        ptrApplication->Set_ptrWindow(&objWindow);
        ptrApplication->Execute();
    }
    KvApplication::Quit();
}
