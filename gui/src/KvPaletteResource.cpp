#include "KvPaletteResource.h"

#include "kvplatform/resources.h"

namespace KV {
namespace KvGui {
namespace {

// Registered as the library loads, as a DLL's resource section would be there.
const int g_intPaletteRegistered =
    kvp::RegisterBitmapResource("kvgui.dll", kPaletteResourceId, g_arrPaletteBmp, g_lngPaletteBmpSize);

} // namespace
} // namespace KvGui
} // namespace KV
