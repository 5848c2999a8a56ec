// The dialog window on the headless display: its class, window and thread,
// the frame and size messages, modal and modeless runs, posted events,
// copies, and the end of its thread in the destructor.

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kvcore/KvApplication.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPen.h"
#include "kvgui/KvButton.h"
#include "kvgui/KvDialog.h"
#include "kvgui/KvLabel.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/Watchdog.h"

using KV::KvCore::KvApplication;
using KV::KvCore::KvColor;
using KV::KvCore::KvEvent;
using KV::KvCore::KvRectI;
using KV::KvGui::KvButton;
using KV::KvGui::KvDialog;

namespace {

class HeadlessDisplay : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

struct SeenEvent {
    std::string strName;
    int intType;
    double dblX;
    double dblY;
};

// Records what reaches its HandleEvent and the order of the hooks.
class ProbeDialog : public KvDialog {
public:
    ProbeDialog() { InitializeDialog(); }
    // The loop calls this object's operations: it must have left them
    // before the members go.
    ~ProbeDialog() override { EndLoop(); }

    int HandleEvent(KvEvent* ptrEvent) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrEvents.push_back({ptrEvent->m_strName, static_cast<int>(ptrEvent->m_objType), ptrEvent->m_objPos.x,
                               ptrEvent->m_objPos.y});
        return KvDialog::HandleEvent(ptrEvent);
    }
    std::vector<SeenEvent> EventsNamed(const std::string& strName)
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        std::vector<SeenEvent> arrOut;
        for (const SeenEvent& objEvent : m_arrEvents)
            if (objEvent.strName == strName)
                arrOut.push_back(objEvent);
        return arrOut;
    }

    void InitializeControls() override { m_arrHooks.push_back("Controls"); }
    void InitializeModels() override { m_arrHooks.push_back("Models"); }
    void InitializeActions() override { m_arrHooks.push_back("Actions"); }
    void InitializeMenus() override { m_arrHooks.push_back("Menus"); }
    void InitializeContextMenus() override { m_arrHooks.push_back("ContextMenus"); }

    void CountAccepted() { ++m_intAccepted; }
    void CountRejected() { ++m_intRejected; }

    std::vector<std::string> m_arrHooks;
    std::atomic<int> m_intAccepted{0};
    std::atomic<int> m_intRejected{0};

private:
    std::mutex m_objMutex;
    std::vector<SeenEvent> m_arrEvents;
};

bool WaitFor(const std::function<bool()>& fnDone)
{
    for (int i = 0; i < 500; ++i) {
        if (fnDone())
            return true;
        Sleep(10);
    }
    return fnDone();
}

bool ClassRegistered()
{
    WNDCLASSA objClass{};
    return GetClassInfoA(GetModuleHandleA(nullptr), "KvDialog", &objClass) != FALSE;
}

void ClickAt(HWND hwnd, int intX, int intY)
{
    POINT objPoint{intX, intY};
    ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
}

double ThreadCpuMs()
{
    timespec objTime{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &objTime);
    return objTime.tv_sec * 1000.0 + objTime.tv_nsec / 1e6;
}

class DialogTest : public ::testing::Test {
protected:
    void TearDown() override { kvp::testing::ResetInput(); }
};

} // namespace

TEST_F(DialogTest, ThreadMakesTheHiddenWindowOfTheClass)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_NE(GetWindowThreadProcessId(hwnd, nullptr), GetCurrentThreadId());

    char arrTitle[64] = {};
    GetWindowTextA(hwnd, arrTitle, sizeof(arrTitle));
    EXPECT_STREQ(arrTitle, "Windows App");
    WNDCLASSA objClass{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "KvDialog", &objClass));
    EXPECT_EQ(objClass.style, 0x2Bu);
    EXPECT_NE(objClass.lpfnWndProc, nullptr);

    EXPECT_EQ(KvApplication::GetAppInstancePtr()->GetHandleObject(hwnd), &objDialog);
    EXPECT_EQ(objDialog.Get_strType(), "KvDialog");
    EXPECT_EQ(objDialog.Get_strText(), "KvDialog");
    EXPECT_TRUE(objDialog.GetVisible());
    EXPECT_TRUE(objDialog.Get_blnModal());
    EXPECT_FALSE(objDialog.Get_blnRunning());
    EXPECT_FALSE(objDialog.Get_blnAccepted());
    EXPECT_EQ(objDialog.GetRootWidget(), &objDialog);
    KV::KvCore::KvEventManager* ptrManager = objDialog.GetEventManager();
    ASSERT_NE(ptrManager, nullptr);
    EXPECT_EQ(ptrManager->Get_winID(), hwnd);
    EXPECT_NE(ptrManager->Get_ptrPainter(), nullptr);
    EXPECT_TRUE(ptrManager->Get_blnRunning());
    EXPECT_EQ(ptrManager->AtObject(0), &objDialog);

    std::vector<std::string> arrWant = {"Controls", "Models", "Actions", "Menus", "ContextMenus"};
    EXPECT_EQ(objDialog.m_arrHooks, arrWant);
}

