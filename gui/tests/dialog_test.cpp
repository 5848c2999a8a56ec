// The dialog window on the headless display: its class, window and thread,
// the frame and size messages, modal and modeless runs, posted events,
// copies, and the end of its thread in the destructor.

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kvcore/KvApplication.h"
#include "kvcore/KvBrush.h"
#include "kvcore/KvColor.h"
#include "kvcore/KvEvent.h"
#include "kvcore/KvPen.h"
#include "kvcore/KvWidget.h"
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

// Runs dialogs on the headless display, where each dialog has a thread of its own that owns the
// window and runs its loop. The tests act from outside that thread, through window messages,
// injected input or work handed to the event manager, then wait for an idle window or a polled
// condition before they check. Probe classes record events, hooks, paints and hit tests under a
// mutex or in atomics, because they are written on one thread and read on another. A derived
// dialog ends its loop in its own destructor before its members or widgets go. Tests that could
// block for ever run under a watchdog.
class HeadlessDisplay : public ::testing::Environment {
public:
    // A fatal failure here keeps GoogleTest from running the tests at all, so none of them meets a
    // missing display.
    void SetUp() override { ASSERT_TRUE(kvp::testing::UseHeadlessDisplay()); }
};

// GoogleTest owns the environment. The pointer exists only so that the registration happens during
// static initialisation, before the tests start.
const auto* const g_ptrDisplay = ::testing::AddGlobalTestEnvironment(new HeadlessDisplay);

// A copy of the values, so that nothing refers to the event after HandleEvent has returned.
struct SeenEvent {
    std::string strName;
    int intType;
    double dblX;
    double dblY;
};

// Records what reaches its HandleEvent and the order of the hooks.
class ProbeDialog : public KvDialog {
public:
    // Called from this constructor rather than a base one, so that the virtual hooks reach the
    // overrides below and find m_arrHooks already constructed.
    ProbeDialog() { InitializeDialog(); }
    // The loop calls this object's operations: it must have left them
    // before the members go.
    ~ProbeDialog() override { EndLoop(); }

    // Records before the base class acts. The mutex is not recursive and stays locked during the
    // base call, so nothing reached from there may call EventsNamed or HandleEvent again on this
    // thread.
    int HandleEvent(KvEvent* ptrEvent) override
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrEvents.push_back({ptrEvent->m_strName, static_cast<int>(ptrEvent->m_objType), ptrEvent->m_objPos.x,
                               ptrEvent->m_objPos.y});
        return KvDialog::HandleEvent(ptrEvent);
    }
    // Hands out copies, so the caller can look at them while the dialog's thread goes on
    // recording.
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

    // Needs no lock: the hooks fill it while the constructor runs, before a test can read it.
    std::vector<std::string> m_arrHooks;
    // Atomic because the slots can run on the dialog's thread while the test waits on another.
    std::atomic<int> m_intAccepted{0};
    std::atomic<int> m_intRejected{0};

private:
    std::mutex m_objMutex;
    std::vector<SeenEvent> m_arrEvents;
};

bool WaitFor(const std::function<bool()>& fnDone)
{
    return kvtest::WaitUntil(fnDone);
}

// The lookup fails once the class is no longer registered for this module, which is how the tests
// see whether the last dialog took it along.
bool ClassRegistered()
{
    WNDCLASSA objClass{};
    return GetClassInfoA(GetModuleHandleA(nullptr), "KvDialog", &objClass) != FALSE;
}

// Injected input is in screen coordinates, so the client point is converted first. A failed ASSERT
// leaves only this helper; the calling test goes on.
void ClickAt(HWND hwnd, int intX, int intY)
{
    POINT objPoint{intX, intY};
    ASSERT_TRUE(ClientToScreen(hwnd, &objPoint));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONDOWN, objPoint.x, objPoint.y));
    ASSERT_TRUE(kvp::testing::InjectMouse(WM_LBUTTONUP, objPoint.x, objPoint.y));
}

// Counts only the time the calling thread spent computing, so it has to be called on the thread
// being measured, and blocked or sleeping time adds nothing. For example, 2 s and 500000000 ns
// give 2500.0 ms.
double ThreadCpuMs()
{
    timespec objTime{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &objTime);
    return objTime.tv_sec * 1000.0 + objTime.tv_nsec / 1e6;
}

