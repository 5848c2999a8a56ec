// Painting requests and the backing surface on the headless display.

#include <fstream>
#include <future>

#include "internal.h"
#include "kvtest/TempDir.h"
#include "window_test_support.h"

using namespace wintest;
using kvp::testing::WaitForIdle;
using kvp::testing::WindowPixel;

namespace {

class Painting : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    EnsureClass("Paint");
  }
};

// Fills a rectangle through the window's own DC, which draws into the backing surface.
void Fill(HWND hwnd, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(GetDC(hwnd), &r, brush);
  DeleteObject(brush);
}

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
}

}  // namespace

TEST_F(Painting, PaintComesOnlyForVisibleWindowsAndUntilValidated) {
  UiThread ui("Paint", 0, 0, 100, 80);
  RECT all{0, 0, 100, 80};
  EXPECT_TRUE(InvalidateRect(ui.hwnd(), &all, FALSE));  // hidden: no effect
  RECT update;
  EXPECT_FALSE(GetUpdateRect(ui.hwnd(), &update, FALSE));
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  EXPECT_TRUE(Log::Get().Of(ui.hwnd(), WM_PAINT, true).empty());
  ShowWindow(ui.hwnd(), SW_SHOW);  // showing invalidates the whole client area
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_PAINT, true).size(), 1u);  // the procedure's BeginPaint validated it
  EXPECT_FALSE(GetUpdateRect(ui.hwnd(), &update, FALSE));
  // The window's own thread may paint at once, so the region itself is
  // checked where no other thread paints (the next test).
  RECT part{10, 20, 30, 40};
  InvalidateRect(ui.hwnd(), &part, FALSE);
  ASSERT_TRUE(WaitForIdle(ui.hwnd()));
  EXPECT_EQ(Log::Get().Of(ui.hwnd(), WM_PAINT, true).size(), 2u);
}

TEST_F(Painting, ValidateRectClearsWhatItCoversAndPaintWaitsForPostedMessages) {
  HWND hwnd = MakeWindow("Paint", 0, 0, 100, 80);
  ShowWindow(hwnd, SW_SHOW);
  RECT update;
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  RECT top{0, 0, 100, 30};
  ValidateRect(hwnd, &top);
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(update.top, 30);
  PostMessageA(hwnd, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));  // posted before paint
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  ASSERT_TRUE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));  // still invalid: paint again
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  ValidateRect(hwnd, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE));
  DestroyWindow(hwnd);
}

TEST_F(Painting, UpdateWindowFromAnotherThreadPaintsOnTheOwnerAndReturnsAfterwards) {
  UiThread ui("Paint", 0, 0, 50, 50);
  // A second window of the thread: its loop retrieves only the first one's
  // messages, so only UpdateWindow can paint this one.
  HWND second = nullptr;
  ui.Run([&] {
    second = MakeWindow("Paint", 0, 0, 20, 20);
    ShowWindow(second, SW_SHOW);
  });
  ASSERT_TRUE(UpdateWindow(second));
  auto paints = Log::Get().Of(second, WM_PAINT, false);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].thread, ui.threadId());
  RECT update;
  EXPECT_FALSE(GetUpdateRect(second, &update, FALSE));
  ASSERT_TRUE(UpdateWindow(second));  // valid now: nothing sent
  EXPECT_EQ(Log::Get().Of(second, WM_PAINT, false).size(), 1u);
  EXPECT_TRUE(Log::Get().Of(second, WM_PAINT, true).empty());
}

TEST_F(Painting, BeginPaintGivesTheWindowsOwnDCEveryTimeAndNests) {
  HWND hwnd = MakeWindow("Paint", 0, 0, 40, 30);
  ShowWindow(hwnd, SW_SHOW);
  PAINTSTRUCT outer, inner;
  HDC first = BeginPaint(hwnd, &outer);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(outer.rcPaint.right, 40);
  EXPECT_EQ(outer.rcPaint.bottom, 30);
  EXPECT_EQ(BeginPaint(hwnd, &inner), first);
  EXPECT_EQ(inner.rcPaint.right, 0);  // already validated
  EXPECT_TRUE(EndPaint(hwnd, &inner));
  EXPECT_TRUE(EndPaint(hwnd, &outer));
  EXPECT_EQ(GetDC(hwnd), first);
  EXPECT_EQ(ReleaseDC(hwnd, first), 1);
  EXPECT_EQ(GetDC(hwnd), first);
  HDC screen = GetDC(nullptr);
  EXPECT_NE(screen, nullptr);
  EXPECT_NE(screen, first);
  EXPECT_EQ(GetDC(nullptr), screen);
  DestroyWindow(hwnd);
}

