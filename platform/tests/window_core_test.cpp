// Window classes, windows, message queues and threads on the headless display.

#include "window_test_support.h"

using namespace wintest;

namespace {

// The returned structure keeps the name pointer itself, so the string must outlive the
// registration; the callers pass literals.
WNDCLASSA DialogClass(const char* name) {
  return WNDCLASSA{CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                   RecordingProc,
                   0,
                   0,
                   GetModuleHandleA(nullptr),
                   LoadIconA(nullptr, IDI_WINLOGO),
                   LoadCursorA(nullptr, IDC_ARROW),
                   nullptr,
                   nullptr,
                   name};
}

// The fixtures add nothing to HeadlessTest; they only group the tests under separate names.
class WindowClasses : public HeadlessTest {};
class Windows : public HeadlessTest {};
class MessageQueues : public HeadlessTest {};

}  // namespace

TEST_F(WindowClasses, SecondRegistrationFailsAndTheClassStaysUsableFromAnotherThread) {
  WNDCLASSA wc = DialogClass("KvDialog");
  ASSERT_NE(RegisterClassA(&wc), 0);
  // Starts nonzero because RegisterClassA reports failure as 0.
  ATOM again = 1;
  DWORD error = 0;
  std::thread([&] {
    again = RegisterClassA(&wc);
    error = GetLastError();
  }).join();
  EXPECT_EQ(again, 0);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  {
    UiThread ui("kvdialog", CW_USEDEFAULT, CW_USEDEFAULT, 100, 100);  // names match without regard to case
    EXPECT_TRUE(IsWindow(ui.hwnd()));
    // Refused while ui's window exists. The enclosing block ends that thread before the next
    // attempt.
    EXPECT_FALSE(UnregisterClassA("KvDialog", GetModuleHandleA(nullptr)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  }
  // The window ended with its thread; now the class goes, and comes back.
  EXPECT_TRUE(UnregisterClassA("KvDialog", GetModuleHandleA(nullptr)));
  EXPECT_FALSE(UnregisterClassA("KvDialog", GetModuleHandleA(nullptr)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
  // Registering again shows that the removal freed the name; the last call then leaves no class
  // behind for later tests.
  EXPECT_NE(RegisterClassA(&wc), 0);
  EXPECT_TRUE(UnregisterClassA("KvDialog", GetModuleHandleA(nullptr)));
}

TEST_F(WindowClasses, RefusesBadArgumentsAndUnknownClasses) {
  EXPECT_EQ(RegisterClassA(nullptr), 0);
  WNDCLASSA wc = DialogClass("");
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(MakeWindow("NoSuchClass", 0, 0, 10, 10), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_DOES_NOT_EXIST));
  EXPECT_EQ(LoadIconA(nullptr, IDI_WINLOGO) != nullptr, true);
  EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
  // IDC_ARROW and IDI_APPLICATION are the same resource number, 32512, so a lookup by number
  // alone, without the kind, would return one handle for both.
  EXPECT_NE(static_cast<void*>(LoadCursorA(nullptr, IDC_ARROW)), static_cast<void*>(LoadIconA(nullptr, IDI_APPLICATION)));
}

TEST_F(Windows, CreationSendsItsMessagesToTheProcedureAndLeavesTheWindowHidden) {
  EnsureClass("Create");
  HWND hwnd = MakeWindow("Create", CW_USEDEFAULT, CW_USEDEFAULT, 100, 100);
  ASSERT_NE(hwnd, nullptr);
  // The window belongs to this thread, so its procedure ran inside the creation call and the log
  // can be read without waiting. The comparison covers order as well as content.
  std::vector<UINT> seen = Log::Get().ProcMessages(hwnd);
  EXPECT_EQ(seen, (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE}));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  RECT r;
  ASSERT_TRUE(GetWindowRect(hwnd, &r));
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 100);
  char title[32];
  // The returned length leaves out the terminating zero: "Windows App" has 11 characters.
  EXPECT_EQ(GetWindowTextA(hwnd, title, sizeof title), 11);
  EXPECT_STREQ(title, "Windows App");
  EXPECT_EQ(GetWindowThreadProcessId(hwnd, nullptr), GetCurrentThreadId());
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
}

// A procedure that refuses WM_NCCREATE makes the creation fail.
static LRESULT CALLBACK RefusingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_NCCREATE ? FALSE : DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST_F(Windows, ARefusedCreationReturnsNullAndLeavesNoWindowOfTheClass) {
  WNDCLASSA wc{0, RefusingProc, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, "Refusing"};
  ASSERT_NE(RegisterClassA(&wc), 0);
  EXPECT_EQ(MakeWindow("Refusing", 0, 0, 10, 10), nullptr);
  // A class with a window left cannot be unregistered, so success here proves that the refused
  // window is gone.
  EXPECT_TRUE(UnregisterClassA("Refusing", nullptr));
}

TEST_F(Windows, ShowFromAnotherThreadSendsShowAndFirstSizeOnTheOwnerThread) {
  EnsureClass("Show");
  UiThread ui("Show", 50, 60, 320, 200);
  // ShowWindow returns the earlier visibility, not success, so FALSE is the right answer for a
  // first show.
  EXPECT_FALSE(ShowWindow(ui.hwnd(), SW_SHOW));  // was hidden
  EXPECT_TRUE(IsWindowVisible(ui.hwnd()));
  // These tests pass false to Of for messages that reach the procedure directly and true for
  // messages taken from the queue. A sent message is handled before ShowWindow returns, so no wait
  // is needed.
  auto shows = Log::Get().Of(ui.hwnd(), WM_SHOWWINDOW, false);
  auto sizes = Log::Get().Of(ui.hwnd(), WM_SIZE, false);
  ASSERT_EQ(shows.size(), 1u);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(shows[0].thread, ui.threadId());
  EXPECT_EQ(sizes[0].thread, ui.threadId());
  // WM_SIZE packs the client width in the low word and the height in the high word.
  EXPECT_EQ(LOWORD(sizes[0].lParam), 320);
  EXPECT_EQ(HIWORD(sizes[0].lParam), 200);
  // A second show changes nothing; hiding sends WM_SHOWWINDOW FALSE only.
  EXPECT_TRUE(ShowWindow(ui.hwnd(), SW_SHOW));
  EXPECT_TRUE(ShowWindow(ui.hwnd(), SW_HIDE));
  // Two in all: the first show and the hide. The repeated show added none.
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_SHOWWINDOW, false).size(), 2u);
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_SIZE, false).size(), 1u);
  EXPECT_FALSE(IsWindowVisible(ui.hwnd()));
}

