#pragma once
// The message queue of one thread: posted messages, messages sent from other
// threads, the quit flag, queue barriers of the test hooks and the caret.
// Every enqueue writes to an eventfd, which the thread's GetMessageA polls
// together with its display connection.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "kvplatform/user.h"
#include "window/DisplayDriver.h"

namespace kvp {

class ThreadQueue;

// A message sent across threads (or a task run on the owner thread instead).
struct SentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::function<LRESULT()> task;
  LRESULT result = 0;
  std::atomic<bool> done{false};
  std::shared_ptr<ThreadQueue> sender;
};

// Signalled when the thread has handled everything queued before it.
struct Barrier {
  HWND hwnd = nullptr;
  std::mutex mutex;
  std::condition_variable cv;
  bool done = false;
  bool reached = false;  // false when the thread ended first
};

struct Caret {
  HWND hwnd = nullptr;  // null: no caret
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int hideCount = 1;  // a new caret is hidden
  bool Visible() const { return hwnd && hideCount <= 0; }
  RECT Rect() const { return RECT{x, y, x + width, y + height}; }
};

class ThreadQueue {
 public:
  explicit ThreadQueue(DWORD threadId);
  ~ThreadQueue();
  ThreadQueue(const ThreadQueue&) = delete;
  ThreadQueue& operator=(const ThreadQueue&) = delete;

  DWORD ThreadId() const { return m_threadId; }
  int WakeFd() const { return m_wakeFd; }
  void Wake();
  void DrainWake();

  bool Post(const MSG& msg);
  // First posted message matching the filter (hwnd NULL: any; (HWND)-1: thread messages).
  bool TakePosted(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG* out);
  void PurgeWindow(HWND hwnd);

  bool PushSent(std::shared_ptr<SentMessage> sent);
  std::shared_ptr<SentMessage> PopSent();

  void SetQuit(int exitCode);
  bool TakeQuit(bool remove, int* exitCode);

  bool AddBarrier(std::shared_ptr<Barrier> barrier);
  // Signals the barriers the filter covers.
  void ReleaseBarriers(HWND filter);

  void AddWindow(HWND hwnd);
  void RemoveWindow(HWND hwnd);
  std::vector<HWND> Windows();

  Caret GetCaret();
  void SetCaret(const Caret& caret);

  // The thread has ended: refuse new work, answer waiting senders and barriers.
  void Close();

  // Owner thread only.
  std::unique_ptr<DriverThread> driver;

 private:
  static bool Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax);

  const DWORD m_threadId;
  int m_wakeFd = -1;
  std::mutex m_mutex;
  std::deque<MSG> m_posted;
  std::deque<std::shared_ptr<SentMessage>> m_sent;
  std::vector<std::shared_ptr<Barrier>> m_barriers;
  std::vector<HWND> m_windows;
  Caret m_caret;
  bool m_quit = false;
  int m_quitCode = 0;
  bool m_closed = false;
};

// Marks a sent message answered and wakes its sender.
void FinishSent(SentMessage& sent, LRESULT result);

}  // namespace kvp
