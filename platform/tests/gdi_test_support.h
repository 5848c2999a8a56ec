#pragma once
// Shared by the GDI tests: a memory DC over a colour bitmap, read back pixel
// by pixel, and a few named colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kvplatform/testing_gdi.h"
#include "kvplatform/win32.h"

namespace gditest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A w x h colour bitmap selected into a memory DC, filled with a colour.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = kWhite) : m_width(width), m_height(height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    m_old = SelectObject(dc, bitmap);
    Fill(fill);
  }
  ~Canvas() {
    SelectObject(dc, m_old);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Fill(COLORREF colour) {
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, m_width, m_height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  }
  // Device pixel, whatever the viewport origin.
  COLORREF At(int x, int y) const {
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    return GetPixel(dc, x - origin.x, y - origin.y);
  }
  int Count(COLORREF colour) const {
    int n = 0;
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) n += At(x, y) == colour;
    return n;
  }
  // Every pixel, top-down rows (0x00RRGGBB words as GetBitmapBits gives them).
  std::vector<uint8_t> Bits() const {
    std::vector<uint8_t> bits(static_cast<size_t>(m_width) * m_height * 4);
    GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    return bits;
  }
  // A picture of the canvas (or of the part around (cx, cy)) for failure
  // messages: '.' white, '#' other.
  std::string Picture(int cx = -1, int cy = -1) const {
    const int reach = cx < 0 ? 1 << 20 : 6;
    std::string out;
    for (int y = std::max(0, cy - reach); y < std::min(m_height, cy + reach + 1); ++y) {
      for (int x = std::max(0, cx - reach); x < std::min(m_width, cx + reach + 1); ++x)
        out += At(x, y) == kWhite ? '.' : '#';
      out += '\n';
    }
    return out;
  }

  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;

 private:
  int m_width, m_height;
  HGDIOBJ m_old = nullptr;
};

// Selects a pen and a brush for the life of the object, then deletes them.
class Tools {
 public:
  Tools(HDC dc, HPEN pen, HBRUSH brush) : m_dc(dc), m_pen(pen), m_brush(brush) {
    m_oldPen = SelectObject(dc, pen);
    m_oldBrush = SelectObject(dc, brush);
  }
  ~Tools() {
    SelectObject(m_dc, m_oldPen);
    SelectObject(m_dc, m_oldBrush);
    DeleteObject(m_pen);
    DeleteObject(m_brush);
  }
  Tools(const Tools&) = delete;
  Tools& operator=(const Tools&) = delete;

 private:
  HDC m_dc;
  HPEN m_pen;
  HBRUSH m_brush;
  HGDIOBJ m_oldPen, m_oldBrush;
};

}  // namespace gditest
