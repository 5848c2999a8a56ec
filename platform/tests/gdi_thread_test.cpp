// Several threads drawing at once, each into its own DC, while objects are
// made and deleted around them: the same pixels as a single thread draws,
// and clean under the thread sanitizer.

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

// A picture using every kind of primitive, text included.
uint64_t DrawPicture(int seed) {
  Canvas canvas(96, 64);
  HFONT font = CreateFontA(14 + seed % 3, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "Arial");
  HGDIOBJ oldFont = SelectObject(canvas.dc, font);
  for (int i = 0; i < 20; ++i) {
    Tools tools(canvas.dc, CreatePen(PS_SOLID, 1 + i % 3, RGB(i * 10, seed * 20, 50)),
                i % 2 ? CreateSolidBrush(RGB(seed * 30, i * 12, 200)) : CreateHatchBrush(i % 6, RGB(0, i * 9, 0)));
    SetViewportOrgEx(canvas.dc, i % 5, i % 7, nullptr);
    Rectangle(canvas.dc, i, i, 40 + i, 30 + i);
    Ellipse(canvas.dc, 50 - i, 10, 90 - i, 50);
    POINT tri[] = {{10, 60}, {30 + i, 20}, {60, 55}};
    Polygon(canvas.dc, tri, 3);
    MoveToEx(canvas.dc, 0, i * 3, nullptr);
    LineTo(canvas.dc, 95, 63 - i);
    TextOutA(canvas.dc, i, 40, "Grid 42", 7);
  }
  Canvas copy(96, 64);
  BitBlt(copy.dc, 0, 0, 96, 64, canvas.dc, 0, 0, SRCCOPY);
  SelectObject(canvas.dc, oldFont);
  DeleteObject(font);
  uint64_t hash = 1469598103934665603ull;
  for (uint8_t byte : copy.Bits()) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

TEST(GdiThreads, ConcurrentDrawingMatchesSingleThreadedDrawing) {
  constexpr int kThreads = 6;
  std::vector<uint64_t> reference;
  for (int t = 0; t < kThreads; ++t) reference.push_back(DrawPicture(t));
  const kvp::testing::GdiCensus before = kvp::testing::TakeGdiCensus();

  std::vector<std::future<std::vector<uint64_t>>> results;
  for (int t = 0; t < kThreads; ++t)
    results.push_back(std::async(std::launch::async, [t] {
      std::vector<uint64_t> hashes;
      for (int round = 0; round < 5; ++round) hashes.push_back(DrawPicture(t));
      return hashes;
    }));
  // Meanwhile: objects made, selected, refused and deleted on this thread.
  HDC dc = CreateCompatibleDC(nullptr);
  for (int i = 0; i < 200; ++i) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(i, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(pen));
  }
  DeleteDC(dc);

  for (int t = 0; t < kThreads; ++t) {
    // A drawing thread that never ends would hang the suite: give up loudly.
    if (results[t].wait_for(std::chrono::seconds(90)) != std::future_status::ready) {
      ADD_FAILURE() << "drawing thread " << t << " did not finish";
      std::_Exit(1);
    }
    for (uint64_t hash : results[t].get()) EXPECT_EQ(hash, reference[t]) << "thread " << t;
  }
  EXPECT_EQ(kvp::testing::TakeGdiCensus(), before) << "nothing leaked";
}

}  // namespace
