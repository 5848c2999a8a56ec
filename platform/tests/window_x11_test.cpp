// The window core on the X11 display (run under xvfb-run): the same windows as
// on the headless display, with input through the X server.

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "kve2e/PrivateDisplay.h"
#include "kve2e/XDriver.h"
#include "window_test_support.h"

// Last: Xlib defines macros (None, Bool, Status) that other headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include "x11/X11Image.h"

using namespace wintest;
using kvp::testing::InjectKey;
using kvp::testing::InjectMouse;
using kvp::testing::WaitForIdle;

namespace {

// Where an X display is available (as under xvfb-run), the program runs on a
// server of its own, chosen before the layer opens any display, so that
// parallel test programs never move each other's pointer.
class OwnServer : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) m_server = std::make_unique<kve2e::PrivateDisplay>();
  }
  void TearDown() override { m_server.reset(); }

 private:
  std::unique_ptr<kve2e::PrivateDisplay> m_server;
};

[[maybe_unused]] ::testing::Environment* const g_ownServer = ::testing::AddGlobalTestEnvironment(new OwnServer);

class X11Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "DISPLAY is not set: no X server to test against";
    ASSERT_TRUE(kvp::testing::UsingX11Display());
    Log::Get().Clear();
    EnsureClass("X11");
    EnsureClass("X11Single", CS_OWNDC);
    InjectMouse(WM_MOUSEMOVE, 1000, 1000);  // park the pointer away from the windows
  }
};

// The colour the display shows at a client point (0x00RRGGBB).
uint32_t Shown(HWND hwnd, int x, int y) {
  std::vector<uint32_t> pixels;
  int w = 0, h = 0;
  if (!kvp::testing::ReadShownPixels(hwnd, &pixels, &w, &h) || x >= w || y >= h) return 0xFFFFFFFF;
  return pixels[static_cast<size_t>(y) * w + x];
}

void Fill(HWND hwnd, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(GetDC(hwnd), &r, brush);
  DeleteObject(brush);
}

}  // namespace

TEST_F(X11Windows, AClickArrivesAtTheRightClientCoordinates) {
  UiThread ui("X11", 100, 120, 300, 200, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  ASSERT_TRUE(InjectMouse(WM_LBUTTONDOWN, 160, 190));
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_LBUTTONDOWN, true).empty(); }));
  EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
  ASSERT_TRUE(InjectMouse(WM_LBUTTONUP, 160, 190));
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_LBUTTONUP, true).empty(); }));
  auto press = Log::Get().Of(ui.hwnd(), WM_LBUTTONDOWN, true)[0];
  EXPECT_EQ(GET_X_LPARAM(press.lParam), 60);
  EXPECT_EQ(GET_Y_LPARAM(press.lParam), 70);
  EXPECT_EQ(press.thread, ui.threadId());
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  POINT cursor;
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, 160);
  ASSERT_TRUE(ScreenToClient(ui.hwnd(), &cursor));
  EXPECT_EQ(cursor.x, 60);
  EXPECT_EQ(cursor.y, 70);
}

TEST_F(X11Windows, TheScreenShowsWhatWasDrawn) {
  UiThread ui("X11", 40, 40, 120, 80, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  Fill(ui.hwnd(), RECT{0, 0, 120, 80}, RGB(0, 0, 255));
  Fill(ui.hwnd(), RECT{10, 20, 30, 40}, RGB(255, 0, 0));
  EXPECT_EQ(Shown(ui.hwnd(), 10, 20), 0xFF0000u);
  EXPECT_EQ(Shown(ui.hwnd(), 29, 39), 0xFF0000u);
  EXPECT_EQ(Shown(ui.hwnd(), 30, 40), 0x0000FFu);
  // A resize keeps the content and shows the new size.
  SetWindowPos(ui.hwnd(), HWND_TOP, 40, 40, 200, 100, SWP_SHOWWINDOW);
  Fill(ui.hwnd(), RECT{150, 50, 200, 100}, RGB(0, 255, 0));
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  EXPECT_EQ(Shown(ui.hwnd(), 199, 99), 0x00FF00u);
  EXPECT_EQ(Shown(ui.hwnd(), 15, 25), 0xFF0000u);
}

TEST_F(X11Windows, TheCloseBoxArrivesAsWmClose) {
  UiThread ui("X11", 0, 0, 50, 50, true);
  ASSERT_TRUE(kvp::testing::PressCloseBox(ui.hwnd()));
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_CLOSE, true).empty(); }));
}