class DialogTest : public ::testing::Test {
protected:
    // Keeps a button or focus state left by one test's injected input from reaching the next test.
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
    // The window belongs to the dialog's thread and not to the one that constructed the dialog.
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

    // The order is fixed. SlowlyBuiltDialog below relies on ContextMenus being last when it notes
    // the end of the building.
    std::vector<std::string> arrWant = {"Controls", "Models", "Actions", "Menus", "ContextMenus"};
    EXPECT_EQ(objDialog.m_arrHooks, arrWant);
}

TEST_F(DialogTest, SecondDialogSharesTheClassUntilTheLastGoes)
{
    // Held by pointers so that the test can choose which dialog goes first.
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
    // The class has to outlive the first dialog, because the second window still uses it; showing
    // that window afterwards proves it works.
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
    // Both edges belong to the frame, so 0..999 is 1000 pixels wide and 0..599 is 600 high. The
    // position does not matter to the window, which stays where it was and is only resized and
    // shown.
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
    // The corner shows the red pen of the border, and the middle shows the blue brush.
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 500, 300), RGB(0, 0, 255));
}

TEST_F(DialogTest, SizeMessageBecomesOneWindowSizeEvent)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    objDialog.Set_objFrame(KvRectI(0, 199, 0, 99));
    ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
    // WM_SIZE carries two 16-bit halves that are read as signed numbers. -3 travels as 0xFFFD and
    // must come back as -3; -32768 and 32767 are the ends of the range.
    struct {
        int intWidth;
        int intHeight;
    } arrCases[] = {{640, 480}, {-3, -32768}, {32767, 0}};
    // Setting the frame may already have caused size events, so each case is measured against the
    // count before it.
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
    // The qualified call goes past the probe's override, so this default event is not recorded.
    EXPECT_EQ(objDialog.KvDialog::HandleEvent(&objEvent), 1);
    EXPECT_EQ(objDialog.OnResizeWindow(&objEvent), 1);
}

TEST_F(DialogTest, ModalExecEndsWithTheWayTheDialogWasClosed)
{
    enum class Way { Accept, Reject, CloseBox };
    // The columns after the way are Exec's result and the expected counts of the two signals.
    // Reject and the close box both give 0, and they differ only in that the close box raises
    // neither signal.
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
            // Its frame of 20..120 by 20..60 puts the click at (70, 40) in its middle.
            auto* ptrButton = new KvButton;
            ptrButton->Set_objFrame(KvRectI(20, 120, 20, 60));
            objDialog.AddSubWidget(ptrButton);
            if (objCase.objWay == Way::Accept)
                ptrButton->m_sigClicked.SlotConnect(&objDialog, &KvDialog::Accept);
            if (objCase.objWay == Way::Reject)
                ptrButton->m_sigClicked.SlotConnect(&objDialog, &KvDialog::Reject);
            objDialog.m_sigAccepted.SlotConnect(&objDialog, &ProbeDialog::CountAccepted);
            objDialog.m_sigRejected.SlotConnect(&objDialog, &ProbeDialog::CountRejected);
            // Setting the frame has shown the window. Hiding it again means that the helper's wait
            // for visibility proves that Exec shows it.
            objDialog.Hide();

            // The modal Exec blocks the test's thread, so the user has to be a second one. It
            // waits until the dialog runs, is visible and is idle, because earlier input could
            // come before the dialog is ready for it.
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
        // Both values start at -1, which neither a result nor a duration can be, so a caller that
        // never finished would not pass for one that returned 0.
        std::atomic<double> dblCpuMs{-1};
        std::atomic<int> intResult{-1};
        std::thread objCaller([&] {
            // Read inside the caller's thread, since the clock belongs to the thread that asks.
            const double dblStart = ThreadCpuMs();
            intResult = objDialog.Exec();
            dblCpuMs = ThreadCpuMs() - dblStart;
        });
        ASSERT_TRUE(WaitFor([&] { return objDialog.Get_blnRunning(); }));
        // Gives the wait a full second, against which the limit of 250 ms is a quarter.
        Sleep(1000);
        // Called from a different thread than the waiting one, so it must also wake the wait;
        // closing this way gives the result 0.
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
        // A modeless Exec shows the window and returns 1 at once; the dialog still counts as
        // running afterwards.
        EXPECT_EQ(objDialog.Exec(), 1);
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_TRUE(objDialog.Get_blnRunning());

        ASSERT_TRUE(kvp::testing::PressCloseBox(hwnd));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        // The close box only hides a modeless dialog: the window and the loop stay, which is what
        // lets Show bring it back.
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
    // The destructor has to work both for a dialog whose loop still runs normally and for one that
    // another thread has already closed.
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
            // The handle has to leave the application's table too, or a lookup would return a
            // pointer to the deleted dialog.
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
        // The same event object is renamed and posted again, so both names can only arrive if the
        // queue holds copies of its own.
        objEvent.m_strName = "FromChild";
        ptrLabel->PostEvent(objEvent);
        ASSERT_TRUE(WaitFor([&] {
            kvp::testing::WaitForIdle(hwnd);
            // The child's event was posted last and ends up in the dialog's HandleEvent, so once
            // it is seen, the dialog's own event must have come before it.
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
        // Three threads make and destroy two dialogs each, so one may be registering the window
        // class while another is removing it. Each of the six must still get a window.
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
        // All dialogs are gone by now, and the last one must have taken the class along whatever
        // the order was.
        EXPECT_FALSE(ClassRegistered());
    });
}

TEST_F(DialogTest, CopyLeavesTheSourceWindowAlone)
{
    ProbeDialog objDialog;
    HWND hwnd = objDialog.Get_winID();
    {
        // A copy carries the handle but does not own the window. The inner scope ends the copy,
        // the copy of the copy and an assigned one, and none of them may destroy the window or
        // take it out of the application's table.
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
        // Set directly before the dialog is constructed, so that the dialog's own thread is the
        // one that fails to start.
        kvp::testing::FailCreateThread(1);
        KvDialog objDialog;
        EXPECT_EQ(objDialog.Get_winID(), nullptr);
        // With no loop there is nobody to end a modal wait, so Exec has to refuse with 0 instead
        // of starting one.
        EXPECT_EQ(objDialog.Exec(), 0);
    });
}

