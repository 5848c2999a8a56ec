// Fonts, text metrics, measuring and text output.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "gdi/DeviceContext.h"
#include "gdi/Font.h"
#include "gdi/Raster.h"

using namespace kvp::gdi;

namespace {

// Null when no font is selected; callers then report failure.
std::shared_ptr<Font> FontOf(const DeviceContext& dc) { return dc.fontObject ? dc.fontObject->font : nullptr; }

std::string GenericFamily(DWORD pitchAndFamily) {
  // The high four bits hold the family and the low two the pitch. Fixed pitch is tested first, so
  // it wins over a roman family.
  if ((pitchAndFamily & 0xF0) == FF_MODERN || (pitchAndFamily & 0x3) == FIXED_PITCH) return "monospace";
  if ((pitchAndFamily & 0xF0) == FF_ROMAN) return "serif";
  return "sans-serif";
}

HFONT NewFont(int height, int weight, DWORD italic, DWORD pitchAndFamily, std::string face) {
  // An empty face name, which a null name also becomes, is replaced by a generic family chosen
  // from the pitch and family bits.
  if (face.empty()) face = GenericFamily(pitchAndFamily);
  std::shared_ptr<Font> font = Font::Create(height, weight, italic != 0, face);
  if (!font) return nullptr;
  auto object = std::make_shared<GdiObject>();
  object->type = OBJ_FONT;
  object->font = std::move(font);
  return static_cast<HFONT>(AddObject(std::move(object)));
}

// Text layout adds in 64 bits; what becomes a coordinate or a result is
// clamped to the 32-bit range, so no rectangle or text length overflows.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t NarrowExtent(const Font& font, const char* text, size_t length) {
  int64_t width = 0;
  // The cast keeps bytes above 127 from turning negative: 0xE9 must ask for glyph 233, not -23.
  // With a length of 0 the text is not touched and may be null.
  for (size_t i = 0; i < length; ++i) width += font.Narrow(static_cast<unsigned char>(text[i])).advance;
  return width;
}

// Draws narrow text with its cell's top-left at device (x, y). dx, when
// given, replaces the advances; clip (device) limits the pixels; opaqueRect
// (device) is filled with the background colour first.
void DrawRun(DeviceContext& dc, const Font& font, int x, int y, const char* text, size_t length, const INT* dx,
             const RECT* clip, const RECT* opaqueRect) {
  const TEXTMETRICA& tm = font.Metrics();
  std::vector<cairo_glyph_t> glyphs(length);
  // Saturated at every step: any run of advances stays in range.
  int64_t pen = x;
  for (size_t i = 0; i < length; ++i) {
    const Font::Glyph& glyph = font.Narrow(static_cast<unsigned char>(text[i]));
    // Cairo places glyphs on the baseline, so the ascent is added to the top of the cell: y = 100
    // with an ascent of 12 gives 112.
    glyphs[i] = {glyph.index, static_cast<double>(pen), static_cast<double>(int64_t{y} + tm.tmAscent)};
    pen = ClampToInt(pen + (dx ? dx[i] : glyph.advance));
  }
  RECT bounds{x, y, static_cast<LONG>(pen), ClampToInt(int64_t{y} + tm.tmHeight)};
  // The opaque rectangle may reach beyond the text, so the drawn area has to cover both.
  if (opaqueRect)
    bounds = {std::min(bounds.left, opaqueRect->left), std::min(bounds.top, opaqueRect->top),
              std::max(bounds.right, opaqueRect->right), std::max(bounds.bottom, opaqueRect->bottom)};
  if (clip) {
    // Nothing outside the clip can show, so the bounds shrink to it, and an empty overlap ends the
    // call before the target is touched.
    bounds = {std::max(bounds.left, clip->left), std::max(bounds.top, clip->top),
              std::min(bounds.right, clip->right), std::min(bounds.bottom, clip->bottom)};
    if (bounds.left >= bounds.right || bounds.top >= bounds.bottom) return;
  }
  DrawOnTarget(dc, bounds, [&](Surface& s) {
    CairoContext cairo(s);
    cairo_t* cr = cairo.get();
    // Cairo's fixed-point coordinates hold about +-2^23, device ones up to
    // 2^29: rectangles are cut to the surface and a margin, which fills and
    // clips the same pixels, and glyphs far off it are left out.
    auto rectangle = [&](int64_t left, int64_t top, int64_t right, int64_t bottom) {
      // On a surface 100 wide, 5000000 becomes 101 and -300 becomes -1: both stay just outside, so
      // the visible part is unchanged.
      auto cut = [](int64_t v, int size) { return static_cast<double>(std::clamp<int64_t>(v, -1, int64_t{size} + 1)); };
      const double l = cut(left, s.width), t = cut(top, s.height);
      cairo_rectangle(cr, l, t, cut(right, s.width) - l, cut(bottom, s.height) - t);
    };
    // Generous room for glyphs that extend past their origin: a text height of 16 keeps those
    // starting within 128 pixels of the surface.
    const double reach = 4.0 * tm.tmHeight + 64;
    std::vector<cairo_glyph_t> near;
    for (const cairo_glyph_t& glyph : glyphs)
      if (glyph.x > -reach && glyph.x < s.width + reach && glyph.y > -reach && glyph.y < s.height + reach)
        near.push_back(glyph);
    // The clip has to be set before the first fill, so that it limits both backgrounds as well as
    // the glyphs.
    if (clip) {
      rectangle(clip->left, clip->top, clip->right, clip->bottom);
      cairo_clip(cr);
    }
    s.SetSource(cr, dc.bkColor);
    if (opaqueRect) {
      rectangle(opaqueRect->left, opaqueRect->top, opaqueRect->right, opaqueRect->bottom);
      cairo_fill(cr);
    }
    // The cell background goes over the opaque rectangle and under the glyphs. It is left out when
    // the advances did not move to the right.
    if (dc.bkMode == OPAQUE && pen > x) {
      rectangle(x, y, pen, int64_t{y} + tm.tmHeight);
      cairo_fill(cr);
    }
    cairo_set_scaled_font(cr, font.Scaled());
    // The source still holds the background colour from the fills, so it must be changed before
    // the glyphs are shown.
    s.SetSource(cr, dc.textColor);
    cairo_show_glyphs(cr, near.data(), static_cast<int>(near.size()));
  });
}