TEST_F(X11Windows, CtrlCArrivesAsKey67WithControlDown) {
  UiThread ui("X11", 100, 100, 200, 100, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  InjectMouse(WM_MOUSEMOVE, 150, 150);
  ASSERT_TRUE(InjectKey(WM_KEYDOWN, VK_CONTROL));
  ASSERT_TRUE(InjectKey(WM_KEYDOWN, 'C'));
  ASSERT_TRUE(InjectKey(WM_KEYUP, 'C'));
  ASSERT_TRUE(InjectKey(WM_KEYUP, VK_CONTROL));
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return Log::Get().Of(ui.hwnd(), WM_KEYUP, true).size() == 2; }));
  auto downs = Log::Get().Of(ui.hwnd(), WM_KEYDOWN, true);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_CONTROL));
  EXPECT_EQ(downs[1].wParam, 67u);
  EXPECT_LT(downs[1].control, 0);
  auto ups = Log::Get().Of(ui.hwnd(), WM_KEYUP, true);
  EXPECT_EQ(ups[0].wParam, 67u);
  EXPECT_LT(ups[0].control, 0);
  EXPECT_EQ(ups[1].control, 0);  // the release of Control itself
  EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
}

TEST_F(X11Windows, ASecondQuickPressIsADoubleClickOnlyWithCsDblclks) {
  UiThread dbl("X11", 0, 0, 100, 100, true);
  UiThread single("X11Single", 200, 0, 100, 100, true);
  ASSERT_TRUE(WaitForIdle(dbl.hwnd()));
  ASSERT_TRUE(WaitForIdle(single.hwnd()));
  for (int x : {50, 250})
    for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}) InjectMouse(m, x, 50);
  const std::vector<UINT> buttons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  ASSERT_TRUE(Eventually(dbl.hwnd(), [&] { return Log::Get().Retrieved(dbl.hwnd(), buttons).size() == 4; }));
  ASSERT_TRUE(Eventually(single.hwnd(), [&] { return Log::Get().Retrieved(single.hwnd(), buttons).size() == 4; }));
  EXPECT_EQ(Log::Get().Retrieved(dbl.hwnd(), buttons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  EXPECT_EQ(Log::Get().Retrieved(single.hwnd(), buttons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(X11Windows, ADragKeepsMovesAndTheReleaseFromOutsideTheWindow) {
  UiThread ui("X11", 100, 100, 100, 100, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  InjectMouse(WM_LBUTTONDOWN, 150, 150);
  InjectMouse(WM_MOUSEMOVE, 400, 300);
  InjectMouse(WM_LBUTTONUP, 400, 300);
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_LBUTTONUP, true).empty(); }));
  auto release = Log::Get().Of(ui.hwnd(), WM_LBUTTONUP, true)[0];
  EXPECT_EQ(GET_X_LPARAM(release.lParam), 300);
  EXPECT_EQ(GET_Y_LPARAM(release.lParam), 200);
  auto moves = Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(GET_X_LPARAM(moves.back().lParam), 300);
}

TEST_F(X11Windows, SetCaptureKeepsMovesWithoutAButtonUntilReleased) {
  UiThread ui("X11", 100, 100, 100, 100, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  ui.Run([&] { SetCapture(ui.hwnd()); });
  InjectMouse(WM_MOUSEMOVE, 20, 30);
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true).empty(); }));
  auto move = Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true).back();
  EXPECT_EQ(GET_X_LPARAM(move.lParam), -80);
  EXPECT_EQ(GET_Y_LPARAM(move.lParam), -70);
  ui.Run([&] { ReleaseCapture(); });
  Log::Get().Clear();
  InjectMouse(WM_MOUSEMOVE, 25, 35);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  EXPECT_TRUE(Log::Get().Of(ui.hwnd(), WM_MOUSEMOVE, true).empty());
}

