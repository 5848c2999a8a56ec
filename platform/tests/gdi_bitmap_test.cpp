// Bitmaps and DIBs: descriptions, bit exchange, DIB sections and the
// monochrome/colour conversions of BitBlt.

#include <cstring>

#include "gdi_test_support.h"

using namespace gditest;

namespace {

BITMAPINFO Info(int width, int height, WORD bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bits;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

TEST(GdiBitmap, CreateBitmapAndGetBitmapBitsRoundTripTopDownRows) {
  // 3 x 2 at 32 bits: B, G, R, 0 per pixel, rows top-down.
  const uint8_t bits[] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0};
  HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, bits);
  ASSERT_NE(bitmap, nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmType, 0);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(bm.bmWidthBytes, 12);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(GetObjectA(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(GetObjectA(bitmap, sizeof(bm) - 1, &bm), 0);
  uint8_t back[24] = {};
  EXPECT_EQ(GetBitmapBits(bitmap, sizeof(back), back), 24);
  EXPECT_EQ(std::memcmp(back, bits, sizeof(bits)), 0);
  uint8_t part[10] = {};
  EXPECT_EQ(GetBitmapBits(bitmap, sizeof(part), part), 10) << "never more than asked";
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(6, 5, 4));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(12, 11, 10));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
  // 24-bit DDB rows are word-aligned: 3 pixels = 9 bytes + 1.
  HBITMAP rgb = CreateBitmap(3, 1, 1, 24, nullptr);
  ASSERT_EQ(GetObjectA(rgb, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmWidthBytes, 10);
  DeleteObject(rgb);
  EXPECT_EQ(CreateBitmap(3, 2, 2, 32, bits), nullptr) << "one plane only";
  EXPECT_EQ(GetObjectA(nullptr, sizeof(bm), &bm), 0);
}

// The resampler's round trip: a 24-bit bottom-up DIB with padded rows.
TEST(GdiBitmap, GetDIBitsAndSetDIBitsUseBottomUp24BitRows) {
  Canvas canvas(3, 2);
  SetPixel(canvas.dc, 0, 0, RGB(10, 20, 30));   // top-left
  SetPixel(canvas.dc, 2, 1, RGB(40, 50, 60));   // bottom-right
  BITMAPINFO info = Info(3, 2, 24);
  const size_t pitch = 12;  // 9 bytes rounded to 4
  std::vector<uint8_t> bits(pitch * 2, 0xEE);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  // Row 0 of a bottom-up DIB is the bottom row.
  EXPECT_EQ(bits[6], 60);
  EXPECT_EQ(bits[7], 50);
  EXPECT_EQ(bits[8], 40);
  EXPECT_EQ(bits[pitch + 0], 30);
  EXPECT_EQ(bits[pitch + 1], 20);
  EXPECT_EQ(bits[pitch + 2], 10);
  // Back into a compatible bitmap of the screen DC; padding is ignored.
  HBITMAP copy = CreateCompatibleBitmap(screen, 3, 2);
  bits[9] = bits[10] = bits[11] = 0x77;
  EXPECT_EQ(SetDIBits(screen, copy, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, copy);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(40, 50, 60));
  EXPECT_EQ(GetPixel(dc, 1, 0), kWhite);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(copy);
  // A header with no bit count is filled in.
  BITMAPINFO query{};
  query.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap, 0, 0, nullptr, &query, DIB_RGB_COLORS), 2);
  EXPECT_EQ(query.bmiHeader.biWidth, 3);
  EXPECT_EQ(query.bmiHeader.biHeight, 2);
  EXPECT_EQ(query.bmiHeader.biBitCount, 32);
  // Refused layouts.
  BITMAPINFO bad = Info(3, 2, 24);
  bad.bmiHeader.biCompression = BI_BITFIELDS;
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap, 0, 2, bits.data(), &bad, DIB_RGB_COLORS), 0);
  bad = Info(3, 2, 24);
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap, 0, 2, bits.data(), &bad, 1), 0) << "DIB_PAL_COLORS";
  EXPECT_EQ(GetDIBits(screen, canvas.bitmap, 5, 2, bits.data(), &info, DIB_RGB_COLORS), 0) << "past the end";
  ReleaseDC(nullptr, screen);
}

