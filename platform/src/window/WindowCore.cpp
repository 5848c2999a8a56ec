/*
 * Keeps the table of windows, the thread queues, focus, capture and z-order, and gets messages
 * into window procedures. A message for another thread's window goes into that thread's queue
 * through SendAcross, which keeps answering messages sent to the caller while it waits. The
 * registry's mutex guards the shared lists, and each window's own mutex guards its geometry,
 * surface and update area; the functions here take neither around a call to a window procedure.
 * Destruction belongs on the owner thread, where the window's procedure and native connection
 * live.
 */
#include "window/WindowCore.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "HandleTable.h"
#include "RectClip.h"
#include "internal.h"
#include "kvplatform/kernel.h"
#include "window/InputState.h"

namespace kvp {

namespace {

// The window table is used without this mutex; everything below the mutex is touched only with it
// held. The mutex is not recursive, so a function holding it must not call another one here that
// locks it.
struct Registry {
  HandleTable<Window> windows{kKindWindow};
  std::mutex mutex;  // queues, focus, z-order, capture
  // Weak, so the registry keeps no queue alive: the thread's holder and the windows own it, and a
  // lookup may find an entry already expired.
  std::map<DWORD, std::weak_ptr<ThreadQueue>> queues;
  HWND focus = nullptr;
  HWND capture = nullptr;
  // A window enters at its first RaiseWindow, not at its creation.
  std::vector<HWND> zorder;
};

// Never destroyed: threads may still end after static destruction has begun.
Registry& Reg() {
  static Registry* registry = new Registry;
  return *registry;
}

// Ends the thread's part of the window system when the thread ends.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    if (!queue) return;
    for (HWND hwnd : queue->Windows())
      if (auto window = FindWindow(hwnd)) DestroyOwnedWindow(window);
    // Comes after the windows are gone, because their last messages and native cleanup still use
    // the queue and its driver connection.
    queue->Close();
    queue->driver.reset();
    std::lock_guard<std::mutex> guard(Reg().mutex);
    Reg().queues.erase(queue->ThreadId());
  }
};

// Its destructor is the hook that runs at thread exit.
thread_local QueueHolder t_queue;

}  // namespace

std::shared_ptr<Window> FindWindow(HWND hwnd) { return Reg().windows.Find(reinterpret_cast<uintptr_t>(hwnd)); }

HWND InsertWindow(std::shared_ptr<Window> window) {
  Window* raw = window.get();
  HWND hwnd = reinterpret_cast<HWND>(Reg().windows.Insert(std::move(window)));
  // The raw pointer is taken before the move above empties the shared pointer. The handle exists
  // only after the insert, so it is filled in last.
  raw->hwnd = hwnd;
  return hwnd;
}

void RemoveWindow(HWND hwnd) {
  // The handle goes first, so from here on FindWindow no longer returns this window.
  Reg().windows.Remove(reinterpret_cast<uintptr_t>(hwnd));
  {
    std::lock_guard<std::mutex> guard(Reg().mutex);
    auto& z = Reg().zorder;
    z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
    if (Reg().capture == hwnd) Reg().capture = nullptr;
  }
  // Called after the block has released the registry's mutex, which PassFocusOn locks again.
  PassFocusOn(hwnd);
}

// Walks a copy of the z-order, so the registry's mutex is not held while each window's lock is
// taken. With the order A, B, C, where A is closing and B is hidden, C becomes the heir. Only the
// recorded focus changes; the display is not told.
void PassFocusOn(HWND hwnd) {
  HWND next = nullptr;
  for (HWND candidate : ZOrder()) {
    if (candidate == hwnd) continue;
    auto window = FindWindow(candidate);
    if (!window) continue;
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (window->visible && !window->destroyed) {
      next = candidate;
      break;
    }
  }
  std::lock_guard<std::mutex> guard(Reg().mutex);
  // Tested only now, under the lock: if another window got the focus during the search, it keeps
  // it.
  if (Reg().focus == hwnd) Reg().focus = next;
}

DWORD CurrentThreadId() { return GetCurrentThreadId(); }