TEST_F(DialogTest, MaximiseAndMinimiseOnlySetTheFlags)
{
    KvDialog objDialog;
    objDialog.OnMaximize();
    // The two flags exclude each other: setting one clears the other. The window itself stays
    // hidden throughout.
    EXPECT_TRUE(objDialog.Get_blnMaximized());
    EXPECT_FALSE(objDialog.Get_blnMinimized());
    objDialog.OnMinimize();
    EXPECT_TRUE(objDialog.Get_blnMinimized());
    EXPECT_FALSE(objDialog.Get_blnMaximized());
    EXPECT_FALSE(IsWindowVisible(objDialog.Get_winID()));
    KV::KvCore::KvPainter objPainter;
    // Painting depends on the dialog's own visible flag and not on the window, which was never
    // shown here. That is why it answers 1 now and 0 after SetVisible(false).
    EXPECT_EQ(objDialog.OnPaint(&objPainter), 1);
    objDialog.SetVisible(false);
    EXPECT_EQ(objDialog.OnPaint(&objPainter), 0);
    EXPECT_EQ(objDialog.OnPaint(nullptr), 0);
}

// Who touches a dialog's widgets: the creating thread until the dialog is
// built, its own thread afterwards, and work handed over from other threads.
namespace {

using Clock = std::chrono::steady_clock;

// Every paint and hit test that reaches a widget: the thread and the moment.
struct TouchLog {
    struct Touch {
        DWORD uintThread;
        Clock::time_point objWhen;
    };
    std::mutex objMutex;
    std::vector<Touch> arrTouches;
    // Left button presses that reached a widget.
    std::atomic<int> intPresses{0};
    std::atomic<int> intDestroyed{0};
    // Widgets deleted while their dialog's loop was still running; it has to stay at zero.
    std::atomic<int> intDestroyedLive{0};

