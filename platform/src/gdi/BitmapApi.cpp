// Bitmap creation, description and pixel exchange (DDB rows and DIBs).

#include <cstdlib>
#include <cstring>

#include "gdi/Bitmap.h"
#include "gdi/DeviceContext.h"
#include "gdi/PixelRows.h"

using namespace kvp::gdi;

namespace {

// Gives null for an unknown handle or another kind of object. The returned share keeps the bitmap
// alive while the caller works on it.
std::shared_ptr<Bitmap> BitmapOf(HGDIOBJ handle) {
  std::shared_ptr<GdiObject> object = FindObject(handle);
  return object && object->type == OBJ_BITMAP ? object->bitmap : nullptr;
}

// The row layout a BITMAPINFO describes, when this layer can read or write it.
struct DibLayout {
  // Height is stored without its sign; bottomUp carries the direction instead.
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  int bitsPerPixel = 0;
  size_t stride = 0;
};

// Accepts only uncompressed 24 and 32 bit DIBs with direct colours, and leaves *out untouched when
// it returns false.
bool LayoutOf(const BITMAPINFO* info, UINT usage, DibLayout* out) {
  if (!info || usage != DIB_RGB_COLORS) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biCompression != BI_RGB) return false;
  if ((h.biBitCount != 24 && h.biBitCount != 32) || h.biWidth <= 0 || h.biWidth > Bitmap::kMaxSide) return false;
  // The range check comes before std::abs, which is undefined for the most negative value.
  if (h.biHeight == 0 || h.biHeight < -Bitmap::kMaxSide || h.biHeight > Bitmap::kMaxSide) return false;
  out->width = h.biWidth;
  out->height = std::abs(h.biHeight);
  out->bottomUp = h.biHeight > 0;
  out->bitsPerPixel = h.biBitCount;
  // DIB rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes and occupy 12.
  out->stride = DwordStride(out->width, out->bitsPerPixel);
  return true;
}

// The picture row of DIB scan line `line` (scan lines count from the bottom of a bottom-up DIB).
int PictureRow(const DibLayout& layout, int line) { return layout.bottomUp ? layout.height - 1 - line : line; }

}  // namespace

// A null hdc is accepted, but one that is given must be known.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  if ((hdc && !FindDC(hdc)) || width < 0 || height < 0) return nullptr;
  // Windows answers an empty size with a 1 x 1 monochrome bitmap.
  if (width == 0 || height == 0) return static_cast<HBITMAP>(AddBitmap(Bitmap::Create(1, 1, 1)));
  // The result has 32 bits per pixel whatever the device context is.
  return static_cast<HBITMAP>(AddBitmap(Bitmap::Create(width, height, 32)));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || width < 0 || height < 0 || !RowFormatSupported(static_cast<int>(bitsPerPixel))) return nullptr;
  if (width == 0 || height == 0) return static_cast<HBITMAP>(AddBitmap(Bitmap::Create(1, 1, 1)));
  std::shared_ptr<Bitmap> bitmap = Bitmap::Create(width, height, static_cast<int>(bitsPerPixel));
  if (!bitmap) return nullptr;
  if (bits) {
    // Rows here are padded to two bytes, not four as in a DIB: 3 pixels of 24 bits occupy 10. The
    // first row is the top one.
    const size_t stride = WordStride(width, bitsPerPixel);
    bitmap->Use(true, [&](Surface& s) {
      for (int y = 0; y < height; ++y)
        DecodeRow(static_cast<const uint8_t*>(bits) + stride * y, width, bitsPerPixel,
                  s.pixels + static_cast<size_t>(y) * s.stride);
    });
  }
  return static_cast<HBITMAP>(AddBitmap(std::move(bitmap)));
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared before any check, so the caller sees null on the failure paths below.
  if (bits) *bits = nullptr;
  DibLayout layout;
  if ((hdc && !FindDC(hdc)) || section || !LayoutOf(info, usage, &layout)) return nullptr;
  // CreateDib reads the row order from the sign of the height, so the sign that LayoutOf removed
  // is put back.
  std::shared_ptr<Bitmap> bitmap =
      Bitmap::CreateDib(layout.width, layout.bottomUp ? layout.height : -layout.height, layout.bitsPerPixel);
  if (!bitmap) return nullptr;
  // Fetched before the move below empties the pointer. The address belongs to the bitmap and is
  // valid only as long as the bitmap lives.
  void* dibBits = bitmap->DibBits();
  HBITMAP handle = static_cast<HBITMAP>(AddBitmap(std::move(bitmap)));
  if (bits) *bits = dibBits;
  return handle;
}

int GetObjectA(HANDLE handle, int size, LPVOID buffer) {
  std::shared_ptr<Bitmap> bitmap = BitmapOf(handle);
  if (!bitmap) return 0;
  // A null buffer asks for the size needed; the size argument is ignored then.
  if (!buffer) return sizeof(BITMAP);
  // A buffer too small for the whole structure gets nothing, not a part of it.
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP bm{};
  bm.bmType = 0;
  bm.bmWidth = bitmap->Width();
  bm.bmHeight = bitmap->Height();
  bm.bmWidthBytes = bitmap->WidthBytes();
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(bitmap->BitsPerPixel());
  bm.bmBits = bitmap->DibBits();
  std::memcpy(buffer, &bm, sizeof(bm));
  return sizeof(BITMAP);
}

