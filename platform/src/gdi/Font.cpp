#include "gdi/Font.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "gdi/Cp1252.h"
#include "gdi/Raster.h"

namespace kvp::gdi {

namespace {

// Font creation is rare; one lock keeps fontconfig and the cache simple.
// Never destroyed (see Objects()): fonts outlive every thread.
struct Fonts {
  std::mutex mutex;
  std::map<std::tuple<std::string, int, int, int, bool>, std::shared_ptr<Font>> cache;
  bool fontconfigDone = false;
};

Fonts& Cache() {
  static auto* fonts = new Fonts;
  return *fonts;
}

// fontconfig keeps its configuration in offset-encoded tables that the leak
// checker cannot follow; releasing it at exit keeps sanitizer runs clean.
// Fonts asked for after that (by threads still running) are refused.
struct FontconfigSession {
  ~FontconfigSession() {
    std::lock_guard<std::mutex> guard(Cache().mutex);
    Cache().fontconfigDone = true;
    FcFini();
  }
} g_fontconfig;

struct Resolved {
  std::string file;
  int index = 0;
  std::string family;
};

bool Resolve(const std::string& face, int weight, bool italic, Resolved* out) {
  FcPattern* pattern = FcPatternCreate();
  if (!face.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight > 0 ? weight : FW_NORMAL));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    out->file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &out->index);
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
      out->family = reinterpret_cast<const char*>(family);
  }
  FcPatternDestroy(match);
  return ok;
}

// FreeType faces are opened and closed under this lock (an FT_Library is not
// thread-safe for that); cairo locks a face itself while it renders.
std::mutex& FreeTypeMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return library;
}

const cairo_user_data_key_t kFreeTypeFace{};

void CloseFace(void* face) {
  std::lock_guard<std::mutex> guard(FreeTypeMutex());
  FT_Done_Face(static_cast<FT_Face>(face));
}

// A cairo face for exactly this file, opened through FreeType rather than a
// fontconfig pattern, so that the user's fontconfig rendering settings never
// apply: ScaledFor fixes them (bilevel, full hinting).
cairo_font_face_t* FaceFor(const Resolved& resolved) {
  FT_Face ft = nullptr;
  {
    std::lock_guard<std::mutex> guard(FreeTypeMutex());
    if (!FreeType() || FT_New_Face(FreeType(), resolved.file.c_str(), resolved.index, &ft) != 0) return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_BITMAP);
  if (cairo_font_face_set_user_data(face, &kFreeTypeFace, ft, CloseFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    CloseFace(ft);
    return nullptr;
  }
  return face;
}

cairo_scaled_font_t* ScaledFor(cairo_font_face_t* face, double size) {
  cairo_matrix_t matrix, ctm;
  cairo_matrix_init_scale(&matrix, size, size);
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &matrix, &ctm, options);
  cairo_font_options_destroy(options);
  return scaled;
}

// Design-unit metrics of a face, from its OS/2 and hhea tables.
struct DesignMetrics {
  int unitsPerEm = 2048;
  int winAscent = 0, winDescent = 0;
  int hheaAscent = 0, hheaDescent = 0, lineGap = 0, maxAdvance = 0;
  int avgWidth = 0;
  int weightClass = FW_NORMAL;
  BYTE family = FF_DONTCARE;
  bool fixedPitch = false;
  bool trueType = false;
};

// The average width as OS/2 tables up to version 2 define it: lower-case
// letters and space weighted by their frequency in English text. Arial's
// table carries this value and Windows reports it; Liberation Sans's table
// uses the later all-glyph average, so it is recomputed from the advances
// (which equal Arial's). 0 when a letter is missing.
int WeightedAverageWidth(FT_Face ft) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  long sum = 0;
  for (int i = 0; i < 27; ++i) {
    const FT_UInt glyph = FT_Get_Char_Index(ft, i < 26 ? 'a' + i : ' ');
    FT_Fixed advance = 0;
    if (glyph == 0 || FT_Get_Advance(ft, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    sum += kWeights[i] * advance;
  }
  return static_cast<int>(sum / 1000);
}

bool ReadDesign(cairo_font_face_t* face, DesignMetrics* out) {
  cairo_scaled_font_t* probe = ScaledFor(face, 16);
  FT_Face ft = cairo_ft_scaled_font_lock_face(probe);
  if (!ft) {
    cairo_scaled_font_destroy(probe);
    return false;
  }
  out->unitsPerEm = ft->units_per_EM ? ft->units_per_EM : 2048;
  out->fixedPitch = FT_IS_FIXED_WIDTH(ft);
  out->trueType = FT_IS_SFNT(ft);
  out->hheaAscent = ft->ascender;
  out->hheaDescent = ft->descender;
  out->lineGap = std::max(0, ft->height - (ft->ascender - ft->descender));
  out->maxAdvance = ft->max_advance_width;
  out->winAscent = ft->ascender;
  out->winDescent = -ft->descender;
  if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(ft, FT_SFNT_HHEA))) {
    out->lineGap = hhea->Line_Gap;
    out->maxAdvance = hhea->advance_Width_Max;
  }
  if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
    out->winAscent = os2->usWinAscent;
    out->winDescent = os2->usWinDescent;
    out->avgWidth = os2->xAvgCharWidth;
    out->weightClass = os2->usWeightClass;
    // Panose: Latin text, serif style 11-13 are the sans serifs, proportion 9 is monospaced.
    if (os2->panose[0] == 2) {
      if (os2->panose[3] == 9)
        out->family = FF_MODERN;
      else
        out->family = os2->panose[1] >= 11 && os2->panose[1] <= 13 ? FF_SWISS : FF_ROMAN;
    }
  }
  if (int weighted = WeightedAverageWidth(ft)) out->avgWidth = weighted;
  cairo_ft_scaled_font_unlock_face(probe);
  cairo_scaled_font_destroy(probe);
  if (out->family == FF_DONTCARE && out->fixedPitch) out->family = FF_MODERN;
  return out->winAscent + out->winDescent > 0;
}

