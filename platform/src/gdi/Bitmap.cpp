#include "gdi/Bitmap.h"

#include "gdi/PixelRows.h"


namespace kvp::gdi {

namespace {

bool SizeOk(int width, int height) {
  return width > 0 && height > 0 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide &&
         static_cast<int64_t>(width) * height <= Bitmap::kMaxPixels;
}

}  // namespace

std::shared_ptr<Bitmap> Bitmap::Create(int width, int height, int bitsPerPixel) {
  if (!SizeOk(width, height) || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  // cairo leaves new image surfaces zeroed: black, as the layer promises.
  return std::shared_ptr<Bitmap>(new Bitmap(width, height, bitsPerPixel, surface));
}

std::shared_ptr<Bitmap> Bitmap::CreateDib(int width, int height, int bitsPerPixel) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return nullptr;
  int rows = height < 0 ? -height : height;
  std::shared_ptr<Bitmap> bitmap = Create(width, rows, bitsPerPixel);
  if (!bitmap) return nullptr;
  bitmap->m_dibBottomUp = height > 0;
  bitmap->m_dibStride = DwordStride(width, bitsPerPixel);
  bitmap->m_dib.assign(bitmap->m_dibStride * rows, 0);
  return bitmap;
}

Bitmap::Bitmap(int width, int height, int bpp, cairo_surface_t* surface)
    : m_width(width), m_height(height), m_bpp(bpp), m_surface(surface), m_pixels(Surface::Of(surface, bpp == 1)) {}

Bitmap::~Bitmap() { cairo_surface_destroy(m_surface); }

LONG Bitmap::WidthBytes() const {
  if (!m_dib.empty()) return static_cast<LONG>(m_dibStride);
  return static_cast<LONG>(WordStride(m_width, m_bpp));
}

// Only the layer's CairoContext draws on a bitmap's surface with cairo, and
// it marks the surface dirty before and flushes it after: between two such
// uses the pixels are the layer's own, so direct access needs neither call
// (a repaint makes thousands of these).
void Bitmap::Use(bool write, FunctionRef<void(Surface&)> fn) {
  std::lock_guard<std::mutex> guard(m_mutex);
  Surface s = m_pixels;
  if (!m_dib.empty()) PullDib(s);
  fn(s);
  if (write && !m_dib.empty()) PushDib(s);
}

void Bitmap::UsePair(Bitmap& from, Bitmap& to, FunctionRef<void(const Surface&, Surface&)> fn) {
  std::scoped_lock guard(from.m_mutex, to.m_mutex);
  Surface in = from.m_pixels;
  if (!from.m_dib.empty()) from.PullDib(in);
  Surface out = to.m_pixels;
  if (!to.m_dib.empty()) to.PullDib(out);
  fn(in, out);
  if (!to.m_dib.empty()) to.PushDib(out);
}

void Bitmap::PullDib(Surface& s) const {
  for (int y = 0; y < m_height; ++y)
    DecodeRow(m_dib.data() + m_dibStride * (m_dibBottomUp ? m_height - 1 - y : y), m_width, m_bpp,
              s.pixels + static_cast<size_t>(y) * s.stride);
  cairo_surface_mark_dirty(m_surface);
}

void Bitmap::PushDib(const Surface& s) {
  cairo_surface_flush(m_surface);
  for (int y = 0; y < m_height; ++y)
    EncodeRow(s.pixels + static_cast<size_t>(y) * s.stride, m_width, m_bpp,
              m_dib.data() + m_dibStride * (m_dibBottomUp ? m_height - 1 - y : y));
}

}  // namespace kvp::gdi
