// Device contexts and GDI objects: Win32 defaults, selection rules, deletion
// rules, pixel formats and the window's own DC.

#include <thread>

#include "gdi_test_support.h"
#include "kvplatform/testing.h"

using namespace gditest;
using kvp::testing::TakeGdiCensus;

namespace {

// GetObjectA returns the number of bytes it filled in, so a dead handle fails here first. The
// struct starts zeroed, and the caller's checks then compare against zeros rather than stack
// garbage.
BITMAP Describe(HGDIOBJ bitmap) {
  BITMAP bm{};
  EXPECT_EQ(GetObjectA(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(BITMAP)));
  return bm;
}

TEST(GdiDC, MemoryDCStartsWithWin32Defaults) {
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(a);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetCurrentObject(a, OBJ_PEN), GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetCurrentObject(a, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetCurrentObject(a, OBJ_FONT), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetTextColor(a), kBlack);
  EXPECT_EQ(GetBkColor(a), kWhite);
  EXPECT_EQ(GetBkMode(a), OPAQUE);
  EXPECT_EQ(GetPolyFillMode(a), ALTERNATE);
  EXPECT_EQ(GetMapMode(a), MM_TEXT);
  // Starts at (-1, -1) so that a call which left the point untouched could not pass for the
  // expected (0, 0).
  POINT origin{-1, -1};
  EXPECT_TRUE(GetViewportOrgEx(a, &origin));
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  // One shared 1 x 1 monochrome stock bitmap in every memory DC.
  HGDIOBJ stock = GetCurrentObject(a, OBJ_BITMAP);
  EXPECT_EQ(GetCurrentObject(b, OBJ_BITMAP), stock);
  BITMAP bm = Describe(stock);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(bm.bmPlanes, 1);
  // Nested canvases hand the inner DC's old object to the outer DC: the stock bitmap fits.
  HBITMAP outer = CreateCompatibleBitmap(a, 4, 4);
  // Selecting the stock bitmap again on the next line does two jobs: it checks the return value
  // and it frees outer from the DC. DeleteObject would refuse outer while it was still selected.
  EXPECT_EQ(SelectObject(a, outer), stock);
  EXPECT_EQ(SelectObject(a, stock), outer);
  EXPECT_TRUE(DeleteObject(outer));
  EXPECT_EQ(GetObjectType(a), static_cast<DWORD>(OBJ_MEMDC));
  EXPECT_TRUE(DeleteDC(b));
  EXPECT_TRUE(DeleteDC(a));
  // The variable still holds the old handle value. A second delete has to fail, and the type query
  // below reports 0 for a handle that no longer names an object.
  EXPECT_FALSE(DeleteDC(a)) << "stale";
  EXPECT_EQ(GetObjectType(a), 0u);
}

TEST(GdiDC, CompatibleBitmapSizes) {
  HDC dc = CreateCompatibleDC(nullptr);
  struct Row {
    int w, h;
    LONG width, height, widthBytes;
    WORD bits;
  };
  // A row holds the requested size, then the expected width, height, bytes per row and bits per
  // pixel. A zero on either side gives a 1 x 1 monochrome bitmap, whose single bit is padded to a
  // 2-byte row. The 3 x 2 request gives 32-bit pixels, so a row takes 3 * 4 = 12 bytes.
  for (Row row : {Row{0, 0, 1, 1, 2, 1}, Row{0, 50, 1, 1, 2, 1}, Row{30, 0, 1, 1, 2, 1}, Row{3, 2, 3, 2, 12, 32}}) {
    HBITMAP bitmap = CreateCompatibleBitmap(dc, row.w, row.h);
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm = Describe(bitmap);
    EXPECT_EQ(bm.bmWidth, row.width) << row.w << "x" << row.h;
    EXPECT_EQ(bm.bmHeight, row.height) << row.w << "x" << row.h;
    EXPECT_EQ(bm.bmBitsPixel, row.bits) << row.w << "x" << row.h;
    EXPECT_EQ(bm.bmWidthBytes, row.widthBytes) << row.w << "x" << row.h;
    // A compatible bitmap is device-dependent, so GetObjectA gives out no pointer to its pixels.
    EXPECT_EQ(bm.bmBits, nullptr);
    EXPECT_TRUE(DeleteObject(bitmap));
  }
  // A negative side is an error, unlike a zero side, which yields the 1 x 1 bitmap.
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
  // New colour bitmaps start black.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 5, 5);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 2), kBlack);
  // Columns run from 0 to 4, so x = 5 is the first one outside the bitmap.
  EXPECT_EQ(GetPixel(dc, 5, 2), CLR_INVALID);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(GdiDC, SelectObjectReturnsThePreviousObjectOfItsType) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, 2, kRed);
  HBRUSH brush = CreateSolidBrush(kBlue);
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  // This also takes pen out of the DC. The brush stays selected until the DC is deleted further
  // down.
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
  EXPECT_EQ(SelectObject(nullptr, pen), nullptr);
  // A bitmap goes into one memory DC at a time.
  HDC other = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 8, 8);
  EXPECT_NE(SelectObject(dc, bitmap), nullptr);
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);
  EXPECT_EQ(SelectObject(dc, bitmap), bitmap) << "again into the same DC";
  // The DCs go first because dc still holds the bitmap and the brush. In the other order their
  // DeleteObject calls would be refused and the expectations below would fail.
  DeleteDC(other);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiDC, DeleteObjectRefusesSelectedAndStaleObjects) {
  // Taken before the test makes its first object and compared at the end, so a handle left over
  // from the refused deletes would show up as a difference.
  const kvp::testing::GdiCensus before = TakeGdiCensus();
  HDC outer = CreateCompatibleDC(nullptr);
  HDC inner = CreateCompatibleDC(outer);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  SelectObject(outer, pen);
  // The painter deselects from the inner DC only, then deletes: refused, kept.
  SelectObject(inner, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_EQ(GetCurrentObject(outer, OBJ_PEN), pen);
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  // Stock objects survive any number of deletes.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
  // DeleteDC frees its objects from it without deleting them.
  EXPECT_TRUE(DeleteDC(outer));
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "double delete";
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(0x1234)));
  // A new object may reuse the slot; the stale handle must not reach it.
  HBRUSH brush = CreateSolidBrush(kBlue);
  EXPECT_FALSE(DeleteObject(pen));
  // Shows that the failed delete above did not destroy the brush by way of the old pen handle.
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteDC(inner));
  EXPECT_EQ(TakeGdiCensus(), before);
}

