/*
 * Runs an Xvfb server as a child process and points DISPLAY at it for the object's lifetime. The
 * constructor reads the display number from a pipe and records the pid only once that number has
 * arrived; the destructor keys on the pid, so a failed start leaves nothing to undo. Xlib
 * connections that rely on DISPLAY must be opened after construction.
 */
#include "kve2e/PrivateDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kve2e {

namespace {

// Reads the display number Xvfb writes when it is ready ("" on time-out or end of file).
std::string ReadNumber(int fd) {
  std::string number;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) return "";
    char c;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, a child that dies early yields end of file at once instead
  // of the 10-second poll time-out.
  close(fds[1]);
  std::string number = pid > 0 ? ReadNumber(fds[0]) : "";
  close(fds[0]);
  if (number.empty()) {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return;
  }
  m_pid = pid;
  m_name = ":" + number;
  if (const char* previous = std::getenv("DISPLAY")) {
    m_previous = previous;
    m_hadPrevious = true;
  }
  setenv("DISPLAY", m_name.c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  waitpid(m_pid, nullptr, 0);
  if (m_hadPrevious) {
    setenv("DISPLAY", m_previous.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace kve2e
