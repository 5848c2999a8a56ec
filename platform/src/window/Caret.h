#pragma once
// Where the X11 display draws carets: the visible caret of a window, if any.

#include "kvplatform/user.h"

namespace kvp {

// The rectangle (client coordinates) of the visible caret in the window.
bool VisibleCaret(HWND hwnd, RECT* rect);

}  // namespace kvp
