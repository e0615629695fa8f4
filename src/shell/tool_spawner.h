// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a tool's process the way posix_spawn does (a child that shares Quillmere's memory
// until it has loaded the program, so nothing is copied), in a process group of its own or the
// one it is told to join, with the given descriptors for its standard input and output, at a
// lower CPU and I/O priority.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quillmere {

struct SpawnRequest {
  std::string path;                // the program, resolved
  std::vector<std::string> words;  // its argv, its own name first
  // The child's standard input and its output (stdout and stderr both); the caller keeps them
  // and closes them once this returns, the child having its copies.
  int input = -1;
  int output = -1;
  int errors = -1;  // its stderr apart from its stdout; -1: the output
  pid_t group = 0;  // the process group it joins; 0: one of its own, which it leads
};

// 0 with the new process in `pid`, or the error that kept it from starting (the child that
// could not load the program has then been reaped). Returns once the child runs the program.
// Given `exitFd`, it receives a pidfd of the process made with it (-1 where the kernel makes
// none), which the caller closes.
int spawnTool(SpawnRequest& request, pid_t& pid, int* exitFd = nullptr);

}  // namespace quillmere
