// Clocks: CLOCK_MONOTONIC for both the tick count and the performance counter.
#include <time.h>

#include <atomic>

#include "kvplatform/kernel.h"
#include "kvplatform/testing_services.h"

namespace {

std::atomic<bool> g_tickFrozen{false};
std::atomic<DWORD> g_frozenTick{0};

uint64_t MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

DWORD GetTickCount() {
  if (g_tickFrozen.load()) return g_frozenTick.load();
  // The cast keeps the low 32 bits, so the count wraps to 0 after 4294967296 ms, about 49.7 days.
  // Unsigned differences stay right across one wrap.
  return static_cast<DWORD>(MonotonicNanoseconds() / 1000000u);
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  count->QuadPart = static_cast<LONGLONG>(MonotonicNanoseconds());
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Must match the nanoseconds that QueryPerformanceCounter returns: a difference of 2500000
  // counts is 2.5 ms.
  frequency->QuadPart = 1000000000;
  return TRUE;
}

namespace kvp::testing {

void FreezeTickCount(DWORD value) {
  // The value is stored before the flag, so a reader that sees the flag set does not get an older
  // tick.
  g_frozenTick = value;
  g_tickFrozen = true;
}

void ThawTickCount() { g_tickFrozen = false; }

}  // namespace kvp::testing
