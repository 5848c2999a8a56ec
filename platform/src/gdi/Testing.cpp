/*
 * Lets tests look into the GDI layer: how many contexts and objects are alive, which calls a
 * context has received, and which font was chosen. Logging is switched on per context and read
 * back under that context's mutex.
 */
#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "kvplatform/testing_gdi.h"

using namespace kvp::gdi;

namespace kvp::testing {

GdiCensus TakeGdiCensus() {
  GdiCensus census;
  census.dcs = DCs().Count();
  for (const auto& entry : Objects().Snapshot()) {
    const GdiObject& object = *entry.second;
    // Stock objects are skipped, so the counts cover only what callers created.
    if (object.stock) continue;
    switch (object.type) {
      case OBJ_PEN: ++census.pens; break;
      case OBJ_BRUSH: ++census.brushes; break;
      case OBJ_FONT: ++census.fonts; break;
      case OBJ_BITMAP: ++census.bitmaps; break;
      default: break;
    }
  }
  return census;
}

BOOL SetGdiCallLog(HDC hdc, bool on) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  dc->logging = on;
  // Switching on starts an empty log, while switching off keeps the entries for reading
  // afterwards.
  if (on) dc->log.clear();
  return TRUE;
}

std::vector<GdiCall> GdiCallLog(HDC hdc) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc) return {};
  std::lock_guard<std::mutex> guard(dc->mutex);
  return dc->log;
}

std::string FontFamily(HFONT font) {
  std::shared_ptr<GdiObject> object = FindObject(font);
  return object && object->font ? object->font->Family() : std::string();
}

std::string FontFile(HFONT font) {
  std::shared_ptr<GdiObject> object = FindObject(font);
  return object && object->font ? object->font->File() : std::string();
}

}  // namespace kvp::testing
