// The X11 display: one connection per UI thread (its GetMessageA polls the
// socket), real top-level windows without a non-client area, the backing
// surface made where the server reads it and put on screen (X11Image), X
// events turned into WM_* messages with Windows' packing.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "RectClip.h"
#include "comdlg/FileRequest.h"
#include "comdlg/Zenity.h"
#include "kernel/Process.h"
#include "window/Caret.h"
#include "window/DisplayDriver.h"
#include "window/DoubleClick.h"
#include "window/InputState.h"
#include "window/WindowCore.h"
#include "x11/X11Image.h"
#include "x11/X11Keys.h"
#include "x11/X11MessageBox.h"
#include "x11/X11Selection.h"

namespace kvp {

namespace {

// Requests on windows that a window manager has not mapped yet (focus) or that
// the server already destroyed fail; none of them matters to the caller. A
// refused shared-memory attach makes presenting fall back to XPutImage.
int IgnoreXError(Display*, XErrorEvent* error) {
  X11Image::NoteError(*error);
  return 0;
}

constexpr long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | StructureNotifyMask | FocusChangeMask;

class X11Connection;

// One record of the last press for all connections, as Windows keeps one: a
// press in another thread's window in between ends the double click, else
// a quick press back in a window reads as the second of a double click
// (and a button sees no press).
bool CompletesDoubleClick(HWND hwnd, int button, int x, int y, DWORD time) {
  static std::mutex s_mutex;
  static DoubleClick s_clicks;
  std::lock_guard<std::mutex> guard(s_mutex);
  return s_clicks.Press(hwnd, button, x, y, time);
}

// The last sync token the owner thread read for a window, and whether the
// window went. A waiter holds only this lock, not the window's, which the
// owner holds while it reports.
struct SyncState {
  std::mutex mutex;
  std::condition_variable cv;
  long seen = 0;
  bool gone = false;

