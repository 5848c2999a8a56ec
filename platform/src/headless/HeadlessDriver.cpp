// The headless display: windows exist only as their backing surfaces; input
// comes from the test hooks as posted messages.

#include "window/DisplayDriver.h"
#include "window/InputState.h"
#include "window/Window.h"
#include "window/WindowCore.h"

namespace kvp {

namespace {

class HeadlessDriver : public DisplayDriver {
 public:
  bool IsX11() const override { return false; }
  std::string DisplayName() const override { return ""; }
  void CreateNative(Window&) override {}
  void DestroyNative(Window&) override {}
  void ShowNative(Window&, bool) override {}
  void MoveResizeNative(Window&) override {}
  void RaiseNative(Window&) override {}
  void FocusNative(Window&) override {}
  void GrabNative(Window&, bool) override {}
  void Present(Window&, const RECT&) override {}
  POINT ClientOrigin(Window& window) override { return POINT{window.rect.left, window.rect.top}; }
  bool QueryCursor(POINT* point) override {
    *point = StoredCursor();
    return true;
  }
  void WarpCursor(int, int) override {}
  bool FakeMouse(UINT, int, int, int) override { return false; }
  bool FakeKey(int, bool) override { return false; }
  bool SyncWindow(Window&, DWORD) override { return true; }
  bool ReadShown(Window&, std::vector<uint32_t>*, int*, int*) override { return false; }
  bool RequestClose(Window& window) override { return PostToWindow(window.hwnd, WM_CLOSE, 0, 0); }
};

}  // namespace

std::unique_ptr<DisplayDriver> MakeHeadlessDriver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace kvp
