// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tool_spawner.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace quillmere {
namespace {

// What the child is given, in memory it shares with the parent. The parent is suspended until
// the child has loaded the program or given up, and reads `error` then.
struct Child final {
  const char* path = nullptr;
  char* const* argv = nullptr;
  int input = -1;
  int output = -1;
  int errors = -1;
  pid_t group = 0;
  sigset_t caught{};  // the signals that have a handler of Quillmere's
  int error = 0;
};

// The kernel's own account of them, in one read. Asking for each signal's handler is 64 system
// calls, which posix_spawn makes in every child: measured, a third of what a spawn cost here,
// and the parent waits for them.
sigset_t caughtSignals() {
  sigset_t caught;
  sigemptyset(&caught);
  static const int status = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  char text[4096];
  const ssize_t n = status >= 0 ? ::pread(status, text, sizeof text - 1, 0) : -1;
  const char* line = nullptr;
  if (n > 0) {
    text[n] = '\0';
    line = std::strstr(text, "\nSigCgt:");
    // Only a whole line: a status longer than the buffer would cut the mask short.
    if (line && !std::strchr(line + 1, '\n')) line = nullptr;
  }
  if (line) {
    const unsigned long long mask = std::strtoull(line + 8, nullptr, 16);
    // The C library's own two signals are refused by sigaddset; they are sent to threads,
    // never to another process, so the child cannot receive them.
    for (int sig = 1; sig <= 64; ++sig) {
      if ((mask >> (sig - 1)) & 1) sigaddset(&caught, sig);
    }
    return caught;
  }
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction current {};
    if (::sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_DFL &&
        current.sa_handler != SIG_IGN) {
      sigaddset(&caught, sig);
    }
  }
  return caught;
}

// A tool runs below the desktop: a batch keeps every core busy for minutes, and the window,
// the X server and the user's own programs must still get the processor and the disk at once
// when they wake. Nice 10 still gives the tools every cycle the desktop does not want; the
// lowest best-effort I/O level, not the idle class, which starves under steady I/O.
constexpr int kToolNice = 10;
constexpr int kIoprioWhoProcess = 1;
constexpr int kIoprioClassShift = 13;
constexpr int kIoprioClassBestEffort = 2;
constexpr int kIoprioClassIdle = 3;
constexpr int kIoprioLowestLevel = 7;

// The child, on a stack of its own in the parent's memory: system calls only, and none of the
// sanitizers' bookkeeping, which would take that stack for the parent's.
__attribute__((no_sanitize("address", "undefined"))) int runChild(void* argument) {
  Child& child = *static_cast<Child*>(argument);
  // Every signal is blocked on the way in. A handler of Quillmere's must not run here, in its
  // memory, once they are let through; the program gets the default ones (ignored signals stay
  // ignored, SIGPIPE among them).
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (sigismember(&child.caught, sig) == 1) ::sigaction(sig, &byDefault, nullptr);
  }
  // A descriptor among 0, 1 and 2 (Quillmere was started with one of them closed) would be
  // overwritten by the copy of the other one: it is moved above them first.
  int input = child.input, output = child.output;
  int errors = child.errors >= 0 ? child.errors : child.output;
  if (input <= STDERR_FILENO) input = ::fcntl(input, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (output <= STDERR_FILENO) output = ::fcntl(output, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (errors <= STDERR_FILENO) errors = ::fcntl(errors, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  // Lowered only, never raised: a Quillmere the user started lower still has lower tools.
  // The raw calls: the kernel's getpriority answers 20 - nice, never an error-like -1.
  // Failures are let be; a tool at the user's own priority is still a working tool.
  if (20 - ::syscall(SYS_getpriority, PRIO_PROCESS, 0) < kToolNice) {
    ::syscall(SYS_setpriority, PRIO_PROCESS, 0, kToolNice);
  }
  const long io = ::syscall(SYS_ioprio_get, kIoprioWhoProcess, 0);
  if (io < 0 || (io >> kIoprioClassShift) != kIoprioClassIdle) {
    ::syscall(SYS_ioprio_set, kIoprioWhoProcess, 0,
              (kIoprioClassBestEffort << kIoprioClassShift) | kIoprioLowestLevel);
  }
  sigset_t none;
  sigemptyset(&none);
  if (input >= 0 && output >= 0 && errors >= 0 && ::setpgid(0, child.group) == 0 &&
      ::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
      ::dup2(errors, STDERR_FILENO) >= 0 && ::sigprocmask(SIG_SETMASK, &none, nullptr) == 0) {
    ::execve(child.path, child.argv, environ);
  }
  child.error = errno != 0 ? errno : ENOEXEC;
  // Straight to the kernel: the C library's exit handling belongs to the parent.
  ::syscall(SYS_exit, 127);
  return 127;
}

}  // namespace

int spawnTool(SpawnRequest& request, pid_t& pid, int* exitFd) {
  pid = -1;
  if (exitFd) *exitFd = -1;
  std::vector<char*> argv;
  for (std::string& word : request.words) argv.push_back(word.data());
  argv.push_back(nullptr);
  Child child;
  child.path = request.path.c_str();
  child.argv = argv.data();
  child.input = request.input;
  child.output = request.output;
  child.errors = request.errors;
  child.group = request.group;
  child.caught = caughtSignals();

  // Kept for the next tool: a stack mapped and unmapped for every child, as posix_spawn does,
  // costs a flush of the address space's translations each time.
  constexpr std::size_t kStackSize = 64 * 1024;
  thread_local const std::unique_ptr<char[]> stack(new char[kStackSize]);

  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  // The pidfd made with the process: two system calls fewer than opening one after it, on the
  // path from one file's end to the next file's start.
  constexpr int kFlags = CLONE_VM | CLONE_VFORK | SIGCHLD;
  int made = -1, fd = -1;
  if (exitFd) made = ::clone(runChild, stack.get() + kStackSize, kFlags | CLONE_PIDFD, &child, &fd);
  if (!exitFd || (made < 0 && errno == EINVAL)) {  // a kernel before 5.2 has no CLONE_PIDFD
    fd = -1;
    made = ::clone(runChild, stack.get() + kStackSize, kFlags, &child);
  }
  const int cloneError = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (made < 0) return cloneError;
  if (child.error != 0) {
    if (fd >= 0) ::close(fd);
    int status = 0;
    while (::waitpid(made, &status, 0) < 0 && errno == EINTR) {
    }
    return child.error;
  }
  pid = made;
  if (exitFd) *exitFd = fd;
  return 0;
}

}  // namespace quillmere
