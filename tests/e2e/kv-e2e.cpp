// kv-e2e: the end-to-end driver as a command for scripts.
//   kv-e2e shot PNG -- PROGRAM [ARGS...]
//     starts the program under $DISPLAY, waits until its window has painted,
//     saves a PNG of the window, closes it with WM_DELETE_WINDOW and exits with
//     the program's exit status (1 when a step failed).

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kve2e/XDriver.h"

static int Usage() {
  std::fprintf(stderr, "usage: kv-e2e shot PNG -- PROGRAM [ARGS...]\n");
  return 2;
}

static int Shot(const std::string& png, const std::vector<std::string>& program) {
  kve2e::XDriver driver;
  if (!driver.Connected()) {
    std::fprintf(stderr, "kv-e2e: cannot open the display\n");
    return 1;
  }
  pid_t pid = driver.Launch(program);
  unsigned long window = driver.FindWindow(pid);
  bool ok = window && driver.WaitPainted(window) && driver.Screenshot(window, png);
  if (!ok) std::fprintf(stderr, "kv-e2e: no painted window of %s to capture\n", program[0].c_str());
  if (window) driver.Close(window);
  int status = driver.WaitExit(pid);
  if (status != 0) std::fprintf(stderr, "kv-e2e: %s ended with status %d\n", program[0].c_str(), status);
  return ok ? status : 1;
}

int main(int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[1], "shot") != 0 || std::strcmp(argv[3], "--") != 0) return Usage();
  return Shot(argv[2], std::vector<std::string>(argv + 4, argv + argc));
}