RECT DeviceRect(const DeviceContext& dc, const RECT& r) {
  const POINT lt = ToDevice(dc, r.left, r.top), rb = ToDevice(dc, r.right, r.bottom);
  return {lt.x, lt.y, rb.x, rb.y};
}

// DrawTextA's lines: broken at CR, LF and CR LF unless single-line, with
// '&' prefixes resolved unless DT_NOPREFIX ("&&" is a literal '&').
std::vector<std::string> SplitLines(const char* text, size_t length, UINT format) {
  // Starts with one line, so the result is never empty. A break at the end adds an empty line: "a"
  // followed by LF gives two lines, which counts in the height.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (!(format & DT_SINGLELINE) && (c == '\r' || c == '\n')) {
      // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
      if (c == '\r' && i + 1 < length && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (!(format & DT_NOPREFIX) && c == '&') {
      // A single '&' is dropped and the character after it is kept by the next round, so "&File"
      // gives "File" and "A&&B" gives "A&B".
      if (i + 1 < length && text[i + 1] == '&') lines.back() += text[++i];
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Encodes each wide character as one code point, up to the terminating zero; null gives an empty
// string. For example, 0xE9 takes two bytes: 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
std::string Utf8(LPCWSTR text) {
  std::string out;
  for (; text && *text; ++text) {
    const uint32_t c = static_cast<uint32_t>(*text);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// Only height, weight, italic, pitch and family, and the face affect the font; the unnamed
// parameters are ignored.
HFONT CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD pitchAndFamily, LPCSTR face) {
  return NewFont(height, weight, italic, pitchAndFamily, face ? face : "");
}

HFONT CreateFontW(int height, int, int, int, int weight, DWORD italic, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD pitchAndFamily, LPCWSTR face) {
  return NewFont(height, weight, italic, pitchAndFamily, Utf8(face));
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !metrics) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  std::shared_ptr<Font> font = FontOf(*dc);
  if (!font) return FALSE;
  *metrics = font->Metrics();
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  // Null text is accepted with a length of 0 and measures as zero wide and one text height high.
  if (!dc || !size || length < 0 || (!text && length > 0)) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  std::shared_ptr<Font> font = FontOf(*dc);
  if (!font) return FALSE;
  *size = {ClampToInt(NarrowExtent(*font, text, length)), font->Metrics().tmHeight};
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, LPSIZE size) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !size || length < 0 || (!text && length > 0)) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  std::shared_ptr<Font> font = FontOf(*dc);
  if (!font) return FALSE;
  int64_t width = 0;
  // Looks glyphs up by code point through Of, whereas the narrow version goes byte by byte through
  // Narrow.
  for (int i = 0; i < length; ++i) width += font->Of(static_cast<uint32_t>(text[i])).advance;
  *size = {ClampToInt(width), font->Metrics().tmHeight};
  return TRUE;
}

namespace {

// TextOutA and ExtTextOutA, logged under their own names.
BOOL TextCall(bool extended, HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
              const INT* dx) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || (!text && length > 0)) return FALSE;
  std::lock_guard<std::mutex> guard(dc->mutex);
  // Seven is the most that can be stored: x, y, the options and the four sides of the rectangle.
  int args[7] = {x, y};
  size_t count = 2;
  if (extended) {
    args[count++] = static_cast<int>(options);
    if (rect)
      for (LONG v : {rect->left, rect->top, rect->right, rect->bottom}) args[count++] = v;
  }
  // Logged before the font is looked up, so a call that fails for want of a font still appears in
  // the log.
  Log(*dc, extended ? "ExtTextOutA" : "TextOutA", std::span<const int>(args, count),
      std::string_view(text ? text : "", length));
  std::shared_ptr<Font> font = FontOf(*dc);
  if (!font) return FALSE;
  const POINT p = ToDevice(*dc, x, y);
  RECT deviceRect{};
  if (rect) deviceRect = DeviceRect(*dc, *rect);
  // Both options need a rectangle to act on, so without one they have no effect.
  const bool clipped = rect && (options & ETO_CLIPPED);
  const bool opaque = rect && (options & ETO_OPAQUE);
  DrawRun(*dc, *font, p.x, p.y, text, length, dx, clipped ? &deviceRect : nullptr, opaque ? &deviceRect : nullptr);
  return TRUE;
}

}  // namespace

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
  // Refused before the cast, which would turn -1 into a length of 4294967295.
  if (length < 0) return FALSE;
  return TextCall(false, hdc, x, y, 0, nullptr, text, static_cast<UINT>(length), nullptr);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx) {
  return TextCall(true, hdc, x, y, options, rect, text, length, dx);
}

