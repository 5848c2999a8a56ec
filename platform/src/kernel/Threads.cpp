// Threads on pthreads. Each thread has a record shared by its handle and by the
// thread itself; suspension and termination act at safe points only (see kernel.h).
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "HandleTable.h"
#include "kernel/Errno.h"
#include "kvplatform/kernel.h"
#include "kvplatform/testing_services.h"

namespace {

// Ids start at 1 because 0 in t_id means that the thread has no id yet.
std::atomic<DWORD> g_nextThreadId{1};
std::atomic<int> g_failCreateThread{0};

class ThreadRecord {
 public:
  ThreadRecord(DWORD id, LPTHREAD_START_ROUTINE fn, LPVOID parameter, DWORD suspendCount)
      : m_id(id), m_fn(fn), m_parameter(parameter), m_suspendCount(suspendCount) {}

  DWORD Id() const { return m_id; }

  // Runs on the new thread: waits at the start gate, then runs the function.
  void Run() {
    // A thread made with CREATE_SUSPENDED waits here until its count falls to 0. If it is
    // terminated first, Park returns false and the function never runs.
    if (!Park()) return;
    // This value stays as the exit code when the function throws.
    DWORD code = static_cast<DWORD>(-1);
    try {
      code = m_fn(m_parameter);
    } catch (...) {
      // An exception must not end the process from a thread of the layer.
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    // Terminate may have ended the record while the function was still running. The first end
    // wins: after Terminate(5), a later return of 0 leaves the exit code at 5.
    if (!m_ended) End(code);
  }

  // Stops the calling thread (this record's own) while it is suspended. Returns
  // false when the thread was terminated before it started; a thread terminated
  // after it started never leaves.
  bool Park() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [&] { return m_suspendCount == 0 || m_ended; });
    if (m_ended) {
      // The predicate is never true, so the thread stays in this wait. The wait releases m_mutex,
      // so other threads can still read the exit code.
      if (m_started) m_cv.wait(lock, [] { return false; });
      return false;
    }
    m_started = true;
    return true;
  }

  void MarkStarted() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_started = true;
  }

  // Returns the count before the call, so the first suspension gives 0. At the maximum the count
  // stays as it is and the result is -1.
  DWORD Suspend() {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_suspendCount >= MAXIMUM_SUSPEND_COUNT) {
      SetLastError(ERROR_SIGNAL_REFUSED);
      return static_cast<DWORD>(-1);
    }
    return m_suspendCount++;
  }

  DWORD Resume() {
    std::lock_guard<std::mutex> guard(m_mutex);
    DWORD previous = m_suspendCount;
    // Only the step from 1 to 0 wakes the thread. With a count of 2 the call returns 2, leaves 1
    // and the thread stays parked; with 0 it changes nothing.
    if (m_suspendCount > 0 && --m_suspendCount == 0) m_cv.notify_all();
    return previous;
  }

  bool SuspendPending() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_suspendCount > 0;
  }

  void Terminate(DWORD code) {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_ended) End(code);
  }

  // True once ended; waits up to the time-out (INFINITE: for ever).
  bool WaitEnded(DWORD milliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    auto ended = [&] { return m_ended; };
    if (milliseconds == INFINITE) {
      m_cv.wait(lock, ended);
      return true;
    }
    // A time-out of 0 only tests the state. The predicate also keeps a spurious wake-up or a
    // Resume notification from passing for the end.
    return m_cv.wait_for(lock, std::chrono::milliseconds(milliseconds), ended);
  }

  DWORD ExitCode() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ended ? m_exitCode : STILL_ACTIVE;
  }

  std::atomic<int> priority{THREAD_PRIORITY_NORMAL};

 private:
  // The caller must hold m_mutex and have checked m_ended. Park and WaitEnded wait on the same
  // condition variable, hence notify_all.
  void End(DWORD code) {
    m_ended = true;
    m_exitCode = code;
    m_cv.notify_all();
  }

  const DWORD m_id;
  const LPTHREAD_START_ROUTINE m_fn;
  void* const m_parameter;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  DWORD m_suspendCount;
  bool m_started = false;
  bool m_ended = false;
  DWORD m_exitCode = STILL_ACTIVE;
};

kvp::HandleTable<ThreadRecord>& Threads() {
  static auto* table = new kvp::HandleTable<ThreadRecord>(kvp::kKindThread);  // outlives threads still running at exit
  return *table;
}

// The calling thread's record; threads the layer did not start get one on first use.
thread_local std::shared_ptr<ThreadRecord> t_self;
// Its id, kept apart so that it stays readable while the thread's other
// thread-local objects are destroyed at its end.
thread_local DWORD t_id = 0;

const std::shared_ptr<ThreadRecord>& Self() {
  if (!t_self) {
    // ThreadEntry clears t_self but leaves t_id, so a record made after that carries the same id.
    if (t_id == 0) t_id = g_nextThreadId.fetch_add(1);
    t_self = std::make_shared<ThreadRecord>(t_id, nullptr, nullptr, 0);
    // This record never passes the start gate in Run. Without the mark, Park would take the thread
    // for one that was terminated before its start and let it go on.
    t_self->MarkStarted();
  }
  return t_self;
}

const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));

std::shared_ptr<ThreadRecord> Resolve(HANDLE thread) {
  // The pseudo handle is not in the table. It stands for whichever thread makes the call, so it
  // must be handled before the lookup.
  if (thread == kCurrentThread) return Self();
  auto record = Threads().Find(reinterpret_cast<uintptr_t>(thread));
  if (!record) SetLastError(ERROR_INVALID_HANDLE);
  return record;
}

