#pragma once
// Test hooks of the GDI: object census and drawing aids.

#include <string>
#include <vector>

#include "kvplatform/gdi.h"
#include "kvplatform/kvplatform_export.h"

namespace kvp::testing {

// Live GDI objects and DCs, stock objects not counted. A test that takes a
// census before and after a piece of code finds the handles it leaked.
struct KVPLATFORM_EXPORT GdiCensus {
  size_t dcs = 0;
  size_t pens = 0;
  size_t brushes = 0;
  size_t fonts = 0;
  size_t bitmaps = 0;
  bool operator==(const GdiCensus&) const = default;
};
KVPLATFORM_EXPORT GdiCensus TakeGdiCensus();

// One drawing or text call on a DC, as the caller made it: coordinates are
// logical, colours those of the DC's pen, brush and text at the time.
struct KVPLATFORM_EXPORT GdiCall {
  std::string op;         // "LineTo", "Rectangle", "TextOutA", "BitBlt", ...
  std::vector<int> args;  // the call's integer arguments in order
  std::string text;       // the text of text calls (bytes as given)
  COLORREF pen = 0;
  int penWidth = 0;
  COLORREF brush = 0;
  int brushStyle = 0;
  COLORREF textColor = 0;
  int bkMode = 0;
  POINT origin{0, 0};     // viewport origin at the call
};

// Starts (clearing it) or stops a DC's call log. FALSE for a stale DC.
KVPLATFORM_EXPORT BOOL SetGdiCallLog(HDC hdc, bool on);
// The calls logged on a DC since logging started.
KVPLATFORM_EXPORT std::vector<GdiCall> GdiCallLog(HDC hdc);

// The family name fontconfig chose for a font ("" for a stale handle), e.g.
// "Liberation Sans" for "Arial".
KVPLATFORM_EXPORT std::string FontFamily(HFONT font);
// The font file behind a font.
KVPLATFORM_EXPORT std::string FontFile(HFONT font);

}  // namespace kvp::testing