// Hiding or destroying the focus window hands the focus to the topmost
// other visible window, as Windows activates the next one: a dialog built
// hidden beside a main window must not leave the process without a focus.
TEST_F(Windows, HidingOrDestroyingTheFocusWindowPassesTheFocusOn) {
  EnsureClass("Focus");
  UiThread main("Focus", 0, 0, 200, 100, true);
  // Stays hidden throughout, so it must be passed over when the focus moves on.
  UiThread hidden("Focus", 0, 0, 50, 50);
  UiThread dialog("Focus", 10, 10, 100, 50, true);
  EXPECT_EQ(kvp::testing::FocusedWindow(), dialog.hwnd());
  ShowWindow(dialog.hwnd(), SW_HIDE);
  EXPECT_EQ(kvp::testing::FocusedWindow(), main.hwnd());
  ShowWindow(dialog.hwnd(), SW_SHOW);
  EXPECT_EQ(kvp::testing::FocusedWindow(), dialog.hwnd());
  // DestroyWindow would be refused from this thread, so the close is sent for the owner to carry
  // out. SendMessageA waits for that, so the window is already gone at the next line.
  SendMessageA(dialog.hwnd(), WM_CLOSE, 0, 0);
  ASSERT_FALSE(IsWindow(dialog.hwnd()));
  EXPECT_EQ(kvp::testing::FocusedWindow(), main.hwnd());
  // Hiding a window without the focus leaves it where it is; the last
  // visible window going leaves none.
  ShowWindow(hidden.hwnd(), SW_HIDE);
  EXPECT_EQ(kvp::testing::FocusedWindow(), main.hwnd());
  ShowWindow(main.hwnd(), SW_HIDE);
  EXPECT_EQ(kvp::testing::FocusedWindow(), nullptr);
}

