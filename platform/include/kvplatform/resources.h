#pragma once
// Bitmap resources compiled into a library. A library registers its bitmaps
// under its Windows module name (the widget library as "kvgui.dll"), so that
// GetModuleHandleA of that name and LoadImageA(module, MAKEINTRESOURCEA(id),
// IMAGE_BITMAP, ...) find them as they would in a DLL's resource section.
// Not a Win32 call: Windows links resources in; here the library registers
// them, typically from a static initialiser.

#include <cstddef>

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/types.h"

namespace kvp {

// data: a whole .bmp file, or a packed DIB (BITMAPINFOHEADER, colour table,
// pixels) as a resource section holds it. It is not copied and must stay
// valid for the program's life (compiled-in data does). Returns 1 when
// registered, 0 when the module already has a bitmap with that id (the first
// stays), -1 for a null module name or data.
KVPLATFORM_EXPORT int RegisterBitmapResource(const char* module, WORD id, const void* data, size_t size);
// The same for a resource with a string name (matched without regard to
// case); "#123" is the id 123, and -1 for a "#" number beyond 16 bits.
KVPLATFORM_EXPORT int RegisterBitmapResource(const char* module, const char* name, const void* data, size_t size);

}  // namespace kvp
