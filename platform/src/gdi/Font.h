#pragma once
// A font resolved through fontconfig and rendered by cairo-ft: bilevel, fully
// hinted, with integer (hinted) advances cached per character so that
// measuring and drawing agree and text stays cheap.

#include <cairo.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "kvplatform/gdi.h"

namespace kvp::gdi {

class Font {
 public:
  // Larger cells than this are refused (no screen text is that big).
  static constexpr int kMaxHeight = 16384;
  // A positive height is the cell height, a negative one the em size, 0 means
  // 16. Fonts of the same face and size are shared. Null when fontconfig
  // finds nothing or the height is out of range.
  static std::shared_ptr<Font> Create(int height, int weight, bool italic, const std::string& face);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const TEXTMETRICA& Metrics() const { return m_metrics; }
  const std::string& Family() const { return m_family; }
  const std::string& File() const { return m_file; }
  cairo_scaled_font_t* Scaled() const { return m_scaled; }

  struct Glyph {
    unsigned long index = 0;
    int advance = 0;
  };
  // The glyph of a Windows-1252 byte (no lock: filled at creation).
  const Glyph& Narrow(unsigned char byte) const { return m_narrow[byte]; }
  // The glyph of any code point.
  Glyph Of(uint32_t codepoint) const;

 private:
  Font() = default;
  Glyph Lookup(uint32_t codepoint) const;

  cairo_font_face_t* m_face = nullptr;
  cairo_scaled_font_t* m_scaled = nullptr;
  TEXTMETRICA m_metrics{};
  std::string m_family;
  std::string m_file;
  std::array<Glyph, 256> m_narrow{};
  mutable std::mutex m_mutex;
  mutable std::unordered_map<uint32_t, Glyph> m_wide;
};

}  // namespace kvp::gdi
