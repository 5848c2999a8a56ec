#pragma once
// CF_TEXT transfer of the text widgets: a movable block of the text's bytes
// and one terminating zero. The block is made and filled before the
// clipboard is emptied, so a failed allocation or a clipboard another
// thread holds leaves the clipboard's content as it was.

#include <string>

#include "kvplatform/win32.h"

namespace KV {
namespace KvGui {

// 1 when the clipboard took the text; 0 for no window, no memory, a busy
// clipboard or a refused block (nothing changed then).
int WriteClipboardText(HWND hwnd, const std::string& strText);
// 1 with the clipboard's text (at most the block's size, up to its first
// zero); 0 when there is no window, the clipboard cannot be opened or holds
// no text.
int ReadClipboardText(HWND hwnd, std::string& strText);

} // namespace KvGui
} // namespace KV
