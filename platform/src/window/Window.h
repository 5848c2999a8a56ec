#pragma once
// A window of the core: Win32 state, the backing surface and the driver's data.

#include <cairo.h>

#include <memory>
#include <mutex>
#include <string>

#include "kvplatform/user.h"
#include "window/WindowClass.h"

namespace kvp {

class ThreadQueue;

// A driver's per-window data.
class DriverWindow {
 public:
  virtual ~DriverWindow() = default;
};

struct Window {
  // Fixed after creation.
  HWND hwnd = nullptr;
  std::shared_ptr<WindowClass> cls;
  std::shared_ptr<ThreadQueue> queue;  // of the owner thread
  DWORD threadId = 0;

  // Everything below is guarded by mutex. It is recursive because drawing code
  // running inside WithWindowSurface reports its changes from the same thread.
  // Never call a window procedure or wait for another thread while holding it.
  // Order: a window's lock, then a bitmap's (a memory bitmap copied into the
  // window holds both); never a window's lock under a bitmap's.
  mutable std::recursive_mutex mutex;
  std::string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};  // screen; outer rectangle = client rectangle
  bool visible = false;
  bool sizeSent = false;  // WM_SIZE went out for the current size
  bool destroyed = false;
  RECT update{};  // bounding box of the update region (empty when valid)
  bool erase = false;
  cairo_surface_t* surface = nullptr;  // RGB24, client size
  std::unique_ptr<DriverWindow> native;
  uint32_t frames = 0;  // presents so far

  int Width() const { return rect.right - rect.left; }
  int Height() const { return rect.bottom - rect.top; }
};

}  // namespace kvp
