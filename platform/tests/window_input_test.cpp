// Input on the headless display: routing and capture, key state, caret, double
// clicks and the X11 key mapping.

#include <X11/keysym.h>

#include "window/DoubleClick.h"
#include "window_test_support.h"
#include "x11/X11Keys.h"

using namespace wintest;
using kvp::testing::InjectKey;
using kvp::testing::InjectMouse;
using kvp::testing::WaitForIdle;

namespace {

// Drives the headless display with injected mouse and key events and checks which window gets
// them, in which coordinates and with which key state. Most window tests start UiThread loops,
// inject from the test thread, wait until the loops are idle and then read the shared Log; reading
// sooner could miss messages still queued. The last argument of Log::Of chooses between messages
// GetMessageA returned (true) and messages that reached the procedure (false). The last two tests
// need no window and run tables through the double-click rule and the keysym mapping.
class Input : public HeadlessTest {
 protected:
  // The base runs first, since it selects the headless display and empties the input state and the
  // Log. Registering again for each test is fine because EnsureClass ignores the result.
  void SetUp() override {
    HeadlessTest::SetUp();
    EnsureClass("Input");
  }
};

struct Point {
  int x, y;
};

// Keeps the log's order. The macros read each half of lParam as a signed 16-bit number, so points
// left of or above the client area come out negative.
std::vector<Point> Positions(const std::vector<Seen>& seen) {
  std::vector<Point> out;
  for (const Seen& s : seen) out.push_back({GET_X_LPARAM(s.lParam), GET_Y_LPARAM(s.lParam)});
  return out;
}

}  // namespace

TEST_F(Input, MouseGoesToTheWindowUnderTheCursorInClientCoordinates) {
  UiThread left("Input", 100, 100, 200, 100, true);
  UiThread right("Input", 400, 100, 200, 100, true);
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 110, 150));
  ASSERT_TRUE(InjectMouse(WM_LBUTTONDOWN, 450, 120));
  ASSERT_TRUE(InjectMouse(WM_LBUTTONUP, 450, 120));
  // The injection reports false because no window takes the move, yet the cursor still goes there,
  // as GetCursorPos shows at the end.
  EXPECT_FALSE(InjectMouse(WM_MOUSEMOVE, 5, 5));  // over no window
  ASSERT_TRUE(WaitForIdle(left.hwnd()));
  ASSERT_TRUE(WaitForIdle(right.hwnd()));
  // Client position is the screen point minus the window's origin: 110 - 100 = 10 and 150 - 100 =
  // 50 here, 450 - 400 = 50 and 120 - 100 = 20 for the press on the right.
  auto moves = Positions(Log::Get().Of(left.hwnd(), WM_MOUSEMOVE, true));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].x, 10);
  EXPECT_EQ(moves[0].y, 50);
  auto presses = Positions(Log::Get().Of(right.hwnd(), WM_LBUTTONDOWN, true));
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].x, 50);
  EXPECT_EQ(presses[0].y, 20);
  EXPECT_TRUE(Log::Get().Of(left.hwnd(), WM_LBUTTONDOWN, true).empty());
  POINT cursor;
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, 5);
  EXPECT_EQ(cursor.y, 5);
}

TEST_F(Input, WhileAButtonIsHeldMovesAndTheReleaseStayWithThePressWindow) {
  UiThread ui("Input", 100, 100, 200, 100, true);
  UiThread other("Input", 400, 100, 200, 100, true);
  ASSERT_TRUE(InjectMouse(WM_LBUTTONDOWN, 150, 150));
  EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 450, 150));  // over the other window
  // Succeeds although no window lies there, because the held button still gives the move a
  // receiver.
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 20, 30));    // over nothing
  ASSERT_TRUE(InjectMouse(WM_LBUTTONUP, 20, 30));
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 450, 150));  // released: back to the window under the cursor
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  ASSERT_TRUE(WaitForIdle(other.hwnd()));
  auto moves = Positions(Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true));
  // Two moves, both relative to the press window: 450 - 100 = 350, then 20 - 100 = -80 and 30 -
  // 100 = -70. The move after the release is the single one the other window gets.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].x, 350);
  EXPECT_EQ(moves[1].x, -80);
  EXPECT_EQ(moves[1].y, -70);
  auto release = Log::Get().Of(ui.hwnd(), WM_LBUTTONUP, true);
  ASSERT_EQ(release.size(), 1u);
  EXPECT_EQ(GET_X_LPARAM(release[0].lParam), -80);
  EXPECT_EQ(Log::Get().Of(other.hwnd(), WM_MOUSEMOVE, true).size(), 1u);
  EXPECT_TRUE(Log::Get().Of(other.hwnd(), WM_LBUTTONUP, true).empty());
}