TEST_F(Windows, CrossThreadSetWindowPosSendsTheClientSizeAndNeverQueuesIt) {
  EnsureClass("Pos");
  UiThread ui("Pos", 10, 20, 100, 100);
  RECT r;
  ASSERT_TRUE(GetWindowRect(ui.hwnd(), &r));
  // Without SWP_NOMOVE the position arguments count, so the current left and top are passed back
  // to keep the window in place.
  ASSERT_TRUE(SetWindowPos(ui.hwnd(), HWND_TOP, r.left, r.top, 1000, 600, SWP_SHOWWINDOW));
  auto sizes = Log::Get().Of(ui.hwnd(), WM_SIZE, false);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].thread, ui.threadId());
  EXPECT_EQ(GET_X_LPARAM(sizes[0].lParam), 1000);
  EXPECT_EQ(GET_Y_LPARAM(sizes[0].lParam), 600);
  ASSERT_TRUE(GetWindowRect(ui.hwnd(), &r));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 1000);  // no non-client area: outer = client
  EXPECT_EQ(r.bottom - r.top, 600);
  RECT client;
  ASSERT_TRUE(GetClientRect(ui.hwnd(), &client));
  EXPECT_EQ(client.right, 1000);
  EXPECT_EQ(client.bottom, 600);
  EXPECT_TRUE(IsWindowVisible(ui.hwnd()));
  EXPECT_EQ(kvp::testing::FocusedWindow(), ui.hwnd());
  // Absence proves something only once the queue is drained; a queued WM_SIZE might otherwise
  // still be on its way.
  ASSERT_TRUE(kvp::testing::WaitForIdle(ui.hwnd()));
  EXPECT_TRUE(Log::Get().Of(ui.hwnd(), WM_SIZE, true).empty());
  EXPECT_TRUE(Log::Get().Of(ui.hwnd(), WM_SHOWWINDOW, true).empty());
}

TEST_F(Windows, AThreadsWindowsAreDestroyedWhenItEnds) {
  EnsureClass("Ending");
  HWND hwnd = nullptr;
  // Holds what DestroyWindow returned, so FALSE means that the call was refused.
  BOOL refused = TRUE;
  DWORD error = 0;
  {
    UiThread ui("Ending", 0, 0, 50, 50);
    hwnd = ui.hwnd();
    refused = DestroyWindow(hwnd);  // not the owner thread
    error = GetLastError();
    EXPECT_TRUE(IsWindow(hwnd));
  }
  EXPECT_FALSE(refused);
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(IsWindow(hwnd));
  // Exactly one of each: the refused call sent nothing, and the end of the thread destroyed the
  // window once.
  EXPECT_EQ(Log::Get().Of(hwnd, WM_DESTROY, false).size(), 1u);
  EXPECT_EQ(Log::Get().Of(hwnd, WM_NCDESTROY, false).size(), 1u);
}