std::shared_ptr<ThreadQueue> CurrentQueue() {
  // The kernel's per-thread state comes first, so it is destroyed after the
  // queue, whose end still runs window procedures.
  DWORD threadId = CurrentThreadId();
  if (!t_queue.queue) {
    auto queue = std::make_shared<ThreadQueue>(threadId);
    std::lock_guard<std::mutex> guard(Reg().mutex);
    Reg().queues[queue->ThreadId()] = queue;
    t_queue.queue = queue;
  }
  return t_queue.queue;
}

std::shared_ptr<ThreadQueue> FindQueue(DWORD threadId) {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  auto it = Reg().queues.find(threadId);
  return it == Reg().queues.end() ? nullptr : it->second.lock();
}

std::vector<std::shared_ptr<ThreadQueue>> AllQueues() {
  std::vector<std::shared_ptr<ThreadQueue>> out;
  std::lock_guard<std::mutex> guard(Reg().mutex);
  for (auto& entry : Reg().queues)
    if (auto queue = entry.second.lock()) out.push_back(queue);
  return out;
}

bool IsOwnerThread(const Window& window) { return window.threadId == CurrentThreadId(); }

DWORD MessageTime() {
  using namespace std::chrono;
  // The steady clock does not jump when the system time is set; the cast keeps the low 32 bits,
  // which makes the wrap.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LRESULT CallProc(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam, LPARAM lParam) {
  // There is no check of the thread here: SendToWindow and RunOnOwner do that before they get this
  // far.
  WNDPROC proc = window->cls->proc;
  return proc ? proc(window->hwnd, message, wParam, lParam) : DefWindowProcA(window->hwnd, message, wParam, lParam);
}

void RunSentMessages(ThreadQueue& queue) {
  while (auto sent = queue.PopSent()) {
    LRESULT result = 0;
    if (sent->task) {
      result = sent->task();
    } else if (auto window = FindWindow(sent->hwnd)) {
      result = CallProc(window, sent->message, sent->wParam, sent->lParam);
    }
    // Also reached when the window has gone, with result 0; otherwise the sender would wait in
    // SendAcross for good.
    FinishSent(*sent, result);
  }
}

// Hands the message to the owner's queue and waits for the answer, running
// messages sent to this thread meanwhile so two threads sending to each other
// do not deadlock.
static LRESULT SendAcross(const std::shared_ptr<Window>& window, std::shared_ptr<SentMessage> sent) {
  auto self = CurrentQueue();
  // Set before the push, since the owner may take and finish the message at once.
  sent->sender = self;
  if (!window->queue->PushSent(sent)) return 0;
  while (!sent->done.load(std::memory_order_acquire)) {
    // Drained before the queue is read: a message arriving after the drain leaves the descriptor
    // readable, so the poll below returns. The other order could swallow its wake.
    self->DrainWake();
    RunSentMessages(*self);
    // The answer may have come while messages ran, or its wake may have been drained above; the
    // poll has no timeout, so done is looked at again first.
    if (sent->done.load(std::memory_order_acquire)) break;
    pollfd fd{self->WakeFd(), POLLIN, 0};
    poll(&fd, 1, -1);
  }
  return sent->result;
}

LRESULT SendToWindow(const std::shared_ptr<Window>& window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsOwnerThread(*window)) return CallProc(window, message, wParam, lParam);
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = window->hwnd;
  sent->message = message;
  sent->wParam = wParam;
  sent->lParam = lParam;
  return SendAcross(window, std::move(sent));
}

LRESULT RunOnOwner(const std::shared_ptr<Window>& window, const std::function<LRESULT()>& task) {
  if (IsOwnerThread(*window)) return task();
  // Shared between this thread and the owner's queue, and holding its own copy of the task.
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = window->hwnd;
  sent->task = task;
  return SendAcross(window, std::move(sent));
}

bool PostToWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto window = FindWindow(hwnd);
  if (!window) return false;
  MSG msg{hwnd, message, wParam, lParam, MessageTime(), {0, 0}};
  msg.pt = StoredCursor();  // the position the last input reported, without a server round trip
  return window->queue->Post(msg);
}