TEST_F(Input, SetCaptureTakesEveryMouseMessageUntilReleased) {
  UiThread ui("Input", 100, 100, 200, 100, true);
  UiThread other("Input", 400, 100, 200, 100, true);
  // Starts as a non-null value, so finding nullptr later proves that the call ran and that there
  // was no earlier capture.
  HWND previous = reinterpret_cast<HWND>(1);
  // Capture belongs to a thread, so it is set through Run, which sends a message and returns only
  // after the lambda has finished on the window's thread.
  ui.Run([&] { previous = SetCapture(ui.hwnd()); });
  EXPECT_EQ(previous, nullptr);
  EXPECT_EQ(kvp::testing::CaptureWindow(), ui.hwnd());
  EXPECT_EQ(GetCapture(), nullptr);  // not this thread's
  HWND seen = nullptr;
  ui.Run([&] { seen = GetCapture(); });
  EXPECT_EQ(seen, ui.hwnd());
  EXPECT_EQ(SetCapture(ui.hwnd()), nullptr);  // only the owner thread may capture
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 450, 150));
  ASSERT_TRUE(InjectMouse(WM_RBUTTONDOWN, 460, 150));
  ASSERT_TRUE(InjectMouse(WM_RBUTTONUP, 460, 150));
  ui.Run([&] { ReleaseCapture(); });
  EXPECT_EQ(kvp::testing::CaptureWindow(), nullptr);
  // Same point as the first move, but with the capture gone it goes to the window under the
  // cursor.
  ASSERT_TRUE(InjectMouse(WM_MOUSEMOVE, 450, 150));
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  ASSERT_TRUE(WaitForIdle(other.hwnd()));
  EXPECT_EQ(Positions(Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true)).at(0).x, 350);
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_RBUTTONDOWN, true).size(), 1u);
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_RBUTTONUP, true).size(), 1u);
  // Looked up with false because this message is sent straight to the procedure and GetMessageA
  // does not return it.
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_CAPTURECHANGED, false).size(), 1u);
  EXPECT_EQ(Log::Get().Of(other.hwnd(), WM_MOUSEMOVE, true).size(), 1u);
}

TEST_F(Input, WheelCarriesScreenCoordinatesAndTheButtonFlags) {
  UiThread ui("Input", 100, 100, 200, 100, true);
  // Sets the state without injecting a button message, so the flag in the wheel's wParam must come
  // from the key state.
  kvp::testing::SetKeyState(VK_MBUTTON, true);
  ASSERT_TRUE(InjectMouse(WM_MOUSEWHEEL, 150, 160, 240));
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  auto wheel = Log::Get().Of(ui.hwnd(), WM_MOUSEWHEEL, true);
  ASSERT_EQ(wheel.size(), 1u);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel[0].wParam), 240);
  EXPECT_EQ(LOWORD(wheel[0].wParam) & MK_MBUTTON, MK_MBUTTON);
  // Unlike the other mouse messages, the wheel keeps screen coordinates; client ones would be 50
  // and 60.
  EXPECT_EQ(GET_X_LPARAM(wheel[0].lParam), 150);
  EXPECT_EQ(GET_Y_LPARAM(wheel[0].lParam), 160);
}

TEST_F(Input, KeysGoToTheFocusWindowAndSetTheAsyncState) {
  UiThread a("Input", 0, 0, 50, 50, true);
  UiThread b("Input", 100, 0, 50, 50, true);  // shown last: it has the focus
  EXPECT_EQ(kvp::testing::FocusedWindow(), b.hwnd());
  ASSERT_TRUE(InjectKey(WM_KEYDOWN, VK_CONTROL));
  ASSERT_TRUE(InjectKey(WM_KEYDOWN, 'C'));
  EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
  ASSERT_TRUE(InjectKey(WM_KEYUP, 'C'));
  ASSERT_TRUE(InjectKey(WM_KEYUP, VK_CONTROL));
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
  a.Run([&] { EXPECT_EQ(SetActiveWindow(a.hwnd()), nullptr); });  // the focus was b's thread's
  ASSERT_TRUE(InjectKey(WM_KEYDOWN, VK_RETURN));
  ASSERT_TRUE(WaitForIdle(a.hwnd()));
  ASSERT_TRUE(WaitForIdle(b.hwnd()));
  auto downs = Log::Get().Of(b.hwnd(), WM_KEYDOWN, true);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[1].wParam, static_cast<WPARAM>('C'));
  auto ups = Log::Get().Of(b.hwnd(), WM_KEYUP, true);
  ASSERT_EQ(ups.size(), 2u);
  // Bit 31 of lParam is the transition flag, set for a key release.
  EXPECT_NE(ups[0].lParam & (LPARAM{1} << 31), 0);
  auto returns = Log::Get().Of(a.hwnd(), WM_KEYDOWN, true);
  ASSERT_EQ(returns.size(), 1u);
  EXPECT_EQ(returns[0].wParam, static_cast<WPARAM>(VK_RETURN));
}

