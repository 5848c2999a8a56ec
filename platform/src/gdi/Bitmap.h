#pragma once
// A GDI bitmap: a device-dependent bitmap (1, 24 or 32 bits per pixel as
// reported, always stored as an RGB24 cairo surface; monochrome ones hold only
// black and white) or a DIB section whose caller-visible bits are kept in step
// with the surface around every use.

#include <cairo.h>

#include <memory>
#include <mutex>
#include <vector>

#include "gdi/FunctionRef.h"
#include "gdi/Surface.h"

namespace kvp::gdi {

class Bitmap {
 public:
  // Largest side and pixel count accepted, so sizes never overflow 32 bits.
  static constexpr int kMaxSide = 32768;
  static constexpr int64_t kMaxPixels = 1 << 26;

  // A zero-filled (black) bitmap; null for a bad size or bit count (1, 24, 32).
  static std::shared_ptr<Bitmap> Create(int width, int height, int bitsPerPixel);
  // A DIB section of 24 or 32 bits; a positive height means bottom-up rows.
  static std::shared_ptr<Bitmap> CreateDib(int width, int height, int bitsPerPixel);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int BitsPerPixel() const { return m_bpp; }
  bool Monochrome() const { return m_bpp == 1; }
  // Bytes per row as GetObjectA reports them: word-aligned for a DDB,
  // dword-aligned for a DIB section.
  LONG WidthBytes() const;
  // The DIB section's bits (null for a DDB).
  void* DibBits() { return m_dib.empty() ? nullptr : m_dib.data(); }

  // Runs fn on the pixels under the bitmap's lock. A DIB section's bits are
  // read in first and, when write is set, written back afterwards.
  void Use(bool write, FunctionRef<void(Surface&)> fn);
  // Runs fn on the pixels of two different bitmaps, reading from and writing
  // to as Use does, under both locks taken together so that two copies in
  // opposite directions never wait on each other.
  static void UsePair(Bitmap& from, Bitmap& to, FunctionRef<void(const Surface&, Surface&)> fn);

 private:
  Bitmap(int width, int height, int bpp, cairo_surface_t* surface);
  void PullDib(Surface& s) const;
  void PushDib(const Surface& s);

  // Taken after a window's lock where both are held (a copy into a window);
  // no window's lock is taken under it.
  std::mutex m_mutex;
  const int m_width;
  const int m_height;
  const int m_bpp;
  cairo_surface_t* const m_surface;
  // The surface's pixels, fixed for its life.
  const Surface m_pixels;
  std::vector<uint8_t> m_dib;  // DIB section bits, in DIB row order
  bool m_dibBottomUp = false;
  size_t m_dibStride = 0;
};

}  // namespace kvp::gdi