TEST_F(X11Windows, TheCaretIsDrawnOverThePresentedFrame) {
  UiThread ui("X11", 300, 300, 60, 40, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  Fill(ui.hwnd(), RECT{0, 0, 60, 40}, RGB(255, 255, 255));
  ui.Run([&] {
    CreateCaret(ui.hwnd(), nullptr, 2, 20);
    SetCaretPos(10, 5);
    ShowCaret(ui.hwnd());
  });
  EXPECT_EQ(Shown(ui.hwnd(), 10, 10), 0x000000u);
  EXPECT_EQ(Shown(ui.hwnd(), 11, 24), 0x000000u);
  EXPECT_EQ(Shown(ui.hwnd(), 12, 10), 0xFFFFFFu);
  EXPECT_EQ(Shown(ui.hwnd(), 10, 25), 0xFFFFFFu);
  Fill(ui.hwnd(), RECT{0, 0, 60, 40}, RGB(255, 255, 255));  // a new frame keeps the caret on top
  EXPECT_EQ(Shown(ui.hwnd(), 10, 10), 0x000000u);
  EXPECT_EQ(kvp::testing::WindowPixel(ui.hwnd(), 10, 10), 0xFFFFFFu);  // not in the surface
  ui.Run([&] { SetCaretPos(30, 5); });
  EXPECT_EQ(Shown(ui.hwnd(), 10, 10), 0xFFFFFFu);
  EXPECT_EQ(Shown(ui.hwnd(), 30, 10), 0x000000u);
  ui.Run([&] { HideCaret(ui.hwnd()); });
  EXPECT_EQ(Shown(ui.hwnd(), 30, 10), 0xFFFFFFu);
}

TEST_F(X11Windows, TwoWindowsOnTwoThreadsEachGetTheirOwnClicks) {
  UiThread a("X11", 0, 400, 100, 100, true);
  UiThread b("X11", 200, 400, 100, 100, true);
  ASSERT_TRUE(WaitForIdle(a.hwnd()));
  ASSERT_TRUE(WaitForIdle(b.hwnd()));
  for (int i = 0; i < 20; ++i) {
    InjectMouse(WM_RBUTTONDOWN, 10 + i, 410);
    InjectMouse(WM_RBUTTONUP, 10 + i, 410);
    InjectMouse(WM_RBUTTONDOWN, 290, 490 - i);
    InjectMouse(WM_RBUTTONUP, 290, 490 - i);
  }
  auto count = [&](HWND hwnd, UINT m) { return Log::Get().Of(hwnd, m, true).size(); };
  ASSERT_TRUE(Eventually(b.hwnd(), [&] { return count(a.hwnd(), WM_RBUTTONUP) == 20 && count(b.hwnd(), WM_RBUTTONUP) == 20; }));
  for (const Seen& s : Log::Get().Of(a.hwnd(), WM_RBUTTONDOWN, true)) EXPECT_EQ(GET_Y_LPARAM(s.lParam), 10);
  for (const Seen& s : Log::Get().Of(b.hwnd(), WM_RBUTTONDOWN, true)) EXPECT_EQ(GET_X_LPARAM(s.lParam), 90);
  EXPECT_EQ(count(a.hwnd(), WM_RBUTTONDOWN) + count(a.hwnd(), WM_RBUTTONDBLCLK), 20u);
}

TEST_F(X11Windows, WindowsEndingWhileClicksArriveCrashNothing) {
  std::atomic<bool> stop{false};
  std::thread clicker([&] {
    for (int i = 0; !stop; ++i) InjectMouse(i % 2 ? WM_LBUTTONUP : WM_LBUTTONDOWN, 520 + i % 30, 20);
  });
  for (int round = 0; round < 10; ++round) {
    UiThread ui("X11", 500, 0, 80, 80, true);
    Fill(ui.hwnd(), RECT{0, 0, 80, 80}, RGB(round * 20, 0, 0));
    if (round % 2) ui.Run([&] { DestroyWindow(ui.hwnd()); });
  }
  stop = true;
  clicker.join();
  InjectMouse(WM_LBUTTONUP, 1000, 1000);
}

TEST_F(X11Windows, AResizeFromOutsideSendsTheNewClientSizeAndRepaints) {
  UiThread ui("X11", 600, 600, 120, 90, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  Fill(ui.hwnd(), RECT{0, 0, 120, 90}, RGB(0, 255, 0));
  kve2e::XDriver outside;  // as a window manager or the user would
  std::vector<unsigned long> ours = outside.Windows(getpid());
  ASSERT_EQ(ours.size(), 1u);
  EXPECT_EQ(outside.Pixel(ours[0], 60, 45), 0x00FF00);
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  XResizeWindow(display, ours[0], 200, 150);
  XSync(display, False);
  XCloseDisplay(display);
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] {
    auto sizes = Log::Get().Of(ui.hwnd(), WM_SIZE, false);
    return !sizes.empty() && GET_X_LPARAM(sizes.back().lParam) == 200;
  }));
  auto sizes = Log::Get().Of(ui.hwnd(), WM_SIZE, false);
  EXPECT_EQ(GET_Y_LPARAM(sizes.back().lParam), 150);
  EXPECT_TRUE(Log::Get().Of(ui.hwnd(), WM_SIZE, true).empty());
  RECT r;
  ASSERT_TRUE(GetClientRect(ui.hwnd(), &r));
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(r.bottom, 150);
  ASSERT_TRUE(Eventually(ui.hwnd(), [&] { return !Log::Get().Of(ui.hwnd(), WM_PAINT, true).empty(); }));
  EXPECT_EQ(Shown(ui.hwnd(), 60, 45), 0x00FF00u);  // kept and put back on screen
  EXPECT_EQ(outside.Width(ours[0]), 200);
}