TEST_F(DialogTest, SecondDialogSharesTheClassUntilTheLastGoes)
{
    auto ptrFirst = std::make_unique<KvDialog>();
    auto ptrSecond = std::make_unique<KvDialog>();
    HWND hwndFirst = ptrFirst->Get_winID();
    HWND hwndSecond = ptrSecond->Get_winID();
    ASSERT_NE(hwndFirst, nullptr);
    ASSERT_NE(hwndSecond, nullptr);
    EXPECT_NE(hwndFirst, hwndSecond);
    EXPECT_NE(GetWindowThreadProcessId(hwndFirst, nullptr), GetWindowThreadProcessId(hwndSecond, nullptr));

    ptrFirst.reset();
    EXPECT_FALSE(IsWindow(hwndFirst));
    EXPECT_TRUE(ClassRegistered());
    ptrSecond->Show();
    EXPECT_TRUE(IsWindowVisible(hwndSecond));
    ptrSecond.reset();
    EXPECT_FALSE(ClassRegistered());
}

TEST_F(DialogTest, FrameSizesTheWindowInPlaceAndShowsIt)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    RECT objBefore{};
    ASSERT_TRUE(GetWindowRect(hwnd, &objBefore));
    objDialog.Set_objPen(KV::KvCore::KvPen(KvColor(255, 0, 0), KV::KvCore::SolidLine, 1.0f));
    objDialog.Set_objBackBrush(KV::KvCore::KvBrush(KvColor(0, 0, 255), KV::KvCore::SolidPattern));
    objDialog.Set_objFrame(KvRectI(0, 999, 0, 599));

    RECT objAfter{};
    ASSERT_TRUE(GetWindowRect(hwnd, &objAfter));
    EXPECT_EQ(objAfter.left, objBefore.left);
    EXPECT_EQ(objAfter.top, objBefore.top);
    EXPECT_EQ(objAfter.right - objAfter.left, 1000);
    EXPECT_EQ(objAfter.bottom - objAfter.top, 600);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(objDialog.Get_objFrame().xMax, 999);

    // The frame paints itself through the window's own thread.
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 500, 300), RGB(0, 0, 255));
}

TEST_F(DialogTest, SizeMessageBecomesOneWindowSizeEvent)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    objDialog.Set_objFrame(KvRectI(0, 199, 0, 99));
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    struct {
        int intWidth;
        int intHeight;
    } arrCases[] = {{640, 480}, {-3, -32768}, {32767, 0}};
    size_t uintBefore = objDialog.EventsNamed("WindowSize").size();
    for (const auto& objCase : arrCases) {
        ASSERT_TRUE(PostMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
                                 MAKELPARAM(objCase.intWidth & 0xFFFF, objCase.intHeight & 0xFFFF)));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        std::vector<SeenEvent> arrSeen = objDialog.EventsNamed("WindowSize");
        ASSERT_EQ(arrSeen.size(), uintBefore + 1) << objCase.intWidth;
        uintBefore = arrSeen.size();
        EXPECT_EQ(arrSeen.back().intType, 54);
        EXPECT_EQ(arrSeen.back().dblX, objCase.intWidth);
        EXPECT_EQ(arrSeen.back().dblY, objCase.intHeight);
    }
    KvEvent objEvent;
    EXPECT_EQ(objDialog.KvDialog::HandleEvent(&objEvent), 1);
    EXPECT_EQ(objDialog.OnResizeWindow(&objEvent), 1);
}

