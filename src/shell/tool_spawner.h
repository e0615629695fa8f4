// Starts a tool's process: posix_spawn (vfork and exec, no copy of Quillmere's memory), in a
// process group of its own, with the given descriptors for its standard input and output.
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
};

// 0 with the new process in `pid`, or the error that kept it from starting.
int spawnTool(SpawnRequest& request, pid_t& pid);

}  // namespace quillmere
