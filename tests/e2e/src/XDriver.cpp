/*
 * Drives a program under test from outside, as a user at an X display would: starts it, finds its
 * windows by process id, injects pointer and key events through XTest, reads pixels back and
 * collects the exit status. The methods share one display connection, opened from DISPLAY in the
 * constructor. Input methods end in Sync, which shows that the server took the events, not that
 * the program has handled them; callers poll pixels or frame counts for that.
 */
#include "kve2e/XDriver.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <thread>

namespace kve2e {

namespace {

using Clock = std::chrono::steady_clock;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits up to timeoutMs for done() to hold, checking every 10 ms.
bool Until(int timeoutMs, const std::function<bool()>& done) {
  // The condition is tested before the deadline, so it runs at least once even with a timeout of
  // 0.
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    Pause(10);
  }
  return true;
}

long CardinalProperty(Display* d, Window w, const char* name) {
  // Asking only for an existing atom avoids creating one: a name nobody has interned cannot be a
  // property of any window.
  Atom atom = XInternAtom(d, name, True);
  if (atom == None) return -1;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  long value = -1;
  // Xlib returns 32-bit format items as C longs, 8 bytes each on 64-bit Linux, hence the cast to
  // long. A missing property or another type leaves -1.
  if (XGetWindowProperty(d, w, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
      data && count == 1 && format == 32)
    value = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return value;
}

// Depth-first search for the viewable windows of the process below parent, topmost first.
void FindOwned(Display* d, Window parent, pid_t pid, int depth, std::vector<unsigned long>* found) {
  // A match is not searched further, so its own subwindows are not listed. Depth 0 still looks at
  // the direct children; the depth of 2 that Windows passes therefore covers three levels below
  // the root.
  Window root, up, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, parent, &root, &up, &children, &count)) return;
  for (unsigned int i = count; i-- > 0;) {  // XQueryTree lists bottom first
    XWindowAttributes attributes;
    if (CardinalProperty(d, children[i], "_NET_WM_PID") == pid && XGetWindowAttributes(d, children[i], &attributes) &&
        attributes.map_state == IsViewable)
      found->push_back(children[i]);
    else if (depth > 0)
      FindOwned(d, children[i], pid, depth - 1, found);
  }
  if (children) XFree(children);
}

// Windows of the program under test come and go while the driver walks the
// tree: a request about a window just destroyed fails, and that is no error.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

XDriver::XDriver() {
  // The handler is process-wide. Xlib's default one would end the test process on the first
  // request about a vanished window.
  XSetErrorHandler(IgnoreXError);
  m_display = XOpenDisplay(nullptr);
}

XDriver::~XDriver() {
  if (m_display) XCloseDisplay(m_display);
}

bool XDriver::Sync() {
  XSync(m_display, False);
  return true;
}

pid_t XDriver::Launch(const std::vector<std::string>& argv, const std::string& dir, const std::string& stderrPath) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  // The pointers borrow from argv, which outlives their use. execv does not search PATH, so the
  // first element must be a path.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    if (!stderrPath.empty()) {
      const int fd = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (fd < 0 || dup2(fd, 2) < 0) _exit(127);
      close(fd);
    }
    execv(args[0], args.data());
    // A failed chdir, redirection or exec is seen only later, as exit status 127 from WaitExit;
    // Launch itself has already returned a valid pid.
    _exit(127);
  }
  return pid;
}

unsigned long XDriver::FindWindow(pid_t pid, int timeoutMs) {
  if (!m_display || pid <= 0) return 0;
  std::vector<unsigned long> found;
  Until(timeoutMs, [&] {
    found = Windows(pid);
    return !found.empty();
  });
  return found.empty() ? 0 : found.front();
}

std::vector<unsigned long> XDriver::Windows(pid_t pid) {
  std::vector<unsigned long> found;
  if (m_display && pid > 0) FindOwned(m_display, DefaultRootWindow(m_display), pid, 2, &found);
  return found;
}

long XDriver::Frames(unsigned long window) { return m_display ? CardinalProperty(m_display, window, "_KV_FRAMES") : -1; }

// Holds once the frame counter is positive and has stood still for settleMs. With settleMs 200 and
// a last change at 300 ms, it succeeds at about 500 ms.
bool XDriver::WaitPainted(unsigned long window, int timeoutMs, int settleMs) {
  if (!m_display || !window) return false;
  long last = -1;
  auto changed = Clock::now();
  return Until(timeoutMs, [&] {
    long frames = Frames(window);
    if (frames != last) {
      last = frames;
      changed = Clock::now();
    }
    return frames > 0 && Clock::now() - changed >= std::chrono::milliseconds(settleMs);
  });
}

bool XDriver::Origin(unsigned long window, int* x, int* y) {
  Window child;
  return m_display && XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, x, y, &child);
}

bool XDriver::Move(unsigned long window, int x, int y) {
  int ox, oy;
  if (!Origin(window, &ox, &oy)) return false;
  // XTest wants root coordinates: for a window at (200, 100), the point (25, 12) becomes (225,
  // 112).
  XTestFakeMotionEvent(m_display, -1, ox + x, oy + y, CurrentTime);
  return Sync();
}

