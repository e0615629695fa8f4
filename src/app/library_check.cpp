// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/library_check.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "app/translations.h"
#include "engine/paths.h"
#include "engine/tool_line.h"
#include "engine/wavpack_check.h"
#include "model/reason_text.h"
#include "shell/file_services.h"

// Handed to posix_spawnp so that each decoder runs with the program's own environment.
extern char** environ;

namespace quillmere {
namespace {

// Looked up on PATH twice: once by decoderFound before any check starts, and again by posix_spawnp
// for each file.
constexpr const char* kDecoder = "wvunpack";

// Texts marked with QT_TRANSLATE_NOOP in this context, for lupdate.
QString translated(const char* text) {
  return QCoreApplication::translate("quillmere::LibraryCheck", text);
}

bool isWavPack(const std::string& path) {
  return lowerAscii(fileExtension(path)) == ".wv";
}

// One file's check. output is the read end of the decoder's pipe, and -1 once finish has run,
// which is how the main loop drops it from the running set. said is set either by finish or by a
// failed start, and sound means something only after said is set.
struct Check final {
  pid_t pid = -1;
  int output = -1;
  ToolLine words;
  std::optional<std::string> said;  // the file's result, once known
  bool sound = false;
};

// The decoder, with its output on a pipe of ours and nothing to read: it never asks anything.
bool start(Check& check, const std::string& file, bool quick, std::string& why) {
  int pipe[2];
  // O_CLOEXEC keeps both pipe ends out of the other decoders that run at the same time. The dup2
  // in the child gives its stdout and stderr copies without that flag, so the decoder still writes
  // to them.
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    why = std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Standard output and standard error share one pipe, so words sees everything the decoder says,
  // in the order it said it.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
  ToolCommand command = checkCommand(kDecoder, file, quick);
  std::vector<char*> argv{command.program.data()};
  for (std::string& arg : command.args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // posix_spawnp reports failure by its return value, not through errno, hence strerror(error)
  // below.
  const int error = ::posix_spawnp(&check.pid, kDecoder, &actions, nullptr, argv.data(), environ);
  // After the spawn the parent's write end is closed, success or not. Without that, read would
  // never see end-of-file when the decoder exits, and finish would never be reached.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (error != 0) {
    ::close(pipe[0]);
    why = std::strerror(error);
    return false;
  }
  check.output = pipe[0];
  return true;
}

// Reads what the decoder said until it closes its output, then its end.
void finish(Check& check) {
  ::close(check.output);
  // Marks the check as done for the remove_if in checkLibrary.
  check.output = -1;
  int status = 0;
  while (::waitpid(check.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A decoder killed by a signal is told apart from one that exited with a code.
  const ToolEnd end =
      WIFSIGNALED(status) ? ToolEnd::signal(WTERMSIG(status)) : ToolEnd::exit(WEXITSTATUS(status));
  // Judged and worded as the batch's check judges and words it.
  const std::optional<Reason> damaged = checkVerdict(end, check.words.last());
  check.sound = !damaged;
  check.said = (damaged ? translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck", "damaged: %1"))
                              .arg(ReasonText::of(*damaged))
                        : translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck", "sound")))
                   .toStdString();
}

bool decoderFound() {
  const char* path = std::getenv("PATH");
  // Used only when PATH is not set at all.
  std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t at = 0;
  // The <= lets the entry after the last colon be seen too. For "/usr/bin:" the loop looks at
  // "/usr/bin" and then at an empty entry, which is skipped.
  while (at <= folders.size()) {
    std::size_t end = folders.find(':', at);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(at, end - at);
    // An empty entry is the current folder, which is never searched for a tool.
    if (!folder.empty() && ::access((folder + "/" + kDecoder).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

int checkLibrary(const std::vector<std::string>& paths, bool quick, std::FILE* out,
                 std::FILE* err) {
  // The texts in the user's language: that needs an application object, of Qt Core only.
  char name[] = "quillmere";
  char* appArgv[] = {name, nullptr};
  int appArgc = 1;
  std::optional<QCoreApplication> app;
  if (!QCoreApplication::instance()) {
    app.emplace(appArgc, appArgv);
    installTranslations();
  }
  // Any bad use ends with status 2, before a single decoder has run.
  const auto fail = [err](const std::string& path, const std::string& why) {
    std::fprintf(err, "quillmere: %s: %s\n", path.c_str(), why.c_str());
    return 2;
  };
  if (paths.empty()) {
    std::fprintf(err, "quillmere: %s\n",
                 qPrintable(translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck",
                                                         "--check needs a file or folder."))));
    return 2;
  }
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    struct stat info {};
    // The first path that cannot be examined ends the whole run.
    if (::stat(path.c_str(), &info) != 0) return fail(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) {
      // base ends in exactly one slash, and the names from filesBelow are joined to it.
      const std::string base = path.back() == '/' ? path : path + "/";
      for (const std::string& file : filesBelow(path)) {
        if (isWavPack(file)) files.push_back(base + file);
      }
    } else if (S_ISREG(info.st_mode) && isWavPack(path)) {
      files.push_back(path);
    } else {
      return fail(
          path, translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck", "not a WavPack file (.wv)"))
                    .toStdString());
    }
  }
  // Checked once up front, so a missing decoder gives one error instead of a failed start for
  // every file.
  if (!decoderFound()) {
    return fail(
        kDecoder,
        translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck",
                                     "not found on PATH (Debian's wavpack package installs it)"))
            .toStdString());
  }

  const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf can return -1, and max makes that at least 1. With 8 online cores, up to 8 decoders
  // run at once.
  const std::size_t atOnce = std::size_t(std::max(1L, cores));
  std::vector<Check> checks(files.size());
  std::size_t next = 0, printed = 0, failed = 0;
  std::vector<std::size_t> running;
  while (printed < files.size()) {
    while (next < files.size() && running.size() < atOnce) {
      std::string why;
      if (start(checks[next], files[next], quick, why)) {
        running.push_back(next);
      } else {
        // A file whose decoder could not start gets its line at once. sound stays false, so it
        // counts as failed.
        checks[next].said =
            translated(
                QT_TRANSLATE_NOOP("quillmere::LibraryCheck", "not checked: cannot start %1: %2"))
                .arg(QString::fromLatin1(kDecoder), QString::fromLocal8Bit(why.c_str()))
                .toStdString();
      }
      ++next;
    }
    // Results in the order the files were found, each as soon as those before it are in.
    while (printed < files.size() && checks[printed].said) {
      if (!checks[printed].sound) ++failed;
      std::fprintf(out, "%s: %s\n", files[printed].c_str(), checks[printed].said->c_str());
      std::fflush(out);
      ++printed;
    }
    if (running.empty()) continue;
    std::vector<pollfd> watched;
    // watched[i] belongs to running[i]: the two stay in the same order until the erase below.
    for (std::size_t index : running) watched.push_back({checks[index].output, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < watched.size(); ++i) {
      // A closed pipe also sets revents (POLLHUP), so the read below returns 0 and the check is
      // finished.
      if (watched[i].revents == 0) continue;
      Check& check = checks[running[i]];
      char buffer[4096];
      // At most 4096 bytes a turn; anything more waits for the next poll.
      const ssize_t n = ::read(check.output, buffer, sizeof buffer);
      if (n > 0) {
        check.words.feed(std::string_view(buffer, std::size_t(n)));
      } else if (n == 0 || errno != EINTR) {
        finish(check);
      }
    }
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [&](std::size_t index) { return checks[index].output < 0; }),
                  running.end());
  }
  // The count covers every file found; failed covers both damaged files and those never checked.
  std::fprintf(out, "%s\n",
               translated(QT_TRANSLATE_NOOP("quillmere::LibraryCheck", "Checked: %1, failed: %2"))
                   .arg(files.size())
                   .arg(failed)
                   .toStdString()
                   .c_str());
  // Status 0 only when every file is sound, 1 otherwise; 2 was already returned for bad use.
  return failed == 0 ? 0 : 1;
}

}  // namespace quillmere