int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format) {
  std::shared_ptr<DeviceContext> dc = FindDC(hdc);
  if (!dc || !rect || (!text && length != 0)) return 0;
  std::lock_guard<std::mutex> guard(dc->mutex);
  // A negative length means that the text ends at its zero byte. strlen never sees null here,
  // because null text has passed the test above only with a length of 0.
  const size_t count = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  Log(*dc, "DrawTextA", {rect->left, rect->top, rect->right, rect->bottom, static_cast<int>(format)},
      std::string_view(text ? text : "", count));
  std::shared_ptr<Font> font = FontOf(*dc);
  if (!font) return 0;
  if (count == 0) {
    // Empty text measures as nothing: the rectangle collapses onto its top left corner.
    if (format & DT_CALCRECT) {
      rect->right = rect->left;
      rect->bottom = rect->top;
    }
    return 0;
  }
  const std::vector<std::string> lines = SplitLines(text, count, format);
  const int64_t lineHeight = font->Metrics().tmHeight;
  const int64_t height = lineHeight * static_cast<int64_t>(lines.size());
  const int64_t left = rect->left, top = rect->top, right = rect->right, bottom = rect->bottom;
  // Measuring only: the right and bottom sides move to fit the widest line and all line heights,
  // the left and top stay, and the call returns before anything is drawn.
  if (format & DT_CALCRECT) {
    int64_t width = 0;
    for (const std::string& line : lines) width = std::max(width, NarrowExtent(*font, line.data(), line.size()));
    rect->right = ClampToInt(left + width);
    rect->bottom = ClampToInt(top + height);
    return ClampToInt(height);
  }
  int64_t y = top;
  // Vertical placement applies to single-line text only. With top 0, bottom 40 and a height of 16,
  // DT_VCENTER starts at 12 and DT_BOTTOM at 24.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = top + (bottom - top - height) / 2;
    else if (format & DT_BOTTOM) y = bottom - height;
  }
  const RECT clip = DeviceRect(*dc, *rect);
  for (const std::string& line : lines) {
    const int64_t width = NarrowExtent(*font, line.data(), line.size());
    int64_t x = left;
    if (format & DT_CENTER) x = left + (right - left - width) / 2;
    else if (format & DT_RIGHT) x = right - width;
    const POINT p = ToDevice(*dc, ClampToInt(x), ClampToInt(y));
    DrawRun(*dc, *font, p.x, p.y, line.data(), line.size(), nullptr, (format & DT_NOCLIP) ? nullptr : &clip, nullptr);
    y += lineHeight;
  }
  // The height of all the lines, without the offset that vertical placement added.
  return ClampToInt(height);
}