    // Runs on whichever thread touches the widget, which is just what is being recorded.
    void Record()
    {
        std::lock_guard<std::mutex> objGuard(objMutex);
        arrTouches.push_back({GetCurrentThreadId(), Clock::now()});
    }
    std::vector<Touch> Touches()
    {
        std::lock_guard<std::mutex> objGuard(objMutex);
        return arrTouches;
    }
};

// Reports paints, hit tests, presses and its own end to a log. The log is written even from the
// destructor, so it must outlive the widget; the tests therefore declare it before the dialog.
class TouchedWidget : public KV::KvCore::KvWidget {
public:
    // The flag tells whether its dialog's loop still ran when it went.
    TouchedWidget(TouchLog& objLog, const std::atomic<bool>* ptrLoopEnded = nullptr)
        : m_objLog(objLog), m_ptrLoopEnded(ptrLoopEnded)
    {
    }
    TouchedWidget(const TouchedWidget&) = delete;
    TouchedWidget& operator=(const TouchedWidget&) = delete;
    ~TouchedWidget() override
    {
        ++m_objLog.intDestroyed;
        // Without a flag the widget cannot judge the moment, and only its destruction is counted.
        if (m_ptrLoopEnded && !m_ptrLoopEnded->load())
            ++m_objLog.intDestroyedLive;
    }

    int OnPaint(KV::KvCore::KvPainter* ptrPainter) override
    {
        m_objLog.Record();
        return KvWidget::OnPaint(ptrPainter);
    }
    KvWidget* SetFocusWidget(const KV::KvCore::KvPoint3DI& objPoint) override
    {
        m_objLog.Record();
        return KvWidget::SetFocusWidget(objPoint);
    }
    int HandleEvent(KvEvent* ptrEvent) override
    {
        // Does not pass the event on to the base class: the widget only counts presses and reports
        // the event as handled.
        if (ptrEvent->m_objType == KV::KvCore::MouseLeftPress)
            ++m_objLog.intPresses;
        return 1;
    }

private:
    TouchLog& m_objLog;
    const std::atomic<bool>* m_ptrLoopEnded;
};

// Its widgets: a grid of 20-pixel cells, the first at the top left.
KvRectI Cell(int intIndex)
{
    // The column comes from the remainder and the row from the quotient. Index 43 gives column 3
    // and row 2, so the cell is 60..77 by 40..57. The 200 cells used at most end at 397 by 197,
    // inside a frame of 399 by 299.
    const int intX = (intIndex % 20) * 20;
    const int intY = (intIndex / 20) * 20;
    return KvRectI(intX, intX + 17, intY, intY + 17);
}

// Shows its window first, then builds slowly through the hooks; a callback
// learns of the shown window before the building starts.
class SlowlyBuiltDialog : public KvDialog {
public:
    // The order is the point: the frame shows the window, the callback starts the user, and only
    // then does InitializeDialog run the hooks. The log and the widget count are set before the
    // body, so InitializeControls can use them.
    SlowlyBuiltDialog(TouchLog& objLog, int intWidgets, const std::function<void(KvDialog&)>& fnShown)
        : m_objLog(objLog), m_intWidgets(intWidgets)
    {
        Set_objFrame(KvRectI(0, 399, 0, 299));
        fnShown(*this);
        InitializeDialog();
    }
    ~SlowlyBuiltDialog() override
    {
        // Ends the loop while the derived object and its widgets are still whole.
        EndLoop();
        DeleteAllSubWidgets();
    }

    void InitializeControls() override
    {
        for (int i = 0; i < m_intWidgets; ++i) {
            auto* ptrWidget = new TouchedWidget(m_objLog);
            ptrWidget->Set_objFrame(Cell(i));
            AddSubWidget(ptrWidget);
            // Stretches the building: 200 widgets take at least 600 ms, while the user's 20 rounds
            // sleep for only about 200 ms, so the clicks fall into the building.
            Sleep(3);
        }
    }
    // The last hook: the building ends here.
    void InitializeContextMenus() override { m_objBuilt = Clock::now(); }

    TouchLog& m_objLog;
    int m_intWidgets;
    Clock::time_point m_objBuilt;
};

// Built through its own functions, never through the hooks.
class SelfBuiltDialog : public KvDialog {
public:
    // Leaves out InitializeDialog, so the dialog stays unbuilt until Show or Exec. The PostPaint
    // at the end asks for a repaint that must not reach the widget before then.
    explicit SelfBuiltDialog(TouchLog& objLog)
    {
        Set_objFrame(KvRectI(0, 199, 0, 99));
        Set_objBackBrush(KV::KvCore::KvBrush(KvColor(0, 128, 0), KV::KvCore::SolidPattern));
        auto* ptrWidget = new TouchedWidget(objLog);
        ptrWidget->Set_objFrame(Cell(0));
        AddSubWidget(ptrWidget);
        PostPaint();
    }
    ~SelfBuiltDialog() override
    {
        EndLoop();
        DeleteAllSubWidgets();
    }
};

// Puts the messages straight into the window's queue, in client coordinates, unlike ClickAt. The
// result is not checked, because a test may still be clicking while the window is being destroyed.
void PostClick(HWND hwnd, int intX, int intY)
{
    PostMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(intX, intY));
    PostMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(intX, intY));
}