LONG GetBitmapBits(HBITMAP handle, LONG size, LPVOID bits) {
  std::shared_ptr<Bitmap> bitmap = BitmapOf(handle);
  if (!bitmap || !bits || size <= 0) return 0;
  const size_t stride = bitmap->WidthBytes();
  // The caller's size may end inside a row. With a stride of 10, 2 rows and size 15, total is 15:
  // the first row copies 10 bytes, the second 5.
  const size_t total = std::min(stride * bitmap->Height(), static_cast<size_t>(size));
  std::vector<uint8_t> row(stride);
  bitmap->Use(false, [&](Surface& s) {
    for (size_t y = 0; y * stride < total; ++y) {
      // The row is encoded into a buffer of its own because EncodeRow handles whole rows, and the
      // caller may have room for only part of the last one.
      EncodeRow(s.pixels + y * s.stride, bitmap->Width(), bitmap->BitsPerPixel(), row.data());
      std::memcpy(static_cast<uint8_t*>(bits) + y * stride, row.data(), std::min(stride, total - y * stride));
    }
  });
  return static_cast<LONG>(total);
}

// Works in three ways: without bits and bit count it describes the bitmap, without bits but with a
// full header it counts the available scan lines, and with bits it copies them.
int GetDIBits(HDC hdc, HBITMAP handle, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
  std::shared_ptr<Bitmap> bitmap = BitmapOf(handle);
  if (!FindDC(hdc) || !bitmap || !info) return 0;
  if (!bits && info->bmiHeader.biBitCount == 0) {
    // Describe the bitmap, as Windows does for a header with no bit count.
    if (info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    h.biWidth = bitmap->Width();
    // The positive height announces bottom-up rows.
    h.biHeight = bitmap->Height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(bitmap->BitsPerPixel());
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DwordStride(h.biWidth, h.biBitCount) * h.biHeight);
    return bitmap->Height();
  }
  DibLayout layout;
  if (!LayoutOf(info, usage, &layout)) return 0;
  const int first = static_cast<int>(std::min<UINT>(start, layout.height));
  const int end = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(first) + lines, layout.height));
  if (!bits) return end - first;
  const int width = std::min(layout.width, bitmap->Width());
  std::vector<uint32_t> pixels(layout.width, 0);
  bitmap->Use(false, [&](Surface& s) {
    for (int line = first; line < end; ++line) {
      const int y = PictureRow(layout, line);
      // Cleared for each line, or parts the bitmap does not cover would repeat the previous row.
      std::fill(pixels.begin(), pixels.end(), 0);
      if (y < bitmap->Height()) std::copy_n(s.pixels + static_cast<size_t>(y) * s.stride, width, pixels.begin());
      // The output starts at the first requested line, hence the row offset of line - first.
      EncodeRow(pixels.data(), layout.width, layout.bitsPerPixel,
                static_cast<uint8_t*>(bits) + layout.stride * (line - first));
    }
  });
  return end - first;
}

// The counterpart of GetDIBits: bits begins at scan line start, and the header describes the
// caller's rows, not the bitmap.
int SetDIBits(HDC hdc, HBITMAP handle, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
  std::shared_ptr<Bitmap> bitmap = BitmapOf(handle);
  DibLayout layout;
  if ((hdc && !FindDC(hdc)) || !bitmap || !bits || !LayoutOf(info, usage, &layout)) return 0;
  const int first = static_cast<int>(std::min<UINT>(start, layout.height));
  const int end = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(first) + lines, layout.height));
  const int width = std::min(layout.width, bitmap->Width());
  // Holds a full DIB row, since DecodeRow writes layout.width pixels even when the bitmap is
  // narrower.
  std::vector<uint32_t> pixels(layout.width);
  // The write flag is needed for a DIB section, whose own bits would otherwise miss the change.
  bitmap->Use(true, [&](Surface& s) {
    for (int line = first; line < end; ++line) {
      const int y = PictureRow(layout, line);
      // Lines outside the bitmap are skipped but still count in the result.
      if (y >= bitmap->Height()) continue;
      DecodeRow(static_cast<const uint8_t*>(bits) + layout.stride * (line - first), layout.width,
                layout.bitsPerPixel, pixels.data());
      uint32_t* out = s.pixels + static_cast<size_t>(y) * s.stride;
      // Pixels are converted one by one because the bitmap's format can differ from the DIB's; a
      // monochrome bitmap may hold only black and white. Columns past the DIB's width keep their
      // old content.
      for (int x = 0; x < width; ++x) out[x] = s.Pixel(ToColorRef(pixels[x]));
    }
  });
  return end - first;
}