bool XDriver::Button(int button, bool press) {
  if (!m_display) return false;
  XTestFakeButtonEvent(m_display, static_cast<unsigned int>(button), press, CurrentTime);
  return Sync();
}

bool XDriver::Click(unsigned long window, int x, int y, int button) {
  return Move(window, x, y) && Button(button, true) && Button(button, false);
}

bool XDriver::Type(const std::string& text) {
  if (!m_display) return false;
  KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
  for (unsigned char c : text) {
    KeySym sym = c == '\n' ? XK_Return : static_cast<KeySym>(c);  // Latin-1 keysyms equal the character codes
    KeyCode code = XKeysymToKeycode(m_display, sym);
    if (!code) return false;
    // A character that is not on its key's unshifted level needs Shift. On a US layout '+' shares
    // a key with '=', so "=1+2" holds Shift for the '+' only.
    bool shifted = XkbKeycodeToKeysym(m_display, code, 0, 0) != sym;
    if (shifted) XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
  }
  return Sync();
}

bool XDriver::Key(const std::string& combination) {
  if (!m_display) return false;
  std::vector<KeyCode> codes;
  size_t start = 0;
  // "Ctrl+S" gives "Ctrl" and "S", then start is 7, past the size of 6, and the loop ends. An
  // empty part, as in "Ctrl+", names no key and returns false, so the plus key has to be written
  // as "plus".
  while (start <= combination.size()) {
    size_t end = combination.find('+', start);
    if (end == std::string::npos) end = combination.size();
    std::string name = combination.substr(start, end - start);
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The three modifier names match in any case, but other names go to XStringToKeysym unchanged
    // because it is case-sensitive: "Return" works, "return" does not.
    KeySym sym = lower == "ctrl" ? XK_Control_L : lower == "shift" ? XK_Shift_L : lower == "alt" ? XK_Alt_L
                                                                                                 : XStringToKeysym(name.c_str());
    KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
    if (!code) return false;
    codes.push_back(code);
    start = end + 1;
  }
  // Pressing starts only after every name has resolved, so an unknown name leaves no key held
  // down. Release runs backwards, keeping modifiers down until the main key is up.
  for (KeyCode code : codes) XTestFakeKeyEvent(m_display, code, True, CurrentTime);
  for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
  return Sync();
}

int XDriver::Width(unsigned long window) {
  XWindowAttributes attributes;
  return m_display && XGetWindowAttributes(m_display, window, &attributes) ? attributes.width : -1;
}

int XDriver::Height(unsigned long window) {
  XWindowAttributes attributes;
  return m_display && XGetWindowAttributes(m_display, window, &attributes) ? attributes.height : -1;
}

bool XDriver::Capture(unsigned long window, std::vector<uint32_t>* pixels, int* width, int* height) {
  int w = Width(window), h = Height(window);
  if (w <= 0 || h <= 0) return false;
  // XGetImage fails for a window that is not viewable or reaches off the screen; the error handler
  // swallows the error and the null result is reported as false.
  XImage* image = XGetImage(m_display, window, 0, 0, w, h, AllPlanes, ZPixmap);
  if (!image) return false;
  // Pixels are stored row by row, (x, y) at y * w + x, with the bits above the low 24 masked off.
  pixels->resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) (*pixels)[static_cast<size_t>(y) * w + x] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  *width = w;
  *height = h;
  return true;
}

long XDriver::Pixel(unsigned long window, int x, int y) {
  std::vector<uint32_t> pixels;
  int w, h;
  // Capture comes first because w and h are set only when it succeeds. The -1 cannot be mistaken
  // for a colour, as those lie in 0 to 0xFFFFFF.
  if (!Capture(window, &pixels, &w, &h) || x < 0 || y < 0 || x >= w || y >= h) return -1;
  return pixels[static_cast<size_t>(y) * w + x];
}

bool XDriver::Screenshot(unsigned long window, const std::string& pngPath) {
  std::vector<uint32_t> pixels;
  int w, h;
  if (!Capture(window, &pixels, &w, &h)) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo's stride is in bytes and may include padding, so each row is located through it and not
  // through the width.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride)[x] = pixels[static_cast<size_t>(y) * w + x];
  // Cairo must be told of pixels written behind its back before it reads the surface again.
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool XDriver::Close(unsigned long window) {
  if (!m_display || !window) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the message to the client that created the
  // window. It is a request, as from a window manager's close button, and the program decides when
  // to end.
  XSendEvent(m_display, window, False, NoEventMask, &event);
  return Sync();
}

int XDriver::WaitExit(pid_t pid, int timeoutMs) {
  if (pid <= 0) return -1;
  int status = 0;
  pid_t done = 0;
  Until(timeoutMs, [&] {
    done = waitpid(pid, &status, WNOHANG);
    return done != 0;
  });
  // A signal death maps to 128 plus its number, so a segmentation fault (11) gives 139 and cannot
  // pass for a normal status 0.
  if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Zero means the child was still running at the time-out: it is killed and reaped, and the
  // result is -1. A waitpid error skips the kill, since the pid may no longer be this child's.
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  return -1;
}

}  // namespace kve2e