// Messages come first, while the handle still works, so handlers can use the window in WM_DESTROY
// and WM_NCDESTROY. Then the handle, queue entries and DC go, and the native window and surface
// last. Others may still hold the shared pointer afterwards; the destroyed flag and null surface
// tell them to leave it alone.
void DestroyOwnedWindow(const std::shared_ptr<Window>& window) {
  HWND hwnd = window->hwnd;
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    if (window->destroyed) return;
    window->destroyed = true;  // a second DestroyWindow from a handler does nothing
    if (window->visible) {
      window->visible = false;
      Driver().ShowNative(*window, false);
    }
  }
  if (CaptureWindowHandle() == hwnd) ReleaseCapture();
  if (window->queue->GetCaret().hwnd == hwnd) DestroyCaret();
  CallProc(window, WM_DESTROY, 0, 0);
  CallProc(window, WM_NCDESTROY, 0, 0);
  RemoveWindow(hwnd);
  window->queue->RemoveWindow(hwnd);
  window->queue->PurgeWindow(hwnd);
  ReleaseWindowOwnDC(hwnd);
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    // Before the reset, because the driver reads its native record to free what the server holds.
    Driver().DestroyNative(*window);
    window->native.reset();
    if (window->surface) cairo_surface_destroy(window->surface);
    window->surface = nullptr;
  }
  // Gives back the count FindClass took in CreateWindowExA; the destroyed flag above ensures this
  // happens once per window.
  window->cls->windows.fetch_sub(1);
}

HWND FocusWindow() {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  return Reg().focus;
}

void SetFocusWindow(HWND hwnd) {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  Reg().focus = hwnd;
}

void RaiseWindow(HWND hwnd) {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  auto& z = Reg().zorder;
  // Removing first keeps each handle in the list once, and works for a window not yet listed.
  z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
  z.insert(z.begin(), hwnd);
}

std::vector<HWND> ZOrder() {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  return Reg().zorder;
}

HWND CaptureWindowHandle() {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  return Reg().capture;
}

void SetCaptureWindowHandle(HWND hwnd) {
  std::lock_guard<std::mutex> guard(Reg().mutex);
  Reg().capture = hwnd;
}

// Going from 100x80 to 120x60 keeps the top left 100x60 pixels; the added strip on the right is
// cleared, as the old surface has nothing there. An unchanged size keeps the surface itself.
void ResizeSurface(Window& window, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  cairo_surface_t* old = window.surface;
  if (old && cairo_image_surface_get_width(old) == width && cairo_image_surface_get_height(old) == height) return;
  cairo_surface_t* fresh = Driver().NewSurface(window, width, height);
  if (old) {
    cairo_t* cr = cairo_create(fresh);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, old, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(old);
  }
  window.surface = fresh;
}

// The region is one bounding rectangle: {0,0,10,10} plus {50,50,60,60} gives {0,0,60,60},
// including the untouched part between.
void AddUpdate(Window& window, const RECT& area, bool erase) {
  if (!window.visible) return;
  RECT clipped = ClipToSize(area, window.Width(), window.Height());
  if (ClippedEmpty(clipped)) return;
  RECT& u = window.update;
  // An empty region is replaced, not joined, or its zero corner would stretch the result to the
  // origin.
  if (u.left >= u.right || u.top >= u.bottom) {
    u = clipped;
  } else {
    u = RECT{std::min(u.left, clipped.left), std::min(u.top, clipped.top), std::max(u.right, clipped.right),
             std::max(u.bottom, clipped.bottom)};
  }
  // Once asked for, erasing stays asked for when a later area does not need it.
  window.erase = window.erase || erase;
  window.queue->Wake();
}

void ApplyDisplaySize(const std::shared_ptr<Window>& window, int width, int height) {
  {
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    // A size the program set itself comes back from the display as an event; it already matches,
    // so no second WM_SIZE is sent.
    if (window->destroyed || (width == window->Width() && height == window->Height())) return;
    window->rect.right = window->rect.left + width;
    window->rect.bottom = window->rect.top + height;
    ResizeSurface(*window, width, height);
    window->sizeSent = true;
    if (window->cls->style & (CS_HREDRAW | CS_VREDRAW)) AddUpdate(*window, RECT{0, 0, width, height}, true);
  }
  // Sent after the lock is released, as the handler may wait for a thread that needs this window.
  CallProc(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

void PresentArea(const std::shared_ptr<Window>& window, const RECT& area) {
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  if (window->destroyed || !window->surface) return;
  RECT clipped = ClipToSize(area, window->Width(), window->Height());
  if (ClippedEmpty(clipped)) return;
  // Raised before Present, since the X11 driver publishes this number along with the frame.
  ++window->frames;
  Driver().Present(*window, clipped);
}

}  // namespace kvp