TEST_F(Windows, StaleAndNullHandlesFailHarmlessly) {
  EnsureClass("Stale");
  HWND stale = MakeWindow("Stale", 0, 0, 10, 10);
  ASSERT_TRUE(DestroyWindow(stale));
  HWND fresh = MakeWindow("Stale", 0, 0, 10, 10);  // may reuse the slot, never the handle
  ASSERT_NE(fresh, stale);
  // Three kinds of bad handle: null, one whose window is gone, and a value that CreateWindow did
  // not return here.
  for (HWND hwnd : {static_cast<HWND>(nullptr), stale, reinterpret_cast<HWND>(0x1234)}) {
    RECT r{1, 2, 3, 4};
    POINT p{5, 6};
    PAINTSTRUCT ps;
    MSG msg{};
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
    EXPECT_FALSE(SetWindowPos(hwnd, HWND_TOP, 0, 0, 10, 10, SWP_SHOWWINDOW));
    EXPECT_FALSE(GetWindowRect(hwnd, &r));
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_FALSE(UpdateWindow(hwnd));
    EXPECT_FALSE(InvalidateRect(hwnd, &r, FALSE));
    EXPECT_FALSE(ValidateRect(hwnd, nullptr));
    EXPECT_EQ(BeginPaint(hwnd, &ps), nullptr);
    EXPECT_FALSE(ScreenToClient(hwnd, &p));
    EXPECT_FALSE(ClientToScreen(hwnd, &p));
    // A failed conversion must leave the point as it was.
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(SetActiveWindow(hwnd), nullptr);
    EXPECT_EQ(SendMessageA(hwnd, WM_USER, 0, 0), 0);
    EXPECT_FALSE(CreateCaret(hwnd, nullptr, 2, 10));
    EXPECT_EQ(SetCapture(hwnd), nullptr);
    EXPECT_FALSE(kvp::testing::WaitForIdle(hwnd, 10));
    // Null is left out because it is valid for these calls: PostMessageA then posts to the calling
    // thread, GetDC returns the screen's DC, and GetMessageA takes messages for the whole thread
    // and could block.
    if (hwnd) {
      EXPECT_FALSE(PostMessageA(hwnd, WM_USER, 0, 0));
      EXPECT_EQ(GetDC(hwnd), nullptr);
      // An error is -1, distinct from the 0 of WM_QUIT. It counts as true, so a loop that tests
      // only for nonzero would not stop.
      EXPECT_EQ(GetMessageA(&msg, hwnd, 0, 0), -1);
      EXPECT_EQ(msg.message, 0u);
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
  }
  MSG cleared{};
  EXPECT_EQ(DispatchMessageA(&cleared), 0);
  EXPECT_FALSE(TranslateMessage(&cleared));
  EXPECT_EQ(DispatchMessageA(nullptr), 0);
  EXPECT_TRUE(DestroyWindow(fresh));
}

TEST_F(MessageQueues, TwoThreadsEachReceiveOnlyTheirOwnPostedInput) {
  EnsureClass("Two");
  UiThread a("Two", 0, 0, 200, 100);
  UiThread b("Two", 300, 0, 200, 100);
  // The coordinates are signed 16-bit halves: -5 is stored as 65536 - 5 = 0xFFFB. GET_Y_LPARAM
  // restores the sign, while HIWORD shows the raw word.
  ASSERT_TRUE(PostMessageA(a.hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(10, -5)));
  // The wheel delta travels in the high word of wParam; -240 is two notches of 120.
  ASSERT_TRUE(PostMessageA(b.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -240), MAKELPARAM(400, 50)));
  ASSERT_TRUE(PostMessageA(b.hwnd(), WM_KEYDOWN, 'C', 1));
  // Posting returns at once, so both queues must be drained before the log is read.
  ASSERT_TRUE(kvp::testing::WaitForIdle(a.hwnd()));
  ASSERT_TRUE(kvp::testing::WaitForIdle(b.hwnd()));
  auto press = Log::Get().Of(a.hwnd(), WM_LBUTTONDOWN, true);
  ASSERT_EQ(press.size(), 1u);
  EXPECT_EQ(press[0].thread, a.threadId());
  EXPECT_EQ(GET_X_LPARAM(press[0].lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(press[0].lParam), -5);
  EXPECT_EQ(HIWORD(press[0].lParam), 0xFFFB);
  auto wheel = Log::Get().Of(b.hwnd(), WM_MOUSEWHEEL, true);
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_EQ(wheel[0].thread, b.threadId());
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), -240);
  EXPECT_EQ(GET_X_LPARAM(wheel[0].lParam), 400);
  EXPECT_EQ(Log::Get().Of(b.hwnd(), WM_KEYDOWN, true).size(), 1u);
  EXPECT_TRUE(Log::Get().Of(a.hwnd(), WM_MOUSEWHEEL, true).empty());
  EXPECT_TRUE(Log::Get().Of(a.hwnd(), WM_KEYDOWN, true).empty());
  EXPECT_TRUE(Log::Get().Of(b.hwnd(), WM_LBUTTONDOWN, true).empty());
}

