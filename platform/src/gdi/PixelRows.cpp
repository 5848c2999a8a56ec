/*
 * Converts one row at a time between pixel words and packed bytes, with the depth choosing the
 * layout. Unsupported depths leave the output untouched, and neither direction touches stride
 * padding.
 */
#include "gdi/PixelRows.h"

#include <cstring>

namespace kvp::gdi {

void EncodeRow(const uint32_t* pixels, int width, int bitsPerPixel, uint8_t* out) {
  switch (bitsPerPixel) {
    case 1:
      // The loop only sets bits, so the row is cleared first: width 10 clears 2 bytes, and white
      // pixel 9 then sets 0x40 in byte 1.
      std::memset(out, 0, (width + 7) / 8);
      for (int x = 0; x < width; ++x)
        if ((pixels[x] & 0xFFFFFF) == 0xFFFFFF) out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      break;
    case 24:
    case 32:
      for (int x = 0; x < width; ++x) {
        *out++ = pixels[x] & 0xFF;
        *out++ = (pixels[x] >> 8) & 0xFF;
        *out++ = (pixels[x] >> 16) & 0xFF;
        if (bitsPerPixel == 32) *out++ = 0;
      }
      break;
    default: break;
  }
}

void DecodeRow(const uint8_t* row, int width, int bitsPerPixel, uint32_t* pixels) {
  switch (bitsPerPixel) {
    case 1:
      for (int x = 0; x < width; ++x) pixels[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFF : 0;
      break;
    case 24:
    case 32: {
      // At 32 bits the step skips the fourth byte, whose value is ignored.
      const int step = bitsPerPixel / 8;
      for (int x = 0; x < width; ++x, row += step)
        pixels[x] = static_cast<uint32_t>(row[0]) | static_cast<uint32_t>(row[1]) << 8 |
                    static_cast<uint32_t>(row[2]) << 16;
      break;
    }
    default: break;
  }
}

}  // namespace kvp::gdi
