/*
 * Runs one thread that does all the event work of a private X connection and lets other threads
 * use the CLIPBOARD through it. Callers queue commands in State and wake the loop through an
 * eventfd; the loop runs them, handles X events and enforces the deadline of the conversion in
 * flight, and results travel back through promises. The same thread answers other clients from
 * ownText while owned is set. As long as the thread runs, Xlib calls on this display belong in
 * queued commands or event handlers, while owned and ownText may be read directly.
 */
#include "x11/X11Selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "clipboard/TextCoding.h"

namespace kvp::clipboard {

namespace {

using Clock = std::chrono::steady_clock;
using Result = std::pair<int, std::string>;

// How long another owner may take to answer.
constexpr auto kAnswerTime = std::chrono::milliseconds(1000);

// Xlib's default handler ends the process on a protocol error. This one replaces it for every
// connection in the process, as Xlib keeps a single handler.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

struct X11Selection::State {
  Display* display = nullptr;
  ::Window window = 0;
  int wake = -1;
  Atom clipboard = 0, targets = 0, utf8 = 0, text = 0, incr = 0, property = 0;
  std::thread thread;
  std::atomic<bool> stop{false};
  // Written on the thread, read by callers. ownText keeps its old value after the selection is
  // lost, so it counts only while this is true.
  std::atomic<bool> owned{false};

  std::mutex mutex;  // guards commands and ownText
  std::deque<std::function<void()>> commands;
  std::optional<std::string> ownText;

  std::mutex readMutex;  // one conversion at a time

  // The conversion in flight (thread only).
  struct Pending {
    std::vector<Atom> targets;  // tried in order
    size_t next = 0;
    bool wantTargets = false;
    std::shared_ptr<std::promise<Result>> done;
    Clock::time_point deadline;
  };
  std::optional<Pending> pending;

  // The thread is joined first, so it no longer touches pending, the display or the eventfd when
  // they are torn down. A Start that failed early leaves some of them unset, hence the checks.
  ~State() {
    if (thread.joinable()) {
      stop = true;
      Wake();
      thread.join();
    }
    if (pending) pending->done->set_value({-1, {}});
    if (display) {
      if (window) XDestroyWindow(display, window);
      XCloseDisplay(display);
    }
    if (wake >= 0) close(wake);
  }

  void Wake() {
    uint64_t one = 1;
    ssize_t written = write(wake, &one, sizeof one);
    (void)written;  // the counter only saturates, and then the thread is awake anyway
  }

  // The command is queued before the wake-up is written: once the loop has read the counter, its
  // next RunCommands is sure to find it.
  void Post(std::function<void()> command) {
    {
      std::lock_guard<std::mutex> guard(mutex);
      commands.push_back(std::move(command));
    }
    Wake();
  }

  // The batch is swapped out so that commands run unlocked; Own's command takes the same mutex and
  // would deadlock otherwise.
  void RunCommands() {
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> guard(mutex);
      batch.swap(commands);
    }
    for (auto& command : batch) command();
  }