// The GL view's path: glReadPixels writes a bottom-up 32-bit DIB with alpha 0;
// BitBlt must show the colours anyway, the right way up.
TEST(GdiBitmap, DibSectionBlitsIgnoringAlphaAndKeepsBitsInStep) {
  BITMAPINFO info = Info(4, 3, 32);
  void* raw = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &raw, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(raw, nullptr);
  auto* words = static_cast<uint32_t*>(raw);
  for (int i = 0; i < 12; ++i) words[i] = 0x00204060;  // 0xAARRGGBB with alpha 0
  words[0] = 0x00FF0000;                                // bottom-left, red
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(dib, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  EXPECT_EQ(bm.bmBits, raw);
  EXPECT_EQ(bm.bmWidthBytes, 16);
  EXPECT_EQ(bm.bmBitsPixel, 32);

  Canvas target(10, 10);
  HDC mem = CreateCompatibleDC(target.dc);
  HGDIOBJ old = SelectObject(mem, dib);
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(BitBlt(target.dc, 2, 2, 4, 3, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(2, 4), kRed) << "the DIB's first row is the picture's bottom row";
  EXPECT_EQ(target.At(3, 2), RGB(0x20, 0x40, 0x60));
  EXPECT_EQ(target.At(2, 2), RGB(0x20, 0x40, 0x60));
  // Drawing through the DC lands in the caller's bits.
  SetPixel(mem, 3, 0, kBlue);  // top-right: the last DIB row
  EXPECT_EQ(words[2 * 4 + 3] & 0xFFFFFF, 0x0000FFu);
  SelectObject(mem, old);
  DeleteDC(mem);
  EXPECT_TRUE(DeleteObject(dib));
  BITMAPINFO paletted = Info(4, 3, 8);
  EXPECT_EQ(CreateDIBSection(nullptr, &paletted, DIB_RGB_COLORS, &raw, nullptr, 0), nullptr);
  EXPECT_EQ(raw, nullptr);
}

TEST(GdiBitmap, BitBltConvertsBetweenMonochromeAndColour) {
  // A 2 x 1 monochrome bitmap: black, white.
  const uint8_t monoBits[] = {0x40, 0x00};
  HBITMAP mono = CreateBitmap(2, 1, 1, 1, monoBits);
  HDC monoDC = CreateCompatibleDC(nullptr);
  HGDIOBJ oldMono = SelectObject(monoDC, mono);
  EXPECT_EQ(GetPixel(monoDC, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(monoDC, 1, 0), kWhite);

  Canvas colour(4, 1);
  SetTextColor(colour.dc, kRed);
  SetBkColor(colour.dc, kBlue);
  EXPECT_TRUE(BitBlt(colour.dc, 0, 0, 2, 1, monoDC, 0, 0, SRCCOPY));
  EXPECT_EQ(colour.At(0, 0), kRed) << "0 bits take the destination's text colour";
  EXPECT_EQ(colour.At(1, 0), kBlue) << "1 bits take its background colour";

  // Colour into monochrome: the source's background colour becomes white.
  SetPixel(colour.dc, 2, 0, kGreen);
  SetBkColor(colour.dc, kGreen);
  EXPECT_TRUE(BitBlt(monoDC, 0, 0, 2, 1, colour.dc, 1, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(monoDC, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(monoDC, 1, 0), kWhite);
  // Drawing into a monochrome bitmap keeps it black and white.
  SetPixel(monoDC, 0, 0, RGB(200, 200, 200));
  EXPECT_EQ(GetPixel(monoDC, 0, 0), kWhite);
  SelectObject(monoDC, oldMono);
  DeleteDC(monoDC);
  DeleteObject(mono);
}

}  // namespace