TEST_F(Painting, TheSurfaceKeepsWhatWasDrawnAndFollowsTheClientSize) {
  kvtest::TempDir dir(true);
  HWND hwnd = MakeWindow("Paint", 0, 0, 40, 30);
  int w = 0, h = 0;
  ASSERT_TRUE(kvp::WindowClientSize(hwnd, &w, &h));
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
  Fill(hwnd, RECT{0, 0, 40, 30}, RGB(0, 0, 255));
  Fill(hwnd, RECT{10, 5, 20, 15}, RGB(255, 0, 0));
  EXPECT_EQ(WindowPixel(hwnd, 10, 5), 0x0000FFu);  // COLORREF: red in the low byte
  EXPECT_EQ(WindowPixel(hwnd, 19, 14), 0x0000FFu);
  EXPECT_EQ(WindowPixel(hwnd, 20, 14), 0xFF0000u);
  EXPECT_EQ(WindowPixel(hwnd, 40, 0), 0xFFFFFFFFu);
  EXPECT_EQ(WindowPixel(hwnd, -1, 0), 0xFFFFFFFFu);
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOACTIVATE);
  ASSERT_TRUE(kvp::WindowClientSize(hwnd, &w, &h));
  EXPECT_EQ(w, 60);
  EXPECT_EQ(WindowPixel(hwnd, 15, 10), 0x0000FFu);  // kept across the resize
  EXPECT_EQ(WindowPixel(hwnd, 59, 49), 0u);          // the new part starts black
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(kvp::testing::ReadWindowPixels(hwnd, &pixels, &w, &h));
  ASSERT_EQ(pixels.size(), 60u * 50u);
  EXPECT_EQ(pixels[10 * 60 + 15], 0xFF0000u);
  ASSERT_TRUE(kvp::testing::SaveWindowPng(hwnd, dir.file("w.png").c_str()));
  EXPECT_EQ(PngSize(dir.file("w.png")), std::make_pair(60, 50));
  DestroyWindow(hwnd);
  EXPECT_EQ(WindowPixel(hwnd, 15, 10), 0xFFFFFFFFu);
  EXPECT_FALSE(kvp::WindowClientSize(hwnd, &w, &h));
  kvp::WindowSurfaceChanged(hwnd, RECT{0, 0, 1, 1});  // harmless
}

TEST_F(Painting, DrawingFromSeveralThreadsWhileTheOwnerResizesKeepsTheSurfaceWhole) {
  UiThread ui("Paint", 0, 0, 64, 64, true);
  std::atomic<bool> stop{false};
  std::atomic<int> fills[3] = {0, 0, 0};
  std::vector<std::thread> painters;
  for (int t = 0; t < 3; ++t)
    painters.emplace_back([&, t] {
      while (!stop) {
        Fill(ui.hwnd(), RECT{t * 10, 0, t * 10 + 10, 200}, RGB(0, 255, 0));
        ++fills[t];
      }
    });
  for (int size = 40; size < 200; size += 8) SetWindowPos(ui.hwnd(), HWND_TOP, 0, 0, size, size, SWP_NOMOVE);
  // Let every painter draw into the final size at least once.
  int marks[3] = {fills[0] + 1, fills[1] + 1, fills[2] + 1};
  for (int i = 0; i < 500 && (fills[0] <= marks[0] || fills[1] <= marks[1] || fills[2] <= marks[2]); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stop = true;
  for (auto& p : painters) p.join();
  EXPECT_EQ(WindowPixel(ui.hwnd(), 5, 100), 0x00FF00u);
}

// A memory bitmap goes into a window under the window's lock and then the
// bitmap's; copies the other way, drawing into the bitmap and resizes run
// beside it without waiting on each other for ever, and the last copy is whole.
TEST_F(Painting, CopiesIntoAndOutOfAWindowAtOnceNeverDeadlock) {
  UiThread ui("Paint", 0, 0, 64, 48, true);
  HDC canvas = CreateCompatibleDC(nullptr), back = CreateCompatibleDC(nullptr);
  HBITMAP canvasBitmap = CreateCompatibleBitmap(nullptr, 64, 48), backBitmap = CreateCompatibleBitmap(nullptr, 64, 48);
  HGDIOBJ oldCanvas = SelectObject(canvas, canvasBitmap), oldBack = SelectObject(back, backBitmap);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  RECT all{0, 0, 64, 48};
  FillRect(canvas, &all, blue);
  std::atomic<bool> stop{false};
  auto run = [&](std::function<void()> step) {
    return std::async(std::launch::async, [&stop, step] {
      while (!stop) step();
    });
  };
  std::vector<std::future<void>> work;
  HDC windowDC = GetDC(ui.hwnd());
  work.push_back(run([&] { BitBlt(windowDC, 0, 0, 64, 48, canvas, 0, 0, SRCCOPY); }));
  work.push_back(run([&] { BitBlt(back, 0, 0, 64, 48, windowDC, 0, 0, SRCCOPY); }));
  work.push_back(run([&] { FillRect(canvas, &all, blue); }));
  for (int size = 40; size < 120; size += 8) SetWindowPos(ui.hwnd(), HWND_TOP, 0, 0, size, size, SWP_NOMOVE);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stop = true;
  for (auto& w : work) {
    // A deadlocked thread would hang the suite: give up loudly.
    if (w.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      std::fprintf(stderr, "copies into and out of the window deadlocked\n");
      std::abort();
    }
  }
  ASSERT_TRUE(BitBlt(GetDC(ui.hwnd()), 0, 0, 64, 48, canvas, 0, 0, SRCCOPY));
  EXPECT_EQ(WindowPixel(ui.hwnd(), 63, 47), RGB(0, 0, 255));
  EXPECT_EQ(WindowPixel(ui.hwnd(), 64, 48), RGB(0, 0, 0));
  DeleteObject(blue);
  SelectObject(canvas, oldCanvas);
  SelectObject(back, oldBack);
  DeleteObject(canvasBitmap);
  DeleteObject(backBitmap);
  DeleteDC(canvas);
  DeleteDC(back);
}
