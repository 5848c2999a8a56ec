#pragma once
// The pixels a drawing operation writes: a cairo RGB24 image surface seen as
// top-down rows of 32-bit 0x00RRGGBB words, in device coordinates.

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "kvplatform/gdi.h"

namespace kvp::gdi {

struct Surface {
  cairo_surface_t* surface = nullptr;
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // in 32-bit words
  bool monochrome = false;

  // Wraps an RGB24 image surface (flushed, so its pixels can be touched).
  static Surface Of(cairo_surface_t* surface, bool monochrome);

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t At(int x, int y) const { return pixels[y * stride + x] & 0xFFFFFF; }
  // Writes a pixel value (from Pixel()), ignoring points outside.
  void Put(int x, int y, uint32_t value) {
    if (Contains(x, y)) pixels[y * stride + x] = value;
  }
  // Fills [x0, x1) of row y, clipped. Inline: shapes are painted in runs of
  // a few pixels each.
  void PutRun(int y, int x0, int x1, uint32_t value) {
    if (y < 0 || y >= height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width);
    if (x0 >= x1) return;
    std::fill(pixels + y * stride + x0, pixels + y * stride + x1, value);
  }

  // The stored value of a colour: 0x00RRGGBB, or black/white on a
  // monochrome bitmap (GDI's nearest of the two).
  uint32_t Pixel(COLORREF color) const;
  // The same colour as a cairo source.
  void SetSource(cairo_t* cr, COLORREF color) const;
};

// 0x00RRGGBB <-> COLORREF (0x00BBGGRR).
inline uint32_t ToPixel(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
inline COLORREF ToColorRef(uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }

inline uint32_t Surface::Pixel(COLORREF color) const {
  if (!monochrome) return ToPixel(color);
  int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
  return sum >= 3 * 128 ? 0xFFFFFF : 0;
}

}  // namespace kvp::gdi
