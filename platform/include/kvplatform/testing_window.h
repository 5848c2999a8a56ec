#pragma once
// Test hooks of the window core: the headless display, injected input and key state,
// queue barriers and window pixels.

#include <vector>

#include "kvplatform/kvplatform_export.h"
#include "kvplatform/user.h"

namespace kvp::testing {

// Chooses the headless display for this process; call before the first window.
// False when the X11 display is already in use.
KVPLATFORM_EXPORT bool UseHeadlessDisplay();
// True when windows are real X11 windows.
KVPLATFORM_EXPORT bool UsingX11Display();

// Mouse input at a screen point. On the X11 display it goes through the server
// (XTest) and arrives as real input does. On the headless display it is posted
// to the capture window, else to the window where a still-held button was
// pressed, else to the topmost visible window under the point, with Windows'
// packing (client coordinates in lParam; screen coordinates and the delta for
// WM_MOUSEWHEEL), after moving the cursor and setting the button state; presses
// are delivered as given (no double-click synthesis). FALSE when no window takes it.
KVPLATFORM_EXPORT BOOL InjectMouse(UINT message, int screenX, int screenY, int wheelDelta = 0);
// WM_KEYDOWN/WM_KEYUP of a virtual key: through the server on X11, else posted to
// the focus window after setting the key state.
KVPLATFORM_EXPORT BOOL InjectKey(UINT message, int vk);
// The state GetAsyncKeyState reports, without any message.
KVPLATFORM_EXPORT void SetKeyState(int vk, bool down);
KVPLATFORM_EXPORT void SetCursorPosition(int x, int y);
// Releases every key and button and forgets the press window.
KVPLATFORM_EXPORT void ResetInput();

// Waits until the window's thread has handled everything queued before the call,
// input the X server sent and paints included (it is idle in GetMessageA or
// PeekMessageA); FALSE on time-out or when the thread ended first.
KVPLATFORM_EXPORT BOOL WaitForIdle(HWND hwnd, DWORD timeoutMs = 5000);

// The window's backing surface as 0x00RRGGBB words, row by row.
KVPLATFORM_EXPORT BOOL ReadWindowPixels(HWND hwnd, std::vector<uint32_t>* pixels, int* width, int* height);
// COLORREF of one client pixel; 0xFFFFFFFF outside the window or for a stale handle.
KVPLATFORM_EXPORT COLORREF WindowPixel(HWND hwnd, int x, int y);
KVPLATFORM_EXPORT BOOL SaveWindowPng(HWND hwnd, const char* path);
// What the display shows of the window (X11: read back from the server); FALSE
// on the headless display, which shows nothing.
KVPLATFORM_EXPORT BOOL ReadShownPixels(HWND hwnd, std::vector<uint32_t>* pixels, int* width, int* height);
// What a window manager's close box does (X11: WM_DELETE_WINDOW; headless: WM_CLOSE posted).
KVPLATFORM_EXPORT BOOL PressCloseBox(HWND hwnd);

struct KVPLATFORM_EXPORT CaretState {
  HWND hwnd = nullptr;  // null: no caret
  bool visible = false;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
// The caret of the thread that owns the window (whatever window it is in).
KVPLATFORM_EXPORT CaretState WindowThreadCaret(HWND hwnd);
// The capture window of the process, whichever thread set it.
KVPLATFORM_EXPORT HWND CaptureWindow();
// The keyboard focus window of the process.
KVPLATFORM_EXPORT HWND FocusedWindow();

}  // namespace kvp::testing
