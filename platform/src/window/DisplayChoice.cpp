// Chooses the display once per process: X11 when DISPLAY names a reachable
// server, the headless display otherwise or when a test asked for it first.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "window/DisplayDriver.h"

namespace kvp {

namespace {

std::mutex g_mutex;
std::atomic<DisplayDriver*> g_driver{nullptr};
bool g_forceHeadless = false;

DisplayDriver* Choose() {
  const char* name = std::getenv("DISPLAY");
  if (!g_forceHeadless && name && *name) {
    if (auto x11 = MakeX11Driver(name)) return x11.release();
    std::fprintf(stderr, "kvplatform: cannot open display \"%s\"; using the headless display\n", name);
  }
  return MakeHeadlessDriver().release();
}

}  // namespace

// The driver lives until the process ends: windows of ending threads use it.
DisplayDriver& Driver() {
  DisplayDriver* driver = g_driver.load(std::memory_order_acquire);
  if (driver) return *driver;
  std::lock_guard<std::mutex> guard(g_mutex);
  driver = g_driver.load(std::memory_order_relaxed);
  if (!driver) {
    driver = Choose();
    g_driver.store(driver, std::memory_order_release);
  }
  return *driver;
}

bool ForceHeadless() {
  std::lock_guard<std::mutex> guard(g_mutex);
  DisplayDriver* driver = g_driver.load(std::memory_order_relaxed);
  if (driver) return !driver->IsX11();
  g_forceHeadless = true;
  return true;
}

}  // namespace kvp
