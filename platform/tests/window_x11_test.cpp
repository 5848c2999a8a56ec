// The window core on the X11 display (run under xvfb-run): the same windows as
// on the headless display, with input through the X server.

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <tuple>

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
  const std::vector<UINT> buttons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  // One window after the other: the last press is recorded for all threads,
  // so the second window's press handled before the first window's second
  // press would end that double click.
  for (const UiThread* ui : {&dbl, &single}) {
    int x = ui == &dbl ? 50 : 250;
    for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}) InjectMouse(m, x, 50);
    ASSERT_TRUE(Eventually(ui->hwnd(), [&] { return Log::Get().Retrieved(ui->hwnd(), buttons).size() == 4; }));
  }
  EXPECT_EQ(Log::Get().Retrieved(dbl.hwnd(), buttons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  EXPECT_EQ(Log::Get().Retrieved(single.hwnd(), buttons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

// A quick press back in a window after a press in another thread's window is
// a press again: a button would never see it as a double click's second half.
TEST_F(X11Windows, APressInAnotherThreadsWindowEndsTheDoubleClick) {
  UiThread a("X11", 0, 0, 100, 100, true);
  UiThread b("X11", 200, 0, 100, 100, true);
  ASSERT_TRUE(WaitForIdle(a.hwnd()));
  ASSERT_TRUE(WaitForIdle(b.hwnd()));
  const std::vector<UINT> buttons{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  // Each thread reads its own connection: every click is taken before the next.
  const std::tuple<HWND, int, size_t> clicks[] = {{a.hwnd(), 50, 2}, {b.hwnd(), 250, 2}, {a.hwnd(), 50, 4}};
  for (const auto& [hwnd, x, seen] : clicks) {
    for (UINT m : {WM_LBUTTONDOWN, WM_LBUTTONUP}) InjectMouse(m, x, 50);
    const HWND target = hwnd;
    const size_t count = seen;
    ASSERT_TRUE(Eventually(target, [&] { return Log::Get().Retrieved(target, buttons).size() == count; }));
  }
  EXPECT_EQ(Log::Get().Retrieved(a.hwnd(), buttons),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(Log::Get().Retrieved(b.hwnd(), buttons), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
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

// Both kinds of surface put exactly the area asked for; a shared surface's
// segment lives as long as the surface.
TEST_F(X11Windows, SharedAndPlainSurfacesPutTheSameArea) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const int before = kvp::X11Image::Segments();
  for (bool shared : {true, false}) {
    ::Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 100, 50, 40, 0, 0, 0x000000);
    XMapWindow(display, w);
    XSync(display, False);
    GC gc = XCreateGC(display, w, 0, nullptr);
    {
      kvp::X11Image image(display, shared);
      cairo_surface_t* surface = image.NewSurface(50, 40);
      ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
      EXPECT_EQ(kvp::X11Image::Segments(), before + (shared ? 1 : 0));
      cairo_t* cr = cairo_create(surface);
      cairo_set_source_rgb(cr, 1, 0.5, 0);
      cairo_paint(cr);
      cairo_destroy(cr);
      cairo_surface_flush(surface);
      image.Put(w, gc, surface, RECT{10, 10, 30, 20});
      image.Put(w, gc, surface, RECT{0, 30, 50, 40});  // the same surface, put again
      cairo_surface_destroy(surface);
      EXPECT_EQ(kvp::X11Image::Segments(), before) << shared;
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
    XFreeGC(display, gc);
    XDestroyWindow(display, w);
  }
  XCloseDisplay(display);
}

namespace {

// A 100 x 80 memory canvas: red, its right half blue, one green pixel at (5, 7).
class Canvas {
 public:
  Canvas() {
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateCompatibleBitmap(nullptr, 100, 80);
    m_old = SelectObject(m_dc, m_bitmap);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 100, 80}, right{50, 0, 100, 80};
    FillRect(m_dc, &all, red);
    FillRect(m_dc, &right, blue);
    SetPixel(m_dc, 5, 7, RGB(0, 255, 0));
    DeleteObject(red);
    DeleteObject(blue);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return m_dc; }

 private:
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
};

// The window surfaces shared with the server, and in ordinary memory as when
// the server refuses the segment (forced through the environment, which is
// read when a window is made).
class X11Presenting : public X11Windows, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    X11Windows::SetUp();
    if (!GetParam()) setenv("KV_X11_SHM", "0", 1);
    m_before = kvp::X11Image::Segments();
  }
  void TearDown() override { unsetenv("KV_X11_SHM"); }
  // The segments the test's windows hold now, beyond those before it.
  int Held() const { return kvp::X11Image::Segments() - m_before; }
  // What a window with a surface of its own holds.
  int One() const { return GetParam() ? 1 : 0; }

 private:
  int m_before = 0;
};

// 0x00RRGGBB <-> COLORREF (0x00BBGGRR).
uint32_t Swapped(uint32_t colour) { return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }

std::string SurfaceKind(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Shared" : "Plain"; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Surfaces, X11Presenting, ::testing::Values(true, false), SurfaceKind);

TEST_P(X11Presenting, ACanvasCopiedIntoAWindowIsWhatTheScreenShows) {
  Canvas canvas;
  {
    UiThread ui("X11", 50, 600, 160, 120, true);
    ASSERT_TRUE(WaitForIdle(ui.hwnd()));
    EXPECT_EQ(Held(), One());
    Fill(ui.hwnd(), RECT{0, 0, 160, 120}, RGB(0, 0, 0));
    HDC dc = GetDC(ui.hwnd());
    ASSERT_TRUE(BitBlt(dc, 30, 20, 100, 80, canvas.dc(), 0, 0, SRCCOPY));
    // Only the part of the source that exists: its 20 x 20 bottom-right corner.
    ASSERT_TRUE(BitBlt(dc, 0, 0, 40, 40, canvas.dc(), 80, 60, SRCCOPY));
    const struct {
      int x, y;
      uint32_t colour;
    } kExpected[] = {{30, 20, 0xFF0000}, {35, 27, 0x00FF00}, {36, 27, 0xFF0000}, {79, 99, 0xFF0000},
                     {80, 20, 0x0000FF}, {129, 99, 0x0000FF}, {130, 99, 0x000000}, {129, 100, 0x000000},
                     {29, 20, 0x000000}, {0, 0, 0x0000FF},   {19, 19, 0x0000FF}, {20, 19, 0x000000},
                     {19, 20, 0x000000}};
    for (const auto& e : kExpected) {
      EXPECT_EQ(Shown(ui.hwnd(), e.x, e.y), e.colour) << e.x << "," << e.y;
      EXPECT_EQ(kvp::testing::WindowPixel(ui.hwnd(), e.x, e.y), Swapped(e.colour)) << e.x << "," << e.y;
    }
    ui.Run([&] { DestroyWindow(ui.hwnd()); });
    EXPECT_EQ(Held(), 0);
  }
}

// Every resize makes a new surface (a new segment, the old one freed, even
// from a thread that does not own the window); what is painted after it is shown.
TEST_P(X11Presenting, AResizedWindowShowsWhatIsPaintedAfterwards) {
  Canvas canvas;
  UiThread ui("X11", 400, 600, 120, 90, true);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  const struct {
    int width, height;
    COLORREF colour;
  } kSizes[] = {{200, 100, RGB(0, 255, 0)}, {80, 60, RGB(255, 255, 0)}, {0, 0, 0},
                {300, 200, RGB(0, 255, 255)}, {1, 1, RGB(255, 0, 255)}, {160, 90, RGB(255, 255, 255)}};
  for (const auto& size : kSizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    ASSERT_TRUE(SetWindowPos(ui.hwnd(), HWND_TOP, 400, 600, size.width, size.height, SWP_SHOWWINDOW));
    ASSERT_TRUE(WaitForIdle(ui.hwnd()));
    if (!size.width) continue;  // the X window stays 1 x 1 and may report that size back
    EXPECT_EQ(Held(), One());
    Fill(ui.hwnd(), RECT{0, 0, size.width, size.height}, size.colour);
    uint32_t shown = Swapped(size.colour);
    EXPECT_EQ(Shown(ui.hwnd(), size.width - 1, size.height - 1), shown);
    ASSERT_TRUE(BitBlt(GetDC(ui.hwnd()), 0, 0, 100, 80, canvas.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(Shown(ui.hwnd(), 0, 0), 0xFF0000u);
    if (size.width > 100 && size.height > 80) {
      EXPECT_EQ(Shown(ui.hwnd(), 100, 80), shown);
    }
  }
  // A resize on the owner's thread, as the window manager's would come.
  ui.Run([&] { SetWindowPos(ui.hwnd(), HWND_TOP, 0, 0, 150, 100, SWP_NOMOVE); });
  ASSERT_TRUE(BitBlt(GetDC(ui.hwnd()), 50, 20, 100, 80, canvas.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(Shown(ui.hwnd(), 149, 99), 0x0000FFu);
  EXPECT_EQ(Held(), One());
}

// Windows made, painted and ended on several threads at once keep one
// segment each while they live and none afterwards.
TEST_P(X11Presenting, ManyWindowsLeaveNoSegmentBehind) {
  Canvas canvas;
  for (int round = 0; round < 4; ++round) {
    std::vector<std::unique_ptr<UiThread>> threads;
    for (int i = 0; i < 6; ++i)
      threads.push_back(std::make_unique<UiThread>("X11", 100 * i, 300, 60 + 10 * i, 50 + round * 10, true));
    for (auto& ui : threads) {
      ASSERT_TRUE(WaitForIdle(ui->hwnd()));
      EXPECT_TRUE(BitBlt(GetDC(ui->hwnd()), 0, 0, 100, 80, canvas.dc(), 0, 0, SRCCOPY));
    }
    EXPECT_EQ(Held(), 6 * One());
    EXPECT_EQ(Shown(threads[0]->hwnd(), 5, 7), 0x00FF00u);
    // Half end by DestroyWindow, the others with their threads.
    for (size_t i = 0; i < threads.size(); i += 2) threads[i]->Run([&] { DestroyWindow(threads[i]->hwnd()); });
    threads.clear();
    EXPECT_EQ(Held(), 0);
  }
}
