// The dialog the demonstrations open: its buttons and colours, and its
// release after a modal round trip. A click closes it from inside the
// button's handler while Exec returns on this thread and the dialog is
// destroyed at once: the handler's last steps must not reach freed
// buttons (the sanitizer builds watch every round).

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "TestDialog.h"
#include "kelbase/KelHasSlots.h"
#include "kvgui/KvButton.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

namespace {

class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// Holds the dialog's thread inside the button's release handler, after the
// click closed the dialog, longer than Exec's own pause on closing.
class SlowRelease : public KEL::KelHasSlots {
public:
    void Released() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }
};

// Clicks the window point from another thread once the dialog shows, as
// the user would while Exec waits.
void ClickWhenShown(HWND hwnd, int x, int y)
{
    while (!IsWindowVisible(hwnd))
        std::this_thread::yield();
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    POINT objPoint{x, y};
    ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
}

} // namespace

TEST(TestDialogTest, ModalRoundTripsEndBeforeTheDialogGoes)
{
    kvtest::RunWithWatchdog(
        [] {
            struct {
                const char* szButton;
                int x;
                int intResult;
            } arrCases[] = {{"CANCEL", 250, 0}, {"OK", 100, 1}};
            for (const auto& objCase : arrCases) {
                SCOPED_TRACE(objCase.szButton);
                for (int intRound = 0; intRound < 20; ++intRound) {
                    SlowRelease objSlow;
                    auto ptrDialog = std::make_unique<TestDialog>(nullptr);
                    ptrDialog->Set_blnModal(true);
                    for (unsigned int i = 0; i < ptrDialog->CountSubWidgets(); ++i) {
                        auto* ptrButton = dynamic_cast<KV::KvGui::KvButton*>(ptrDialog->AtSubWidget(i));
                        ASSERT_NE(ptrButton, nullptr);
                        if (ptrButton->Get_strText() == objCase.szButton)
                            ptrButton->m_sigReleased.SlotConnect(&objSlow, &SlowRelease::Released);
                    }
                    std::thread objUser(ClickWhenShown, ptrDialog->Get_winID(), objCase.x, 75);
                    EXPECT_EQ(ptrDialog->Exec(), objCase.intResult);
                    ptrDialog.reset();
                    objUser.join();
                    kvp::testing::ResetInput();
                }
            }
        },
        std::chrono::seconds(100));
}

TEST(TestDialogTest, ShowsThreeButtonsAndColorRecoloursIt)
{
    kvtest::RunWithWatchdog([] {
        TestDialog objDialog(nullptr);
        EXPECT_EQ(objDialog.Get_strType(), "TestDialog");
        EXPECT_EQ(objDialog.Get_objFrame().xMax, 500);
        EXPECT_EQ(objDialog.Get_objFrame().yMax, 200);
        objDialog.Set_blnModal(false);
        objDialog.Show();
        HWND hwnd = objDialog.Get_winID();
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 490, 190), RGB(140, 140, 180));
        for (int x : {58, 208, 358})
            EXPECT_EQ(kvp::testing::WindowPixel(hwnd, x, 58), RGB(150, 150, 150)) << x;
        POINT objPoint{400, 75};
        ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_NE(kvp::testing::WindowPixel(hwnd, 490, 190), RGB(140, 140, 180));
        EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 58, 58), RGB(150, 150, 150));
        kvp::testing::ResetInput();
    });
}
