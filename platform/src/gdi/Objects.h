#pragma once
// GDI objects (pens, brushes, fonts, bitmaps) behind HGDIOBJ handles, the
// stock objects and the bookkeeping of which DCs hold them selected.

#include <memory>
#include <mutex>

#include "HandleTable.h"
#include "kvplatform/gdi.h"

namespace kvp::gdi {

class Bitmap;
class Font;

struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Brush {
  int style = BS_SOLID;
  int hatch = 0;
  COLORREF color = 0;
};

struct GdiObject {
  DWORD type = 0;  // OBJ_PEN, OBJ_BRUSH, OBJ_FONT or OBJ_BITMAP
  bool stock = false;
  Pen pen;
  Brush brush;
  std::shared_ptr<Font> font;
  std::shared_ptr<Bitmap> bitmap;
  // Number of DCs that have the object selected; guarded by SelectionMutex().
  int selections = 0;
};

HandleTable<GdiObject>& Objects();
// Guards GdiObject::selections and every DC's set of selected objects, so a
// DeleteObject never races with a SelectObject.
std::mutex& SelectionMutex();

std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle);
HGDIOBJ AddObject(std::shared_ptr<GdiObject> object);
HGDIOBJ AddBitmap(std::shared_ptr<Bitmap> bitmap);
// The 1 x 1 monochrome bitmap every new memory DC starts with.
HGDIOBJ StockBitmap();

}  // namespace kvp::gdi
