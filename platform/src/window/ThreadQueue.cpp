/*
 * Holds the work waiting for one thread and wakes that thread when more arrives. Other threads add
 * posted messages, sent messages, and barriers under one mutex and then write to the eventfd; the
 * owner drains the eventfd, takes the work out and sleeps when there is none. Answers to senders
 * and barriers are given after the mutex is released. Once Close has run, these additions are
 * refused, so nobody waits for a thread that has ended.
 */
#include "window/ThreadQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

namespace kvp {

ThreadQueue::ThreadQueue(DWORD threadId) : m_threadId(threadId) {
  // Non-blocking, so DrainWake returns at once when nobody has written.
  m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

ThreadQueue::~ThreadQueue() {
  if (m_wakeFd >= 0) close(m_wakeFd);
}

void ThreadQueue::Wake() {
  uint64_t one = 1;
  if (m_wakeFd >= 0) (void)!write(m_wakeFd, &one, sizeof one);
}

// One read resets the counter, however many wake-ups have piled up. Call it before searching the
// queue, never between the search and the sleep.
void ThreadQueue::DrainWake() {
  uint64_t value;
  if (m_wakeFd >= 0) (void)!read(m_wakeFd, &value, sizeof value);
}

bool ThreadQueue::Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
  if (filter == (HWND)-1) {
    if (msg.hwnd) return false;
  } else if (filter && msg.hwnd != filter) {
    return false;
  }
  if (filterMin == 0 && filterMax == 0) return true;
  return msg.message >= filterMin && msg.message <= filterMax;
}

bool ThreadQueue::Post(const MSG& msg) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_closed) return false;
    m_posted.push_back(msg);
  }
  // Woken after the lock is released, so the reader does not run straight into it.
  Wake();
  return true;
}

bool ThreadQueue::TakePosted(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG* out) {
  std::lock_guard<std::mutex> guard(m_mutex);
  for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
    // Messages that do not match are skipped and keep their place and order.
    if (!Matches(*it, filter, filterMin, filterMax)) continue;
    *out = *it;
    if (remove) m_posted.erase(it);
    return true;
  }
  return false;
}

// Only posted messages are dropped; sent ones stay, as their senders still wait for an answer.
void ThreadQueue::PurgeWindow(HWND hwnd) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                 m_posted.end());
}

bool ThreadQueue::PushSent(std::shared_ptr<SentMessage> sent) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_closed) return false;
    m_sent.push_back(std::move(sent));
  }
  Wake();
  return true;
}

// Hands over one message at a time, so the caller runs it without the queue's lock and its handler
// may use the queue again.
std::shared_ptr<SentMessage> ThreadQueue::PopSent() {
  std::lock_guard<std::mutex> guard(m_mutex);
  if (m_sent.empty()) return nullptr;
  auto sent = std::move(m_sent.front());
  m_sent.pop_front();
  return sent;
}

void ThreadQueue::SetQuit(int exitCode) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    // A flag rather than a queued message, so repeated calls yield a single WM_QUIT with the last
    // exit code.
    m_quit = true;
    m_quitCode = exitCode;
  }
  Wake();
}

bool ThreadQueue::TakeQuit(bool remove, int* exitCode) {
  std::lock_guard<std::mutex> guard(m_mutex);
  if (!m_quit) return false;
  *exitCode = m_quitCode;
  if (remove) m_quit = false;
  return true;
}

bool ThreadQueue::AddBarrier(std::shared_ptr<Barrier> barrier) {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_closed) return false;
    m_barriers.push_back(std::move(barrier));
  }
  Wake();
  return true;
}

// The flags change under the barrier's mutex, so a waiter cannot miss the signal between testing
// done and going to sleep.
static void Signal(Barrier& barrier, bool reached) {
  std::lock_guard<std::mutex> guard(barrier.mutex);
  barrier.done = true;
  barrier.reached = reached;
  barrier.cv.notify_all();
}

// A null filter releases every barrier, otherwise only those of that window. They are moved out
// first and signalled afterwards, so the queue's and a barrier's mutex are never held together.
void ThreadQueue::ReleaseBarriers(HWND filter) {
  std::vector<std::shared_ptr<Barrier>> released;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto it = m_barriers.begin(); it != m_barriers.end();) {
      if (!filter || filter == (*it)->hwnd) {
        released.push_back(std::move(*it));
        it = m_barriers.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& barrier : released) Signal(*barrier, true);
}

void ThreadQueue::AddWindow(HWND hwnd) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_windows.push_back(hwnd);
}

void ThreadQueue::RemoveWindow(HWND hwnd) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), hwnd), m_windows.end());
}

std::vector<HWND> ThreadQueue::Windows() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_windows;
}

Caret ThreadQueue::GetCaret() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_caret;
}

void ThreadQueue::SetCaret(const Caret& caret) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_caret = caret;
}

void ThreadQueue::Close() {
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::vector<std::shared_ptr<Barrier>> barriers;
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    // Set in the same locked step that empties the lists, so nothing can slip in afterwards and
    // stay unanswered.
    m_closed = true;
    sent.swap(m_sent);
    barriers.swap(m_barriers);
    m_posted.clear();
    m_caret = Caret{};
  }
  // Waiting senders get 0 as their result.
  for (auto& s : sent) FinishSent(*s, 0);
  for (auto& b : barriers) Signal(*b, false);
}

void FinishSent(SentMessage& sent, LRESULT result) {
  sent.result = result;
  // The result is written first; the release store makes it visible to a sender that reads done
  // with acquire order. The wake-up comes last, so the sender finds done set.
  sent.done.store(true, std::memory_order_release);
  if (sent.sender) sent.sender->Wake();
}

}  // namespace kvp
