// Message retrieval, posting, sending, dispatch and the default window procedure.

#include <poll.h>

#include <algorithm>
#include <cstring>

#include "kvplatform/gdi.h"
#include "kvplatform/kernel.h"
#include "window/InputState.h"
#include "window/WindowCore.h"

using namespace kvp;

namespace {

// Again means the step handled display input without yielding a message, so the caller must run
// another step. Nothing is the only result on which GetMessageA sleeps and PeekMessageA gives up.
enum class Fetched { Message, Quit, Again, Nothing };

// Both bounds zero means no range at all; otherwise the bounds are inclusive.
bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  return (filterMin == 0 && filterMax == 0) || (message >= filterMin && message <= filterMax);
}

// WM_PAINT is made, not queued: for the first visible window of the thread with
// a non-empty update region, and only when nothing else is waiting.
bool FindPaint(ThreadQueue& queue, HWND filter, UINT filterMin, UINT filterMax, MSG* msg) {
  if (filter == (HWND)-1 || !InRange(WM_PAINT, filterMin, filterMax)) return false;
  // Windows() returns a copy, so the queue's lock is not held while each window's lock is taken
  // below.
  for (HWND hwnd : queue.Windows()) {
    if (filter && hwnd != filter) continue;
    auto window = FindWindow(hwnd);
    if (!window) continue;
    std::lock_guard<std::recursive_mutex> guard(window->mutex);
    const RECT& u = window->update;
    if (window->destroyed || !window->visible || u.left >= u.right || u.top >= u.bottom) continue;
    *msg = MSG{hwnd, WM_PAINT, 0, 0, MessageTime(), {0, 0}};
    return true;
  }
  return false;
}

// One step of retrieval, in Windows' order: sent messages run, then posted
// messages, the quit message, display input, WM_PAINT; when nothing is left
// the queue is idle and its barriers are released.
Fetched FetchOne(ThreadQueue& queue, MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove) {
  // Runs on a peek that removes nothing as well, so a thread that only polls still answers its
  // senders.
  RunSentMessages(queue);
  if (queue.TakePosted(filter, filterMin, filterMax, remove, msg)) return Fetched::Message;
  int exitCode = 0;
  // Neither the window filter nor the message range is applied to the quit flag, so a filtered
  // retrieval still sees WM_QUIT once no matching posted message is left.
  if (queue.TakeQuit(remove, &exitCode)) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, MessageTime(), {0, 0}};
    return Fetched::Quit;
  }
  if (queue.driver && queue.driver->Pending()) {
    // Handling input may post messages, so the caller starts over from the top of the order
    // instead of going on to WM_PAINT.
    queue.driver->ProcessOne();
    return Fetched::Again;
  }
  if (FindPaint(queue, filter, filterMin, filterMax, msg)) return Fetched::Message;
  queue.ReleaseBarriers(filter == (HWND)-1 ? nullptr : filter);
  return Fetched::Nothing;
}

// Sleeps without a timeout until another thread writes to the wake descriptor or the display
// connection has data. A return for another reason, such as a signal, does no harm, because
// GetMessageA loops and looks again.
void Wait(ThreadQueue& queue) {
  pollfd fds[2] = {{queue.WakeFd(), POLLIN, 0}, {-1, POLLIN, 0}};
  int count = 1;
  if (queue.driver && queue.driver->Fd() >= 0) {
    fds[1].fd = queue.driver->Fd();
    count = 2;
  }
  poll(fds, count, -1);
}

// Null and (HWND)-1 are filter values, not windows, so they cannot go stale.
bool StaleFilter(HWND hwnd) { return hwnd && hwnd != (HWND)-1 && !IsWindow(hwnd); }

void SetText(const std::shared_ptr<Window>& window, LPCSTR text) {
  std::lock_guard<std::recursive_mutex> guard(window->mutex);
  window->title = text ? text : "";
}

}  // namespace

