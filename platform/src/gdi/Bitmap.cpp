#include "gdi/Bitmap.h"

#include <cstdlib>
#include <cstring>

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
  bitmap->m_dibStride = (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
  bitmap->m_dib.assign(bitmap->m_dibStride * rows, 0);
  return bitmap;
}

Bitmap::Bitmap(int width, int height, int bpp, cairo_surface_t* surface)
    : m_width(width), m_height(height), m_bpp(bpp), m_surface(surface) {}

Bitmap::~Bitmap() { cairo_surface_destroy(m_surface); }

LONG Bitmap::WidthBytes() const {
  if (!m_dib.empty()) return static_cast<LONG>(m_dibStride);
  return static_cast<LONG>((static_cast<int64_t>(m_width) * m_bpp + 15) / 16 * 2);
}

void Bitmap::Use(bool write, const std::function<void(Surface&)>& fn) {
  std::lock_guard<std::mutex> guard(m_mutex);
  Surface s = Surface::Of(m_surface, Monochrome());
  if (!m_dib.empty()) PullDib(s);
  fn(s);
  if (write) {
    if (!m_dib.empty()) PushDib(s);
    cairo_surface_mark_dirty(m_surface);
  }
}

void Bitmap::PullDib(Surface& s) const {
  const int bytes = m_bpp / 8;
  for (int y = 0; y < m_height; ++y) {
    const uint8_t* row = m_dib.data() + m_dibStride * (m_dibBottomUp ? m_height - 1 - y : y);
    uint32_t* out = s.pixels + static_cast<size_t>(y) * s.stride;
    for (int x = 0; x < m_width; ++x, row += bytes)
      out[x] = static_cast<uint32_t>(row[0]) | static_cast<uint32_t>(row[1]) << 8 | static_cast<uint32_t>(row[2]) << 16;
  }
  cairo_surface_mark_dirty(m_surface);
}

void Bitmap::PushDib(const Surface& s) {
  cairo_surface_flush(m_surface);
  const int bytes = m_bpp / 8;
  for (int y = 0; y < m_height; ++y) {
    uint8_t* row = m_dib.data() + m_dibStride * (m_dibBottomUp ? m_height - 1 - y : y);
    const uint32_t* in = s.pixels + static_cast<size_t>(y) * s.stride;
    for (int x = 0; x < m_width; ++x, row += bytes) {
      row[0] = in[x] & 0xFF;
      row[1] = (in[x] >> 8) & 0xFF;
      row[2] = (in[x] >> 16) & 0xFF;
      if (bytes == 4) row[3] = 0;
    }
  }
}

}  // namespace kvp::gdi
