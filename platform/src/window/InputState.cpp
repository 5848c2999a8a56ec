/*
 * Holds the process-wide state of keys, mouse buttons and cursor, and answers the Win32 queries
 * from it. Mouse buttons share the key table, indexed by virtual-key code. Each value is a
 * separate atomic, so threads read without a lock, but x and y may come from different updates.
 * For the cursor position the display driver is asked first.
 */
#include "window/InputState.h"

#include <atomic>

#include "window/DisplayDriver.h"

namespace kvp {

namespace {

std::atomic<bool> g_keys[256];
std::atomic<int> g_cursorX{0};
std::atomic<int> g_cursorY{0};
std::atomic<HCURSOR> g_cursor{nullptr};

}  // namespace

bool KeyDown(int vk) {
  if (vk <= 0 || vk > 255) return false;
  switch (vk) {
    case VK_SHIFT:
      // Either side counts for the generic key: with both Shift keys down, releasing the left one
      // still reports Shift as held.
      return g_keys[VK_SHIFT] || g_keys[VK_LSHIFT] || g_keys[VK_RSHIFT];
    case VK_CONTROL:
      return g_keys[VK_CONTROL] || g_keys[VK_LCONTROL] || g_keys[VK_RCONTROL];
    case VK_MENU:
      return g_keys[VK_MENU] || g_keys[VK_LMENU] || g_keys[VK_RMENU];
    default:
      return g_keys[vk];
  }
}

void SetKeyDown(int vk, bool down) {
  if (vk > 0 && vk <= 255) g_keys[vk] = down;
}

void ClearKeys() {
  for (auto& key : g_keys) key = false;
}

WPARAM MouseKeyFlags() {
  WPARAM flags = 0;
  if (KeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (KeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (KeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  if (KeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (KeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  return flags;
}

POINT StoredCursor() { return POINT{g_cursorX.load(), g_cursorY.load()}; }

void StoreCursor(int x, int y) {
  g_cursorX = x;
  g_cursorY = y;
}

}  // namespace kvp

using namespace kvp;

// The top bit makes the SHORT negative while the key is down.
SHORT GetAsyncKeyState(int vk) { return KeyDown(vk) ? static_cast<SHORT>(0x8000) : 0; }

SHORT GetKeyState(int vk) { return GetAsyncKeyState(vk); }

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  // The stored position serves only when the driver cannot give one.
  if (!Driver().QueryCursor(point)) *point = StoredCursor();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  StoreCursor(x, y);
  Driver().WarpCursor(x, y);
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) { return g_cursor.exchange(cursor); }

UINT GetDoubleClickTime() { return 500; }