TEST_F(MessageQueues, GetMessageReturnsZeroAfterPostQuitMessageWhateverTheFilter) {
  EnsureClass("Quit");
  UiThread ui("Quit", 0, 0, 10, 10);
  // PostQuitMessage acts on the calling thread, so the request is sent to the window for ui's own
  // thread to run.
  SendMessageA(ui.hwnd(), kQuit, 7, 0);
  // Waits at most 500 times 10 ms, about 5 seconds, so a loop that fails to end gives a failed
  // check.
  for (int i = 0; i < 500 && !ui.done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(ui.done());
  EXPECT_EQ(ui.result(), 0);
  // Posted messages come first; the quit message carries its code.
  HWND hwnd = MakeWindow("Quit", 0, 0, 10, 10);
  PostMessageA(hwnd, WM_USER, 1, 2);
  PostQuitMessage(3);
  MSG msg;
  EXPECT_EQ(GetMessageA(&msg, hwnd, 0, 0), TRUE);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  // WM_QUIT belongs to no window, yet it must pass the hwnd filter, or a filtered loop could not
  // end.
  EXPECT_EQ(GetMessageA(&msg, hwnd, 0, 0), 0);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // the quit was taken
  PostMessageA(hwnd, WM_QUIT, 4, 0);  // a posted WM_QUIT ends a loop the same way
  EXPECT_EQ(GetMessageA(&msg, hwnd, 0, 0), 0);
  EXPECT_EQ(msg.wParam, 4u);
  DestroyWindow(hwnd);
}

TEST_F(MessageQueues, GetMessageForAWindowOfAnotherThreadBlocksButRunsSentMessages) {
  EnsureClass("Foreign");
  UiThread owner("Foreign", 0, 0, 10, 10);
  // 99 is not a result GetMessageA should give here, so an unset value is noticed.
  std::atomic<int> result{99};
  std::atomic<bool> returned{false};
  HWND own = nullptr;
  std::mutex m;
  std::condition_variable cv;
  std::thread waiter([&] {
    {
      // own is written and read under m, so the main thread sees a complete handle before it sends
      // to it.
      std::lock_guard<std::mutex> guard(m);
      own = MakeWindow("Foreign", 0, 0, 10, 10);
    }
    cv.notify_all();
    MSG msg;
    PostMessageA(owner.hwnd(), WM_USER, 0, 0);  // lands in the owner's queue, not here
    // No message for the owner's window can be in this thread's queue, so the call blocks.
    // Messages sent from other threads are still run inside it, which is the way out used below.
    result = GetMessageA(&msg, owner.hwnd(), 0, 0);
    returned = true;
  });
  {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return own != nullptr; });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // at least 200 ms without a return
  EXPECT_FALSE(returned);
  // A message sent to the waiter's own window runs while it waits; it quits.
  SendMessageA(own, kQuit, 0, 0);
  // Joined before result is checked, so the waiter has stored its final value.
  waiter.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Log::Get().Of(owner.hwnd(), WM_USER, true).size(), 1u);
}

