// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for a batch in the window: the same encoder commands that the program runs,
// started one after another from a loop that does nothing else (no pipe, no window).
//   bench_bare_loop PROGRAM MODE SOURCE...
// Runs the program's own command for each source with default options in MODE (`PROGRAM MODE
// -m -y SOURCE -o TARGET`), the target beside it with .wv for its extension (the default output
// place), output to /dev/null. Exits 1 if any command failed.
#include <cstdio>
#include <string>
#include <vector>

#include "bare_command.h"
#include "engine/options.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_bare_loop PROGRAM MODE SOURCE...\n");
    return 2;
  }
  takeToolPriority();
  int failed = 0;
  quillmere::Options options;
  options.encoder = argv[1];
  options.mode = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string source = argv[i];
    const std::string target = source.substr(0, source.rfind('.')) + ".wv";
    const int status = runBare(quillmere::encoderCommand(options, source, target));
    failed += !(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  if (failed) std::fprintf(stderr, "bench_bare_loop: %d commands failed\n", failed);
  return failed ? 1 : 0;
}
