// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tool command run as a bare loop runs it: started with its input and output on /dev/null
// (a feeder's output piped into it), then waited for, with nothing else around it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/command_line.h"

extern char** environ;

// The priority the program gives its tools (nice 10, the lowest best-effort I/O level), taken
// by the calling thread and so by every tool it starts: on a loaded machine, a bare loop whose
// tools ran at the user's own priority would measure the priority instead of the launcher.
// Linux keeps both per thread.
inline void takeToolPriority() {
  if (::getpriority(PRIO_PROCESS, 0) < 10) ::setpriority(PRIO_PROCESS, 0, 10);
  constexpr int kWhoProcess = 1, kClassShift = 13, kBestEffort = 2, kLowestLevel = 7;
  ::syscall(SYS_ioprio_set, kWhoProcess, 0, (kBestEffort << kClassShift) | kLowestLevel);
}

// This process's own processor time in seconds, every thread's, its children's not counted.
inline double ownProcessorSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Starts one program with the given standard input and output (-1: /dev/null); stderr goes to
// /dev/null. False when it could not be started.
inline bool spawnBare(const std::string& program, std::vector<std::string> args, int input,
                      int output, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) {
    posix_spawn_file_actions_adddup2(&actions, input, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string name = program;
  std::vector<char*> words{name.data()};
  for (std::string& word : args) words.push_back(word.data());
  words.push_back(nullptr);
  const bool started =
      posix_spawnp(&pid, program.c_str(), &actions, nullptr, words.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started;
}

// The command's wait status (a pipe's: the tool's, or the feeder's when that failed); -1 when
// it could not be started. A feeder is piped into the tool as a shell would, without the shell.
inline int runBare(quillmere::ToolCommand command) {
  int pipe[2] = {-1, -1};
  pid_t feeder = -1;
  if (command.feeder) {
    if (::pipe2(pipe, O_CLOEXEC) != 0) return -1;
    if (!spawnBare(command.feeder->program, command.feeder->args, -1, pipe[1], feeder)) {
      feeder = -1;
    }
    ::close(pipe[1]);
  }
  pid_t pid;
  const bool started = spawnBare(command.program, command.args, pipe[0], -1, pid);
  if (pipe[0] >= 0) ::close(pipe[0]);
  int status = -1, fed = 0;
  if (started) waitpid(pid, &status, 0);
  if (feeder > 0) waitpid(feeder, &fed, 0);
  if (command.feeder && (feeder < 0 || fed != 0)) return feeder < 0 ? -1 : fed;
  return status;
}
