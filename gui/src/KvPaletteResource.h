#pragma once

#include <cstddef>

namespace KV {
namespace KvGui {

// The colour dialog's palette: bitmap resource 10001 of "kvgui.dll", a whole
// BMP file written by the build (gui/resources/PaletteGenerator.cpp).
constexpr unsigned short kPaletteResourceId = 10001;
extern const unsigned char g_arrPaletteBmp[];
extern const size_t g_lngPaletteBmpSize;

} // namespace KvGui
} // namespace KV
