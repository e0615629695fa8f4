#include "shell/tool_spawner.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace quillmere {
namespace {

void closeFd(int fd) {
  if (fd >= 0) ::close(fd);
}

int spawnTool(ToolSpawner::Request& request, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, request.input, 0);
  posix_spawn_file_actions_adddup2(&actions, request.output, 1);
  posix_spawn_file_actions_adddup2(&actions, request.output, 2);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own process group: a signal aimed at Quillmere's group (Ctrl+C, a session's end) does
  // not break a conversion half-way. This thread blocks every signal; the tool starts with
  // none blocked.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);

  std::vector<char*> argv;
  for (std::string& word : request.words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int error =
      ::posix_spawn(&pid, request.path.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return error;
}

}  // namespace

ToolSpawner& ToolSpawner::instance() {
  static ToolSpawner spawner;
  return spawner;
}

ToolSpawner::ToolSpawner() {
  // Signals for the program (SIGTERM from the session, SIGCHLD) go to its main thread, as they
  // did before this thread existed.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  thread_ = std::thread([this] { run(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

ToolSpawner::~ToolSpawner() {
  shutDown();
}

void ToolSpawner::shutDown() {
  {
    std::lock_guard lock(mutex_);
    if (quit_) return;
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
  for (auto& [request, done] : queue_) {
    closeFd(request.input);
    closeFd(request.output);
  }
  queue_.clear();
}

void ToolSpawner::spawn(Request request, Done done) {
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    if (!quit_) {
      queue_.emplace_back(std::move(request), std::move(done));
      queued = true;
    }
  }
  if (!queued) {  // the program is ending
    closeFd(request.input);
    closeFd(request.output);
    return;
  }
  wake_.notify_one();
}

void ToolSpawner::run() {
  for (;;) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
    if (quit_) return;
    auto [request, done] = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();

    pid_t pid = -1;
    const int error = spawnTool(request, pid);
    closeFd(request.input);
    closeFd(request.output);
    done(error == 0 ? pid : -1, error);
  }
}

}  // namespace quillmere
