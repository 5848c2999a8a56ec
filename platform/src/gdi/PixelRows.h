#pragma once
// Conversions between stored pixels (0x00RRGGBB words) and the byte rows of
// bitmaps and DIBs: 1 bit (most significant first, 1 = white), 24 bits
// (B, G, R) and 32 bits (B, G, R, 0).

#include <cstddef>
#include <cstdint>

namespace kvp::gdi {

inline bool RowFormatSupported(int bitsPerPixel) {
  return bitsPerPixel == 1 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

void EncodeRow(const uint32_t* pixels, int width, int bitsPerPixel, uint8_t* out);
void DecodeRow(const uint8_t* row, int width, int bitsPerPixel, uint32_t* pixels);

// Row strides: GDI bitmaps align rows to 2 bytes, DIBs to 4.
inline size_t WordStride(int width, int bitsPerPixel) { return (static_cast<size_t>(width) * bitsPerPixel + 15) / 16 * 2; }
inline size_t DwordStride(int width, int bitsPerPixel) { return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4; }

}  // namespace kvp::gdi