// A suspended thread stops here, at a call that may block anyway.
void SafePoint() {
  // Tests t_self directly rather than calling Self(), so no record is made just to find it
  // unsuspended.
  if (t_self && t_self->SuspendPending()) t_self->Park();
}

void* ThreadEntry(void* arg) {
  // The new thread owns this heap copy of the pointer. Once t_self holds the record the copy is
  // freed, before Run, which may last as long as the process.
  std::unique_ptr<std::shared_ptr<ThreadRecord>> holder(static_cast<std::shared_ptr<ThreadRecord>*>(arg));
  t_self = *holder;
  t_id = t_self->Id();
  holder.reset();
  t_self->Run();
  t_self.reset();
  return nullptr;
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stackSize, LPTHREAD_START_ROUTINE fn, LPVOID parameter,
                    DWORD flags, LPDWORD threadId) {
  if (threadId) *threadId = 0;
  if (!fn) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The first test keeps the counter from sinking on normal calls; the value fetch_sub returns
  // decides. If two callers both read 1, they get 1 and 0 back, and just one of them fails.
  if (g_failCreateThread.load() > 0 && g_failCreateThread.fetch_sub(1) > 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto record = std::make_shared<ThreadRecord>(g_nextThreadId.fetch_add(1), fn, parameter,
                                               (flags & CREATE_SUSPENDED) ? 1 : 0);
  uintptr_t handle = Threads().Insert(record);

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // Nobody joins these threads. Waiting and exit codes go through the record, which outlives the
  // pthread while a handle refers to it.
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  const SIZE_T minimum = static_cast<SIZE_T>(PTHREAD_STACK_MIN);
  // pthread_attr_setstacksize rejects sizes below the minimum, so small requests are raised to it.
  // A size of 0 keeps the default.
  if (stackSize > 0) pthread_attr_setstacksize(&attr, stackSize < minimum ? minimum : stackSize);
  pthread_t thread;
  auto* arg = new std::shared_ptr<ThreadRecord>(record);
  int rc = pthread_create(&thread, &attr, ThreadEntry, arg);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    // No thread started, so ownership of arg stayed here, and the handle inserted above must go
    // too. pthread_create returns its error code and does not set errno.
    delete arg;
    Threads().Remove(handle);
    SetLastError(kvp::Win32ErrorFromErrno(rc));
    return nullptr;
  }
  // The new thread may already have finished by now; the local reference keeps the record
  // readable.
  if (threadId) *threadId = record->Id();
  return reinterpret_cast<HANDLE>(handle);
}

DWORD ResumeThread(HANDLE thread) {
  auto record = Resolve(thread);
  return record ? record->Resume() : static_cast<DWORD>(-1);
}

DWORD SuspendThread(HANDLE thread) {
  auto record = Resolve(thread);
  if (!record) return static_cast<DWORD>(-1);
  DWORD previous = record->Suspend();
  // A thread that suspends itself stops here until another thread resumes it. Any other target
  // stops at its own next safe point or at the start gate. A refused suspension must not park.
  if (previous != static_cast<DWORD>(-1) && record == t_self) record->Park();
  return previous;
}

BOOL TerminateThread(HANDLE thread, DWORD exitCode) {
  auto record = Resolve(thread);
  if (!record) return FALSE;
  record->Terminate(exitCode);
  return TRUE;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
  switch (priority) {
    case THREAD_PRIORITY_IDLE:
    case THREAD_PRIORITY_LOWEST:
    case THREAD_PRIORITY_BELOW_NORMAL:
    case THREAD_PRIORITY_NORMAL:
    case THREAD_PRIORITY_ABOVE_NORMAL:
    case THREAD_PRIORITY_HIGHEST:
    case THREAD_PRIORITY_TIME_CRITICAL: break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return FALSE;
  }
  auto record = Resolve(thread);
  if (!record) return FALSE;
  // The level is stored for GetThreadPriority; nothing here hands it to the scheduler.
  record->priority = priority;
  return TRUE;
}

int GetThreadPriority(HANDLE thread) {
  auto record = Resolve(thread);
  return record ? record->priority.load() : THREAD_PRIORITY_ERROR_RETURN;
}

HANDLE GetCurrentThread() { return kCurrentThread; }

// Reading t_id first avoids touching t_self, which may already be destroyed while the thread ends.
DWORD GetCurrentThreadId() { return t_id != 0 ? t_id : Self()->Id(); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  auto record = Resolve(thread);
  if (!record) return FALSE;
  if (!exitCode) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *exitCode = record->ExitCode();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  auto record = Resolve(object);
  if (!record) return WAIT_FAILED;
  bool ended = record->WaitEnded(milliseconds);
  // SafePoint may hold this thread for ever, so the reference is dropped first; otherwise the
  // waited-for record could never be freed.
  record.reset();
  SafePoint();
  return ended ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE object) {
  if (object == kCurrentThread) return TRUE;
  // Closing drops the table's reference only. A running thread goes on, since t_self still holds
  // its record.
  if (Threads().Remove(reinterpret_cast<uintptr_t>(object))) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0) {
    sched_yield();
  } else if (milliseconds == INFINITE) {
    // pause returns after a handled signal, hence the loop.
    for (;;) pause();
  } else {
    timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    // Both parts are below one second, so one carry is enough. At 10.7 s, a sleep of 2500 ms gives
    // 12 s and 1200000000 ns, which becomes 13 s and 200000000 ns.
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    // The deadline is absolute, so restarting after a signal does not lengthen the sleep.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
  }
  SafePoint();
}

namespace kvp::testing {

void FailCreateThread(int count) { g_failCreateThread = count; }

size_t ThreadHandleCount() { return Threads().Count(); }

}  // namespace kvp::testing
