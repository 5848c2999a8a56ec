/*
 * Runs a helper program with its stdin and stdout connected to pipes. RunProgram starts it, feeds
 * the input through WriteAll, closes that pipe, collects output until end of file and then reaps
 * the process. ProgramOnPath is a separate check that starts nothing.
 */
#include "kernel/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace kvp {

namespace {

// Writes to a program that may already have ended: a broken pipe must not end our process.
void WriteAll(int fd, const std::string& bytes) {
  if (bytes.empty()) return;
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // SIGPIPE from a write goes to the writing thread, so blocking it in this thread is enough.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool broken = false;
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken = errno == EPIPE;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (broken) {
    // Must happen before the old mask returns, or the pending SIGPIPE would be delivered then. The
    // zero timeout keeps this from waiting.
    timespec none{0, 0};
    sigtimedwait(&pipeSignal, nullptr, &none);  // drop the pending signal
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

bool ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

int RunProgram(const std::vector<std::string>& argv, const std::string& input, std::string* output) {
  if (argv.empty()) return -1;
  int in[2], out[2];
  // Close-on-exec keeps the child from inheriting the parent's pipe ends; holding the write end of
  // its own stdin, it would never see end of file. The dup2 copies stay open.
  if (pipe2(in, O_CLOEXEC) != 0) return -1;
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its copy of the child's write end, or the read loop would never reach end
  // of file.
  close(in[0]);
  close(out[1]);
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    return -1;
  }
  WriteAll(in[1], input);
  close(in[1]);
  std::string collected;
  char buffer[4096];
  for (;;) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    collected.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Filled even when the program exits with an error status, but left untouched when it could not
  // start.
  if (output) *output = collected;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kvp
