#pragma once
// Drives programs under an X display from outside, as a user would: starts a
// program, finds its window, moves, clicks and types through XTest, takes a
// screenshot of the window, closes it through WM_DELETE_WINDOW and reports the
// program's exit status. Results follow the framework's convention where they
// are counts of success: true/false, or -1 on failure.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display, kept out of this header

namespace kve2e {

class XDriver {
 public:
  // Connects to $DISPLAY; Connected() tells whether that worked.
  XDriver();
  ~XDriver();
  XDriver(const XDriver&) = delete;
  XDriver& operator=(const XDriver&) = delete;

  bool Connected() const { return m_display != nullptr; }

  // Starts the program (argv[0] is its path) with the environment of this
  // process, in the working directory given (this process's when empty), its
  // standard error appended to the file given (inherited when empty); -1 on failure.
  pid_t Launch(const std::vector<std::string>& argv, const std::string& dir = "",
               const std::string& stderrPath = "");
  // Waits for a viewable top-level window of the process (by _NET_WM_PID), the
  // topmost when it has several; 0 on time-out.
  unsigned long FindWindow(pid_t pid, int timeoutMs = 10000);
  // Every viewable top-level window of the process now, topmost first.
  std::vector<unsigned long> Windows(pid_t pid);
  // Waits until the window has put frames on screen and none came for settleMs.
  bool WaitPainted(unsigned long window, int timeoutMs = 10000, int settleMs = 300);
  // Frames the window has put on screen so far (the layer's _KV_FRAMES property).
  long Frames(unsigned long window);

  // Window-relative coordinates for the pointer and clicks.
  bool Move(unsigned long window, int x, int y);
  // button 1 left, 2 middle, 3 right.
  bool Click(unsigned long window, int x, int y, int button = 1);
  bool Button(int button, bool press);
  // Types the text (printable ASCII), with Shift where the keyboard needs it.
  bool Type(const std::string& text);
  // A key combination such as "ctrl+c", "shift+Tab", "Return", "alt+F4" (X keysym names).
  bool Key(const std::string& combination);

  int Width(unsigned long window);
  int Height(unsigned long window);
  // 0x00RRGGBB of a window pixel; -1 outside or on failure.
  long Pixel(unsigned long window, int x, int y);
  // The window's pixels (0x00RRGGBB), row by row.
  bool Capture(unsigned long window, std::vector<uint32_t>* pixels, int* width, int* height);
  bool Screenshot(unsigned long window, const std::string& pngPath);

  // What a window manager's close box does.
  bool Close(unsigned long window);
  // The exit status (128 + signal when killed); -1 and the process killed on time-out.
  int WaitExit(pid_t pid, int timeoutMs = 10000);

 private:
  bool Origin(unsigned long window, int* x, int* y);
  bool Sync();

  ::_XDisplay* m_display = nullptr;
};

}  // namespace kve2e