// Returns -1 on error, which a loop testing only for nonzero takes for a message. The filter is
// checked again on each round, because a handler run during the wait may destroy the window.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto queue = CurrentQueue();
  for (;;) {
    if (StaleFilter(hwnd)) {
      *msg = MSG{};
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    // Drained before the queue is searched: a message posted after this point makes the descriptor
    // readable again, so Wait returns at once. Draining after the search could swallow that
    // wake-up and leave the thread asleep with a message queued.
    queue->DrainWake();
    switch (FetchOne(*queue, msg, hwnd, filterMin, filterMax, true)) {
      case Fetched::Message:
        return msg->message == WM_QUIT ? FALSE : TRUE;  // also a WM_QUIT someone posted
      case Fetched::Quit:
        return FALSE;
      case Fetched::Again:
        break;
      case Fetched::Nothing:
        // A sent message may have destroyed the window just now.
        if (!StaleFilter(hwnd)) Wait(*queue);
        break;
    }
  }
}

// The same steps as GetMessageA, without the wait. WM_QUIT also gives TRUE here, so the caller has
// to look at msg->message.
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg || StaleFilter(hwnd)) {
    SetLastError(msg ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto queue = CurrentQueue();
  for (;;) {
    queue->DrainWake();
    switch (FetchOne(*queue, msg, hwnd, filterMin, filterMax, removeFlags & PM_REMOVE)) {
      case Fetched::Message:
      case Fetched::Quit:
        return TRUE;
      case Fetched::Again:
        break;
      case Fetched::Nothing:
        return FALSE;
    }
  }
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a window the message goes to the calling thread's own queue, with a null hwnd.
  if (!hwnd) return PostThreadMessageA(CurrentThreadId(), message, wParam, lParam);
  if (PostToWindow(hwnd, message, wParam, lParam)) return TRUE;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return FALSE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  auto queue = threadId == CurrentThreadId() ? CurrentQueue() : FindQueue(threadId);
  MSG msg{nullptr, message, wParam, lParam, MessageTime(), {0, 0}};
  msg.pt = StoredCursor();  // the position the last input reported, without a server round trip
  // Post refuses once the queue is closed, so a thread that has ended fails in the same way as an
  // unknown id.
  if (queue && queue->Post(msg)) return TRUE;
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return SendToWindow(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) { CurrentQueue()->SetQuit(exitCode); }

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  auto window = FindWindow(msg->hwnd);
  // The window may have been destroyed between retrieval and dispatch; its message is then
  // dropped.
  if (!window) return 0;
  return CallProc(window, msg->message, msg->wParam, msg->lParam);
}

// Key messages pass through unchanged and nothing is posted for them, hence the constant FALSE.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto window = hwnd ? FindWindow(hwnd) : nullptr;
  switch (message) {
    case WM_NCCREATE:
      // On Windows, FALSE from WM_NCCREATE cancels the creation of the window.
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of the command are reserved for the system and masked off: 0xF063
      // becomes 0xF060, which is SC_CLOSE. Sending WM_CLOSE rather than destroying directly lets
      // the window procedure refuse.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint empties the update region even though nothing is drawn. Without it FindPaint
      // would return the same WM_PAINT on every retrieval.
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETCURSOR:
      if (window && LOWORD(lParam) == HTCLIENT && window->cls->cursor) {
        SetCursor(window->cls->cursor);
        return TRUE;
      }
      return FALSE;
    case WM_ERASEBKGND: {
      RECT client;
      // Returning 0 reports the background as not erased, which BeginPaint passes on in fErase.
      if (!window || !window->cls->background || !GetClientRect(hwnd, &client)) return 0;
      return FillRect(reinterpret_cast<HDC>(wParam), &client, window->cls->background) ? 1 : 0;
    }
    case WM_NCHITTEST:
      // The outer rectangle equals the client rectangle, so there is no frame to hit.
      return HTCLIENT;
    case WM_NCACTIVATE:
      return TRUE;
    case WM_MOUSEACTIVATE:
      return 1;  // MA_ACTIVATE
    case WM_SETTEXT:
      if (!window) return FALSE;
      SetText(window, reinterpret_cast<LPCSTR>(lParam));
      return TRUE;
    case WM_GETTEXT:
      return window ? GetWindowTextA(hwnd, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam)) : 0;
    case WM_GETTEXTLENGTH: {
      if (!window) return 0;
      std::lock_guard<std::recursive_mutex> guard(window->mutex);
      return static_cast<LRESULT>(window->title.size());
    }
    default:
      return 0;
  }
}
