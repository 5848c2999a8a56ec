/*
 * Gives drawing code direct access to a cairo image's pixels and hands cairo the same colours that
 * direct writes would store.
 */
#include "gdi/Surface.h"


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
  // With a size of zero Contains fails for every point, so the null pixel pointer is never
  // followed.
  if (!s.pixels) s.width = s.height = 0;
  return s;
}

void Surface::SetSource(cairo_t* cr, COLORREF color) const {
  uint32_t p = Pixel(color);
  cairo_set_source_rgb(cr, ((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0);
}

}  // namespace kvp::gdi
