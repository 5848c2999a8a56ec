// A program built outside the tree against an installed framework: a modal
// dialog with one button, clicked through posted mouse messages on the
// headless display. The click accepts the dialog; only then does it exit 0.

#include <unistd.h>

#include <thread>

#include "kvcore/KvRectI.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

using KV::KvCore::KvRectI;
using KV::KvGui::KvButton;
using KV::KvGui::KvDialog;

namespace {

bool WaitUntilShown(const KvDialog& objDialog)
{
    for (int i = 0; i < 1000; ++i) {
        if (objDialog.Get_blnRunning() && IsWindowVisible(objDialog.Get_winID()))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

int main()
{
    // A click that never arrives must fail the run, not hang it.
    alarm(60);
    if (!kvp::testing::UseHeadlessDisplay())
        return 2;
    KvDialog objDialog;
    objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
    auto* ptrButton = new KvButton;
    ptrButton->Set_objFrame(KvRectI(20, 120, 20, 60));
    objDialog.AddSubWidget(ptrButton);
    ptrButton->m_sigClicked.SlotConnect(&objDialog, &KvDialog::Accept);

    bool blnPosted = false;
    std::thread objUser([&] {
        const HWND hwnd = objDialog.Get_winID();
        if (!WaitUntilShown(objDialog) || !kvp::testing::WaitForIdle(hwnd)) {
            objDialog.Close();
            return;
        }
        blnPosted = PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 40)) &&
                    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(70, 40));
    });
    const int intResult = objDialog.Exec();
    objUser.join();
    objDialog.DeleteAllSubWidgets();
    return blnPosted && intResult == 1 && objDialog.Get_blnAccepted() ? 0 : 1;
}