// Both ways of putting pixels on screen put exactly the area asked for.
TEST_F(X11Windows, SharedAndPlainImagesPutTheSameArea) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  for (bool shared : {true, false}) {
    ::Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 100, 50, 40, 0, 0, 0x000000);
    XMapWindow(display, w);
    XSync(display, False);
    GC gc = XCreateGC(display, w, 0, nullptr);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 50, 40);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0.5, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    {
      kvp::X11Image image(display, shared);
      image.Put(w, gc, surface, RECT{10, 10, 30, 20});
      image.Put(w, gc, surface, RECT{0, 30, 50, 40});  // the same image, used again
    }
    XImage* shot = XGetImage(display, w, 0, 0, 50, 40, AllPlanes, ZPixmap);
    ASSERT_NE(shot, nullptr);
    unsigned long orange = XGetPixel(shot, 10, 10) & 0xFFFFFF;
    EXPECT_EQ(orange & 0xFF0000, 0xFF0000u) << shared;
    EXPECT_EQ(XGetPixel(shot, 29, 19) & 0xFFFFFF, orange);
    EXPECT_EQ(XGetPixel(shot, 49, 39) & 0xFFFFFF, orange);
    EXPECT_EQ(XGetPixel(shot, 30, 20) & 0xFFFFFF, 0u) << shared;  // outside both areas
    EXPECT_EQ(XGetPixel(shot, 9, 10) & 0xFFFFFF, 0u);
    XDestroyImage(shot);
    cairo_surface_destroy(surface);
    XFreeGC(display, gc);
    XDestroyWindow(display, w);
  }
  XCloseDisplay(display);
}
