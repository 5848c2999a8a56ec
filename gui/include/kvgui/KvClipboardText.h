#pragma once
// Text through the clipboard in CF_TEXT form, as every text widget of the
// framework moves it (editors, grid, sheet): the bytes as they are, one
// terminating zero.

#include <string>

#include "kvcore/KvWidget.h"
#include "kvgui/kvgui_export.h"
#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// The clipboard belongs to the root widget's window: stores its handle in
// the widget. False without a root widget, when nothing may be moved.
KVGUI_EXPORT bool StoreRootWindow(KvCore::KvWidget& objWidget);

// 1 when the clipboard holds the text afterwards. 0 when nothing changed:
// the memory could not be had (it is asked for before the clipboard is
// opened, so its content stays), the clipboard could not be opened, or it
// refused the block.
KVGUI_EXPORT int WriteClipboardText(HWND ptrOwner, const std::string& strText);

// 1 with the text read; 0 when the clipboard could not be opened or holds
// no text (nothing to repaint); -1 when it announced text but gave none that
// could be read. Reads no further than the block's size, up to its first zero.
KVGUI_EXPORT int ReadClipboardText(HWND ptrOwner, std::string& strText);

} // namespace KvGui
} // namespace KV
