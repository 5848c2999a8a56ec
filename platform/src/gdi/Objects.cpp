/*
 * Hands out pens, brushes, bitmaps and stock objects as handles: each creator fills a GdiObject,
 * tags it with its OBJ_ type and inserts it in the one table behind Objects(). FindObject turns a
 * handle back into a shared pointer, so an object still held by a caller outlives its removal from
 * the table. Stock objects are built together on first use and flagged, and DeleteObject reports
 * success for them without removing anything.
 */
#include "gdi/Objects.h"

#include <algorithm>
#include <array>

#include "gdi/Bitmap.h"
#include "gdi/Font.h"

namespace kvp::gdi {

// The layer's tables are never destroyed: threads that still draw while the
// program exits must not meet freed tables.
HandleTable<GdiObject>& Objects() {
  static auto* table = new HandleTable<GdiObject>(kKindGdiObject);
  return *table;
}

std::mutex& SelectionMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle) {
  return Objects().Find(reinterpret_cast<uintptr_t>(handle));
}

HGDIOBJ AddObject(std::shared_ptr<GdiObject> object) {
  return reinterpret_cast<HGDIOBJ>(Objects().Insert(std::move(object)));
}

HGDIOBJ AddBitmap(std::shared_ptr<Bitmap> bitmap) {
  // A null bitmap yields a null handle, so the result of a failed creation can be passed straight
  // in.
  if (!bitmap) return nullptr;
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_BITMAP;
  object->bitmap = std::move(bitmap);
  return AddObject(std::move(object));
}

namespace {

std::shared_ptr<GdiObject> StockPen(int style, COLORREF color) {
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_PEN;
  object->stock = true;
  object->pen = {style, 1, color};
  return object;
}

std::shared_ptr<GdiObject> StockBrush(int style, COLORREF color) {
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_BRUSH;
  object->stock = true;
  object->brush = {style, 0, color};
  return object;
}

std::shared_ptr<GdiObject> StockFont(int height, const char* face) {
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_FONT;
  object->stock = true;
  // Font::Create can return null; the object still gets a handle then, with an empty font pointer.
  object->font = Font::Create(height, FW_NORMAL, false, face);
  return object;
}

struct StockTable {
  // Indexed directly by the stock constants, so DEFAULT_GUI_FONT must stay the largest one used
  // with put; slots that no put fills remain null.
  std::array<HGDIOBJ, DEFAULT_GUI_FONT + 1> objects{};
  HGDIOBJ bitmap = nullptr;

  StockTable() {
    auto put = [this](int which, std::shared_ptr<GdiObject> object) { objects[which] = AddObject(std::move(object)); };
    put(WHITE_BRUSH, StockBrush(BS_SOLID, RGB(255, 255, 255)));
    put(LTGRAY_BRUSH, StockBrush(BS_SOLID, RGB(192, 192, 192)));
    put(GRAY_BRUSH, StockBrush(BS_SOLID, RGB(128, 128, 128)));
    put(DKGRAY_BRUSH, StockBrush(BS_SOLID, RGB(64, 64, 64)));
    put(BLACK_BRUSH, StockBrush(BS_SOLID, RGB(0, 0, 0)));
    put(NULL_BRUSH, StockBrush(BS_NULL, 0));
    put(WHITE_PEN, StockPen(PS_SOLID, RGB(255, 255, 255)));
    put(BLACK_PEN, StockPen(PS_SOLID, RGB(0, 0, 0)));
    put(NULL_PEN, StockPen(PS_NULL, 0));
    // Windows' raster system fonts have no counterpart here: scalable faces
    // of about the same cell height stand in for them.
    put(OEM_FIXED_FONT, StockFont(16, "Liberation Mono"));
    put(ANSI_FIXED_FONT, StockFont(16, "Liberation Mono"));
    put(SYSTEM_FIXED_FONT, StockFont(16, "Liberation Mono"));
    put(ANSI_VAR_FONT, StockFont(16, "Liberation Sans"));
    put(SYSTEM_FONT, StockFont(16, "Liberation Sans"));
    put(DEVICE_DEFAULT_FONT, StockFont(16, "Liberation Sans"));
    // Negative, so this is an em size of 11, unlike the cell heights of 16 above.
    put(DEFAULT_GUI_FONT, StockFont(-11, "Liberation Sans"));
    auto mono = std::make_shared<GdiObject>();
    mono->type = OBJ_BITMAP;
    mono->stock = true;
    mono->bitmap = Bitmap::Create(1, 1, 1);
    bitmap = AddObject(std::move(mono));
  }
};

StockTable& Stock() {
  // The first call builds the whole table, fonts included; other threads arriving meanwhile wait
  // for the constructor to finish, so it must not call Stock() itself.
  static auto* table = new StockTable;
  return *table;
}

}  // namespace

HGDIOBJ StockBitmap() { return Stock().bitmap; }

}  // namespace kvp::gdi

using namespace kvp::gdi;

HGDIOBJ GetStockObject(int which) {
  if (which < 0 || which >= static_cast<int>(Stock().objects.size())) return nullptr;
  return Stock().objects[which];
}

BOOL DeleteObject(HGDIOBJ handle) {
  // Held across lookup, count check and removal: otherwise a DC could select the object after the
  // check and before Remove.
  std::lock_guard<std::mutex> guard(SelectionMutex());
  std::shared_ptr<GdiObject> object = FindObject(handle);
  if (!object) return FALSE;
  // Tested before the selection count, so deleting a stock object succeeds even while a DC has it
  // selected.
  if (object->stock) return TRUE;
  if (object->selections > 0) return FALSE;
  Objects().Remove(reinterpret_cast<uintptr_t>(handle));
  return TRUE;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Relies on the pen styles being consecutive. A width of 0 or less becomes 1, and 100000 becomes
  // 65536.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_PEN;
  // Widths beyond any screen are cut down, so no size computed from one overflows.
  object->pen = {style, std::clamp(width, 1, 1 << 16), color & 0xFFFFFF};
  return static_cast<HPEN>(AddObject(std::move(object)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_BRUSH;
  // Only the low 24 bits of the colour are kept: 0x02FF0000 is stored as 0xFF0000.
  object->brush = {BS_SOLID, 0, color & 0xFFFFFF};
  return static_cast<HBRUSH>(AddObject(std::move(object)));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  // Keeps unknown patterns out of the table; HatchBit would set no pixel for them.
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_BRUSH;
  object->brush = {BS_HATCHED, hatch, color & 0xFFFFFF};
  return static_cast<HBRUSH>(AddObject(std::move(object)));
}
