// BitBlt: copies between the pixels of two DCs, each through its own viewport.

#include <algorithm>
#include <vector>

#include "gdi/Bitmap.h"
#include "gdi/DeviceContext.h"

using namespace kvp::gdi;

namespace {

// The source pixels that exist: block-relative rows [y0, y1), columns [x0, x1).
struct Block {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool monochrome = false;
  uint32_t* pixels = nullptr;  // (x1 - x0) per row
};

// The copy's staging rows, kept per thread: a fresh zero-filled buffer for
// every transfer cost as much as the copy itself.
uint32_t* Scratch(size_t count) {
  thread_local std::vector<uint32_t> t_pixels;
  if (t_pixels.size() < count) t_pixels.resize(count);
  return t_pixels.data();
}

// The part of a source of this size that exists, block-relative.
void Bounds(int sourceWidth, int sourceHeight, bool monochrome, POINT from, int width, int height, Block& block) {
  block.monochrome = monochrome;
  block.x0 = std::max(0, -from.x);
  block.x1 = std::min(width, sourceWidth - from.x);
  block.y0 = std::max(0, -from.y);
  block.y1 = std::min(height, sourceHeight - from.y);
}

void Bounds(const Surface& s, POINT from, int width, int height, Block& block) {
  Bounds(s.width, s.height, s.monochrome, from, width, height, block);
}

bool Empty(const Block& block) { return block.x0 >= block.x1 || block.y0 >= block.y1; }

// Writes the block into the destination; row(j) gives block row j indexed by
// block column.
template <class Row>
void WriteBlock(Surface& s, const Block& block, POINT to, const DeviceContext& dst, COLORREF srcBackground, Row row) {
  // Monochrome <-> colour as GDI converts: 0 bits take the destination's
  // text colour and 1 bits its background; a colour pixel equal to the
  // source's background becomes 1. The top (alpha) byte is never copied.
  const uint32_t zero = s.Pixel(dst.textColor), one = s.Pixel(dst.bkColor);
  const uint32_t background = ToPixel(srcBackground);
  const int i0 = std::max(block.x0, -to.x), i1 = std::min(block.x1, s.width - to.x);
  const bool convert = block.monochrome != s.monochrome;
  for (int j = std::max(block.y0, -to.y); j < std::min(block.y1, s.height - to.y); ++j) {
    const uint32_t* in = row(j);
    uint32_t* out = s.pixels + static_cast<size_t>(to.y + j) * s.stride + to.x;
    if (!convert) {
      // RGB24 ignores the top byte, so whatever alpha the source held is dropped.
      if (i0 < i1) std::copy(in + i0, in + i1, out + i0);
      continue;
    }
    for (int i = i0; i < i1; ++i) {
      const uint32_t value = in[i] & 0xFFFFFF;
      out[i] = block.monochrome ? (value ? one : zero) : (value == background ? 0xFFFFFF : 0);
    }
  }
}

// Two different bitmaps in memory DCs are copied row to row under both
// locks at once, and so is a bitmap into a window (the window's lock, then
// the bitmap's); anything else (from a window, or a bitmap onto itself) goes
// through staged rows.
Bitmap* MemoryBitmap(const DeviceContext& dc) {
  if (dc.kind != DCKind::Memory || !dc.bitmapObject) return nullptr;
  return dc.bitmapObject->bitmap.get();
}

BOOL Copy(DeviceContext& dst, int x, int y, int width, int height, DeviceContext& src, int srcX, int srcY) {
  const POINT to = ToDevice(dst, x, y), from = ToDevice(src, srcX, srcY);
  const COLORREF srcBackground = src.bkColor;
  Bitmap* fromBitmap = MemoryBitmap(src);
  Bitmap* toBitmap = MemoryBitmap(dst);
  if (fromBitmap && toBitmap && fromBitmap != toBitmap) {
    Bitmap::UsePair(*fromBitmap, *toBitmap, [&](const Surface& in, Surface& out) {
      Block block;
      Bounds(in, from, width, height, block);
      if (Empty(block)) return;
      WriteBlock(out, block, to, dst, srcBackground,
                 [&](int j) { return in.pixels + static_cast<size_t>(from.y + j) * in.stride + from.x; });
    });
    return TRUE;
  }
  if (fromBitmap && dst.kind == DCKind::Window) {
    // The frame goes straight into the window's surface, which the display
    // reads in place: presenting it copies nothing more.
    Block block;
    Bounds(fromBitmap->Width(), fromBitmap->Height(), fromBitmap->Monochrome(), from, width, height, block);
    if (Empty(block)) return TRUE;
    return DrawOnTarget(dst, {to.x + block.x0, to.y + block.y0, to.x + block.x1, to.y + block.y1}, [&](Surface& out) {
      fromBitmap->Use(false, [&](Surface& in) {
        WriteBlock(out, block, to, dst, srcBackground,
                   [&](int j) { return in.pixels + static_cast<size_t>(from.y + j) * in.stride + from.x; });
      });
    }) ? TRUE : FALSE;
  }
  Block block;
  if (!ReadTarget(src, [&](const Surface& s) {
        Bounds(s, from, width, height, block);
        if (Empty(block)) return;
        const int w = block.x1 - block.x0;
        block.pixels = Scratch(static_cast<size_t>(w) * (block.y1 - block.y0));
        for (int j = block.y0; j < block.y1; ++j)
          std::copy_n(s.pixels + static_cast<size_t>(from.y + j) * s.stride + from.x + block.x0, w,
                      block.pixels + static_cast<size_t>(j - block.y0) * w);
      }))
    return FALSE;
  if (!block.pixels) return TRUE;
  const int w = block.x1 - block.x0;
  return DrawOnTarget(dst, {to.x + block.x0, to.y + block.y0, to.x + block.x1, to.y + block.y1}, [&](Surface& s) {
    WriteBlock(s, block, to, dst, srcBackground,
               [&](int j) { return block.pixels + static_cast<size_t>(j - block.y0) * w - block.x0; });
  }) ? TRUE : FALSE;
}

}  // namespace

BOOL BitBlt(HDC hdcDst, int x, int y, int width, int height, HDC hdcSrc, int srcX, int srcY, DWORD rop) {
  std::shared_ptr<DeviceContext> dst = FindDC(hdcDst), src = FindDC(hdcSrc);
  if (!dst || !src || rop != SRCCOPY) return FALSE;
  auto run = [&] {
    Log(*dst, "BitBlt", {x, y, width, height, srcX, srcY});
    if (width <= 0 || height <= 0) return TRUE;
    return Copy(*dst, x, y, width, height, *src, srcX, srcY);
  };
  if (dst == src) {
    std::lock_guard<std::mutex> guard(dst->mutex);
    return run();
  }
  std::scoped_lock guard(dst->mutex, src->mutex);
  return run();
}
