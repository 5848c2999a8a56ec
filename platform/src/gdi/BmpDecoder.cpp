/*
 * Turns BMP bytes into a 32-bit bitmap whose pixels are 0x00RRGGBB. DecodeBmp steps over the
 * optional file header, has ReadHeader check the DIB header and fill a Header, then works out
 * where the colour table and the pixel rows lie. The bitmap is created only once the table and all
 * rows are known to fit in the data, so the pixel loop needs no bounds checks of its own. A
 * failure at any stage gives null, and nothing is kept between calls.
 */
#include "gdi/BmpDecoder.h"

#include <array>
#include <bit>

#include "gdi/Bitmap.h"
#include "kvplatform/gdi.h"

namespace kvp::gdi {

namespace {

// BMP fields are little-endian and may sit at any address, so they are put together byte by byte
// rather than read through a wider pointer.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// One colour channel of a BI_BITFIELDS mask, widened to 8 bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  uint8_t Of(uint32_t value) const {
    // An absent channel has no bits, and the scaling below would divide by zero.
    if (bits == 0) return 0;
    const uint32_t v = (value >> shift) & ((1u << bits) - 1);
    // Narrow channels are scaled to the full range with rounding: in 5 bits, 16 gives (16 * 255 +
    // 15) / 31 = 132 and 31 gives 255. Wider channels keep their top 8 bits.
    return static_cast<uint8_t>(bits >= 8 ? v >> (bits - 8) : (v * 255 + ((1u << bits) - 1) / 2) / ((1u << bits) - 1));
  }
};

// A zero mask is accepted and leaves the channel reading as 0. For 0x7E0 the shift is 5 and the
// width 6, and 0x7E0 >> 5 equals 63, which proves a single run.
bool ChannelOf(uint32_t mask, Channel* out) {
  if (mask == 0) return true;
  out->shift = std::countr_zero(mask);
  out->bits = std::popcount(mask);
  // Only one contiguous run of bits, narrower than the pixel, makes sense as a channel.
  return out->bits < 32 && (mask >> out->shift) == (1u << out->bits) - 1;
}

struct Header {
  int64_t width = 0, height = 0;
  int bitsPerPixel = 0;
  uint32_t compression = BI_RGB;
  uint32_t colorsUsed = 0;
  size_t headerSize = 0;
  size_t masksSize = 0;  // masks stored after a 40-byte header
  bool core = false;
  std::array<uint32_t, 3> masks{};
};

