#include "gdi/Surface.h"

#include <algorithm>

namespace kvp::gdi {

Surface Surface::Of(cairo_surface_t* surface, bool monochrome) {
  Surface s;
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return s;
  cairo_surface_flush(surface);
  s.surface = surface;
  s.pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  s.width = cairo_image_surface_get_width(surface);
  s.height = cairo_image_surface_get_height(surface);
  s.stride = cairo_image_surface_get_stride(surface) / 4;
  s.monochrome = monochrome;
  if (!s.pixels) s.width = s.height = 0;
  return s;
}

void Surface::PutRun(int y, int x0, int x1, uint32_t value) {
  if (y < 0 || y >= height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width);
  if (x0 >= x1) return;
  std::fill(pixels + y * stride + x0, pixels + y * stride + x1, value);
}

uint32_t Surface::Pixel(COLORREF color) const {
  if (!monochrome) return ToPixel(color);
  int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
  return sum >= 3 * 128 ? 0xFFFFFF : 0;
}

void Surface::SetSource(cairo_t* cr, COLORREF color) const {
  uint32_t p = Pixel(color);
  cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

}  // namespace kvp::gdi