// Asks the window for its thread, so it gives the right answer only while the window exists.
DWORD ThreadOf(KvDialog& objDialog)
{
    return GetWindowThreadProcessId(objDialog.Get_winID(), nullptr);
}

} // namespace

TEST_F(DialogTest, NothingReachesTheWidgetsBeforeTheDialogIsBuilt)
{
    kvtest::RunWithWatchdog([] {
        const int intClicks = 20;
        TouchLog objLog;
        std::thread objUser;
        std::atomic<bool> blnUserDone{false};
        std::vector<Clock::time_point> arrWorkRan;
        std::mutex objWorkMutex;
        std::vector<DWORD> arrWorkThreads;
        Clock::time_point objUserDone;
        // From the first shown frame on: clicks, repaint requests and work,
        // while the creating thread still adds widgets.
        auto fnShown = [&](KvDialog& objDialog) {
            const HWND hwnd = objDialog.Get_winID();
            ASSERT_TRUE(IsWindowVisible(hwnd));
            // The handle is captured by value because it is a local of the callback, which returns
            // while this thread is still running.
            objUser = std::thread([&, hwnd] {
                for (int i = 0; i < intClicks; ++i) {
                    PostClick(hwnd, 5, 5);
                    InvalidateRect(hwnd, nullptr, FALSE);
                    objDialog.PostPaint();
                    // The work refers to the test's locals. They are declared before the dialog
                    // and so outlive its loop.
                    objDialog.GetEventManager()->PostWork([&] {
                        std::lock_guard<std::mutex> objGuard(objWorkMutex);
                        arrWorkRan.push_back(Clock::now());
                        arrWorkThreads.push_back(GetCurrentThreadId());
                    });
                    Sleep(10);
                }
                objUserDone = Clock::now();
                blnUserDone = true;
            });
        };
        SlowlyBuiltDialog objDialog(objLog, 200, fnShown);
        // Has to come before objUserDone is read, as that is a plain variable written by the
        // user's thread.
        objUser.join();
        // Guards the premise of the test: if the user had finished after the building, the checks
        // below could pass without proving anything.
        ASSERT_LT(objUserDone, objDialog.m_objBuilt) << "the clicks came after the building";
        EXPECT_TRUE(objDialog.IsBuilt());

        const HWND hwnd = objDialog.Get_winID();
        // The clicks at (5, 5) fall into the first cell, 0..17. Those posted during the building
        // are held back and not dropped, so all 20 must arrive.
        ASSERT_TRUE(WaitFor([&] { return objLog.intPresses.load() == intClicks; }));
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        EXPECT_EQ(objLog.intPresses.load(), intClicks);
        const std::vector<TouchLog::Touch> arrTouches = objLog.Touches();
        ASSERT_FALSE(arrTouches.empty());
        for (const TouchLog::Touch& objTouch : arrTouches) {
            EXPECT_EQ(objTouch.uintThread, ThreadOf(objDialog));
            // A single earlier touch would mean that a paint or hit test had run beside the
            // creating thread's AddSubWidget.
            EXPECT_GE(objTouch.objWhen, objDialog.m_objBuilt);
        }
        std::lock_guard<std::mutex> objGuard(objWorkMutex);
        // None of the work may be lost or run twice, even though it was posted while the dialog
        // was not ready for it.
        ASSERT_EQ(arrWorkRan.size(), static_cast<size_t>(intClicks));
        for (size_t i = 0; i < arrWorkRan.size(); ++i) {
            EXPECT_EQ(arrWorkThreads[i], ThreadOf(objDialog));
            EXPECT_GE(arrWorkRan[i], objDialog.m_objBuilt);
        }
    });
}

