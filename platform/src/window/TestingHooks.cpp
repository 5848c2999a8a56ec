// Test hooks of the window core (kvplatform/testing_window.h).

#include <cairo.h>

#include <chrono>
#include <cstring>

#include "kvplatform/testing_window.h"
#include "window/InputState.h"
#include "window/WindowCore.h"

namespace kvp::testing {

namespace {

// Guards g_pressWindow and keeps choosing a target and updating the buttons one step when several
// threads inject.
std::mutex g_pressMutex;
HWND g_pressWindow = nullptr;  // the implicit capture while a button is held

bool ButtonsHeld() { return KeyDown(VK_LBUTTON) || KeyDown(VK_RBUTTON) || KeyDown(VK_MBUTTON); }

// Takes the first match in ZOrder(). Right and bottom edges are exclusive: a window from 0 to 100
// contains x = 99 but not 100, so windows side by side never both match.
HWND WindowAt(int x, int y) {
  for (HWND hwnd : ZOrder()) {
    auto window = FindWindow(hwnd);
    if (!window) continue;
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    const RECT& r = window->rect;
    if (window->visible && !window->destroyed && x >= r.left && x < r.right && y >= r.top && y < r.bottom)
      return hwnd;
  }
  return nullptr;
}

// The button a mouse message presses (+vk) or releases (-vk); 0 for others.
int ButtonChange(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A double click message takes the place of the second button-down, so it counts as a press
      // as well.
      return VK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return VK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return VK_MBUTTON;
    case WM_LBUTTONUP:
      return -VK_LBUTTON;
    case WM_RBUTTONUP:
      return -VK_RBUTTON;
    case WM_MBUTTONUP:
      return -VK_MBUTTON;
    default:
      return 0;
  }
}

}  // namespace

bool UseHeadlessDisplay() { return ForceHeadless(); }

bool UsingX11Display() { return Driver().IsX11(); }

// The display driver gets the event first; if it accepts, the rest is skipped. Otherwise the
// function keeps the input state itself and posts to the explicit capture, else the window of the
// first press, else the window under the point.
BOOL InjectMouse(UINT message, int screenX, int screenY, int wheelDelta) {
  if (Driver().Testing().FakeMouse(message, screenX, screenY, wheelDelta)) return TRUE;
  StoreCursor(screenX, screenY);
  HWND target;
  {
    std::lock_guard<std::mutex> guard(g_pressMutex);
    // Read before SetKeyDown below, because only the press that finds no button held may choose
    // the press window.
    bool held = ButtonsHeld();
    if (!IsWindow(g_pressWindow)) g_pressWindow = nullptr;
    target = CaptureWindowHandle();
    if (!target) target = held && g_pressWindow ? g_pressWindow : WindowAt(screenX, screenY);
    int change = ButtonChange(message);
    // Pressing left over window A, dragging over B and releasing sends every message to A. A
    // second button pressed meanwhile does not change that.
    if (change > 0 && !held) g_pressWindow = target;
    if (change) SetKeyDown(change > 0 ? change : -change, change > 0);
    // Cleared only after the target was chosen, so the last button-up still reaches the window
    // that got the press.
    if (!ButtonsHeld()) g_pressWindow = nullptr;
  }
  if (!target) return FALSE;
  // The wheel message carries screen coordinates, unlike the other mouse messages, with the signed
  // delta in the high word of wParam.
  if (message == WM_MOUSEWHEEL)
    return PostMessageA(target, message, MAKEWPARAM(MouseKeyFlags(), wheelDelta), MAKELPARAM(screenX, screenY));
  POINT point{screenX, screenY};
  // During a capture the client coordinates can be negative or lie beyond the client size.
  if (!ScreenToClient(target, &point)) return FALSE;
  return PostMessageA(target, message, MouseKeyFlags(), MAKELPARAM(point.x, point.y));
}

// Offers the key to the driver first; if refused, updates the key state and posts to the focus
// window. Without a focus window the result is FALSE, but the state has changed all the same.
BOOL InjectKey(UINT message, int vk) {
  bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (Driver().Testing().FakeKey(vk, down)) return TRUE;
  // Must be read before the state is overwritten, as it supplies the previous-state bit.
  bool wasDown = KeyDown(vk);
  SetKeyDown(vk, down);
  HWND target = FocusWindow();
  if (!target) return FALSE;
  // The low word is the repeat count, bit 30 says the key was down before and bit 31 marks a
  // release. A first press gives 1, a repeated one 0x40000001 and the release after it 0xC0000001.
  LPARAM flags = 1;
  if (wasDown) flags |= LPARAM{1} << 30;
  if (!down) flags |= LPARAM{1} << 31;
  return PostMessageA(target, message, static_cast<WPARAM>(vk), flags);
}

