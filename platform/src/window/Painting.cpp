// Painting requests (update regions, WM_PAINT, the window's own DC) and the
// backing surface that the GDI draws into.

#include <algorithm>

#include "internal.h"
#include "kvplatform/gdi.h"
#include "kvplatform/kernel.h"
#include "window/WindowCore.h"

using namespace kvp;

namespace {

// A rectangle with reversed edges counts as empty too.
bool Empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The update region is kept as its bounding box: validating a part of it shrinks
// the box only where the validated rectangle covers a whole edge band.
void Subtract(RECT& u, const RECT& v) {
  if (Empty(u) || Empty(v)) return;
  // With an update box of {0,0,100,50}, validating {0,0,100,20} spans x and moves the top to 20.
  // Validating {0,10,100,20} touches neither the top nor the bottom edge, so the box stays as it
  // is and the middle band is painted again.
  bool spansX = v.left <= u.left && v.right >= u.right;
  bool spansY = v.top <= u.top && v.bottom >= u.bottom;
  if (spansX && spansY) {
    u = RECT{};
  } else if (spansX) {
    if (v.top <= u.top && v.bottom > u.top) u.top = v.bottom;
    else if (v.bottom >= u.bottom && v.top < u.bottom) u.bottom = v.top;
  } else if (spansY) {
    if (v.left <= u.left && v.right > u.left) u.left = v.right;
    else if (v.right >= u.right && v.left < u.right) u.right = v.left;
  }
  if (Empty(u)) u = RECT{};
}

// The returned shared pointer keeps the Window object alive, but it may be marked destroyed at any
// moment, so callers that change its state check the flag again under its lock.
std::shared_ptr<Window> Live(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

// A memory DC per thread serves as the screen DC.
struct ScreenDC {
  HDC hdc = nullptr;
  ~ScreenDC() {
    if (hdc) DeleteDC(hdc);
  }
};
thread_local ScreenDC t_screenDC;

}  // namespace

// Takes the update box and the erase flag in one locked step, then lets go of the lock before
// WM_ERASEBKGND, since a window procedure must not run while it is held.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  auto window = Live(hwnd);
  if (!window || !paint) return nullptr;
  HDC hdc = WindowOwnDC(hwnd);
  bool erase;
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (window->destroyed) return nullptr;
    paint->rcPaint = window->update;
    erase = window->erase;
    // Cleared before any drawing, so an InvalidateRect made while painting is kept for the next
    // WM_PAINT.
    window->update = RECT{};
    window->erase = false;
  }
  paint->hdc = hdc;
  // Without a pending erase no message is sent and fErase is false. Otherwise it is true only if
  // the window procedure returned 0, which leaves the erasing to the caller.
  paint->fErase = erase && !SendToWindow(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
  paint->fRestore = FALSE;
  paint->fIncUpdate = FALSE;
  std::fill(std::begin(paint->rgbReserved), std::end(paint->rgbReserved), 0);
  return hdc;
}

// The own DC stays valid and unclipped; there is nothing to give back.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { return hwnd && paint && IsWindow(hwnd); }

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    // Created on the thread's first request and reused until the thread ends.
    if (!t_screenDC.hdc) t_screenDC.hdc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    return t_screenDC.hdc;
  }
  return Live(hwnd) ? WindowOwnDC(hwnd) : nullptr;
}

// Nothing is freed: the window keeps its own DC and the thread its screen DC.
int ReleaseDC(HWND, HDC hdc) { return hdc ? 1 : 0; }

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed) return FALSE;
  // A null rectangle stands for the whole client area, in client coordinates that start at 0,0.
  AddUpdate(*window, rect ? *rect : RECT{0, 0, window->Width(), window->Height()}, erase);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (rect) {
    Subtract(window->update, *rect);
  } else {
    window->update = RECT{};
  }
  // A pending erase is dropped only when nothing is left to paint; a remaining part still needs
  // its background.
  if (Empty(window->update)) window->erase = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (rect) *rect = window->update;
  return !Empty(window->update);
}

// Sends WM_PAINT straight to the window procedure, ahead of anything queued. The state is read
// under the lock and the message sent after its release. The result is TRUE even when no painting
// was due.
BOOL UpdateWindow(HWND hwnd) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  bool due;
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    due = window->visible && !window->destroyed && !Empty(window->update);
  }
  if (due) SendToWindow(window, WM_PAINT, 0, 0);
  return TRUE;
}

namespace kvp {

// The callback runs with the window locked, so the surface cannot be replaced or freed under it.
// It must not call a window procedure or wait for another thread, nor keep the surface pointer
// after it returns.
bool WithWindowSurface(HWND hwnd, const std::function<void(cairo_surface_t*)>& fn) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return false;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !window->surface) return false;
  fn(window->surface);
  return true;
}

void WindowSurfaceChanged(HWND hwnd, const RECT& area) {
  if (auto window = hwnd ? FindWindow(hwnd) : nullptr) PresentArea(window, area);
}

bool WindowClientSize(HWND hwnd, int* width, int* height) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return false;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (width) *width = window->Width();
  if (height) *height = window->Height();
  return true;
}

}  // namespace kvp