  void Report(long token, bool windowGone) {
    {
      std::lock_guard<std::mutex> guard(mutex);
      seen = std::max(seen, token);
      gone = gone || windowGone;
    }
    cv.notify_all();
  }
};

struct X11Window : DriverWindow {
  X11Connection* connection = nullptr;
  Display* display = nullptr;
  ::Window xid = 0;
  GC gc = nullptr;
  std::unique_ptr<X11Image> image;
  bool reparented = false;  // a window manager framed it: ConfigureNotify positions are relative
  std::shared_ptr<SyncState> sync = std::make_shared<SyncState>();
};

X11Window* Native(Window& window) { return static_cast<X11Window*>(window.native.get()); }

class X11Connection : public DriverThread {
 public:
  explicit X11Connection(Display* display) : m_display(display) {
    m_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    m_deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    m_frames = XInternAtom(display, "_KV_FRAMES", False);
    m_pid = XInternAtom(display, "_NET_WM_PID", False);
    m_netName = XInternAtom(display, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(display, "UTF8_STRING", False);
    m_sync = XInternAtom(display, "_KV_SYNC", False);
    XkbSetDetectableAutoRepeat(display, True, nullptr);
  }
  ~X11Connection() override { XCloseDisplay(m_display); }

  Display* display() const { return m_display; }
  Atom framesAtom() const { return m_frames; }

  int Fd() const override { return ConnectionNumber(m_display); }
  bool Pending() override { return XPending(m_display) > 0; }
  void ProcessOne() override {
    XEvent event;
    XNextEvent(m_display, &event);
    Handle(event);
  }

  void Create(Window& window) {
    int screen = DefaultScreen(m_display);
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = kEventMask;
    auto native = std::make_unique<X11Window>();
    native->connection = this;
    native->display = m_display;
    native->xid = XCreateWindow(m_display, RootWindow(m_display, screen), window.rect.left, window.rect.top,
                                std::max(window.Width(), 1), std::max(window.Height(), 1), 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    native->gc = XCreateGC(m_display, native->xid, 0, nullptr);
    // A segment made or freed from another thread (a resize) syncs the owner's
    // connection, which may read the owner's events into Xlib's queue unseen
    // by its poll.
    native->image = std::make_unique<X11Image>(
        m_display, [queue = std::weak_ptr<ThreadQueue>(window.queue), owner = window.threadId] {
          if (auto q = queue.lock(); q && CurrentThreadId() != owner) q->Wake();
        });
    XStoreName(m_display, native->xid, window.title.c_str());
    XChangeProperty(m_display, native->xid, m_netName, m_utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(window.title.data()), static_cast<int>(window.title.size()));
    long pid = getpid();
    XChangeProperty(m_display, native->xid, m_pid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    XSetWMProtocols(m_display, native->xid, &m_deleteWindow, 1);
    XClassHint hint{const_cast<char*>("kv"), const_cast<char*>(window.cls->name.c_str())};
    XSetClassHint(m_display, native->xid, &hint);
    XSizeHints size{};
    size.flags = USPosition | PPosition | PSize;
    size.x = window.rect.left;
    size.y = window.rect.top;
    size.width = window.Width();
    size.height = window.Height();
    XSetWMNormalHints(m_display, native->xid, &size);
    XWMHints wm{};
    wm.flags = InputHint;
    wm.input = True;
    XSetWMHints(m_display, native->xid, &wm);
    // Other connections (the tests' and the clipboard's, other programs) may
    // name the window as soon as CreateWindowExA returns: the server has made it.
    XSync(m_display, False);
    m_windows[native->xid] = window.hwnd;
    window.native = std::move(native);
  }

  void Forget(::Window xid) { m_windows.erase(xid); }

 private:
  void Handle(XEvent& event) {
    auto it = m_windows.find(event.xany.window);
    // Late events of destroyed windows are dropped.
    auto window = it == m_windows.end() ? nullptr : FindWindow(it->second);
    if (!window) return;
    switch (event.type) {
      case Expose: {
        const XExposeEvent& e = event.xexpose;
        PresentArea(window, RECT{e.x, e.y, e.x + e.width, e.y + e.height});
        break;
      }
      case ConfigureNotify:
        Configure(window, event.xconfigure);
        break;
      case ReparentNotify: {
        std::lock_guard<std::recursive_mutex> guard(window->mutex);
        if (auto* native = Native(*window)) native->reparented = event.xreparent.parent != DefaultRootWindow(m_display);
        break;
      }
      case ClientMessage:
        if (event.xclient.message_type == m_protocols &&
            static_cast<Atom>(event.xclient.data.l[0]) == m_deleteWindow) {
          PostToWindow(window->hwnd, WM_CLOSE, 0, 0);
        } else if (event.xclient.message_type == m_sync) {
          std::lock_guard<std::recursive_mutex> guard(window->mutex);
          if (auto* native = Native(*window)) native->sync->Report(event.xclient.data.l[0], false);
        }
        break;
      case KeyPress:
      case KeyRelease:
        Key(window, event.xkey);
        break;
      case ButtonPress:
      case ButtonRelease:
        Button(window, event.xbutton);
        break;
      case MotionNotify: {
        const XMotionEvent& e = event.xmotion;
        Modifiers(e.state);
        StoreCursor(e.x_root, e.y_root);
        PostToWindow(window->hwnd, WM_MOUSEMOVE, MouseKeyFlags(), MAKELPARAM(e.x, e.y));
        break;
      }
      case FocusIn:
        SetFocusWindow(window->hwnd);
        break;
      default:
        break;
    }
  }

  void Configure(const std::shared_ptr<Window>& window, const XConfigureEvent& e) {
    {
      std::lock_guard<std::recursive_mutex> guard(window->mutex);
      auto* native = Native(*window);
      if (native && (e.send_event || !native->reparented)) {
        window->rect = RECT{e.x, e.y, e.x + window->Width(), e.y + window->Height()};
      }
    }
    ApplyDisplaySize(window, e.width, e.height);
  }

  // The modifier and button state as the event saw it, before its own key or button.
  static void Modifiers(unsigned int state) {
    auto apply = [](bool down, int vk, int left, int right) {
      if (down) {
        if (!KeyDown(vk)) SetKeyDown(vk, true);
      } else {
        SetKeyDown(vk, false);
        SetKeyDown(left, false);
        SetKeyDown(right, false);
      }
    };
    apply(state & ShiftMask, VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    apply(state & ControlMask, VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    apply(state & Mod1Mask, VK_MENU, VK_LMENU, VK_RMENU);
    SetKeyDown(VK_LBUTTON, state & Button1Mask);
    SetKeyDown(VK_MBUTTON, state & Button2Mask);
    SetKeyDown(VK_RBUTTON, state & Button3Mask);
  }

  void Key(const std::shared_ptr<Window>& window, XKeyEvent& e) {
    bool press = e.type == KeyPress;
    Modifiers(e.state);
    KeySym keysym = XLookupKeysym(&e, 0);
    if (IsKeypadKeysym(keysym) && (e.state & Mod2Mask)) {
      KeySym numeric = XLookupKeysym(&e, 1);
      if (IsKeypadKeysym(numeric)) keysym = numeric;
    }
    int vk = KeysymToVk(keysym);
    if (!vk) return;
    bool wasDown = KeyDown(vk);
    SetKeyDown(vk, press);
    if (int side = KeysymToSideVk(keysym)) SetKeyDown(side, press);
    LPARAM flags = 1 | (static_cast<LPARAM>((e.keycode - 8) & 0xFF) << 16);
    if (press && wasDown) flags |= LPARAM{1} << 30;
    if (!press) flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    StoreCursor(e.x_root, e.y_root);
    PostToWindow(window->hwnd, press ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), flags);
  }

  void Button(const std::shared_ptr<Window>& window, const XButtonEvent& e) {
    bool press = e.type == ButtonPress;
    Modifiers(e.state);
    StoreCursor(e.x_root, e.y_root);
    if (e.button == 4 || e.button == 5) {
      if (!press) return;
      short delta = e.button == 4 ? WHEEL_DELTA : -WHEEL_DELTA;
      PostToWindow(window->hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(), delta), MAKELPARAM(e.x_root, e.y_root));
      return;
    }
    static constexpr struct {
      int vk;
      UINT down, up, dblclk;
    } kButtons[] = {{VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                    {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
                    {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK}};
    if (e.button < 1 || e.button > 3) return;
    const auto& button = kButtons[e.button - 1];
    SetKeyDown(button.vk, press);
    UINT message = press ? button.down : button.up;
    if (press && CompletesDoubleClick(window->hwnd, static_cast<int>(e.button), e.x_root, e.y_root,
                                      static_cast<DWORD>(e.time)) &&
        (window->cls->style & CS_DBLCLKS))
      message = button.dblclk;
    PostToWindow(window->hwnd, message, MouseKeyFlags(), MAKELPARAM(e.x, e.y));
  }

  Display* m_display;
  std::map<::Window, HWND> m_windows;
  Atom m_protocols, m_deleteWindow, m_frames, m_pid, m_netName, m_utf8, m_sync;
};

class X11Driver : public DisplayDriver, public DriverTesting {
 public:
  X11Driver(std::string name, Display* service) : m_name(std::move(name)), m_service(service) {
    m_sync = XInternAtom(service, "_KV_SYNC", False);
    m_protocols = XInternAtom(service, "WM_PROTOCOLS", False);
    m_deleteWindow = XInternAtom(service, "WM_DELETE_WINDOW", False);
  }

  bool IsX11() const override { return true; }

  void CreateNative(Window& window) override {
    ThreadQueue& queue = *window.queue;
    if (!queue.driver) {
      Display* display = XOpenDisplay(m_name.c_str());
      if (!display) return;  // the window lives on as a surface only
      queue.driver = std::make_unique<X11Connection>(display);
    }
    static_cast<X11Connection*>(queue.driver.get())->Create(window);
  }

  void DestroyNative(Window& window) override {
    auto* native = Native(window);
    if (!native) return;
    native->sync->Report(0, true);
    native->connection->Forget(native->xid);
    XFreeGC(native->display, native->gc);
    XDestroyWindow(native->display, native->xid);
    XFlush(native->display);
  }

  void ShowNative(Window& window, bool show) override {
    auto* native = Native(window);
    if (!native) return;
    if (show) {
      XMapRaised(native->display, native->xid);
    } else {
      XWithdrawWindow(native->display, native->xid, DefaultScreen(native->display));
    }
    XFlush(native->display);
  }

  void MoveResizeNative(Window& window) override {
    auto* native = Native(window);
    if (!native) return;
    XMoveResizeWindow(native->display, native->xid, window.rect.left, window.rect.top, std::max(window.Width(), 1),
                      std::max(window.Height(), 1));
    XFlush(native->display);
  }

  void RaiseNative(Window& window) override {
    if (auto* native = Native(window)) {
      XRaiseWindow(native->display, native->xid);
      XFlush(native->display);
    }
  }

  // Without a window manager the focus follows the pointer (PointerRoot), so
  // activation sets it explicitly.
  void FocusNative(Window& window) override {
    if (auto* native = Native(window)) {
      XSetInputFocus(native->display, native->xid, RevertToParent, CurrentTime);
      XFlush(native->display);
    }
  }

  void GrabNative(Window& window, bool grab) override {
    auto* native = Native(window);
    if (!native) return;
    if (grab) {
      XGrabPointer(native->display, native->xid, False, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                   GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    } else {
      XUngrabPointer(native->display, CurrentTime);
    }
    // Capture changes at once on Windows: input that another connection
    // sends after this call must already meet the new grab.
    XSync(native->display, False);
  }

  cairo_surface_t* NewSurface(Window& window, int width, int height) override {
    auto* native = Native(window);
    return native ? native->image->NewSurface(width, height)
                  : cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  }

  void Present(Window& window, const RECT& area) override {
    auto* native = Native(window);
    if (!native || !window.surface) return;
    RECT put = area;
    RECT caret;
    bool withCaret = VisibleCaret(window.hwnd, &caret);
    if (withCaret) {
      // The caret is inverted over freshly put pixels, so put its area too.
      put = RECT{std::min(put.left, caret.left), std::min(put.top, caret.top), std::max(put.right, caret.right),
                 std::max(put.bottom, caret.bottom)};
      put = ClipToSize(put, window.Width(), window.Height());
    }
    cairo_surface_flush(window.surface);
    if (ClippedEmpty(put)) return;
    Display* d = native->display;
    bool shared = native->image->Put(native->xid, native->gc, window.surface, put);
    if (withCaret) {
      XSetFunction(d, native->gc, GXinvert);
      XFillRectangle(d, native->xid, native->gc, caret.left, caret.top, caret.right - caret.left,
                     caret.bottom - caret.top);
      XSetFunction(d, native->gc, GXcopy);
    }
    long frames = window.frames;
    XChangeProperty(d, native->xid, native->connection->framesAtom(), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&frames), 1);
    // One round trip for the whole frame. The lock the caller holds keeps
    // drawing out of a shared surface until the server has read it.
    if (shared) {
      XSync(d, False);
    } else {
      XFlush(d);
    }
    WakeOwner(window);
  }

  POINT ClientOrigin(Window& window) override {
    auto* native = Native(window);
    POINT origin{window.rect.left, window.rect.top};
    int x, y;
    ::Window child;
    if (native && XTranslateCoordinates(native->display, native->xid, DefaultRootWindow(native->display), 0, 0, &x,
                                        &y, &child))
      origin = POINT{x, y};
    WakeOwner(window);
    return origin;
  }

  bool QueryCursor(POINT* point) override {
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    ::Window root, child;
    int rootX, rootY, x, y;
    unsigned int mask;
    if (!XQueryPointer(m_service, DefaultRootWindow(m_service), &root, &child, &rootX, &rootY, &x, &y, &mask))
      return false;
    *point = POINT{rootX, rootY};
    return true;
  }

  void WarpCursor(int x, int y) override {
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    XWarpPointer(m_service, None, DefaultRootWindow(m_service), 0, 0, 0, 0, x, y);
    XFlush(m_service);
  }

  // The CLIPBOARD selection on a connection and thread of its own. The
  // driver lives as long as the process, and so does the selection.
  SharedClipboard* Clipboard() override {
    std::call_once(m_clipboardOnce, [this] { m_clipboard = clipboard::X11Selection::Start(m_name); });
    return m_clipboard.get();
  }

  // zenity where it is installed (it offers two buttons at most), else the
  // layer's own box.
  int ShowMessageBox(const std::string& text, const std::string& caption, UINT type,
                     const std::vector<std::string>& labels) override {
    if (!labels.empty() && ProgramOnPath("zenity")) {
      std::vector<std::string> two(labels.begin(), labels.begin() + (labels.size() > 1 ? 2 : 1));
      int status = RunProgram(comdlg::MessageBoxArguments(text, caption, type, two), "", nullptr);
      if (status == 0 || status == 1) return static_cast<size_t>(status) < two.size() ? status : 0;
    }
    return comdlg::RunX11MessageBox(m_name, text, caption, labels);
  }

  std::optional<int> ChooseFile(const comdlg::FileRequest& request, std::string* path) override {
    if (!ProgramOnPath("zenity")) return std::nullopt;
    return comdlg::RunFileChooser(request, path);
  }

  DriverTesting& Testing() override { return *this; }

  bool FakeMouse(UINT message, int x, int y, int wheelDelta) override {
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    XTestFakeMotionEvent(m_service, -1, x, y, CurrentTime);
    auto click = [&](unsigned int button, Bool press) { XTestFakeButtonEvent(m_service, button, press, CurrentTime); };
    switch (message) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        click(1, message == WM_LBUTTONDOWN);
        break;
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
        click(2, message == WM_MBUTTONDOWN);
        break;
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        click(3, message == WM_RBUTTONDOWN);
        break;
      case WM_MOUSEWHEEL:
        for (int notch = 0; notch < std::abs(wheelDelta) / WHEEL_DELTA; ++notch) {
          click(wheelDelta > 0 ? 4 : 5, True);
          click(wheelDelta > 0 ? 4 : 5, False);
        }
        break;
      default:
        break;
    }
    XSync(m_service, False);
    return true;
  }

  bool FakeKey(int vk, bool down) override {
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    KeyCode code = XKeysymToKeycode(m_service, VkToKeysym(vk));
    if (!code) return false;
    XTestFakeKeyEvent(m_service, code, down, CurrentTime);
    XSync(m_service, False);
    return true;
  }

  // A client message goes to the window's own connection after every event the
  // server queued for it before; its token tells when the owner has read them.
  bool SyncWindow(Window& window, DWORD timeoutMs) override {
    ::Window xid;
    std::shared_ptr<SyncState> sync;
    {
      std::lock_guard<std::recursive_mutex> guard(window.mutex);
      auto* native = Native(window);
      if (window.destroyed || !native) return !window.destroyed;
      xid = native->xid;
      sync = native->sync;
    }
    long token = ++m_syncToken;
    SendClient(xid, m_sync, token);
    std::unique_lock<std::mutex> lock(sync->mutex);
    sync->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return sync->gone || sync->seen >= token; });
    return !sync->gone && sync->seen >= token;
  }

  bool ReadShown(Window& window, std::vector<uint32_t>* pixels, int* width, int* height) override {
    auto* native = Native(window);
    if (!native) return false;
    // What the window's own connection drew (the caret is inverted there and
    // only flushed) is not ordered before a request on another connection
    // until the server has handled it.
    XSync(native->display, False);
    WakeOwner(window);
    int w = std::max(window.Width(), 1), h = std::max(window.Height(), 1);
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    XImage* image = XGetImage(m_service, native->xid, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!image) return false;
    pixels->resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) (*pixels)[static_cast<size_t>(y) * w + x] = XGetPixel(image, x, y) & 0xFFFFFF;
    XDestroyImage(image);
    *width = w;
    *height = h;
    return true;
  }

  bool RequestClose(Window& window) override {
    auto* native = Native(window);
    if (!native) return false;
    SendClient(native->xid, m_protocols, static_cast<long>(m_deleteWindow));
    return true;
  }

 private:
  // Xlib may read events into its queue while another thread writes a large
  // image or waits for a reply on the owner's connection; the owner then sees
  // no activity on the socket, so it is woken to look at the queue.
  static void WakeOwner(Window& window) {
    if (!IsOwnerThread(window)) window.queue->Wake();
  }

  void SendClient(::Window xid, Atom type, long value) {
    std::lock_guard<std::mutex> guard(m_serviceMutex);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = xid;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = value;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_service, xid, False, NoEventMask, &event);
    XSync(m_service, False);
  }

  std::string m_name;
  std::once_flag m_clipboardOnce;
  std::unique_ptr<clipboard::X11Selection> m_clipboard;
  std::atomic<long> m_syncToken{0};
  Atom m_sync, m_protocols, m_deleteWindow;
  std::mutex m_serviceMutex;
  Display* m_service;  // for queries that belong to no window; kept for the process's life
};

}  // namespace

std::unique_ptr<DisplayDriver> MakeX11Driver(const std::string& name) {
  XInitThreads();
  XSetErrorHandler(IgnoreXError);
  Display* service = XOpenDisplay(name.c_str());
  if (!service) return nullptr;
  // The backing surfaces are 32-bit pixels with 24 bits of colour.
  if (DefaultDepth(service, DefaultScreen(service)) != 24)
    std::fprintf(stderr, "kvplatform: display \"%s\" has depth %d; windows show correctly only at depth 24\n",
                 name.c_str(), DefaultDepth(service, DefaultScreen(service)));
  return std::make_unique<X11Driver>(name, service);
}

}  // namespace kvp