void SetKeyState(int vk, bool down) { SetKeyDown(vk, down); }

void SetCursorPosition(int x, int y) { StoreCursor(x, y); }

// The stored cursor position, the capture and the focus are left as they are.
void ResetInput() {
  ClearKeys();
  std::lock_guard<std::mutex> guard(g_pressMutex);
  g_pressWindow = nullptr;
}

// First syncs the display side, then waits until the window's thread finds nothing left to
// retrieve. The timeout applies to each of the two steps. Call it from another thread: the barrier
// is released by the owner's message loop, which cannot run while its thread waits here.
BOOL WaitForIdle(HWND hwnd, DWORD timeoutMs) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window || !Driver().Testing().SyncWindow(*window, timeoutMs)) return FALSE;
  // Shared with the queue, so the barrier outlives a timeout here and can still be signalled
  // later.
  auto barrier = std::make_shared<Barrier>();
  barrier->hwnd = hwnd;
  if (!window->queue->AddBarrier(barrier)) return FALSE;
  std::unique_lock<std::mutex> lock(barrier->mutex);
  // The predicate covers a barrier signalled before the wait began.
  if (!barrier->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return barrier->done; })) return FALSE;
  return barrier->reached;
}

BOOL ReadWindowPixels(HWND hwnd, std::vector<uint32_t>* pixels, int* width, int* height) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window || !pixels) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !window->surface) return FALSE;
  // Cairo requires a flush before the pixel memory is read directly, or pending drawing could be
  // absent.
  cairo_surface_flush(window->surface);
  int w = cairo_image_surface_get_width(window->surface);
  int h = cairo_image_surface_get_height(window->surface);
  int stride = cairo_image_surface_get_stride(window->surface);
  const unsigned char* data = cairo_image_surface_get_data(window->surface);
  pixels->assign(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    // Rows lie stride bytes apart, which may be more than w * 4, while the output is packed
    // without gaps. The mask drops the top byte, which RGB24 leaves undefined.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) (*pixels)[static_cast<size_t>(y) * w + x] = row[x] & 0xFFFFFF;
  }
  if (width) *width = w;
  if (height) *height = h;
  return TRUE;
}

// One pixel, read where it lies: tests probe many pixels one by one, and a
// copy of the whole window per probe made them slow under the sanitizers.
COLORREF WindowPixel(HWND hwnd, int x, int y) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return 0xFFFFFFFF;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !window->surface) return 0xFFFFFFFF;
  cairo_surface_flush(window->surface);
  const int w = cairo_image_surface_get_width(window->surface);
  const int h = cairo_image_surface_get_height(window->surface);
  // Points outside give the same value as a missing window, one that no real pixel can have
  // because its top byte is set.
  if (x < 0 || y < 0 || x >= w || y >= h) return 0xFFFFFFFF;
  const unsigned char* data = cairo_image_surface_get_data(window->surface);
  const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(window->surface));
  const uint32_t rgb = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] & 0xFFFFFF;
  // Swaps red and blue, as cairo keeps red in the high byte and COLORREF in the low one: 0x112233
  // becomes 0x332211.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

BOOL SaveWindowPng(HWND hwnd, const char* path) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window || !path) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !window->surface) return FALSE;
  cairo_surface_flush(window->surface);
  return cairo_surface_write_to_png(window->surface, path) == CAIRO_STATUS_SUCCESS;
}

// Asks the driver for what it shows, where ReadWindowPixels reads the backing surface; comparing
// the two tells whether drawing was presented.
BOOL ReadShownPixels(HWND hwnd, std::vector<uint32_t>* pixels, int* width, int* height) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window || !pixels) return FALSE;
  int w = 0, h = 0;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !Driver().Testing().ReadShown(*window, pixels, &w, &h)) return FALSE;
  if (width) *width = w;
  if (height) *height = h;
  return TRUE;
}

BOOL PressCloseBox(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  return !window->destroyed && Driver().Testing().RequestClose(*window);
}

CaretState WindowThreadCaret(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return CaretState{};
  // The caret belongs to the thread, so the hwnd in the result may be another window of the same
  // thread.
  Caret caret = window->queue->GetCaret();
  return CaretState{caret.hwnd, caret.Visible(), caret.x, caret.y, caret.width, caret.height};
}

HWND CaptureWindow() { return CaptureWindowHandle(); }

HWND FocusedWindow() { return FocusWindow(); }

}  // namespace kvp::testing
