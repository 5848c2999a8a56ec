#pragma once
// Reads BMP images (a .bmp file, or a packed DIB as resources hold them) into
// 32-bit bitmaps. Every header field is checked against the data's size
// before use; malformed or unsupported input gives null, never a read past
// the end.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kvp::gdi {

class Bitmap;

// Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel, BI_RGB or
// BI_BITFIELDS (16 and 32), bottom-up or top-down rows; core (12-byte) and
// info headers up to the version 5 header. RLE and embedded JPEG/PNG are
// refused. The file header's size and reserved fields are not checked
// (writers often leave them wrong); its pixel offset is.
std::shared_ptr<Bitmap> DecodeBmp(const uint8_t* data, size_t size);

}  // namespace kvp::gdi