  void Loop() {
    while (!stop) {
      RunCommands();
      // The queue is drained before polling, because round trips in the commands or handlers can
      // pull events off the socket into Xlib's own queue, where poll cannot see them.
      while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        Handle(event);
      }
      int timeout = -1;
      if (pending) {
        // The rest is cut to whole milliseconds: with 0.4 ms left it counts as 0 and the
        // conversion ends as timed out, with 250.7 ms left poll gets 250. With no conversion in
        // flight poll waits without limit.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(pending->deadline - Clock::now()).count();
        if (left <= 0) {
          Finish(-1, {});
          continue;
        }
        timeout = static_cast<int>(left);
      }
      pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake, POLLIN, 0}};
      poll(fds, 2, timeout);
      if (fds[1].revents & POLLIN) {
        uint64_t count;
        ssize_t got = read(wake, &count, sizeof count);
        (void)got;
      }
    }
  }

  void Handle(const XEvent& event) {
    switch (event.type) {
      case SelectionRequest: Answer(event.xselectionrequest); break;
      case SelectionClear:
        if (event.xselectionclear.selection == clipboard) owned = false;
        break;
      case SelectionNotify:
        if (pending && event.xselection.selection == clipboard) Converted(event.xselection);
        break;
      default: break;
    }
  }

  // Another client asks for our text.
  void Answer(const XSelectionRequestEvent& request) {
    // Every request gets a reply; property None, the value kept unless data was stored, tells the
    // requestor it was refused.
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    Atom property = request.property != None ? request.property : request.target;  // obsolete clients send None
    if (request.selection == clipboard && owned) {
      std::optional<std::string> own;
      {
        std::lock_guard<std::mutex> guard(mutex);
        own = ownText;
      }
      if (request.target == targets) {
        // Atoms are longs in memory, which is what Xlib expects for format 32. An emptied
        // clipboard offers just the first entry, TARGETS.
        Atom offered[] = {targets, utf8, XA_STRING, text};
        XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered), own ? 4 : 1);
        reply.property = property;
      } else if (own && (request.target == utf8 || request.target == text || request.target == XA_STRING)) {
        bool latin1 = request.target == XA_STRING;
        std::string bytes = latin1 ? Cp1252ToLatin1(*own) : Cp1252ToUtf8(*own);
        // The server counts request sizes in 4-byte units, and 256 bytes are left for the request
        // itself: 65535 units give 262140 - 256 = 261884 bytes. Longer text is refused, not sent
        // in parts.
        long limit = (XExtendedMaxRequestSize(display) ? XExtendedMaxRequestSize(display) : XMaxRequestSize(display)) * 4 - 256;
        if (static_cast<long>(bytes.size()) <= limit) {
          XChangeProperty(display, request.requestor, property, latin1 ? XA_STRING : utf8, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
          reply.property = property;
        }
      }
    }
    XEvent out;
    out.xselection = reply;
    XSendEvent(display, request.requestor, False, NoEventMask, &out);
    XFlush(display);
  }

  void Start(std::vector<Atom> wanted, bool wantTargets, std::shared_ptr<std::promise<Result>> done) {
    if (XGetSelectionOwner(display, clipboard) == None) {
      done->set_value({0, {}});
      return;
    }
    pending = Pending{std::move(wanted), 0, wantTargets, std::move(done), Clock::now() + kAnswerTime};
    RequestNext();
  }

  void RequestNext() {
    if (pending->next >= pending->targets.size()) {
      Finish(0, {});
      return;
    }
    XConvertSelection(display, clipboard, pending->targets[pending->next++], property, window, CurrentTime);
    XFlush(display);
  }

  // Needs a conversion in flight. Resetting pending matters: a late SelectionNotify is ignored
  // while nothing is pending, so the promise is not set twice.
  void Finish(int result, std::string bytes) {
    pending->done->set_value({result, std::move(bytes)});
    pending.reset();
  }

  void Converted(const XSelectionEvent& event) {
    // None means the owner cannot give this target, so the next one is tried: UTF8_STRING, then
    // STRING for a read. When none is left the result is 0.
    if (event.property == None) {
      RequestNext();
      return;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 4-byte units, so this asks for the whole property in one go; True deletes
    // it once read.
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format, &count,
                           &after, &data) != Success) {
      Finish(-1, {});
      return;
    }
    if (type == incr) {
      Finish(-1, {});
    } else if (pending->wantTargets) {
      bool text = false;
      // Xlib hands 32-bit items out as longs.
      const long* atoms = reinterpret_cast<const long*>(data);
      for (unsigned long i = 0; format == 32 && i < count; ++i)
        if (static_cast<Atom>(atoms[i]) == utf8 || static_cast<Atom>(atoms[i]) == XA_STRING) text = true;
      Finish(text ? 1 : 0, {});
    } else if (format == 8) {
      std::string bytes(reinterpret_cast<const char*>(data), count);
      Finish(1, type == XA_STRING ? Latin1ToCp1252(bytes) : Utf8ToCp1252(bytes));
    } else {
      RequestNext();
    }
    if (data) XFree(data);
  }

  // Runs a conversion on the thread and waits for its result.
  Result Convert(std::vector<Atom> wanted, bool wantTargets) {
    std::lock_guard<std::mutex> one(readMutex);
    // Shared, because std::function needs a copyable callable and because the thread may still set
    // the result after the caller has given up.
    auto done = std::make_shared<std::promise<Result>>();
    std::future<Result> result = done->get_future();
    Post([this, wanted, wantTargets, done] { Start(wanted, wantTargets, done); });
    if (result.wait_for(kAnswerTime * 3) != std::future_status::ready) return {-1, {}};
    return result.get();
  }
};

X11Selection::X11Selection(std::unique_ptr<State> state) : m_state(std::move(state)) {}

X11Selection::~X11Selection() = default;

std::unique_ptr<X11Selection> X11Selection::Start(const std::string& name) {
  XInitThreads();
  auto state = std::make_unique<State>();
  state->display = XOpenDisplay(name.c_str());
  if (!state->display) return nullptr;
  XSetErrorHandler(IgnoreXError);  // a requestor may vanish before our answer
  Display* d = state->display;
  state->window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  state->clipboard = XInternAtom(d, "CLIPBOARD", False);
  state->targets = XInternAtom(d, "TARGETS", False);
  state->utf8 = XInternAtom(d, "UTF8_STRING", False);
  state->text = XInternAtom(d, "TEXT", False);
  state->incr = XInternAtom(d, "INCR", False);
  state->property = XInternAtom(d, "KV_CLIPBOARD", False);
  XFlush(d);
  state->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (state->wake < 0) return nullptr;
  // The State stays at this address when its unique_ptr moves into the object, so the thread's
  // pointer remains valid.
  State* raw = state.get();
  state->thread = std::thread([raw] { raw->Loop(); });
  return std::unique_ptr<X11Selection>(new X11Selection(std::move(state)));
}

bool X11Selection::Own(const std::optional<std::string>& text) {
  State* s = m_state.get();
  auto done = std::make_shared<std::promise<bool>>();
  std::future<bool> result = done->get_future();
  s->Post([s, text, done] {
    {
      std::lock_guard<std::mutex> guard(s->mutex);
      s->ownText = text;
    }
    XSetSelectionOwner(s->display, s->clipboard, s->window, CurrentTime);
    // XSetSelectionOwner returns no verdict, so the server is asked who owns the selection now.
    s->owned = XGetSelectionOwner(s->display, s->clipboard) == s->window;
    XFlush(s->display);
    done->set_value(s->owned);
  });
  return result.wait_for(kAnswerTime * 3) == std::future_status::ready && result.get();
}

bool X11Selection::Owned() const { return m_state->owned; }

int X11Selection::Read(std::string* text) {
  State* s = m_state.get();
  if (s->owned) {
    std::lock_guard<std::mutex> guard(s->mutex);
    if (!s->ownText) return 0;
    *text = *s->ownText;
    return 1;
  }
  Result result = s->Convert({s->utf8, XA_STRING}, false);
  if (result.first == 1) *text = std::move(result.second);
  return result.first;
}

bool X11Selection::HasText() {
  State* s = m_state.get();
  if (s->owned) {
    std::lock_guard<std::mutex> guard(s->mutex);
    return s->ownText.has_value();
  }
  return s->Convert({s->targets}, true).first == 1;
}

}  // namespace kvp::clipboard
