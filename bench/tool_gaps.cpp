// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long no tool runs between one file and the next in a batch run by another process:
//   bench_tool_gaps ROOT PROGRAM
// follows the descendants of process ROOT that run PROGRAM, from its "ready" line on until it
// is sent SIGTERM, then prints "gaps: N, median M us, p90 P us; tool runs median R us" (root
// only: the kernel's process events; "gaps: none" without them).
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tool_gaps.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_tool_gaps ROOT PROGRAM\n");
    return 2;
  }
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);  // the reader thread inherits it
  ToolGaps gaps(pid_t(std::atoi(argv[1])), argv[2]);
  const bool listening = gaps.start();
  std::printf("ready\n");
  std::fflush(stdout);
  int signal = 0;
  sigwait(&ending, &signal);
  std::vector<double> found = gaps.stop();
  if (!listening || found.empty()) {
    std::printf("gaps: none\n");
    return 0;
  }
  std::sort(found.begin(), found.end());
  std::vector<double> runs = gaps.runs();
  std::sort(runs.begin(), runs.end());
  std::printf("gaps: %zu, median %.0f us, p90 %.0f us; tool runs median %.0f us\n", found.size(),
              found[found.size() / 2], found[found.size() * 9 / 10], runs[runs.size() / 2]);
  return 0;
}