TEST_F(DialogTest, DialogBuiltThroughItsOwnFunctionsOpensAtShowOrExec)
{
    for (bool blnExec : {false, true}) {
        SCOPED_TRACE(blnExec);
        kvtest::RunWithWatchdog([&] {
            TouchLog objLog;
            SelfBuiltDialog objDialog(objLog);
            const HWND hwnd = objDialog.Get_winID();
            // Framed and shown, but not built yet.
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
            EXPECT_TRUE(IsWindowVisible(hwnd));
            EXPECT_FALSE(objDialog.IsBuilt());
            EXPECT_TRUE(objLog.Touches().empty());
            // The point lies outside the only cell, 0..17, so it shows the background. It is not
            // the brush's green yet, because the dialog does not paint itself before it is built.
            EXPECT_NE(kvp::testing::WindowPixel(hwnd, 100, 50), RGB(0, 128, 0));
            // Posted while the dialog is unbuilt; it has to be kept and arrive as the first press
            // after the opening.
            PostClick(hwnd, 5, 5);

            if (blnExec) {
                // Modeless, so that Exec opens the dialog and returns instead of waiting for
                // somebody to close it.
                objDialog.Set_blnModal(false);
                EXPECT_EQ(objDialog.Exec(), 1);
            } else {
                objDialog.Show();
            }
            EXPECT_TRUE(objDialog.IsBuilt());
            ASSERT_TRUE(WaitFor([&] { return objLog.intPresses.load() == 1; }));
            ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
            EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 100, 50), RGB(0, 128, 0));
            // A second click, now through the injected input, shows that the opened dialog goes on
            // taking clicks in the ordinary way.
            ClickAt(hwnd, 5, 5);
            ASSERT_TRUE(WaitFor([&] { return objLog.intPresses.load() == 2; }));
        });
    }
}

TEST_F(DialogTest, PlainDialogOpensAtItsFirstFrame)
{
    KvDialog objDialog;
    EXPECT_FALSE(objDialog.IsBuilt());
    // A plain KvDialog counts as built here, whereas SelfBuiltDialog, which derives from it, is
    // still unbuilt after its first frame.
    objDialog.Set_objFrame(KvRectI(0, 99, 0, 99));
    EXPECT_TRUE(objDialog.IsBuilt());
}

TEST_F(DialogTest, HandedOverWorkRunsOnTheDialogThreadInOrder)
{
    kvtest::RunWithWatchdog([] {
        ProbeDialog objDialog;
        KV::KvCore::KvEventManager* ptrManager = objDialog.GetEventManager();
        // Needs no lock: only the dialog's thread appends to it, and the others read it after the
        // work has finished.
        std::vector<std::pair<DWORD, std::string>> arrRan;
        std::thread objOther([&] {
            std::string strArgument;
            for (int i = 0; i < 100; ++i) {
                strArgument = "item " + std::to_string(i);
                EXPECT_EQ(ptrManager->PostWork([&arrRan, strArgument] {
                    arrRan.emplace_back(GetCurrentThreadId(), strArgument);
                }), 1);
            }
            // The caller changes its own copy; the work keeps the one it took.
            strArgument = "changed";
            size_t uintSeen = 0;
            // SendWork returns only after its work has run. Queued behind the 100 posted items, it
            // must see all of them done, which also makes the later reads on the test's thread
            // safe from a race.
            EXPECT_EQ(ptrManager->SendWork([&] { uintSeen = arrRan.size(); }), 1);
            EXPECT_EQ(uintSeen, 100u);
        });
        objOther.join();
        ASSERT_EQ(arrRan.size(), 100u);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(arrRan[i].first, ThreadOf(objDialog));
            EXPECT_EQ(arrRan[i].second, "item " + std::to_string(i));
        }

        // On the dialog's own thread work runs at once; empty work is
        // nothing; work that throws fails without taking the loop along.
        EXPECT_EQ(ptrManager->SendWork([&] {
            bool blnAtOnce = false;
            ptrManager->SendWork([&] { blnAtOnce = true; });
            EXPECT_TRUE(blnAtOnce);
        }), 1);
        EXPECT_EQ(ptrManager->PostWork(nullptr), 0);
        EXPECT_EQ(ptrManager->SendWork(nullptr), 0);
        EXPECT_EQ(ptrManager->SendWork([] { throw std::runtime_error("work failed"); }), -1);
        int intAfter = 0;
        // Shows that the loop survived the exception and still serves work.
        EXPECT_EQ(ptrManager->SendWork([&] { intAfter = 1; }), 1);
        EXPECT_EQ(intAfter, 1);
    });
}

