// Starts the tools' processes on a thread of its own. posix_spawn holds the thread that calls it
// until the new process has loaded its program; on a busy machine that is milliseconds, which
// the window's thread must spend answering the desktop instead.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {

class ToolSpawner final {
 public:
  struct Request {
    std::string path;                // the program, resolved
    std::vector<std::string> words;  // its argv, its own name first
    // The child's standard input and its output (stdout and stderr both). The spawner closes
    // them once the child has its copies, started or not.
    int input = -1;
    int output = -1;
  };
  // Called on the spawner's thread: the new process, or the error that kept it from starting.
  using Done = std::function<void(pid_t pid, int error)>;

  // One for the program; its thread ends with it.
  static ToolSpawner& instance();

  // Queued: processes start in the order they were asked for.
  void spawn(Request request, Done done);
  // Ends the thread after the spawn it is in, if any; what is still queued is dropped (its
  // descriptors closed) and what is asked for later is refused. For the end of the program,
  // before the objects that `Done` reaches are gone.
  void shutDown();

  ToolSpawner(const ToolSpawner&) = delete;
  ToolSpawner& operator=(const ToolSpawner&) = delete;
  ~ToolSpawner();

 private:
  ToolSpawner();
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Request, Done>> queue_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace quillmere
