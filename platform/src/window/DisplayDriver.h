#pragma once
// The display behind the window core: one driver per display (headless, X11),
// chosen once at start-up. The core keeps all Win32 state; a driver only mirrors
// windows on its display and feeds its events back into the core.

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kvplatform/types.h"

namespace kvp {

struct Window;

namespace comdlg {
struct FileRequest;
}  // namespace comdlg

// The clipboard as the display shares it with other programs.
class SharedClipboard {
 public:
  virtual ~SharedClipboard() = default;
  // Takes the shared clipboard with this Windows-1252 text, or with no text
  // (an emptied clipboard); false when the display refused.
  virtual bool Own(const std::optional<std::string>& text) = 0;
  // True until another program takes the shared clipboard.
  virtual bool Owned() const = 0;
  // Its text: 1 read, 0 no owner or no text, -1 failure or time-out.
  virtual int Read(std::string* text) = 0;
  // Whether its owner offers text.
  virtual bool HasText() = 0;
};

// What tests ask of the display beside what programs ask.
class DriverTesting {
 public:
  virtual ~DriverTesting() = default;
  // Input through the display server, where there is one (false: none).
  virtual bool FakeMouse(UINT message, int x, int y, int wheelDelta) = 0;
  virtual bool FakeKey(int vk, bool down) = 0;
  // Returns once the owner thread has read every event the server sent the window
  // before the call. Without the window's lock.
  virtual bool SyncWindow(Window& window, DWORD timeoutMs) = 0;
  // The pixels the display shows for the window (0x00RRGGBB, row by row).
  virtual bool ReadShown(Window& window, std::vector<uint32_t>* pixels, int* width, int* height) = 0;
  // What the window manager's close box does.
  virtual bool RequestClose(Window& window) = 0;
};

// A UI thread's connection to the display, made on the thread's first window.
class DriverThread {
 public:
  virtual ~DriverThread() = default;
  // File descriptor that becomes readable when events arrive (-1: none).
  virtual int Fd() const = 0;
  // True when an event is waiting (reads what the socket holds).
  virtual bool Pending() = 0;
  // Turns one waiting event into messages or window-core calls.
  virtual void ProcessOne() = 0;
};

class DisplayDriver {
 public:
  virtual ~DisplayDriver() = default;
  virtual bool IsX11() const = 0;

  // These run with the window's lock held; CreateNative on the owner thread,
  // Present on any thread.
  virtual void CreateNative(Window& window) = 0;
  virtual void DestroyNative(Window& window) = 0;
  virtual void ShowNative(Window& window, bool show) = 0;
  virtual void MoveResizeNative(Window& window) = 0;
  virtual void RaiseNative(Window& window) = 0;
  virtual void FocusNative(Window& window) = 0;
  virtual void GrabNative(Window& window, bool grab) = 0;
  // A new black backing surface (CAIRO_FORMAT_RGB24) of this size, made where
  // the display reads it best; the window core destroys it.
  virtual cairo_surface_t* NewSurface(Window& window, int width, int height) = 0;
  // Puts the area (client coordinates) of the backing surface on screen, with the caret over it.
  virtual void Present(Window& window, const RECT& area) = 0;
  // Screen position of the client origin.
  virtual POINT ClientOrigin(Window& window) = 0;

  virtual bool QueryCursor(POINT* point) = 0;
  virtual void WarpCursor(int x, int y) = 0;

  // The display's services. The clipboard other programs share, made on
  // first use; null where there is none (the clipboard then stays within the
  // process).
  virtual SharedClipboard* Clipboard() = 0;
  // A modal message box with these buttons: the index of the one chosen, -1
  // when the display can show none.
  virtual int ShowMessageBox(const std::string& text, const std::string& caption, UINT type,
                             const std::vector<std::string>& labels) = 0;
  // The file chooser: 1 with the chosen path, 0 cancelled, -1 when it could
  // not run; nothing when the display has none.
  virtual std::optional<int> ChooseFile(const comdlg::FileRequest& request, std::string* path) = 0;

  // The test support of this display.
  virtual DriverTesting& Testing() = 0;
};

// The driver of this process, chosen on first use (headless when forced, when
// DISPLAY is unset or when the X server cannot be reached).
DisplayDriver& Driver();
// Forces the headless display; false when another display is already in use.
bool ForceHeadless();

std::unique_ptr<DisplayDriver> MakeHeadlessDriver();
// Null when the display cannot be opened.
std::unique_ptr<DisplayDriver> MakeX11Driver(const std::string& name);

}  // namespace kvp
