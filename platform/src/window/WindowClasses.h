#pragma once
// The process-wide table of registered window classes.

#include <memory>

#include "window/WindowClass.h"

namespace kvp {

// The class registered under the name for the instance, else a CS_GLOBALCLASS
// class of that name; null when none. With countWindow, the class counts one
// more window in the same step, so UnregisterClassA cannot slip in between.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance, bool countWindow);

}  // namespace kvp
