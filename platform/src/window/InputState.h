#pragma once
// The process-wide input state: which keys and buttons are down and where the
// cursor is. The X11 display updates it from its events; the headless display
// from the test hooks.

#include "kvplatform/user.h"

namespace kvp {

bool KeyDown(int vk);
void SetKeyDown(int vk, bool down);
void ClearKeys();
// MK_* flags of the current key and button state.
WPARAM MouseKeyFlags();

POINT StoredCursor();
void StoreCursor(int x, int y);

}  // namespace kvp
