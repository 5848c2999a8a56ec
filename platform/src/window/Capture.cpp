// Explicit mouse capture (SetCapture); the implicit capture while a button is
// held is the display's (X11's implicit grab, the headless input router).

#include "kvplatform/kernel.h"
#include "window/WindowCore.h"

using namespace kvp;

// Takes the window's lock, which GrabNative requires, and skips a window already destroyed. The
// lock is released on return, so callers send their messages without it.
static void Grab(HWND hwnd, bool grab) {
  if (auto window = FindWindow(hwnd)) {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (!window->destroyed) Driver().GrabNative(*window, grab);
  }
}

HWND SetCapture(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window || !IsOwnerThread(*window)) {
    SetLastError(window ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous = CaptureWindowHandle();
  if (previous == hwnd) return previous;
  if (previous) Grab(previous, false);
  // The new handle is stored before WM_CAPTURECHANGED goes out, so the old window's handler
  // already finds the new state.
  SetCaptureWindowHandle(hwnd);
  Grab(hwnd, true);
  if (previous) SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

BOOL ReleaseCapture() {
  HWND capture = CaptureWindowHandle();
  auto window = capture ? FindWindow(capture) : nullptr;
  // With no capture, or one held by another thread's window, nothing changes and the call still
  // succeeds.
  if (!window || !IsOwnerThread(*window)) return TRUE;
  SetCaptureWindowHandle(nullptr);
  Grab(capture, false);
  SendMessageA(capture, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  auto window = FindWindow(CaptureWindowHandle());
  // A capture held by another thread's window reads as null.
  return window && IsOwnerThread(*window) ? window->hwnd : nullptr;
}