TEST(GdiDC, PixelFormatIsChosenAndSetIdempotently) {
  HDC dc = CreateCompatibleDC(nullptr);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof(pfd);
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  // The three flags are 0x04, 0x20 and 0x01, which add up to 0x25.
  EXPECT_EQ(pfd.dwFlags, 0x25u);
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  pfd.cDepthBits = 24;
  pfd.iLayerType = PFD_MAIN_PLANE;
  // Pixel formats are numbered from 1, so 0 means that none has been set yet.
  EXPECT_EQ(GetPixelFormat(dc), 0);
  const int format = ChoosePixelFormat(dc, &pfd);
  EXPECT_EQ(format, 1);
  EXPECT_TRUE(SetPixelFormat(dc, format, &pfd));
  EXPECT_TRUE(SetPixelFormat(dc, format, &pfd)) << "the painter sets it at every paint";
  // Once format 1 is set, another index is refused and the DC keeps 1, as the next line checks.
  EXPECT_FALSE(SetPixelFormat(dc, 2, &pfd));
  EXPECT_EQ(GetPixelFormat(dc), 1);
  EXPECT_FALSE(SwapBuffers(dc)) << "no GL context is current: nothing to put on the window";
  // The copy differs from pfd in its pixel type alone, so the 0 below can come from nothing else.
  PIXELFORMATDESCRIPTOR indexed = pfd;
  indexed.iPixelType = PFD_TYPE_COLORINDEX;
  EXPECT_EQ(ChoosePixelFormat(dc, &indexed), 0);
  EXPECT_EQ(ChoosePixelFormat(dc, nullptr), 0);
  DeleteDC(dc);
  EXPECT_EQ(ChoosePixelFormat(dc, &pfd), 0) << "stale DC";
  EXPECT_FALSE(SwapBuffers(dc));
}