TEST_F(DialogTest, TwoDialogsAskingEachOtherBothFinish)
{
    kvtest::RunWithWatchdog([] {
        ProbeDialog objFirst;
        ProbeDialog objSecond;
        std::atomic<int> intArrived{0};
        std::atomic<DWORD> uintRanOnFirst{0};
        std::atomic<DWORD> uintRanOnSecond{0};
        std::atomic<int> intResults{0};
        // Each dialog's thread asks the other at the same moment and waits.
        auto fnAsk = [&](ProbeDialog& objOther, std::atomic<DWORD>& uintRanOn) {
            return [&] {
                // Holds each thread until both have arrived, so that neither request can finish
                // before the other has begun.
                ++intArrived;
                while (intArrived.load() < 2)
                    std::this_thread::yield();
                // Both threads now wait for each other. They finish only because a thread waiting
                // in SendWork still runs the work asked of it. Each call adds 1, which gives the 2
                // the test waits for.
                intResults += objOther.GetEventManager()->SendWork([&] { uintRanOn = GetCurrentThreadId(); });
            };
        };
        objFirst.GetEventManager()->PostWork(fnAsk(objSecond, uintRanOnSecond));
        objSecond.GetEventManager()->PostWork(fnAsk(objFirst, uintRanOnFirst));
        ASSERT_TRUE(WaitFor([&] { return intResults.load() == 2; }));
        EXPECT_EQ(uintRanOnFirst.load(), ThreadOf(objFirst));
        EXPECT_EQ(uintRanOnSecond.load(), ThreadOf(objSecond));
    });
}

TEST_F(DialogTest, ModalExecOnADialogThreadServesTheWorkAskedOfIt)
{
    kvtest::RunWithWatchdog([] {
        ProbeDialog objOpener;
        ProbeDialog objModal;
        std::atomic<int> intExec{-1};
        std::atomic<DWORD> uintRanOn{0};
        // A slot of the opener runs the modal dialog; the modal dialog's own
        // thread then asks the waiting opener for something, and accepts.
        objOpener.GetEventManager()->PostWork([&] { intExec = objModal.Exec(); });
        ASSERT_TRUE(WaitFor([&] { return objModal.Get_blnRunning(); }));
        objModal.GetEventManager()->PostWork([&] {
            // Sent before Accept, so the opener is still inside the modal Exec when the request
            // comes. If that wait served no work, this call would block and Accept would never be
            // reached.
            objOpener.GetEventManager()->SendWork([&] { uintRanOn = GetCurrentThreadId(); });
            objModal.Accept();
        });
        ASSERT_TRUE(WaitFor([&] { return intExec.load() != -1; }));
        // Accept ends the modal run with 1; the start value of -1 marks an Exec that has not
        // returned yet.
        EXPECT_EQ(intExec.load(), 1);
        EXPECT_EQ(uintRanOn.load(), ThreadOf(objOpener));
    });
}

TEST_F(DialogTest, WorkIsNeverLostWhenTheLoopEnds)
{
    kvtest::RunWithWatchdog([] {
        TouchLog objLog;
        // Never built: the work from another thread waits in the queue.
        SelfBuiltDialog objDialog(objLog);
        const HWND hwnd = objDialog.Get_winID();
        // Taken now, because the window has gone by the time the list is compared.
        const DWORD uintDialogThread = ThreadOf(objDialog);
        KV::KvCore::KvEventManager* ptrManager = objDialog.GetEventManager();
        std::mutex objMutex;
        std::vector<DWORD> arrRan;
        auto fnRecord = [&] {
            std::lock_guard<std::mutex> objGuard(objMutex);
            arrRan.push_back(GetCurrentThreadId());
        };
        std::thread([&] {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(ptrManager->PostWork(fnRecord), 1);
        }).join();
        // The window is idle although three items are waiting: work for an unbuilt dialog is
        // accepted with 1 and held back.
        ASSERT_TRUE(kvp::testing::WaitForIdle(hwnd));
        {
            std::lock_guard<std::mutex> objGuard(objMutex);
            EXPECT_TRUE(arrRan.empty());
        }
        // The end of the loop runs it, on the dialog's thread.
        objDialog.StopDialog();
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(hwnd); }));
        {
            std::lock_guard<std::mutex> objGuard(objMutex);
            // All three items, each on the dialog's own thread, although the dialog was never
            // opened.
            EXPECT_EQ(arrRan, (std::vector<DWORD>(3, uintDialogThread)));
            // The second half starts from an empty list, so that it counts only the work run after
            // the end of the loop.
            arrRan.clear();
        }

        // Once the loop has ended, work runs at once on its caller.
        std::thread([&] {
            EXPECT_EQ(ptrManager->PostWork(fnRecord), 1);
            EXPECT_EQ(ptrManager->SendWork(fnRecord), 1);
            // Locked only after both calls: fnRecord takes the same mutex on this very thread, so
            // an earlier lock would block for ever.
            std::lock_guard<std::mutex> objGuard(objMutex);
            EXPECT_EQ(arrRan, (std::vector<DWORD>(2, GetCurrentThreadId())));
        }).join();
    });
}