// On false, h may be partly filled and must not be used. On true, the sides and the pixel count
// are within the Bitmap limits and colorsUsed is at most 256.
bool ReadHeader(const uint8_t* dib, size_t size, Header* h) {
  if (size < 4) return false;
  h->headerSize = U32(dib);
  const size_t hs = h->headerSize;
  if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124) return false;
  if (size < hs) return false;
  int planes;
  if (hs == 12) {
    h->core = true;
    h->width = U16(dib + 4);
    h->height = U16(dib + 6);
    planes = U16(dib + 8);
    h->bitsPerPixel = U16(dib + 10);
  } else {
    h->width = static_cast<int32_t>(U32(dib + 4));
    h->height = static_cast<int32_t>(U32(dib + 8));
    planes = U16(dib + 12);
    h->bitsPerPixel = U16(dib + 14);
    h->compression = U32(dib + 16);
    h->colorsUsed = U32(dib + 32);
  }
  if (planes != 1) return false;
  switch (h->bitsPerPixel) {
    case 1: case 4: case 8: case 24: break;
    case 16: case 32: if (!h->core) break; return false;
    default: return false;
  }
  if (h->compression == BI_BITFIELDS) {
    if (h->bitsPerPixel != 16 && h->bitsPerPixel != 32) return false;
    // Longer headers hold the masks at this same offset; after a 40-byte header they are 12 extra
    // bytes, which push the colour table back.
    const uint8_t* m = dib + 40;
    if (hs == 40) {
      h->masksSize = 12;
      if (size < hs + 12) return false;
    }
    h->masks = {U32(m), U32(m + 4), U32(m + 8)};
  } else if (h->compression != BI_RGB) {
    return false;
  }
  // A negative height means top-down rows; in 64 bits even -2147483648 can be negated.
  const int64_t rows = h->height < 0 ? -h->height : h->height;
  if (h->width <= 0 || rows == 0 || h->width > Bitmap::kMaxSide || rows > Bitmap::kMaxSide ||
      h->width * rows > Bitmap::kMaxPixels)
    return false;
  if (h->bitsPerPixel <= 8) {
    const uint32_t most = 1u << h->bitsPerPixel;
    // Zero stands for a full table: 2, 16 or 256 entries.
    if (h->colorsUsed == 0) h->colorsUsed = most;
    if (h->colorsUsed > most) return false;
  } else if (h->colorsUsed > 256) {
    return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<Bitmap> DecodeBmp(const uint8_t* data, size_t size) {
  if (!data) return nullptr;
  const uint8_t* dib = data;
  size_t dibSize = size;
  int64_t pixelOffset = -1;  // from the start of the DIB; -1: right after the colour table
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    if (size < 14) return nullptr;
    // The stored offset counts from the start of the file, the DIB from byte 14: 54 becomes 40.
    pixelOffset = static_cast<int64_t>(U32(data + 10)) - 14;
    dib = data + 14;
    dibSize = size - 14;
  }
  Header h;
  if (!ReadHeader(dib, dibSize, &h)) return nullptr;

  // Colour table: after the header (and its masks); 3-byte entries for core headers.
  const size_t tableOffset = h.headerSize + h.masksSize;
  const size_t entrySize = h.core ? 3 : 4;
  // Above 8 bits per pixel a table is not read, but its size still counts when the pixels follow
  // it.
  const size_t tableSize = static_cast<size_t>(h.colorsUsed) * entrySize;
  if (tableOffset + tableSize > dibSize) return nullptr;
  if (pixelOffset < 0) pixelOffset = static_cast<int64_t>(tableOffset + tableSize);
  if (pixelOffset < static_cast<int64_t>(tableOffset) || static_cast<uint64_t>(pixelOffset) > dibSize) return nullptr;
  // Palette indices beyond the table read as black.
  std::array<uint32_t, 256> palette{};
  if (h.bitsPerPixel <= 8)
    for (uint32_t i = 0; i < h.colorsUsed; ++i) {
      const uint8_t* e = dib + tableOffset + i * entrySize;
      palette[i] = static_cast<uint32_t>(e[0]) | static_cast<uint32_t>(e[1]) << 8 | static_cast<uint32_t>(e[2]) << 16;
    }

  const int width = static_cast<int>(h.width);
  const int rows = static_cast<int>(h.height < 0 ? -h.height : h.height);
  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 = 16
  // bytes.
  const uint64_t stride = (static_cast<uint64_t>(width) * h.bitsPerPixel + 31) / 32 * 4;
  // pixelOffset is at most dibSize here, so the subtraction cannot wrap.
  if (stride * rows > dibSize - static_cast<uint64_t>(pixelOffset)) return nullptr;

  Channel red, green, blue;
  if (h.compression == BI_BITFIELDS) {
    if (!ChannelOf(h.masks[0], &red) || !ChannelOf(h.masks[1], &green) || !ChannelOf(h.masks[2], &blue))
      return nullptr;
  } else if (h.bitsPerPixel == 16) {
    red = {10, 5};
    green = {5, 5};
    blue = {0, 5};
  } else if (h.bitsPerPixel == 32) {
    red = {16, 8};
    green = {8, 8};
    blue = {0, 8};
  }

  std::shared_ptr<Bitmap> bitmap = Bitmap::Create(width, rows, 32);
  if (!bitmap) return nullptr;
  const uint8_t* pixels = dib + pixelOffset;
  const bool bottomUp = h.height > 0;
  bitmap->Use(true, [&](Surface& s) {
    for (int r = 0; r < rows; ++r) {
      const uint8_t* in = pixels + stride * r;
      // Bottom-up data starts with the lowest row: of 3 rows, the first one read goes to row 2.
      uint32_t* out = s.pixels + static_cast<size_t>(bottomUp ? rows - 1 - r : r) * s.stride;
      for (int x = 0; x < width; ++x) {
        switch (h.bitsPerPixel) {
          // The leftmost pixel is in the highest bit: x = 10 is bit 5 of byte 1.
          case 1: out[x] = palette[(in[x / 8] >> (7 - x % 8)) & 1]; break;
          case 4: out[x] = palette[(in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF]; break;
          case 8: out[x] = palette[in[x]]; break;
          case 24:
            out[x] = static_cast<uint32_t>(in[3 * x]) | static_cast<uint32_t>(in[3 * x + 1]) << 8 |
                     static_cast<uint32_t>(in[3 * x + 2]) << 16;
            break;
          default: {
            const uint32_t v = h.bitsPerPixel == 16 ? U16(in + 2 * x) : U32(in + 4 * x);
            out[x] = static_cast<uint32_t>(red.Of(v)) << 16 | static_cast<uint32_t>(green.Of(v)) << 8 | blue.Of(v);
          }
        }
      }
    }
  });
  return bitmap;
}

}  // namespace kvp::gdi
