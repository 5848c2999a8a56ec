/*
 * Converts narrow text between Windows-1252, UTF-8 and ISO 8859-1, using Unicode code points as
 * the common middle form. Outgoing text is mapped byte by byte through Cp1252ToUnicode and then
 * encoded. Incoming text is decoded to code points first, and ToCp1252 finds the matching byte.
 * The functions share no state, and a character that has no place in the target becomes one '?'
 * rather than an error.
 */
#include "clipboard/TextCoding.h"

#include <cstdint>

#include "gdi/Cp1252.h"

namespace kvp::clipboard {

namespace {

using kvp::gdi::Cp1252ToUnicode;

// Three bytes are the longest form here, which covers code points up to 0xFFFF. The euro sign,
// 0x20AC, becomes E2 82 AC.
void AppendUtf8(uint32_t code, std::string* out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// The Windows-1252 byte of a code point, '?' when there is none.
char ToCp1252(uint32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  // Only 0x80 to 0x9F differ from Latin-1, so the reverse lookup needs to try just these 32 bytes.
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (Cp1252ToUnicode(static_cast<unsigned char>(byte)) == code) return static_cast<char>(byte);
  return '?';
}

// Decodes one UTF-8 sequence at text[i]; advances i; returns 0xFFFFFFFF when broken.
uint32_t NextCodePoint(const std::string& text, size_t* i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(*i);
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) {
    ++*i;
    return 0xFFFFFFFF;
  }
  // The shift leaves the lead byte's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07 for
  // three.
  uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  size_t k = *i + 1;
  for (int n = 0; n < extra; ++n, ++k) {
    // The offending byte is not consumed, so it is decoded afresh next time: C3 41 gives '?' and
    // then 'A'.
    if (k >= text.size() || (byte(k) & 0xC0) != 0x80) {
      *i = k;
      return 0xFFFFFFFF;
    }
    code = (code << 6) | (byte(k) & 0x3F);
  }
  *i = k;
  return code;
}

}  // namespace

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(Cp1252ToUnicode(static_cast<unsigned char>(c)), &out);
  return out;
}

std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    uint32_t code = NextCodePoint(text, &i);
    out.push_back(code == 0xFFFFFFFF ? '?' : ToCp1252(code));
  }
  return out;
}

std::string Cp1252ToLatin1(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    uint32_t code = Cp1252ToUnicode(static_cast<unsigned char>(c));
    out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
  }
  return out;
}

std::string Latin1ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // The unsigned cast keeps bytes above 0x7F from turning into huge code points by sign extension.
  for (char c : text) out.push_back(ToCp1252(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace kvp::clipboard