TEST_F(DialogTest, WithoutAThreadWorkRunsOnTheCaller)
{
    kvtest::RunWithWatchdog([] {
        kvp::testing::FailCreateThread(1);
        KvDialog objDialog;
        std::thread([&] {
            DWORD uintRanOn = 0;
            // The event manager exists even without a thread. The call reports 1 as usual, so a
            // caller cannot tell from the result where its work ran.
            EXPECT_EQ(objDialog.GetEventManager()->SendWork([&] { uintRanOn = GetCurrentThreadId(); }), 1);
            EXPECT_EQ(uintRanOn, GetCurrentThreadId());
        }).join();
    });
}

// Ends its loop in its own destructor, then deletes its widgets.
class BusyDialog : public KvDialog {
public:
    // Adds the widgets before InitializeDialog, so they are all in place when the loop may first
    // touch them. Each one gets a pointer to the flag, which is already initialised when this body
    // runs.
    BusyDialog(TouchLog& objLog, int intWidgets)
    {
        Set_objFrame(KvRectI(0, 399, 0, 299));
        for (int i = 0; i < intWidgets; ++i) {
            auto* ptrWidget = new TouchedWidget(objLog, &m_blnLoopEnded);
            ptrWidget->Set_objFrame(Cell(i));
            AddSubWidget(ptrWidget);
        }
        InitializeDialog();
    }
    ~BusyDialog() override
    {
        // The order matters: the loop ends, the flag records it, and then the widgets go. Deleted
        // any earlier, they would find the flag still false and count themselves as destroyed
        // live.
        EndLoop();
        m_blnLoopEnded = true;
        DeleteAllSubWidgets();
    }
    // Read by the widgets' destructors, which is why they are deleted in the destructor's body,
    // while this member still exists.
    std::atomic<bool> m_blnLoopEnded{false};
};

TEST_F(DialogTest, DialogDestroyedWhileItPaintsAndTakesClicks)
{
    kvtest::RunWithWatchdog([] {
        TouchLog objLog;
        auto* ptrDialog = new BusyDialog(objLog, 40);
        const HWND hwnd = ptrDialog->Get_winID();
        std::atomic<bool> blnStop{false};
        std::vector<std::thread> arrUsers;
        for (int t = 0; t < 2; ++t)
            arrUsers.emplace_back([&, t] {
                // Through the window only: the dialog object may be gone.
                for (int i = 0; !blnStop.load(); ++i) {
                    // Steps of 7 reach all 40 cells, since 7 and 40 share no factor. For i = 6 and
                    // t = 1 the index is 43 % 40 = 3, and the click goes to (63, 3).
                    const KvRectI objCell = Cell((i * 7 + t) % 40);
                    PostClick(hwnd, objCell.xMin + 3, objCell.yMin + 3);
                    InvalidateRect(hwnd, nullptr, FALSE);
                    Sleep(1);
                }
            });
        // Waits until clicks are really being handled, so that the delete meets a busy loop and
        // not one that is just starting.
        ASSERT_TRUE(WaitFor([&] { return objLog.intPresses.load() > 20; }));
        delete ptrDialog;
        // Set only after the delete, so that both users keep posting during the whole destruction
        // and for a moment after it.
        blnStop = true;
        for (std::thread& objUser : arrUsers)
            objUser.join();
        EXPECT_EQ(objLog.intDestroyed.load(), 40);
        // All 40 widgets went, and none of them before the loop had ended.
        EXPECT_EQ(objLog.intDestroyedLive.load(), 0);
        EXPECT_FALSE(IsWindow(hwnd));
    });
}