TEST(GdiDC, CallLogRecordsOperationsWithTheirTools) {
  Canvas canvas(20, 20);
  // Logging is on before the tools are selected and the origin is set, yet two entries are
  // expected. Such state changes get no entry of their own; they appear as the pen, brush and
  // origin fields of the drawing calls.
  ASSERT_TRUE(kvp::testing::SetGdiCallLog(canvas.dc, true));
  Tools tools(canvas.dc, CreatePen(PS_SOLID, 2, kRed), CreateSolidBrush(kBlue));
  SetViewportOrgEx(canvas.dc, 1, 2, nullptr);
  Rectangle(canvas.dc, 1, 2, 3, 4);
  TextOutA(canvas.dc, 5, 6, "hi", 2);
  const std::vector<kvp::testing::GdiCall> log = kvp::testing::GdiCallLog(canvas.dc);
  // An ASSERT, because the lines below index log[0] and log[1].
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].op, "Rectangle");
  // The arguments are logged as passed, before the origin is added. With the origin at (1, 2) the
  // device rectangle would be 2, 4, 4, 6.
  EXPECT_EQ(log[0].args, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(log[0].pen, kRed);
  EXPECT_EQ(log[0].penWidth, 2);
  EXPECT_EQ(log[0].brush, kBlue);
  EXPECT_EQ(log[0].origin.y, 2);
  EXPECT_EQ(log[1].op, "TextOutA");
  EXPECT_EQ(log[1].text, "hi");
  EXPECT_EQ(log[1].args[0], 5);
}

// A headless window's own DC: the same handle every time, drawing into the
// window's surface, GetPixel reading it back; gone with the window.
TEST(GdiDC, WindowOwnDCDrawsIntoTheWindowSurface) {
  ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
  // CS_OWNDC gives the window one DC for its whole life. The equal handles and the background
  // colour that persists below depend on this style.
  WNDCLASSA wc{CS_OWNDC, DefWindowProcA, 0, 0, GetModuleHandleA(nullptr), nullptr, nullptr, nullptr, nullptr,
               "GdiOwnDC"};
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, "GdiOwnDC", "GDI", WS_OVERLAPPEDWINDOW, 0, 0, 120, 90, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hwnd, nullptr);
  HDC dc = GetDC(hwnd);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDC(hwnd), dc);
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
  PAINTSTRUCT ps;
  EXPECT_EQ(BeginPaint(hwnd, &ps), dc);
  EndPaint(hwnd, &ps);
  SetBkColor(dc, kGreen);  // state persists across GetDC calls
  EXPECT_EQ(GetBkColor(GetDC(hwnd)), kGreen);
  // A bitmap cannot go into a window DC.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  // Drawing from another thread lands on the same surface.
  std::thread([dc] {
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{10, 10, 20, 20};
    FillRect(dc, &r, red);
    DeleteObject(red);
  }).join();
  EXPECT_EQ(GetPixel(dc, 10, 10), kRed);
  EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 19, 19), kRed);
  // The first pixel past the fill on both axes. Its colour is not fixed here; the two ways of
  // reading it only have to agree.
  EXPECT_EQ(GetPixel(dc, 20, 20), kvp::testing::WindowPixel(hwnd, 20, 20));
  EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);
  // BitBlt from a memory DC into the window DC.
  Canvas canvas(8, 8, kBlue);
  EXPECT_TRUE(BitBlt(dc, 30, 30, 8, 8, canvas.dc, 0, 0, SRCCOPY));
  // The 8 x 8 block starts at (30, 30), so (37, 37) is its last pixel.
  EXPECT_EQ(kvp::testing::WindowPixel(hwnd, 37, 37), kBlue);
  EXPECT_FALSE(DeleteDC(dc)) << "an own DC belongs to its window";
  DestroyWindow(hwnd);
  EXPECT_EQ(GetBkColor(dc), CLR_INVALID) << "the own DC goes with its window";
  DeleteObject(bitmap);
}

}  // namespace