TEST_F(DialogTest, ModalExecEndsWithTheWayTheDialogWasClosed)
{
    enum class Way { Accept, Reject, CloseBox };
    struct {
        Way objWay;
        int intResult;
        int intAccepted;
        int intRejected;
    } arrCases[] = {{Way::Accept, 1, 1, 0}, {Way::Reject, 0, 0, 1}, {Way::CloseBox, 0, 0, 0}};
    for (const auto& objCase : arrCases) {
        SCOPED_TRACE(static_cast<int>(objCase.objWay));
        kvtest::RunWithWatchdog([&] {
            ProbeDialog objDialog;
            HWND hwnd = objDialog.Get_winID();
            objDialog.Set_objFrame(KvRectI(0, 299, 0, 199));
            auto* ptrButton = new KvButton;
            ptrButton->Set_objFrame(KvRectI(20, 120, 20, 60));
            objDialog.AddSubWidget(ptrButton);
            if (objCase.objWay == Way::Accept)
                ptrButton->m_sigClicked.SlotConnect(&objDialog, &KvDialog::Accept);
            if (objCase.objWay == Way::Reject)
                ptrButton->m_sigClicked.SlotConnect(&objDialog, &KvDialog::Reject);
            objDialog.m_sigAccepted.SlotConnect(&objDialog, &ProbeDialog::CountAccepted);
            objDialog.m_sigRejected.SlotConnect(&objDialog, &ProbeDialog::CountRejected);
            objDialog.Hide();

            std::thread objUser([&] {
                ASSERT_TRUE(WaitFor([&] { return objDialog.Get_blnRunning() && IsWindowVisible(hwnd); }));
                ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
                if (objCase.objWay == Way::CloseBox)
                    ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
                else
                    ClickAt(hwnd, 70, 40);
            });
            const int intResult = objDialog.Exec();
            objUser.join();
            EXPECT_EQ(intResult, objCase.intResult);
            EXPECT_EQ(objDialog.m_intAccepted.load(), objCase.intAccepted);
            EXPECT_EQ(objDialog.m_intRejected.load(), objCase.intRejected);
            EXPECT_FALSE(objDialog.Get_blnRunning());
            EXPECT_FALSE(IsWindowVisible(hwnd));

            // Closed for good: the thread ends and takes its window along;
            // a second Exec refuses at once instead of waiting for ever.
            EXPECT_TRUE(WaitFor([&] { return !IsWindow(hwnd); }));
            EXPECT_EQ(objDialog.Exec(), 0);
            objDialog.DeleteAllSubWidgets();
        });
    }
}

TEST_F(DialogTest, ModalWaitLeavesTheCoreIdle)
{
    kvtest::RunWithWatchdog([] {
        KvDialog objDialog;
        std::atomic<double> dblCpuMs{-1};
        std::atomic<int> intResult{-1};
        std::thread objCaller([&] {
            const double dblStart = ThreadCpuMs();
            intResult = objDialog.Exec();
            dblCpuMs = ThreadCpuMs() - dblStart;
        });
        ASSERT_TRUE(WaitFor([&] { return objDialog.Get_blnRunning(); }));
        Sleep(1000);
        objDialog.Close();
        objCaller.join();
        EXPECT_EQ(intResult.load(), 0);
        // A busy wait would have burnt most of the second.
        EXPECT_LT(dblCpuMs.load(), 250.0);
    });
}

TEST_F(DialogTest, ModelessIsHiddenByTheCloseBoxAndShownAgain)
{
    kvtest::RunWithWatchdog([] {
        ProbeDialog objDialog;
        objDialog.Set_blnModal(false);
        HWND hwnd = objDialog.Get_winID();
        objDialog.Hide();
        EXPECT_EQ(objDialog.Exec(), 1);
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_TRUE(objDialog.Get_blnRunning());

        ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_TRUE(objDialog.GetEventManager()->Get_blnRunning());

        objDialog.Show();
        EXPECT_TRUE(IsWindowVisible(hwnd));
        // The same thread still answers.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(objDialog.Exec(), 1);
    });
}