int Scale(double units, int ppem, int unitsPerEm) { return static_cast<int>(std::lround(units * ppem / unitsPerEm)); }

}  // namespace

std::shared_ptr<Font> Font::Create(int height, int weight, bool italic, const std::string& face) {
  if (height == 0) height = 16;
  if (height < -kMaxHeight || height > kMaxHeight) return nullptr;
  Fonts& fonts = Cache();
  std::lock_guard<std::mutex> guard(fonts.mutex);
  Resolved resolved;
  if (fonts.fontconfigDone || !Resolve(face, weight, italic, &resolved)) return nullptr;
  auto key = std::make_tuple(resolved.file, resolved.index, height, weight, italic);
  if (auto it = fonts.cache.find(key); it != fonts.cache.end()) return it->second;

  std::lock_guard<std::mutex> cairoGuard(CairoMutex());
  cairo_font_face_t* cface = FaceFor(resolved);
  if (!cface) return nullptr;
  DesignMetrics design;
  if (cairo_font_face_status(cface) != CAIRO_STATUS_SUCCESS || !ReadDesign(cface, &design)) {
    cairo_font_face_destroy(cface);
    return nullptr;
  }
  const int cellUnits = design.winAscent + design.winDescent;
  int ppem, cell, ascent;
  if (height > 0) {
    // Windows maps a positive height onto the cell: ascent + descent = height.
    cell = height;
    ppem = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * design.unitsPerEm / cellUnits)));
    ascent = static_cast<int>(std::lround(static_cast<double>(design.winAscent) * height / cellUnits));
  } else {
    ppem = -height;
    ascent = Scale(design.winAscent, ppem, design.unitsPerEm);
    cell = ascent + Scale(design.winDescent, ppem, design.unitsPerEm);
  }

  std::shared_ptr<Font> font(new Font());
  font->m_face = cface;
  font->m_scaled = ScaledFor(cface, ppem);
  font->m_family = resolved.family;
  font->m_file = resolved.file;
  TEXTMETRICA& tm = font->m_metrics;
  tm.tmHeight = cell;
  tm.tmAscent = ascent;
  tm.tmDescent = cell - ascent;
  tm.tmInternalLeading = std::max(0, cell - ppem);
  const int hheaSpan = design.hheaAscent - design.hheaDescent;
  tm.tmExternalLeading = std::max(0, Scale(design.lineGap - (cellUnits - hheaSpan), ppem, design.unitsPerEm));
  tm.tmAveCharWidth = Scale(design.avgWidth, ppem, design.unitsPerEm);
  tm.tmMaxCharWidth = Scale(design.maxAdvance, ppem, design.unitsPerEm);
  tm.tmWeight = design.weightClass;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = italic ? 0xFF : 0;
  tm.tmPitchAndFamily = static_cast<BYTE>(design.family | (design.fixedPitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR |
                                          (design.trueType ? TMPF_TRUETYPE : 0));
  tm.tmCharSet = ANSI_CHARSET;
  for (int byte = 0; byte < 256; ++byte) font->m_narrow[byte] = font->Lookup(Cp1252ToUnicode(byte));
  if (tm.tmAveCharWidth == 0) tm.tmAveCharWidth = font->m_narrow['x'].advance;
  fonts.cache[key] = font;
  return font;
}

Font::~Font() {
  std::lock_guard<std::mutex> guard(CairoMutex());
  cairo_scaled_font_destroy(m_scaled);
  cairo_font_face_destroy(m_face);
}

Font::Glyph Font::Lookup(uint32_t codepoint) const {
  Glyph glyph;
  FT_Face ft = cairo_ft_scaled_font_lock_face(m_scaled);
  if (!ft) return glyph;
  glyph.index = FT_Get_Char_Index(ft, codepoint);
  cairo_ft_scaled_font_unlock_face(m_scaled);
  cairo_glyph_t g{glyph.index, 0, 0};
  cairo_text_extents_t extents;
  cairo_scaled_font_glyph_extents(m_scaled, &g, 1, &extents);
  glyph.advance = static_cast<int>(std::lround(extents.x_advance));
  return glyph;
}

Font::Glyph Font::Of(uint32_t codepoint) const {
  if (codepoint < 0x80 || (codepoint >= 0xA0 && codepoint < 0x100)) return m_narrow[codepoint];
  std::lock_guard<std::mutex> guard(m_mutex);
  auto it = m_wide.find(codepoint);
  if (it == m_wide.end()) {
    std::lock_guard<std::mutex> cairoGuard(CairoMutex());
    it = m_wide.emplace(codepoint, Lookup(codepoint)).first;
  }
  return it->second;
}

}  // namespace kvp::gdi