TEST_F(MessageQueues, DestroyedWindowMakesItsLoopReturnMinusOne) {
  EnsureClass("Gone");
  UiThread ui("Gone", 0, 0, 10, 10);
  // Run on ui's thread, because only the owner may destroy the window. The loop there then filters
  // on a dead handle and gets -1.
  ui.Run([&] { DestroyWindow(ui.hwnd()); });
  for (int i = 0; i < 500 && !ui.done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(ui.done());
  EXPECT_EQ(ui.result(), -1);
}

TEST_F(MessageQueues, ThreadsSendingToEachOtherDoNotDeadlock) {
  EnsureClass("Ping");
  UiThread a("Ping", 0, 0, 10, 10);
  UiThread b("Ping", 0, 0, 10, 10);
  std::atomic<LRESULT> answer{0};
  // a sends to b, whose procedure sends back to a while a waits.
  a.Run([&] {
    // back lives on a's stack and only its address is sent. That holds because SendMessageA does
    // not return until b has run it; a posted message could outlive it. Meanwhile a must answer
    // b's call from inside its own wait, or both threads would hang.
    std::function<void()> back = [&] { answer = SendMessageA(a.hwnd(), WM_GETTEXTLENGTH, 0, 0); };
    SendMessageA(b.hwnd(), kRun, 0, reinterpret_cast<LPARAM>(&back));
  });
  EXPECT_EQ(answer, 11);  // "Windows App"
}

TEST_F(MessageQueues, PostThreadMessageAndPeekFollowWindowsRules) {
  MSG msg;
  ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 1, 2));
  ASSERT_TRUE(PostMessageA(nullptr, WM_USER + 6, 0, 0));  // NULL: the calling thread
  // The range leaves out both queued messages, +5 and +6, and must not remove them.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 7, WM_USER + 9, PM_REMOVE));
  // PM_NOREMOVE leaves +6 in place. The next call therefore still takes +5, the oldest, and +6
  // remains for the one after.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 6, WM_USER + 6, PM_NOREMOVE));
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
  EXPECT_EQ(msg.hwnd, nullptr);
  // A handle of -1 selects only messages that have no window.
  EXPECT_TRUE(PeekMessageA(&msg, (HWND)-1, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 6));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PostThreadMessageA(0xFFFFFFF0u, WM_USER, 0, 0));
}

TEST_F(MessageQueues, DefWindowProcAnswersCreationAndTurnsSysCloseIntoClose) {
  EnsureClass("Def");
  HWND hwnd = MakeWindow("Def", 0, 0, 10, 10);
  // Called directly, past the window's own procedure, so these checks show the default answers
  // alone.
  EXPECT_EQ(DefWindowProcA(hwnd, WM_NCCREATE, 0, 0), TRUE);
  EXPECT_EQ(DefWindowProcA(hwnd, WM_NCHITTEST, 0, 0), HTCLIENT);
  EXPECT_EQ(DefWindowProcA(hwnd, WM_ERASEBKGND, 0, 0), 0);  // no class brush: nothing
  // Sent through the procedure this time: the default turns SC_CLOSE into WM_CLOSE, which comes
  // back to the procedure and is logged, and its default destroys the window.
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Log::Get().Of(hwnd, WM_CLOSE, false).size(), 1u);
  EXPECT_FALSE(IsWindow(hwnd));  // the default for WM_CLOSE destroys
}

TEST_F(MessageQueues, WindowsDestroyedWhileInputArrivesCrashNothing) {
  EnsureClass("Storm");
  std::atomic<bool> stop{false};
  // Guarded by m while the poster runs. Handles are never taken out, so later rounds keep hitting
  // dead windows as well as live ones.
  std::vector<HWND> targets;
  std::mutex m;
  std::thread poster([&] {
    while (!stop) {
      std::vector<HWND> copy;
      {
        std::lock_guard<std::mutex> guard(m);
        // The calls below run on a copy, without the lock, because a send can wait for another
        // thread and would hold up the push_back in the main loop.
        copy = targets;
      }
      for (HWND hwnd : copy) {
        PostMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
        InvalidateRect(hwnd, nullptr, FALSE);
        SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0);
        ShowWindow(hwnd, SW_SHOW);
      }
    }
  });
  for (int round = 0; round < 20; ++round) {
    UiThread ui("Storm", 0, 0, 30, 30);
    {
      std::lock_guard<std::mutex> guard(m);
      targets.push_back(ui.hwnd());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Odd rounds destroy the window from inside its thread; even rounds leave it to the end of the
    // thread, so both ways meet the incoming calls.
    if (round % 2) ui.Run([&] { DestroyWindow(ui.hwnd()); });
  }
  stop = true;
  // After the join nothing else uses targets, so it is read without the lock.
  poster.join();
  for (HWND hwnd : targets) EXPECT_FALSE(IsWindow(hwnd));
}