TEST_F(DialogTest, DestructorJoinsTheThreadAndUnregistersTheHandle)
{
    KvApplication* ptrApplication = KvApplication::GetAppInstancePtr();
    for (bool blnClosedElsewhere : {false, true}) {
        SCOPED_TRACE(blnClosedElsewhere);
        kvtest::RunWithWatchdog([&] {
            auto* ptrDialog = new KvDialog;
            HWND hwnd = ptrDialog->Get_winID();
            ASSERT_EQ(ptrApplication->GetHandleObject(hwnd), ptrDialog);
            if (blnClosedElsewhere) {
                // The hidden window gets no more messages: only the
                // destructor's wake-up ends the wait of its loop.
                std::thread objOther([&] { ptrDialog->Close(); });
                objOther.join();
            }
            delete ptrDialog;
            EXPECT_FALSE(IsWindow(hwnd));
            EXPECT_EQ(ptrApplication->GetHandleObject(hwnd), nullptr);
            // A late message finds neither a window nor a dialog.
            EXPECT_FALSE(PostMessageA(hwnd, WM_PAINT, 0, 0));
        });
    }
}

TEST_F(DialogTest, PostedEventsReachTheDialogThroughItsQueue)
{
    kvtest::RunWithWatchdog([] {
        ProbeDialog objDialog;
        HWND hwnd = objDialog.Get_winID();
        auto* ptrLabel = new KV::KvGui::KvLabel;
        objDialog.AddSubWidget(ptrLabel);
        KvEvent objEvent;
        objEvent.m_strName = "FromDialog";
        objDialog.PostEvent(objEvent);
        objEvent.m_strName = "FromChild";
        ptrLabel->PostEvent(objEvent);
        ASSERT_TRUE(WaitFor([&] {
            kvp::testing::WaitForIdle(hwnd);
            return objDialog.EventsNamed("FromChild").size() == 1;
        }));
        EXPECT_EQ(objDialog.EventsNamed("FromDialog").size(), 1u);
        EXPECT_EQ(objDialog.GetEventManager()->CountPostedEvents(), 0);
        objDialog.DeleteAllSubWidgets();
    });
}

TEST_F(DialogTest, ConcurrentDialogsAlwaysGetTheirWindow)
{
    kvtest::RunWithWatchdog([] {
        std::atomic<int> intMissing{0};
        std::vector<std::thread> arrThreads;
        for (int t = 0; t < 3; ++t)
            arrThreads.emplace_back([&] {
                for (int i = 0; i < 2; ++i) {
                    KvDialog objDialog;
                    if (!objDialog.Get_winID() || !IsWindow(objDialog.Get_winID()))
                        ++intMissing;
                }
            });
        for (std::thread& objThread : arrThreads)
            objThread.join();
        EXPECT_EQ(intMissing.load(), 0);
        EXPECT_FALSE(ClassRegistered());
    });
}

TEST_F(DialogTest, CopyLeavesTheSourceWindowAlone)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    {
        KvDialog objCopy(objDialog);
        EXPECT_EQ(objCopy.Get_winID(), hwnd);
        KvDialog objAssigned(objCopy);
        objAssigned = objDialog;
        EXPECT_EQ(objAssigned.Get_winID(), hwnd);
    }
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(KvApplication::GetAppInstancePtr()->GetHandleObject(hwnd), &objDialog);
    objDialog.Show();
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(DialogTest, WithoutAThreadThereIsNoWindowAndNoModalWait)
{
    kvtest::RunWithWatchdog([] {
        kvp::testing::FailCreateThread(1);
        KvDialog objDialog;
        EXPECT_EQ(objDialog.Get_winID(), nullptr);
        EXPECT_EQ(objDialog.Exec(), 0);
    });
}

TEST_F(DialogTest, MaximiseAndMinimiseOnlySetTheFlags)
{
    KvDialog objDialog;
    objDialog.OnMaximize();
    EXPECT_TRUE(objDialog.Get_blnMaximized());
    EXPECT_FALSE(objDialog.Get_blnMinimized());
    objDialog.OnMinimize();
    EXPECT_TRUE(objDialog.Get_blnMinimized());
    EXPECT_FALSE(objDialog.Get_blnMaximized());
    EXPECT_FALSE(IsWindowVisible(objDialog.Get_winID()));
    KV::KvCore::KvPainter objPainter;
    EXPECT_EQ(objDialog.OnPaint(&objPainter), 1);
    objDialog.SetVisible(false);
    EXPECT_EQ(objDialog.OnPaint(&objPainter), 0);
    EXPECT_EQ(objDialog.OnPaint(nullptr), 0);
}