// A left or right key also answers for its general code, while a different key, or a query of 0,
// 300 or -1, gives 0.
TEST_F(Input, AsyncKeyStateHasTheSignBitOnlyWhileDown) {
  struct Row {
    int set;
    int query;
    bool down;
  } rows[] = {{VK_LSHIFT, VK_SHIFT, true},   {VK_RCONTROL, VK_CONTROL, true}, {VK_MENU, VK_MENU, true},
              {VK_LBUTTON, VK_LBUTTON, true}, {VK_RBUTTON, VK_MBUTTON, false},  {'A', 'B', false},
              {VK_SHIFT, 0, false},           {VK_SHIFT, 300, false},          {VK_SHIFT, -1, false}};
  for (const Row& row : rows) {
    // Clears the key set by the row before, which could otherwise answer this row's query.
    kvp::testing::ResetInput();
    kvp::testing::SetKeyState(row.set, true);
    SHORT state = GetAsyncKeyState(row.query);
    EXPECT_EQ(state < 0, row.down) << row.set << " -> " << row.query;
    EXPECT_EQ(state == 0, !row.down);
  }
  kvp::testing::ResetInput();
  EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
}

TEST_F(Input, ScreenToClientFailsForNullAndConvertsForAWindow) {
  HWND hwnd = MakeWindow("Input", 30, 40, 100, 100);
  POINT p{35, 45};
  EXPECT_FALSE(ScreenToClient(nullptr, &p));
  // A failed conversion leaves the point as it was.
  EXPECT_EQ(p.x, 35);
  ASSERT_TRUE(ScreenToClient(hwnd, &p));
  EXPECT_EQ(p.x, 5);
  EXPECT_EQ(p.y, 5);
  ASSERT_TRUE(ClientToScreen(hwnd, &p));
  EXPECT_EQ(p.x, 35);
  kvp::testing::SetCursorPosition(70, 80);
  ASSERT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 70);
  EXPECT_EQ(p.y, 80);
  EXPECT_EQ(SetActiveWindow(nullptr), nullptr);
  DestroyWindow(hwnd);
}

TEST_F(Input, ASecondCreateCaretReplacesTheFirstAndCountsHides) {
  UiThread a("Input", 0, 0, 100, 100);
  UiThread b("Input", 0, 0, 100, 100);
  using kvp::testing::WindowThreadCaret;
  a.Run([&] {
    EXPECT_FALSE(SetCaretPos(1, 1));  // no caret yet
    // An ASSERT in a lambda leaves only the lambda; the test itself goes on.
    ASSERT_TRUE(CreateCaret(a.hwnd(), nullptr, 2, 20));
    EXPECT_FALSE(WindowThreadCaret(a.hwnd()).visible);  // a new caret is hidden
    ASSERT_TRUE(ShowCaret(a.hwnd()));
    ASSERT_TRUE(SetCaretPos(15, 7));
  });
  auto caret = WindowThreadCaret(a.hwnd());
  EXPECT_EQ(caret.hwnd, a.hwnd());
  EXPECT_TRUE(caret.visible);
  EXPECT_EQ(caret.x, 15);
  EXPECT_EQ(caret.y, 7);
  EXPECT_EQ(caret.width, 2);
  EXPECT_EQ(caret.height, 20);
  EXPECT_EQ(WindowThreadCaret(b.hwnd()).hwnd, nullptr);  // one caret per thread
  a.Run([&] {
    // Replaces the caret without a DestroyCaret. The new one is hidden again and back at 0,
    // whatever the first one's state and position were.
    ASSERT_TRUE(CreateCaret(a.hwnd(), nullptr, 2, 12));
    EXPECT_FALSE(WindowThreadCaret(a.hwnd()).visible);
    // Hide count from 1 for a new caret: show 0, hide 1, hide 2, show 1, so still hidden; one more
    // show reaches 0 and it is visible.
    ShowCaret(a.hwnd());
    HideCaret(a.hwnd());
    HideCaret(a.hwnd());
    ShowCaret(a.hwnd());
    EXPECT_FALSE(WindowThreadCaret(a.hwnd()).visible);  // hides accumulate
    ShowCaret(a.hwnd());
    EXPECT_TRUE(WindowThreadCaret(a.hwnd()).visible);
    POINT p;
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p.x, 0);
    EXPECT_FALSE(ShowCaret(b.hwnd()));  // not the caret's window
  });
  EXPECT_EQ(WindowThreadCaret(a.hwnd()).height, 12);
  a.Run([&] {
    EXPECT_TRUE(DestroyCaret());
    EXPECT_FALSE(DestroyCaret());
  });
  EXPECT_EQ(WindowThreadCaret(a.hwnd()).hwnd, nullptr);
}

