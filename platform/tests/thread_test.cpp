/*
 * Checks the layer's threads, waits, suspension, priorities, ids and clocks. A test hands the
 * address of a local Probe to a thread function through CreateThread; the function reports through
 * the atomics, and the test ends the looping ones with release. As the Probe lives on the test's
 * stack, a thread that uses it must be finished with it before the test returns, which is why
 * tests wait on the handle or on done. Eventually covers changes that no handle signals, and NowNs
 * times the waits and sleeps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kvplatform/testing_services.h"
#include "kvplatform/win32.h"

namespace {

// Shared by a test and its thread function.
struct Probe {
  // Set on entry by MarkRan and WaitForRelease, but by SuspendSelf only after it has been resumed.
  std::atomic<bool> ran{false};
  std::atomic<bool> release{false};
  // WaitForRelease's last access to the Probe, for a test whose handle is signalled before the
  // function has returned.
  std::atomic<bool> done{false};
  std::atomic<int> ticks{0};
  std::atomic<DWORD> seenId{0};
};

DWORD WINAPI MarkRan(LPVOID arg) {
  auto* probe = static_cast<Probe*>(arg);
  // Stored before ran, so a reader that sees ran true also sees the id.
  probe->seenId = GetCurrentThreadId();
  probe->ran = true;
  // Neither zero nor STILL_ACTIVE (259), so a test that reads 42 knows it came from this return.
  return 42;
}

// Runs until released; bounded so a failing test cannot leave it spinning.
DWORD WINAPI WaitForRelease(LPVOID arg) {
  auto* probe = static_cast<Probe*>(arg);
  probe->ran = true;
  // Sleeps through the standard library and not the layer's Sleep, so the loop does not pass the
  // point where a suspension takes hold.
  for (int i = 0; i < 10000 && !probe->release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  probe->done = true;
  return 5;
}

// Counts while sleeping in 1-ms steps: each Sleep is a point where a suspension takes hold.
DWORD WINAPI CountInSleeps(LPVOID arg) {
  auto* probe = static_cast<Probe*>(arg);
  // The bound ends the thread after some 20 seconds at the least if a failing test never sets
  // release.
  for (int i = 0; i < 20000 && !probe->release; ++i) {
    ++probe->ticks;
    Sleep(1);
  }
  return 0;
}

DWORD WINAPI SuspendSelf(LPVOID arg) {
  auto* probe = static_cast<Probe*>(arg);
  // Returns only once another thread has resumed this one, so ran stays false for as long as the
  // suspension lasts.
  SuspendThread(GetCurrentThread());
  probe->ran = true;
  return 0;
}

// Waits up to 10 s for a condition that another thread makes true.
template <class Condition>
bool Eventually(Condition condition) {
  // Only the pauses are bounded: time spent inside the condition comes on top. A condition that
  // itself sleeps 20 ms can stretch the limit to about 210 seconds.
  for (int i = 0; i < 10000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

uint64_t NowNs() {
  LARGE_INTEGER count;
  // The count is used as nanoseconds without scaling, which holds because the counter runs at 1
  // GHz, as a Timing test below checks.
  QueryPerformanceCounter(&count);
  return static_cast<uint64_t>(count.QuadPart);
}

}  // namespace

TEST(Thread, SuspendedThreadRunsOnlyAfterResume) {
  Probe probe;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, CREATE_SUSPENDED, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  // The 50 ms also give a thread that wrongly started a chance to set ran before it is checked.
  EXPECT_EQ(WaitForSingleObject(thread, 50), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_FALSE(probe.ran);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));

  // ResumeThread returns the count before the call: 1 here, which drops to 0 and lets the thread
  // start.
  EXPECT_EQ(ResumeThread(thread), 1u);
  ASSERT_EQ(WaitForSingleObject(thread, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_TRUE(probe.ran);
  EXPECT_EQ(probe.seenId.load(), id);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  // The ended thread's handle is still open, so this gives a count of 0 and not the error value
  // -1.
  EXPECT_EQ(ResumeThread(thread), 0u);
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Thread, SuspendCountsNestLikeWindows) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  // Each call returns the previous count. Created at 1, the suspend returns 1 and makes it 2; the
  // first resume returns 2 and leaves 1, so the thread stays stopped; the second returns 1 and
  // leaves 0.
  EXPECT_EQ(SuspendThread(thread), 1u);
  EXPECT_EQ(ResumeThread(thread), 2u);
  EXPECT_EQ(WaitForSingleObject(thread, 30), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_FALSE(probe.ran);
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_EQ(WaitForSingleObject(thread, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  CloseHandle(thread);
}

TEST(Thread, WaitTimesOutWhileRunningAndSucceedsRepeatedlyOnceEnded) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, WaitForRelease, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // Ensures that the timeouts below are measured on a thread that is running, not on one yet to
  // start.
  ASSERT_TRUE(Eventually([&] { return probe.ran.load(); }));
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  uint64_t start = NowNs();
  EXPECT_EQ(WaitForSingleObject(thread, 40), static_cast<DWORD>(WAIT_TIMEOUT));
  // 40 ms are 40,000,000 ns. Only the lower bound is checked, as scheduling may add any delay.
  EXPECT_GE(NowNs() - start, 40u * 1000000u);
  probe.release = true;
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  // An ended thread's handle stays signalled: a successful wait does not use it up.
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(WaitForSingleObject(thread, 100), static_cast<DWORD>(WAIT_OBJECT_0));
  CloseHandle(thread);
}

TEST(Thread, SuspendingARunningThreadStopsItAtItsNextSleep) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, CountInSleeps, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_TRUE(Eventually([&] { return probe.ticks > 0; }));
  // The previous count was 0. The thread may still count on until its next Sleep, so the test
  // cannot expect it to be still at once.
  EXPECT_EQ(SuspendThread(thread), 0u);
  // Once parked the count stands still.
  int parked = -1;
  // Compares two readings 20 ms apart, many steps for a running counter, and keeps the first in
  // parked for the checks that follow.
  ASSERT_TRUE(Eventually([&] {
    int before = probe.ticks;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    parked = before;
    return probe.ticks == before;
  }));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(probe.ticks, parked);
  EXPECT_EQ(ResumeThread(thread), 1u);
  EXPECT_TRUE(Eventually([&] { return probe.ticks > parked; }));
  probe.release = true;
  EXPECT_EQ(WaitForSingleObject(thread, 10000), static_cast<DWORD>(WAIT_OBJECT_0));
  CloseHandle(thread);
}

TEST(Thread, ThreadThatSuspendsItselfWaitsForResume) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, SuspendSelf, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, 50), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_FALSE(probe.ran);
  // The resume may come before the thread has suspended itself; keep resuming until it ends.
  EXPECT_TRUE(Eventually([&] {
    // A resume that comes too early finds a count of 0 and is not saved up for the later
    // suspension, hence the repeats.
    ResumeThread(thread);
    return WaitForSingleObject(thread, 1) == WAIT_OBJECT_0;
  }));
  EXPECT_TRUE(probe.ran);
  CloseHandle(thread);
}

TEST(Thread, TerminateBeforeStartNeverRunsTheFunction) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(TerminateThread(thread, 7));
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  // The resume would start the function if termination had only marked the handle; the pause then
  // gives it time to show up in ran.
  ResumeThread(thread);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(probe.ran);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  CloseHandle(thread);
}

TEST(Thread, TerminateRunningThreadSignalsAtOnceAndKeepsTheCode) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, WaitForRelease, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  ASSERT_TRUE(Eventually([&] { return probe.ran.load(); }));
  EXPECT_TRUE(TerminateThread(thread, 9));
  EXPECT_EQ(WaitForSingleObject(thread, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  // The handle is signalled although the function is still looping. It must be let go and have set
  // done before probe goes out of scope, and its own return value 5 must not replace the 9.
  probe.release = true;
  ASSERT_TRUE(Eventually([&] { return probe.done.load(); }));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 9u);
  CloseHandle(thread);
}

TEST(Thread, PrioritiesAreRecordedAndReadBack) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(GetThreadPriority(thread), THREAD_PRIORITY_NORMAL);
  // The accepted values are -2 to 2 and the two extremes, -15 (idle) and 15 (time critical); the
  // rejected ones below lie just outside or between them.
  for (int priority : {-15, -2, -1, 0, 1, 2, 15}) {
    EXPECT_TRUE(SetThreadPriority(thread, priority)) << priority;
    EXPECT_EQ(GetThreadPriority(thread), priority);
  }
  for (int invalid : {-16, -3, 3, 14, 16}) {
    SetLastError(0);
    EXPECT_FALSE(SetThreadPriority(thread, invalid)) << invalid;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A refused value leaves the last accepted one, 15, in place.
    EXPECT_EQ(GetThreadPriority(thread), 15);
  }
  // Created suspended, the thread has to be run to its end here because it holds the address of
  // probe.
  ResumeThread(thread);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);

  // The calling thread's own priority, through the pseudo-handle.
  std::thread([] {
    // Done on a thread of its own so that the raised priority does not stay with the thread
    // running the tests.
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_NORMAL);
    EXPECT_TRUE(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST));
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), THREAD_PRIORITY_HIGHEST);
  }).join();
}

TEST(Thread, StaleAndNullHandlesFailHarmlessly) {
  Probe probe;
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, 10000);
  EXPECT_TRUE(CloseHandle(thread));
  // Covers a closed handle, null and the invalid value; each must be refused through the call's
  // own failure result.
  for (HANDLE bad : {thread, static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE}) {
    SetLastError(0);
    EXPECT_EQ(WaitForSingleObject(bad, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ResumeThread(bad), static_cast<DWORD>(-1));
    EXPECT_EQ(SuspendThread(bad), static_cast<DWORD>(-1));
    EXPECT_FALSE(TerminateThread(bad, 0));
    EXPECT_EQ(GetThreadPriority(bad), THREAD_PRIORITY_ERROR_RETURN);
    EXPECT_FALSE(CloseHandle(bad));
  }
}

TEST(Thread, CreationFailsWithoutFunctionOrWhenInjected) {
  // Starts at 99 so that the 0 expected after a failed creation must have been written by the
  // call.
  DWORD id = 99;
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, &id), nullptr);
  EXPECT_EQ(id, 0u);
  size_t before = kvp::testing::ThreadHandleCount();
  Probe probe;
  // Only the next creation fails; the one after it succeeds without a reset.
  kvp::testing::FailCreateThread(1);
  id = 99;
  EXPECT_EQ(CreateThread(nullptr, 0, MarkRan, &probe, CREATE_SUSPENDED, &id), nullptr);
  EXPECT_EQ(id, 0u);
  // A failed creation must not leave a handle behind in the count.
  EXPECT_EQ(kvp::testing::ThreadHandleCount(), before);
  HANDLE thread = CreateThread(nullptr, 0, MarkRan, &probe, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(kvp::testing::ThreadHandleCount(), before + 1);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  EXPECT_EQ(kvp::testing::ThreadHandleCount(), before);
}

TEST(Thread, IdsAreDistinctAndStablePerThread) {
  DWORD mine = GetCurrentThreadId();
  EXPECT_NE(mine, 0u);
  EXPECT_EQ(GetCurrentThreadId(), mine);
  DWORD a = 0, b = 0;
  // Each thread is joined before the next starts, so differing ids also show that the first id was
  // not handed straight to the second thread.
  std::thread([&] { a = GetCurrentThreadId(); }).join();
  std::thread([&] { b = GetCurrentThreadId(); }).join();
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, mine);
  EXPECT_NE(a, b);
  EXPECT_NE(GetCurrentProcessId(), 0u);
}

// Reads the thread id from a thread-local object destroyed after the layer's own.
std::atomic<DWORD> g_idAtExit{0};
// The destructor runs while its thread is ending and stores into a global, which is still there to
// read after the join.
struct RecordIdAtExit {
  ~RecordIdAtExit() { g_idAtExit = GetCurrentThreadId(); }
};
// A thread's thread-local objects are destroyed in reverse order of construction, so this must be
// used before the first id request to outlive whatever the layer keeps per thread.
thread_local RecordIdAtExit t_recordIdAtExit;

TEST(Thread, IdStaysTheSameWhileTheThreadEnds) {
  DWORD seen = 0;
  std::thread([&] {
    (void)&t_recordIdAtExit;  // made first, so destroyed last
    seen = GetCurrentThreadId();
  }).join();
  EXPECT_NE(seen, 0u);
  // The join returns after the thread's destructors have run, so the recorded id is final here.
  EXPECT_EQ(g_idAtExit.load(), seen);
}

TEST(Timing, SleepLastsAtLeastItsTime) {
  for (DWORD ms : {1u, 20u, 100u}) {
    uint64_t start = NowNs();
    Sleep(ms);
    EXPECT_GE(NowNs() - start, static_cast<uint64_t>(ms) * 1000000u) << ms;
  }
  Sleep(0);
}

TEST(Timing, CounterIsMonotonicAtOneGigahertz) {
  LARGE_INTEGER frequency;
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency.QuadPart, 1000000000);
  LARGE_INTEGER previous, now;
  ASSERT_TRUE(QueryPerformanceCounter(&previous));
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(QueryPerformanceCounter(&now));
    // Equal readings are allowed, since two calls can fall within the same tick.
    ASSERT_GE(now.QuadPart, previous.QuadPart);
    previous = now;
  }
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
  EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
}

TEST(Timing, TickCountAdvancesAndCanBeFrozen) {
  DWORD start = GetTickCount();
  Sleep(20);
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 5 it gives
  // 21.
  EXPECT_GE(static_cast<DWORD>(GetTickCount() - start), 20u);

  kvp::testing::FreezeTickCount(0xFFFFFFF0u);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  // Real time passes here while the frozen count must not move.
  Sleep(5);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  kvp::testing::FreezeTickCount(5);
  EXPECT_EQ(GetTickCount(), 5u);
  // Without this the count would stay at 5 and later users of GetTickCount would see no time pass.
  kvp::testing::ThawTickCount();
  EXPECT_GE(static_cast<DWORD>(GetTickCount() - start), 20u);
}
