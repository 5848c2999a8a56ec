/*
 * Runs a KvEventManager through registration, event queueing, focus routing, pop-up handling,
 * painting and shutdown. The plain tests call the manager directly on the test thread. The
 * EventLoopTest ones start its loop on a second thread that owns a headless window, post messages
 * or events to it, wait for idle and then compare results. Trace widgets and objects write each
 * event they receive to a shared Journal, stamped with the count of messages the window procedure
 * has seen. Widget trees are built before Start, and the loop thread must be joined before objects
 * it uses go out of scope.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WidgetTree.h"
#include "kvcore/KvEventManager.h"
#include "kvcore/KvPainterGDI.h"
#include "kvcore/KvWidget.h"
#include "kvplatform/testing.h"
#include "kvplatform/win32.h"
#include "kvtest/RecordingPainter.h"
#include "kvtest/TempDir.h"
#include "kvtest/Watchdog.h"

using namespace KV::KvCore;
using kvcoretest::DeleteSubTrees;
using kvtest::RecordingPainter;
using kvtest::RunWithWatchdog;

namespace {

// One event as a receiver saw it. intTag copies the event's m_intReserved, which the queue tests
// fill with a running number to check order, and intDispatched is the message count at that
// moment.
struct Delivery {
    std::string strReceiver;
    int intType;
    int intTag;
    int intDispatched;
};

// Everything the loop hands out, in order, with the number of messages the
// window procedure had seen by then (a pass boundary shows as a new count).
class Journal {
public:
    // Called from handlers on the window thread while the test thread may be in Take or Count,
    // hence the lock around the vector.
    void Add(const std::string& strReceiver, const KvEvent* ptrEvent)
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        m_arrDeliveries.push_back({strReceiver, static_cast<int>(ptrEvent->m_objType), ptrEvent->m_intReserved,
                                   m_intDispatched.load()});
    }
    // Swapping empties the journal, so each call gives just the deliveries since the previous one.
    // Tests also use it to drop the events of their setup steps.
    std::vector<Delivery> Take()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        std::vector<Delivery> arrResult;
        arrResult.swap(m_arrDeliveries);
        return arrResult;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> objGuard(m_objMutex);
        return m_arrDeliveries.size();
    }
    // Atomic because the window procedure raises it without taking the mutex. It is not reset
    // within a test, so tests compare differences or group by value.
    std::atomic<int> m_intDispatched{0};

private:
    std::mutex m_objMutex;
    std::vector<Delivery> m_arrDeliveries;
};

class TraceWidget : public KvWidget {
public:
    TraceWidget(Journal& objJournal, std::string strName) : m_objJournal(objJournal), m_strTrace(std::move(strName))
    {
    }
    int HandleEvent(KvEvent* ptrEvent) override
    {
        // Recorded before the callback runs, so the delivery is in the journal even when the
        // callback blocks or changes the widget tree.
        m_objJournal.Add(m_strTrace, ptrEvent);
        if (m_fnOnEvent)
            m_fnOnEvent(ptrEvent);
        // The base handler is not called, so the journal and the callback are the sole effects of
        // an event here.
        return 1;
    }
    void ClearFocus(KvWidget* ptrNewFocus) override
    {
        // Counts the call, then passes it on, so the base class still does its own work on a focus
        // change.
        ++m_intClearFocus;
        KvWidget::ClearFocus(ptrNewFocus);
    }
    Journal& m_objJournal;
    std::string m_strTrace;
    // Optional hook, empty by default. It runs on the thread that delivers the event, so with the
    // loop running it must be set before Start.
    std::function<void(KvEvent*)> m_fnOnEvent;
    int m_intClearFocus = 0;
};

// A registered object that is not a widget, for checking that delivery without a focus widget
// reaches plain objects as well.
class TraceObject : public KvObject {
public:
    explicit TraceObject(Journal& objJournal) : m_objJournal(objJournal) {}
    int HandleEvent(KvEvent* ptrEvent) override
    {
        m_objJournal.Add("object", ptrEvent);
        return 1;
    }
    Journal& m_objJournal;
};

// The window's root, as a dialog is: registered with the manager, answering
// for itself.
class TraceRoot : public TraceWidget {
public:
    TraceRoot(Journal& objJournal, KvEventManager& objManager) : TraceWidget(objJournal, "root"), m_objManager(objManager)
    {
        m_ptrRootWidget = this;
    }
    // Together with GetEventManager this ties a tree to one manager. Two roots built on different
    // managers stand for two windows, which the test with a foreign pop-up relies on.
    KvWidget* GetRootWidget() override { return this; }
    KvEventManager* GetEventManager() override { return &m_objManager; }
    KvEventManager& m_objManager;
};

// A menu-like pop-up: asks its sub-menus, then the base hit test.
class PopupMenu : public TraceWidget {
public:
    using TraceWidget::TraceWidget;
    // Tests its own frame first, then its sub-menus depth first, and the first hit wins. A
    // sub-menu may lie wholly outside its parent's frame, so a miss here must not end the search.
    KvWidget* SetFocusWidget(const KvPoint3DI& objPoint) override
    {
        // The frame counts from the parent's corner while the point counts from the window's, so
        // the offset is taken off first. With an offset of (100, 20), a press at (115, 65) is
        // tested as (15, 45).
        const KvPoint3DI objOffset = RequestOffset();
        if (m_objFrame.Contains(KvPoint3DI(objPoint.x - objOffset.x, objPoint.y - objOffset.y, 0)))
            return this;
        // Entries that are not PopupMenu are skipped here and left to the base hit test below.
        // Sub-menus get the unshifted point, since each one takes off its own offset.
        for (KvWidget* ptrItem : SnapshotSubWidgets()) {
            if (PopupMenu* ptrSub = dynamic_cast<PopupMenu*>(ptrItem)) {
                if (KvWidget* ptrHit = ptrSub->SetFocusWidget(objPoint))
                    return ptrHit;
            }
        }
        return KvWidget::SetFocusWidget(objPoint);
    }
};

// A window procedure is a plain function without access to the fixture, so it finds the manager
// and journal here. They are atomic because the test thread and the window thread both store or
// load them.
std::atomic<KvEventManager*> g_ptrManager{nullptr};
std::atomic<Journal*> g_ptrJournal{nullptr};

// What the dialog's window procedure does with size and paint messages.
LRESULT CALLBACK LoopWndProc(HWND hwnd, UINT uintMessage, WPARAM wParam, LPARAM lParam)
{
    // Counted before any handling, so events delivered as a result of this message already carry
    // the new number.
    if (Journal* ptrJournal = g_ptrJournal.load())
        ptrJournal->m_intDispatched.fetch_add(1);
    KvEventManager* ptrManager = g_ptrManager.load();
    if ((uintMessage == WM_PAINT || uintMessage == WM_SIZE) && ptrManager) {
        PAINTSTRUCT objPaint;
        // BeginPaint validates the update region. Without it the system would keep generating
        // WM_PAINT for the same area and the loop would never become idle.
        BeginPaint(hwnd, &objPaint);
        EndPaint(hwnd, &objPaint);
        ptrManager->PostPaint();
        return 0;
    }
    return DefWindowProcA(hwnd, uintMessage, wParam, lParam);
}

// Takes both x bounds first, then both y bounds, not a corner and a size: Frame(10, 50, 100, 140)
// spans x 10 to 50 and y 100 to 140.
KvRectI Frame(long lngXMin, long lngXMax, long lngYMin, long lngYMax)
{
    return KvRectI(lngXMin, lngXMax, lngYMin, lngYMax);
}

// A headless window of 300 x 200 whose thread runs the manager's loop with
// a root widget of 200 x 150 registered.
class EventLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
        kvp::testing::ResetInput();
        // Published before a window exists, so even the messages sent during its creation are
        // counted.
        g_ptrJournal.store(&m_objJournal);
        // Smaller than the 300 x 200 window on purpose: a press at (280, 190) is inside the window
        // but outside every widget.
        m_objRoot.Set_objFrame(Frame(0, 200, 0, 150));
        m_objManager.RegisterObject(&m_objRoot);
    }

    void TearDown() override
    {
        // The thread has to be joined first, because it may still use the globals and the widgets
        // dismantled below. The top widget is shared by all KvWidget trees, so it is cleared
        // before the tree that may hold it goes.
        Stop();
        KvWidget::SetTopWidget(nullptr);
        g_ptrManager.store(nullptr);
        g_ptrJournal.store(nullptr);
        DeleteSubTrees(m_objRoot);
    }

    // fnBeforeLoop runs on the window thread once the manager is armed.
    // fnAfterLoop runs there when the loop has ended.
    void Start(bool blnVisible, std::function<void()> fnBeforeLoop = {}, std::function<void()> fnAfterLoop = {})
    {
        // Hands the window handle to the test thread and holds Start until the window thread has
        // finished its setup.
        std::promise<HWND> objReady;
        std::future<HWND> objWindow = objReady.get_future();
        m_objThread = std::thread([this, blnVisible, fnBeforeLoop, fnAfterLoop, &objReady] {
            WNDCLASSA objClass = {};
            objClass.style = CS_OWNDC | CS_DBLCLKS;
            objClass.lpfnWndProc = LoopWndProc;
            objClass.hInstance = GetModuleHandleA(nullptr);
            objClass.lpszClassName = "KvLoopTest";
            // A second test in the same process registers the same name again. The result is not
            // looked at, since the first registration still serves.
            RegisterClassA(&objClass);
            // Windows queues a window's messages for the thread that created it, so creation has
            // to happen on the thread that runs the loop.
            HWND hwnd = CreateWindowExA(0, "KvLoopTest", "Windows App", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                        nullptr, objClass.hInstance, nullptr);
            m_uintWindowThread = std::this_thread::get_id();
            // Stored after creation, so a WM_SIZE sent while the window is being created finds no
            // manager and takes the default path.
            g_ptrManager.store(&m_objManager);
            // A hidden window gets no WM_PAINT, which keeps paint messages out of the tests that
            // pass false and count messages.
            if (blnVisible)
                ShowWindow(hwnd, SW_SHOW);
            m_objPainter.Set_winID(hwnd);
            m_objManager.Set_ptrPainter(&m_objPainter);
            // PostPaint draws nothing without a painter and the running flag, so both are in place
            // before fnBeforeLoop and the first message.
            m_objManager.Set_blnRunning(true);
            m_objManager.Set_winID(hwnd);
            if (fnBeforeLoop)
                fnBeforeLoop();
            // Comes after fnBeforeLoop, so whatever that queued is in place, and
            // m_uintWindowThread is written, before the test thread goes on.
            objReady.set_value(hwnd);
            m_objManager.StartMainEventLoop();
            if (fnAfterLoop)
                fnAfterLoop();
            // Cleared before DestroyWindow, so messages sent during destruction no longer reach
            // the manager. fnAfterLoop has run by then, while the window still existed.
            g_ptrManager.store(nullptr);
            DestroyWindow(hwnd);
        });
        m_hwnd = objWindow.get();
        ASSERT_NE(m_hwnd, nullptr);
        // Waits until the first messages and events queued by fnBeforeLoop are worked off, so a
        // test may read the journal right after Start.
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    }

    void Stop()
    {
        // Does nothing when no thread was started or it has been joined already. Tests call Stop
        // themselves and TearDown calls it again.
        if (!m_objThread.joinable())
            return;
        m_objManager.StopMainEventLoop();
        m_objThread.join();
    }

    // Posting returns at once, so the wait is what makes the effects visible to the next check.
    // MAKELPARAM puts x in the low word and y in the high word: (120, 20) becomes 20 * 65536 + 120
    // = 1310840.
    void Post(UINT uintMessage, int intX, int intY, WPARAM wParam = 0)
    {
        PostMessageA(m_hwnd, uintMessage, wParam, MAKELPARAM(intX, intY));
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    }

    void PostKey(int intKey)
    {
        PostMessageA(m_hwnd, WM_KEYDOWN, static_cast<WPARAM>(intKey), 0);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
    }

    // The frame counts from objParent's corner. The child is allocated with new and left to the
    // tree, which TearDown clears; a test that takes a child out of the tree has to delete it
    // itself.
    TraceWidget* AddChild(KvWidget& objParent, const std::string& strName, const KvRectI& objFrame)
    {
        auto* ptrChild = new TraceWidget(m_objJournal, strName);
        ptrChild->Set_objFrame(objFrame);
        objParent.AddSubWidget(ptrChild);
        return ptrChild;
    }

    // Turns each delivery into "name:type" with the numeric event type, so order, receiver and
    // kind can be compared in one expectation.
    static std::vector<std::string> Receivers(const std::vector<Delivery>& arrDeliveries)
    {
        std::vector<std::string> arrNames;
        for (const Delivery& objDelivery : arrDeliveries)
            arrNames.push_back(objDelivery.strReceiver + ":" + std::to_string(objDelivery.intType));
        return arrNames;
    }

    // Declared ahead of m_objRoot, which keeps references to the journal and the manager. Members
    // are destroyed in reverse order, so both outlive the root.
    Journal m_objJournal;
    KvEventManager m_objManager;
    TraceRoot m_objRoot{m_objJournal, m_objManager};
    RecordingPainter m_objPainter;
    std::thread m_objThread;
    std::thread::id m_uintWindowThread;
    HWND m_hwnd = nullptr;
};

} // namespace

TEST(EventManager, RegistrationsAndQueue)
{
    KvEventManager objManager;
    Journal objJournal;
    TraceObject objA(objJournal);
    TraceObject objB(objJournal);
    // Null and the repeated objA change nothing: the four calls leave the list as objA, objB. Once
    // objA is removed, objB moves down to index 0.
    objManager.RegisterObject(nullptr);
    objManager.RegisterObject(&objA);
    objManager.RegisterObject(&objB);
    objManager.RegisterObject(&objA);
    EXPECT_EQ(objManager.CountObjects(), 2u);
    EXPECT_EQ(objManager.AtObject(0), &objA);
    EXPECT_EQ(objManager.AtObject(1), &objB);
    EXPECT_EQ(objManager.AtObject(2), nullptr);
    objManager.UnRegisterObject(nullptr);
    objManager.UnRegisterObject(&objA);
    EXPECT_EQ(objManager.CountObjects(), 1u);
    EXPECT_EQ(objManager.AtObject(0), &objB);

    KvEvent objEvent;
    // No loop runs, so posting only queues. The same event posted twice counts as two entries;
    // nothing is merged.
    objManager.PostEvent(objEvent);
    objManager.PostEvent(objEvent);
    EXPECT_EQ(objManager.CountPostedEvents(), 2);
    EXPECT_EQ(objManager.GetPostedEvents()->size(), 2u);
    objManager.ClearEvents();
    EXPECT_EQ(objManager.CountPostedEvents(), 0);
    EXPECT_EQ(objManager.GetFocusWidget(), nullptr);
}

TEST(EventManager, MainProcedureReplacesTheLoop)
{
    static int s_intCalls;
    // Set on each run, because a static keeps its value when the test is repeated in one process.
    // It is static so that a lambda without captures can reach it.
    s_intCalls = 0;
    KvEventManager objManager;
    objManager.Set_ptrMainProc([] { return ++s_intCalls; });
    objManager.StartMainEventLoop();
    EXPECT_EQ(s_intCalls, 1);
    // The procedure was called once and the call returned, yet the running flag stays set; only
    // the loop itself was replaced.
    EXPECT_TRUE(objManager.IsRunning());
}

TEST(EventManager, PaintNeedsPainterAndRunningLoop)
{
    KvEventManager objManager;
    RecordingPainter objPainter;
    KvWidget objWidget;
    objManager.RegisterObject(&objWidget);
    // Adds one condition at a time: no painter, then a painter without the running flag, then
    // both. Only the last call opens a canvas, and it does so at once, without a loop.
    objManager.PostPaint();
    objManager.Set_ptrPainter(&objPainter);
    objManager.PostPaint();
    EXPECT_EQ(objPainter.Canvases(), 0);
    objManager.Set_blnRunning(true);
    objManager.PostPaint();
    EXPECT_EQ(objPainter.Canvases(), 1);
}

TEST(EventManager, LeftPressMovesFocusOnly)
{
    KvEventManager objManager;
    Journal objJournal;
    TraceRoot objRoot(objJournal, objManager);
    objRoot.Set_objFrame(Frame(0, 100, 0, 100));
    // Registered ahead of the root, so the hit test has to get past an object that is not a
    // widget.
    KvObject objPlain;
    objManager.RegisterObject(&objPlain);
    objManager.RegisterObject(&objRoot);
    KvEvent objEvent;
    objEvent.m_objType = MouseRightPress;
    // A fractional position, which stays inside the 100 x 100 root whichever way it is rounded.
    objEvent.m_objPos = KvPoint3DF(10.4, 10.6, 0);
    objManager.SetFocusWidget(objEvent);
    EXPECT_EQ(objManager.GetFocusWidget(), nullptr);
    objEvent.m_objType = MouseLeftPress;
    objManager.SetFocusWidget(objEvent);
    EXPECT_EQ(objManager.GetFocusWidget(), &objRoot);
}

TEST_F(EventLoopTest, FocusFollowsLeftPressesAndKeysGoToFocus)
{
    RunWithWatchdog([this] {
        kvtest::TempDir objDir(true);
        TraceWidget* ptrA = AddChild(m_objRoot, "a", Frame(10, 50, 10, 50));
        TraceWidget* ptrB = AddChild(m_objRoot, "b", Frame(100, 150, 10, 50));
        Start(false);

        // Before any successful hit test a key press reaches nobody.
        PostKey('A');
        Post(WM_LBUTTONUP, 20, 20);
        EXPECT_TRUE(m_objJournal.Take().empty());

        Post(WM_LBUTTONDOWN, 20, 20);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrA);
        PostKey('A');
        Post(WM_MOUSEMOVE, 120, 20);
        // Outside every widget: the focus stays and takes the press.
        Post(WM_LBUTTONDOWN, 280, 190);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrA);
        // In posting order: press 3, key 1, move 15, press 3. The move at (120, 20) lies over b
        // but goes to a, because moves follow the focus and not the pointer.
        EXPECT_EQ(Receivers(m_objJournal.Take()), std::vector<std::string>({"a:3", "a:1", "a:15", "a:3"}));

        // ClearFocus of the old focus only when the focus changes.
        Post(WM_LBUTTONDOWN, 30, 30);
        // (30, 30) is still inside a, so the focus stays and nothing is cleared. The next press at
        // (120, 20) lies in b's range of 100 to 150 and takes the focus from a.
        EXPECT_EQ(ptrA->m_intClearFocus, 0);
        Post(WM_LBUTTONDOWN, 120, 20);
        EXPECT_EQ(ptrA->m_intClearFocus, 1);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrB);
        EXPECT_TRUE(ptrB->HasFocus());

        // A message without an event reaches no widget but the window procedure.
        m_objJournal.Take();
        // Read after the previous Post went idle, so the difference of one belongs to the WM_USER
        // message alone.
        const int intDispatched = m_objJournal.m_intDispatched.load();
        Post(WM_USER + 7, 0, 0);
        EXPECT_TRUE(m_objJournal.Take().empty());
        EXPECT_EQ(m_objJournal.m_intDispatched.load(), intDispatched + 1);
        EXPECT_EQ(objDir.read("Focus.txt"), "");
        Stop();
    });
}

TEST_F(EventLoopTest, PopupIsAskedFirstAndClosedByAPressOutside)
{
    RunWithWatchdog([this] {
        kvtest::TempDir objDir(true);
        // Shares the area from 50 to 100 in both directions with the pop-up, so a press at (60,
        // 60) could go to either.
        TraceWidget* ptrUnder = AddChild(m_objRoot, "under", Frame(10, 100, 10, 100));
        auto* ptrPopup = new PopupMenu(m_objJournal, "popup");
        ptrPopup->Set_objFrame(Frame(50, 150, 50, 120));
        m_objRoot.AddSubWidget(ptrPopup);
        KvWidget::SetTopWidget(ptrPopup);
        Start(false);

        // Inside both: the pop-up wins.
        Post(WM_LBUTTONDOWN, 60, 60);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrPopup);
        EXPECT_EQ(KvWidget::GetTopWidget(), ptrPopup);
        EXPECT_EQ(objDir.read("Focus.txt"), "TopFocusFound\n");

        // Outside it: the pop-up layer is cleared, then the window is hit-tested.
        Post(WM_LBUTTONDOWN, 20, 20);
        EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrUnder);
        // One press for each. The press outside is not used up by closing the pop-up: the same
        // message also moves the focus and reaches the widget below.
        EXPECT_EQ(Receivers(m_objJournal.Take()), std::vector<std::string>({"popup:3", "under:3"}));
        Stop();
    });
}

TEST_F(EventLoopTest, PopupOfAnotherWindowIsNotAsked)
{
    RunWithWatchdog([this] {
        TraceWidget* ptrUnder = AddChild(m_objRoot, "under", Frame(10, 100, 10, 100));
        KvEventManager objOtherManager;
        Journal objOtherJournal;
        TraceRoot objOtherRoot(objOtherJournal, objOtherManager);
        auto* ptrForeignMenu = new PopupMenu(objOtherJournal, "foreign");
        // Covers (20, 20), so this menu would take the press if the top widget were asked without
        // regard to its window.
        ptrForeignMenu->Set_objFrame(Frame(0, 200, 0, 25));
        objOtherRoot.AddSubWidget(ptrForeignMenu);
        KvWidget::SetTopWidget(ptrForeignMenu);
        Start(false);

        Post(WM_LBUTTONDOWN, 20, 20);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrUnder);
        EXPECT_EQ(KvWidget::GetTopWidget(), ptrForeignMenu);
        EXPECT_EQ(objOtherJournal.Count(), 0u);
        // The other manager, journal and root are locals. The loop must have ended, and the top
        // widget must no longer point at the foreign menu, before that tree is deleted; TearDown
        // would come too late.
        Stop();
        KvWidget::SetTopWidget(nullptr);
        DeleteSubTrees(objOtherRoot);
    });
}

TEST_F(EventLoopTest, ClickOutsideThreeLevelMenuEnds)
{
    RunWithWatchdog([this] {
        TraceWidget* ptrUnder = AddChild(m_objRoot, "under", Frame(10, 190, 100, 140));
        auto* ptrRoot = new PopupMenu(m_objJournal, "menu");
        auto* ptrSub = new PopupMenu(m_objJournal, "sub");
        auto* ptrSubSub = new PopupMenu(m_objJournal, "subsub");
        // Frames count from the parent's corner: the sub-menu lies below the menu at y 25 to 45,
        // and the third level sits beside it at x 60 to 120 and y 25 to 45. The press at (100,
        // 120) misses all three, so the nested search must come back without a hit.
        ptrRoot->Set_objFrame(Frame(0, 60, 0, 20));
        ptrSub->Set_objFrame(Frame(0, 60, 25, 45));
        ptrSubSub->Set_objFrame(Frame(60, 120, 0, 20));
        m_objRoot.AddSubWidget(ptrRoot);
        ptrRoot->AddSubWidget(ptrSub);
        ptrSub->AddSubWidget(ptrSubSub);
        KvWidget::SetTopWidget(ptrRoot);
        Start(false);

        Post(WM_LBUTTONDOWN, 100, 120);
        EXPECT_EQ(KvWidget::GetTopWidget(), nullptr);
        EXPECT_EQ(m_objManager.GetFocusWidget(), ptrUnder);
        Stop();
    });
}

TEST_F(EventLoopTest, PostedEventsTenPerPassOldestFirst)
{
    RunWithWatchdog([this] {
        TraceObject objPlain(m_objJournal);
        m_objManager.RegisterObject(&objPlain);
        // Queued before the loop runs, so the passes are the loop's alone.
        Start(false, [this] {
            for (int i = 0; i < 25; ++i) {
                KvEvent objEvent;
                objEvent.m_objType = SystemTimer;
                objEvent.m_intReserved = i;
                m_objManager.PostEvent(objEvent);
            }
        });
        const std::vector<Delivery> arrDeliveries = m_objJournal.Take();
        // 25 events, each delivered to two registered objects.
        ASSERT_EQ(arrDeliveries.size(), 50u);
        std::map<int, int> mapPerPass;
        for (size_t i = 0; i < arrDeliveries.size(); ++i) {
            // No focus widget: every registered object, in registration order.
            EXPECT_EQ(arrDeliveries[i].strReceiver, i % 2 == 0 ? "root" : "object");
            // Deliveries come in pairs per event: 0 and 1 carry tag 0, 48 and 49 carry tag 24.
            EXPECT_EQ(arrDeliveries[i].intTag, static_cast<int>(i / 2));
            ++mapPerPass[arrDeliveries[i].intDispatched];
        }
        // Deliveries with the same message count belong to one pass, and the map sorts passes by
        // time. With two receivers the groups of 20, 20 and 10 halve to 10, 10 and 5 events.
        std::vector<int> arrPassSizes;
        for (const auto& objPass : mapPerPass)
            arrPassSizes.push_back(objPass.second / 2);
        EXPECT_EQ(arrPassSizes, std::vector<int>({10, 10, 5}));
        EXPECT_EQ(m_objManager.CountPostedEvents(), 0);
        Stop();
        // objPlain ends with this scope while the manager lives on in the fixture, so it is taken
        // out of the list once the loop has stopped.
        m_objManager.UnRegisterObject(&objPlain);
    });
}

TEST_F(EventLoopTest, EventsPostedFromOtherThreadsWakeTheLoop)
{
    RunWithWatchdog([this] {
        TraceWidget* ptrChild = AddChild(m_objRoot, "child", Frame(10, 50, 10, 50));
        Start(false);
        // Gives the child the focus, so the events below go to it alone: 25 deliveries instead of
        // one per registered object.
        Post(WM_LBUTTONDOWN, 20, 20);
        m_objJournal.Take();
        for (int i = 0; i < 25; ++i) {
            KvEvent objEvent;
            objEvent.m_objType = SystemTimer;
            objEvent.m_intReserved = i;
            // Alternates between the manager's and the widget's PostEvent. The tags must still
            // arrive as 0 to 24, so both ways have to feed the same queue in order.
            if (i % 2 == 0)
                m_objManager.PostEvent(objEvent);
            else
                ptrChild->PostEvent(objEvent);
        }
        while (m_objJournal.Count() < 25u)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::vector<Delivery> arrDeliveries = m_objJournal.Take();
        std::map<int, int> mapPerPass;
        for (size_t i = 0; i < arrDeliveries.size(); ++i) {
            EXPECT_EQ(arrDeliveries[i].strReceiver, "child");
            EXPECT_EQ(arrDeliveries[i].intTag, static_cast<int>(i));
            ++mapPerPass[arrDeliveries[i].intDispatched];
        }
        // Only an upper bound holds here: the loop runs while events are still being posted, so a
        // pass may find fewer than ten.
        for (const auto& objPass : mapPerPass)
            EXPECT_LE(objPass.second, 10);
        Stop();
    });
}

TEST_F(EventLoopTest, DeletingTheFocusWidgetIsSafe)
{
    RunWithWatchdog([this] {
        TraceWidget* ptrPanel = AddChild(m_objRoot, "panel", Frame(10, 100, 10, 100));
        TraceWidget* ptrButton = AddChild(*ptrPanel, "button", Frame(5, 30, 5, 30));
        // The focus widget's handler removes the page that holds it, as a
        // tab bar does with the page of the focus widget.
        ptrButton->m_fnOnEvent = [this, ptrPanel](KvEvent* ptrEvent) {
            // The function running here is a member of the button, so the button has to outlive
            // the call. Removing the panel detaches the button without deleting it, as the checks
            // on its parent further down show.
            if (ptrEvent->m_objType == SystemClose)
                m_objRoot.DeleteSubWidget(ptrPanel);
        };
        Start(true);
        Post(WM_LBUTTONDOWN, 20, 20);
        // The button's frame starts at (5, 5) in a panel at (10, 10), so it covers 15 to 40 in the
        // window and (20, 20) hits it.
        ASSERT_EQ(m_objManager.GetFocusWidget(), ptrButton);
        KvEvent objClose;
        objClose.m_objType = SystemClose;
        m_objManager.PostEvent(objClose);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        EXPECT_EQ(m_objManager.GetFocusWidget(), nullptr);
        EXPECT_EQ(m_objRoot.CountSubWidgets(), 0u);
        EXPECT_EQ(ptrButton->Get_ptrParent(), nullptr);
        // The focus is gone, so the key reaches nobody and leaves no entry in the expected list.
        // The press then finds the root, and the invalidation makes the loop paint the reduced
        // tree.
        PostKey('A');
        Post(WM_LBUTTONDOWN, 20, 20);
        InvalidateRect(m_hwnd, nullptr, FALSE);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        EXPECT_EQ(m_objManager.GetFocusWidget(), &m_objRoot);
        EXPECT_EQ(Receivers(m_objJournal.Take()), std::vector<std::string>({"button:3", "button:30", "root:3"}));
        Stop();
        // The test owns the detached button. It is deleted after Stop, when the window thread can
        // no longer be using it.
        delete ptrButton;
    });
}

TEST_F(EventLoopTest, VisibleWindowIsNotRepaintedOverAndOver)
{
    RunWithWatchdog([this] {
        Start(true);
        // How many repaints showing the window takes is left open; the later checks count from the
        // settled number.
        ASSERT_GE(m_objPainter.Canvases(), 1);
        const int intSettled = m_objPainter.Canvases();
        // If a repaint caused a further paint message, the count would keep rising during this
        // second although nothing is posted.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(m_objPainter.Canvases(), intSettled);

        // One paint message, one repaint.
        InvalidateRect(m_hwnd, nullptr, FALSE);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        EXPECT_EQ(m_objPainter.Canvases(), intSettled + 1);

        // A size change starts no cycle either.
        SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 320, 220, 0);
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        const int intResized = m_objPainter.Canvases();
        // At least one repaint beyond the invalidation above. The exact number is left open, since
        // a resize can bring both a size and a paint message.
        EXPECT_GT(intResized, intSettled + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(m_objPainter.Canvases(), intResized);
        EXPECT_EQ(m_objPainter.OpenCanvases(), 0);
        Stop();
    });
}

TEST_F(EventLoopTest, PaintRequestsFromOtherThreadsArePaintedOnTheWindowThread)
{
    RunWithWatchdog([this] {
        std::promise<void> objHeld;
        std::promise<void> objRelease;
        std::shared_future<void> objReleased = objRelease.get_future().share();
        // No widget has the focus, so the timer event goes to the registered root. A promise can
        // be set only once, so this handler must see just one such event.
        m_objRoot.m_fnOnEvent = [&objHeld, objReleased](KvEvent* ptrEvent) {
            if (ptrEvent->m_objType == SystemTimer) {
                objHeld.set_value();
                objReleased.wait();
            }
        };
        Start(true);
        const int intBefore = m_objPainter.Canvases();
        // Hold the window thread in a handler while other threads ask.
        KvEvent objHold;
        objHold.m_objType = SystemTimer;
        m_objManager.PostEvent(objHold);
        // Returns once the window thread is inside the handler, so none of the requests below can
        // be painted before the release.
        objHeld.get_future().wait();
        std::thread objOther([this] {
            for (int i = 0; i < 5; ++i)
                m_objRoot.PostPaint();
        });
        for (int i = 0; i < 5; ++i)
            m_objManager.PostPaint();
        // After the join all ten requests have been made, five through the root and five through
        // the manager. The unchanged count shows that no calling thread painted by itself.
        objOther.join();
        EXPECT_EQ(m_objPainter.Canvases(), intBefore);
        objRelease.set_value();
        ASSERT_TRUE(kvp::testing::WaitForIdle(m_hwnd));
        // Coalesced into one repaint.
        EXPECT_EQ(m_objPainter.Canvases(), intBefore + 1);
        for (const std::thread::id& objThread : m_objPainter.CanvasThreads())
            EXPECT_EQ(objThread, m_uintWindowThread);
        // The last canvas has the root's 200 x 150, not the 300 x 200 of the window.
        const std::vector<KvRectI> arrRects = m_objPainter.CanvasRects();
        ASSERT_FALSE(arrRects.empty());
        EXPECT_EQ(arrRects.back().xMax, 200);
        EXPECT_EQ(arrRects.back().yMax, 150);
        Stop();
    });
}

// Fills its frame in its parent's coordinates, as widgets draw.
class FilledWidget : public KvWidget {
public:
    // Paints nothing when hidden or without a painter. The base call comes last, so whatever it
    // draws lies over the fill.
    int OnPaint(KvPainter* ptrPainter) override
    {
        if (!GetVisible() || !ptrPainter)
            return 0;
        KvColor objRed(255, 0, 0, 255);
        ptrPainter->KvFillRect(static_cast<int>(m_objFrame.xMin), static_cast<int>(m_objFrame.yMin), GetWidth(),
                               GetHeight(), objRed, false);
        return KvWidget::OnPaint(ptrPainter);
    }
};

TEST_F(EventLoopTest, PaintsThroughTheGdiPainterIntoTheWindow)
{
    RunWithWatchdog([this] {
        auto* ptrPanel = new KvWidget;
        ptrPanel->Set_objFrame(Frame(100, 180, 20, 120));
        auto* ptrFilled = new FilledWidget;
        ptrFilled->Set_objFrame(Frame(10, 30, 40, 60));
        m_objRoot.AddSubWidget(ptrPanel);
        ptrPanel->AddSubWidget(ptrFilled);
        KvPainterGDI* ptrGdi = nullptr;
        Start(
            true,
            [this, &ptrGdi] {
                // Replaces the recording painter before the loop starts. It is created, opened,
                // closed and deleted on the window thread, and the closing happens before
                // DestroyWindow.
                ptrGdi = new KvPainterGDI;
                ptrGdi->Set_winID(m_objManager.Get_winID());
                ptrGdi->KvBeginPainting();
                m_objManager.Set_ptrPainter(ptrGdi);
            },
            [&ptrGdi] {
                ptrGdi->KvEndPainting();
                delete ptrGdi;
            });
        // The panel's corner (100, 20) plus the child's frame (its edge is in the pen).
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 115, 65), RGB(255, 0, 0));
        // The child covers x 110 to 130 and y 60 to 80 in the window. (128, 78) is still inside,
        // (109, 65) is one pixel to its left and (115, 80) is on the excluded lower edge. (15, 45)
        // would be red if the panel's offset were left out.
        EXPECT_EQ(kvp::testing::WindowPixel(m_hwnd, 128, 78), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(m_hwnd, 109, 65), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(m_hwnd, 115, 80), RGB(255, 0, 0));
        EXPECT_NE(kvp::testing::WindowPixel(m_hwnd, 15, 45), RGB(255, 0, 0));
        Stop();
    });
}

TEST_F(EventLoopTest, StopEndsAWaitingLoop)
{
    RunWithWatchdog([this] {
        Start(false);
        // Start returned with the loop idle, so this call from another thread has to wake it. The
        // direct join then makes the Stop in TearDown a no-op.
        m_objManager.StopMainEventLoop();
        m_objThread.join();
        EXPECT_FALSE(m_objManager.IsRunning());
        // Registrations and focus survive a stop.
        EXPECT_EQ(m_objManager.CountObjects(), 1u);
    });
}
