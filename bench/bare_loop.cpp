// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for a batch in the window: the same encoder commands that the program runs,
// started one after another from a loop that does nothing else (no pipe, no window).
//   bench_bare_loop PROGRAM MODE SOURCE...
// Runs the program's own command for each source with default options in MODE (`PROGRAM MODE
// -m -y SOURCE -o TARGET`), the target beside it with .wv for its extension (the default output
// place), output to /dev/null. Exits 1 if any command failed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/options.h"

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bench_bare_loop PROGRAM MODE SOURCE...\n");
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int failed = 0;
  quillmere::Options options;
  options.encoder = argv[1];
  options.mode = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string source = argv[i];
    const std::string target = source.substr(0, source.rfind('.')) + ".wv";
    quillmere::ToolCommand command = quillmere::encoderCommand(options, source, target);
    std::vector<char*> words{command.program.data()};
    for (std::string& word : command.args) words.push_back(word.data());
    words.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, command.program.c_str(), &actions, nullptr, words.data(), environ) !=
        0) {
      ++failed;
      continue;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (failed) std::fprintf(stderr, "bench_bare_loop: %d commands failed\n", failed);
  return failed ? 1 : 0;
}