TEST(DoubleClick, FollowsWindowsTimeAndDistanceRules) {
  // Made-up handles; no window is created for them.
  HWND a = reinterpret_cast<HWND>(0x10), b = reinterpret_cast<HWND>(0x20);
  // Each row is judged against the rows before it, so their order matters. Both limits are
  // inclusive: 1500 - 1000 = 500 ms and 14 - 10 = 4 px still count. The last row comes 0x110 = 272
  // ms after the one before, which works only if the time difference is taken in unsigned 32-bit
  // arithmetic.
  struct Press {
    HWND hwnd;
    int button, x, y;
    DWORD time;
    bool dbl;
  } presses[] = {
      {a, 1, 10, 10, 1000, false}, {a, 1, 14, 6, 1500, true},   // within 500 ms and 4 px
      {a, 1, 14, 6, 1600, false},                              // the third press starts afresh
      {a, 1, 19, 6, 1700, false},                              // 5 px away
      {a, 1, 19, 6, 2201, false},                              // 501 ms later
      {a, 3, 19, 6, 2300, false},  {a, 1, 19, 6, 2400, false}, // another button between
      {b, 1, 19, 6, 2500, false},                              // another window
      {b, 1, 19, 6, 2600, true},   {b, 1, 0, 0, 0xFFFFFF00u, false},
      {b, 1, 0, 0, 0x00000010u, true},                         // across the 32-bit wrap
  };
  // One object for the whole table, as it must remember the previous press.
  kvp::DoubleClick clicks;
  for (const Press& p : presses)
    EXPECT_EQ(clicks.Press(p.hwnd, p.button, p.x, p.y, p.time), p.dbl) << p.time;
}

TEST(X11Keys, KeysymsMapToWindowsVirtualKeys) {
  // Both letter cases give one key, and a shifted sign gives the key it is typed with (XK_exclam
  // gives '1'). A keysym without a mapping gives 0.
  struct Row {
    unsigned long keysym;
    int vk;
  } rows[] = {{XK_c, 67},         {XK_C, 67},          {XK_a, 'A'},         {XK_z, 'Z'},       {XK_0, '0'},
              {XK_9, '9'},        {XK_space, 32},      {XK_Return, 13},     {XK_KP_Enter, 13}, {XK_Escape, 27},
              {XK_BackSpace, 8},  {XK_Tab, 9},         {XK_Delete, 46},     {XK_Left, 37},     {XK_Up, 38},
              {XK_Right, 39},     {XK_Down, 40},       {XK_Shift_L, 16},    {XK_Shift_R, 16},  {XK_Control_L, 17},
              {XK_Control_R, 17}, {XK_Alt_L, 18},      {XK_F1, 112},        {XK_F10, 121},     {XK_F12, 123},
              {XK_KP_0, 96},      {XK_KP_9, 105},      {XK_KP_Multiply, 106}, {XK_KP_Divide, 111},
              {XK_semicolon, 186}, {XK_equal, 187},    {XK_comma, 188},     {XK_minus, 189},   {XK_period, 190},
              {XK_slash, 191},    {XK_grave, 192},     {XK_bracketleft, 219}, {XK_backslash, 220},
              {XK_bracketright, 221}, {XK_apostrophe, 222}, {XK_KP_End, VK_END}, {XK_exclam, '1'},
              {XK_Home, 36},      {XK_Prior, 33},      {XK_Next, 34},       {XK_Insert, 45},   {XK_udiaeresis, 0},
              {0, 0}};
  for (const Row& row : rows) EXPECT_EQ(kvp::KeysymToVk(row.keysym), row.vk) << std::hex << row.keysym;
  // KeysymToVk gives 16 for both Shift keys; this call keeps the side, and returns 0 for a key
  // that has none.
  EXPECT_EQ(kvp::KeysymToSideVk(XK_Shift_R), VK_RSHIFT);
  EXPECT_EQ(kvp::KeysymToSideVk(XK_Control_L), VK_LCONTROL);
  EXPECT_EQ(kvp::KeysymToSideVk(XK_c), 0);
  // XK_KP_End maps to plain VK_END above, so the keypad origin has to be asked for separately.
  EXPECT_TRUE(kvp::IsKeypadKeysym(XK_KP_End));
  EXPECT_FALSE(kvp::IsKeypadKeysym(XK_End));
}
