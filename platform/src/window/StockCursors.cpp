// Stock icons and cursors: tagged handle values, nothing behind them.

#include "HandleTable.h"
#include "kvplatform/kernel.h"
#include "kvplatform/user.h"

namespace {

// Sits above the 16-bit id and below the kind byte, so cursor 32512 and icon 32512 get different
// handles.
constexpr uintptr_t kCursorBit = uintptr_t{1} << 32;

// Only a null instance with an integer id inside the given range is accepted; 0 signals failure.
uintptr_t Stock(HINSTANCE instance, LPCSTR name, uintptr_t low, uintptr_t high) {
  uintptr_t id = reinterpret_cast<uintptr_t>(name);
  if (instance || !IS_INTRESOURCE(name) || id < low || id > high) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return (static_cast<uintptr_t>(kvp::kKindIcon) << 56) | id;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) { return reinterpret_cast<HICON>(Stock(instance, name, 32512, 32517)); }

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  uintptr_t value = Stock(instance, name, 32512, 32651);
  return reinterpret_cast<HCURSOR>(value ? value | kCursorBit : 0);
}
