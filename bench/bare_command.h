// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tool command run as a bare loop runs it: started with its input and output on /dev/null,
// then waited for, with nothing else around it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/command_line.h"

extern char** environ;

// The command's wait status; -1 when it could not be started.
inline int runBare(quillmere::ToolCommand command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> words{command.program.data()};
  for (std::string& word : command.args) words.push_back(word.data());
  words.push_back(nullptr);
  pid_t pid;
  const bool started =
      posix_spawnp(&pid, command.program.c_str(), &actions, nullptr, words.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  if (started) waitpid(pid, &status, 0);
  return status;
}
