// Window creation, destruction, visibility, geometry and activation.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "kvplatform/kernel.h"
#include "window/WindowClasses.h"
#include "window/WindowCore.h"

using namespace kvp;

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// Cascades new windows by 32 pixels, counted over all threads: the first is at 0,0, the eighth at
// 224,224, and the ninth at 0,0 again.
POINT DefaultPosition() {
  static std::atomic<int> count{0};
  int step = 32 * (count.fetch_add(1) % 8);
  return POINT{step, step};
}

// For calls that must report a bad handle; IsWindow and IsWindowVisible look it up themselves and
// leave the last error alone.
std::shared_ptr<Window> Live(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

void Activate(const std::shared_ptr<Window>& window) {
  SetFocusWindow(window->hwnd);
  RaiseWindow(window->hwnd);
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  // The focus record and z-order above change even for a hidden window, but the display is asked
  // only for a visible one: X refuses the focus to a window that is not viewable.
  if (!window->destroyed && window->visible) {
    Driver().RaiseNative(*window);
    Driver().FocusNative(*window);
  }
}

// On the owner thread: makes a hidden window visible or the reverse, sending
// WM_SHOWWINDOW and, when the size was never announced, WM_SIZE.
void ChangeVisibility(const std::shared_ptr<Window>& window, bool show) {
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (window->destroyed || window->visible == show) return;
  }
  CallProc(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  bool announceSize = false;
  int width = 0, height = 0;
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    // Looked at again because the WM_SHOWWINDOW handler ran without the lock and may have
    // destroyed the window.
    if (window->destroyed) return;
    // Must be set before AddUpdate, which ignores hidden windows.
    window->visible = show;
    Driver().ShowNative(*window, show);
    if (show) {
      width = window->Width();
      height = window->Height();
      AddUpdate(*window, RECT{0, 0, width, height}, true);
      // True only if no resize has announced the size yet, so the first show sends WM_SIZE and
      // later ones do not.
      announceSize = !window->sizeSent;
      window->sizeSent = true;
    } else {
      // Nothing is left to paint while hidden; showing the window again marks all of it.
      window->update = RECT{};
    }
  }
  // Outside the lock, because the search for the next window locks other windows in turn.
  if (!show) PassFocusOn(window->hwnd);
  if (show) RaiseWindow(window->hwnd);
  if (announceSize) CallProc(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

// Works out the new rectangle and updates surface and display under the lock, then sends messages
// and changes visibility, z-order and focus without it. From {10,10,110,60}, a call with x 20, y
// 10, cx 100, cy 50 gives {20,10,120,60}: moved, and resized only if the size was never announced.
BOOL ApplyWindowPos(const std::shared_ptr<Window>& window, int x, int y, int cx, int cy, UINT flags) {
  bool resized = false, moved = false;
  int width = 0, height = 0;
  POINT origin{0, 0};  // read under the lock: another thread may move the window after it
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (window->destroyed) return FALSE;
    RECT r = window->rect;
    if (!(flags & SWP_NOMOVE)) {
      moved = x != r.left || y != r.top;
      // Moves both edges, so the old size survives when SWP_NOSIZE is set.
      r = RECT{x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    }
    if (!(flags & SWP_NOSIZE)) {
      cx = std::max(cx, 0);
      cy = std::max(cy, 0);
      // An unannounced size counts as a change, so the first sizing call sends WM_SIZE even with
      // equal numbers.
      resized = cx != r.right - r.left || cy != r.bottom - r.top || !window->sizeSent;
      r.right = r.left + cx;
      r.bottom = r.top + cy;
    }
    window->rect = r;
    origin = POINT{r.left, r.top};
    width = window->Width();
    height = window->Height();
    if (resized) {
      ResizeSurface(*window, width, height);
      window->sizeSent = true;
      if (window->cls->style & (CS_HREDRAW | CS_VREDRAW)) AddUpdate(*window, RECT{0, 0, width, height}, true);
    }
    if (moved || resized) Driver().MoveResizeNative(*window);
  }
  if (resized) CallProc(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
  if (moved) CallProc(window, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if (flags & SWP_SHOWWINDOW) ChangeVisibility(window, true);
  if (flags & SWP_HIDEWINDOW) ChangeVisibility(window, false);
  if (!(flags & SWP_NOZORDER)) {
    RaiseWindow(window->hwnd);
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (!window->destroyed && window->visible) Driver().RaiseNative(*window);
  }
  // Asked afresh, since the handlers above may have hidden or destroyed the window; showing it in
  // this same call counts as visible.
  if (!(flags & SWP_NOACTIVATE) && IsWindowVisible(window->hwnd)) Activate(window);
  return TRUE;
}

}  // namespace

// Registers the window fully before its procedure first runs, so handlers can already use the
// handle. WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE follow in that order, and showing comes last. A
// refusal by WM_NCCREATE or WM_CREATE goes through DestroyOwnedWindow, which undoes the whole
// setup, and the caller gets null.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  // The class counts this window from here on; DestroyOwnedWindow takes it off again.
  auto cls = FindClass(className, instance, true);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return nullptr;
  }
  // A default x decides for both coordinates, and the given y is dropped; a default width does the
  // same to the height.
  if (x == CW_USEDEFAULT) {
    POINT p = DefaultPosition();
    x = p.x;
    y = p.y;
  }
  if (width == CW_USEDEFAULT) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);

  auto window = std::make_shared<Window>();
  window->cls = cls;
  window->queue = CurrentQueue();
  window->threadId = window->queue->ThreadId();
  window->title = windowName ? windowName : "";
  // WS_VISIBLE is held back because the window starts hidden; the ShowWindow at the end acts on
  // the caller's original style.
  window->style = style & ~WS_VISIBLE;
  window->exStyle = exStyle;
  window->rect = RECT{x, y, x + width, y + height};
  // Needed before CreateNative, which records the handle to route X events to this window.
  HWND hwnd = InsertWindow(window);
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    Driver().CreateNative(*window);
    ResizeSurface(*window, width, height);  // after the native window: the display may make the surface
  }
  window->queue->AddWindow(hwnd);

  // The structure's order puts height before width and y before x. It carries the original style,
  // WS_VISIBLE included.
  CREATESTRUCTA cs{param,  instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                   className, exStyle};
  if (!CallProc(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    DestroyOwnedWindow(window);
    return nullptr;
  }
  RECT client;
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    client = window->rect;
  }
  // The handler gets a copy, so what it writes there leaves the window's rectangle alone.
  CallProc(window, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
  if (CallProc(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyOwnedWindow(window);
    return nullptr;
  }
  if (!FindWindow(hwnd)) return nullptr;  // destroyed by its own handler
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  // The destroy messages must run on the thread that owns the window, so other threads are turned
  // away rather than forwarded.
  if (!IsOwnerThread(*window)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  DestroyOwnedWindow(window);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return hwnd && FindWindow(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  return window->visible && !window->destroyed;
}

BOOL ShowWindow(HWND hwnd, int cmdShow) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  // The lambda holds the window by shared pointer, so it stays alive until the owner has run it.
  // The result is the earlier visibility, not success, and FALSE as well when the owner has ended.
  return static_cast<BOOL>(RunOnOwner(window, [window, cmdShow]() -> LRESULT {
    BOOL wasVisible = IsWindowVisible(window->hwnd);
    bool show = cmdShow != SW_HIDE;
    ChangeVisibility(window, show);
    // Activation does not depend on a change: SW_SHOW on a window already visible still raises and
    // focuses it, while SW_SHOWNA only makes it visible.
    bool activate = show && cmdShow != SW_SHOWNOACTIVATE && cmdShow != SW_SHOWNA && cmdShow != SW_SHOWMINNOACTIVE;
    if (activate) Activate(window);
    return wasVisible;
  }));
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  return static_cast<BOOL>(
      RunOnOwner(window, [window, x, y, cx, cy, flags]() -> LRESULT { return ApplyWindowPos(window, x, y, cx, cy, flags); }));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  // Both flags keep this to geometry: neither z-order nor focus changes.
  return SetWindowPos(hwnd, HWND_TOP, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  auto window = Live(hwnd);
  if (!window || !rect) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  *rect = window->rect;
  return TRUE;
}

// The same size as GetWindowRect but moved to the origin: {100,50,740,530} gives {0,0,640,480}.
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  auto window = Live(hwnd);
  if (!window || !rect) return FALSE;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  *rect = RECT{0, 0, window->Width(), window->Height()};
  return TRUE;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  auto window = Live(hwnd);
  if (!window) return FALSE;
  // The send waits for the owner's answer, so the caller's text need only live as long as this
  // call. A null text becomes an empty one.
  return static_cast<BOOL>(SendToWindow(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

// Reads the stored title directly, without a message to the owner, so it does not wait for that
// thread's procedure.
int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  auto window = Live(hwnd);
  if (!window || !buffer || maxCount <= 0) return 0;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  // One byte is kept for the terminator: "Settings" with maxCount 5 gives "Sett" and returns 4.
  // The check above matters here, as a negative count would turn into a huge size.
  size_t n = std::min(window->title.size(), static_cast<size_t>(maxCount - 1));
  std::memcpy(buffer, window->title.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  auto window = Live(hwnd);
  if (!window) return 0;
  // The table holds only this process's windows, so the answer is its own id.
  if (processId) *processId = static_cast<DWORD>(getpid());
  return window->threadId;
}

HWND SetActiveWindow(HWND hwnd) {
  auto window = Live(hwnd);
  if (!window) return nullptr;
  if (!IsOwnerThread(*window)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // Read before Activate overwrites it; null if another thread's window had the focus.
  HWND previous = GetActiveWindow();
  Activate(window);
  return previous;
}

// One focus window per process, so the active window and the focus are the same.
HWND GetActiveWindow() { return GetFocus(); }

// Null clears the focus only when a window of the calling thread has it; another thread's focus is
// left as it is.
HWND SetFocus(HWND hwnd) {
  if (!hwnd) {
    HWND previous = GetFocus();
    if (previous) SetFocusWindow(nullptr);
    return previous;
  }
  return SetActiveWindow(hwnd);
}

HWND GetFocus() {
  auto window = FindWindow(FocusWindow());
  // The record is shared by the process, but a thread sees the focus only when the window is its
  // own.
  return window && IsOwnerThread(*window) ? window->hwnd : nullptr;
}

// Asks the driver instead of using the stored rectangle, since a window manager's frame can shift
// the window. The X11 driver falls back to the rectangle if the server gives no answer.
static bool Origin(HWND hwnd, POINT* origin) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) return false;
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed) return false;
  *origin = Driver().ClientOrigin(*window);
  return true;
}

// With the origin at 100,50 the screen point 130,70 becomes 30,20; ClientToScreen turns it back.
// On failure the point is unchanged.
BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  POINT origin;
  if (!point || !Origin(hwnd, &origin)) return FALSE;
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  POINT origin;
  if (!point || !Origin(hwnd, &origin)) return FALSE;
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}
