#pragma once
// Shared by the window tests: a recording window procedure and a UI thread
// that owns windows and runs a message loop, ending by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "kvplatform/testing.h"
#include "kvplatform/win32.h"

namespace wintest {

// A message as the window procedure or the loop saw it.
struct Seen {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD thread;
  bool retrieved;  // returned by GetMessageA (else: reached the procedure)
  SHORT control;   // GetAsyncKeyState(VK_CONTROL) at that moment
};

class Log {
 public:
  static Log& Get() {
    static Log log;
    return log;
  }
  void Add(const Seen& seen) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_seen.push_back(seen);
  }
  std::vector<Seen> Of(HWND hwnd, UINT message, bool retrieved) {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<Seen> out;
    for (const Seen& s : m_seen)
      if (s.hwnd == hwnd && s.message == message && s.retrieved == retrieved) out.push_back(s);
    return out;
  }
  // Messages GetMessageA returned for the window, in order, among the given ones.
  std::vector<UINT> Retrieved(HWND hwnd, const std::vector<UINT>& among) {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<UINT> out;
    for (const Seen& s : m_seen)
      if (s.hwnd == hwnd && s.retrieved && std::find(among.begin(), among.end(), s.message) != among.end())
        out.push_back(s.message);
    return out;
  }
  std::vector<UINT> ProcMessages(HWND hwnd) {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<UINT> out;
    for (const Seen& s : m_seen)
      if (s.hwnd == hwnd && !s.retrieved) out.push_back(s.message);
    return out;
  }
  void Clear() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_seen.clear();
  }

 private:
  std::mutex m_mutex;
  std::vector<Seen> m_seen;
};

// Private messages of the tests.
constexpr UINT kQuit = WM_APP + 1;     // the procedure calls PostQuitMessage
constexpr UINT kRun = WM_APP + 2;      // lParam: std::function<void()>* to run on the window's thread

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Log::Get().Add({hwnd, message, wParam, lParam, GetCurrentThreadId(), false, GetAsyncKeyState(VK_CONTROL)});
  switch (message) {
    case kQuit:
      PostQuitMessage(static_cast<int>(wParam));
      return 0;
    case kRun:
      (*reinterpret_cast<std::function<void()>*>(lParam))();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

// Registers a class of the recording procedure (once per name).
inline void EnsureClass(const char* name, UINT style = CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW) {
  WNDCLASSA wc{style, RecordingProc, 0, 0, GetModuleHandleA(nullptr), nullptr, nullptr, nullptr, nullptr, name};
  RegisterClassA(&wc);
}

inline HWND MakeWindow(const char* cls, int x, int y, int w, int h) {
  return CreateWindowExA(0, cls, "Windows App", WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y, w, h,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A thread that creates one window and runs GetMessageA(hwnd) until it returns
// 0 or -1. The destructor makes it quit and joins it; a thread that does not end
// within the time-out aborts the test program rather than hang.
class UiThread {
 public:
  UiThread(const char* cls, int x, int y, int w, int h, bool show = false) {
    m_thread = std::thread([=, this] {
      HWND hwnd = MakeWindow(cls, x, y, w, h);
      if (show) ShowWindow(hwnd, SW_SHOW);
      {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_hwnd = hwnd;
        m_threadId = GetCurrentThreadId();
        m_ready = true;
      }
      m_cv.notify_all();
      MSG msg;
      BOOL result;
      while ((result = GetMessageA(&msg, hwnd, 0, 0)) > 0) {
        Log::Get().Add({msg.hwnd, msg.message, msg.wParam, msg.lParam, GetCurrentThreadId(), true,
                        GetAsyncKeyState(VK_CONTROL)});
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      m_result = result;
      m_done = true;
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_ready; });
  }
  ~UiThread() {
    if (IsWindow(m_hwnd)) SendMessageA(m_hwnd, kQuit, 0, 0);
    for (int i = 0; i < 1000 && !m_done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!m_done) {
      std::fprintf(stderr, "UiThread did not end\n");
      std::abort();
    }
    m_thread.join();
  }
  HWND hwnd() const { return m_hwnd; }
  DWORD threadId() const { return m_threadId; }
  bool done() const { return m_done; }
  BOOL result() const { return m_result; }
  // Runs fn on the window's thread and waits for it.
  void Run(std::function<void()> fn) { SendMessageA(m_hwnd, kRun, 0, reinterpret_cast<LPARAM>(&fn)); }

 private:
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_ready = false;
  HWND m_hwnd = nullptr;
  DWORD m_threadId = 0;
  std::atomic<bool> m_done{false};
  std::atomic<BOOL> m_result{1};
};

// Waits for the window's thread to go idle and for a condition, at most a few seconds.
inline bool Eventually(HWND hwnd, const std::function<bool()>& condition) {
  for (int i = 0; i < 300; ++i) {
    kvp::testing::WaitForIdle(hwnd, 1000);
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Every window test runs on the headless display.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvp::testing::UseHeadlessDisplay());
    kvp::testing::ResetInput();
    Log::Get().Clear();
  }
};

}  // namespace wintest
