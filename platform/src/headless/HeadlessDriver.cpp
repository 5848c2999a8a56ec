// The headless display: windows exist only as their backing surfaces; input
// comes from the test hooks as posted messages. The clipboard stays within
// the process, and there is no message box or file chooser to show (the
// dialogs take the answers a test queued, or report that they cannot run).

#include "window/DisplayDriver.h"
#include "window/InputState.h"
#include "window/Window.h"
#include "window/WindowCore.h"

namespace kvp {

namespace {

class HeadlessDriver : public DisplayDriver, public DriverTesting {
 public:
  bool IsX11() const override { return false; }
  void CreateNative(Window&) override {}
  void DestroyNative(Window&) override {}
  void ShowNative(Window&, bool) override {}
  void MoveResizeNative(Window&) override {}
  void RaiseNative(Window&) override {}
  void FocusNative(Window&) override {}
  void GrabNative(Window&, bool) override {}
  cairo_surface_t* NewSurface(Window&, int width, int height) override {
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  }
  void Present(Window&, const RECT&) override {}
  POINT ClientOrigin(Window& window) override { return POINT{window.rect.left, window.rect.top}; }
  bool QueryCursor(POINT* point) override {
    *point = StoredCursor();
    return true;
  }
  void WarpCursor(int, int) override {}
  SharedClipboard* Clipboard() override { return nullptr; }
  int ShowMessageBox(const std::string&, const std::string&, UINT, const std::vector<std::string>&) override {
    return -1;
  }
  std::optional<int> ChooseFile(const comdlg::FileRequest&, std::string*) override { return std::nullopt; }
  DriverTesting& Testing() override { return *this; }
  bool FakeMouse(UINT, int, int, int) override { return false; }
  bool FakeKey(int, bool) override { return false; }
  bool SyncWindow(Window&, DWORD) override { return true; }
  bool ReadShown(Window&, std::vector<uint32_t>*, int*, int*) override { return false; }
  bool RequestClose(Window& window) override { return PostToWindow(window.hwnd, WM_CLOSE, 0, 0); }
};

}  // namespace

std::unique_ptr<DisplayDriver> MakeHeadlessDriver() { return std::make_unique<HeadlessDriver>(); }

}  // namespace kvp
