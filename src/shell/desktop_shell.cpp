// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop_shell.h"

#include <unistd.h>

#include <QFutureWatcher>
#include <QProcess>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <fstream>
#include <memory>

#include "engine/command_line.h"
#include "engine/drop_listing.h"
#include "engine/wavpack_header.h"
#include "shell/file_services.h"
#include "shell/process_run.h"
#include "shell/trash.h"

namespace quillmere {
namespace {

// Hands the future's result to `done` on `owner`'s thread, and not at all once `owner` is gone.
// (QFuture::then with a context asserts when the context goes first, in Qt 6.4.)
template <typename T, typename Done>
void whenDone(QFuture<T> future, QObject* owner, Done done) {
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                   [watcher, done = std::move(done)]() mutable {
                     // Taken, not copied: a library's listing is megabytes.
                     done(watcher->future().takeResult());
                     watcher->deleteLater();
                   });
  watcher->setFuture(std::move(future));
}

}  // namespace

DesktopShell::DesktopShell(QObject* parent) : QObject(parent) {}

// Running tools are left to finish their files: their processes are only forgotten.
DesktopShell::~DesktopShell() = default;

bool DesktopShell::toolPresent(const std::string& program) {
  return resolveProgram(program).has_value();
}

// The tool's own help is the only reliable word on what this build of it takes: WavPack 5 on
// Linux has no self-extracting output and rejects -e. Asked on a thread of the pool: an encoder
// that took 6 s to answer held the window's first appearance, and the menu, for as long.
std::optional<bool> DesktopShell::toolOffers(const std::string& program, const std::string& option,
                                             std::function<void()> known) {
  // Asked at every file's start: a full PATH search each time cost ten failed stats a file.
  // Asked from the event loop's thread only.
  static ProgramLookup programs;
  const auto resolved = programs.find(program);
  if (!resolved) return false;
  OfferKey key{*resolved, option};
  if (const auto found = offers_.find(key); found != offers_.end()) return found->second;
  const bool asked = asking_.count(key) > 0;
  auto& waiting = asking_[key];
  if (known) waiting.push_back(std::move(known));
  if (!asked) {
    whenDone(QtConcurrent::run([key] { return helpLists(key.first, key.second); }), this,
             [this, key](bool offered) {
               offers_[key] = offered;
               const auto waiting = std::move(asking_[key]);
               asking_.erase(key);
               for (const auto& tell : waiting) tell();
             });
  }
  return std::nullopt;
}

bool DesktopShell::helpLists(const std::string& program, const std::string& option) {
  QProcess help;
  help.setProcessChannelMode(QProcess::MergedChannels);
  help.setStandardInputFile(QProcess::nullDevice());
  help.start(QString::fromLocal8Bit(program.c_str()), {QStringLiteral("--help")});
  if (!help.waitForFinished(5000)) {
    help.kill();
    help.waitForFinished(1000);
    return false;
  }
  // A plain scan, not a regular expression: this runs at start, and the pages of the regex
  // library that a match touches would stay resident for the program's life.
  return helpListsOption(help.readAll().toStdString(), option);
}

PathInfo DesktopShell::pathInfo(const std::string& path) {
  return quillmere::pathInfo(path);
}

std::vector<std::string> DesktopShell::filesBelow(const std::string& folder) {
  return quillmere::filesBelow(folder);
}

// On a thread of the pool: a folder of thousands of files, or one on a network share, takes
// long to look at. The slices come back on this object's thread in their order, and not at all
// once it is gone. Each is held by a pointer in the future's store, so that it is moved out
// rather than copied.
void DesktopShell::listDrop(std::vector<std::string> paths,
                            std::function<void(DropListing, bool)> delivered) {
  struct Slice final {
    DropListing entries;
    bool last = false;
  };
  auto* watcher = new QFutureWatcher<std::shared_ptr<Slice>>(this);
  connect(watcher, &QFutureWatcherBase::resultReadyAt, this,
          [watcher, delivered = std::move(delivered)](int index) {
            Slice& slice = *watcher->future().resultAt(index);
            if (slice.last) watcher->deleteLater();
            delivered(std::move(slice.entries), slice.last);
          });
  watcher->setFuture(QtConcurrent::run(
      [](QPromise<std::shared_ptr<Slice>>& promise, const std::vector<std::string>& paths) {
        listDropPaths(
            paths, [](const std::string& p) { return quillmere::pathInfo(p); },
            [](const std::string& folder,
               const std::function<void(std::vector<std::string>)>& found) {
              quillmere::walkFiles(folder, found);
            },
            [&promise](DropListing entries, bool last) {
              promise.addResult(std::make_shared<Slice>(Slice{std::move(entries), last}));
            });
      },
      std::move(paths)));
}

Outcome DesktopShell::createFolderPath(const std::string& path) {
  return quillmere::createFolderPath(path);
}

ToolRun* DesktopShell::launch(const ToolCommand& command, Launch& launch) {
  auto* run = new ProcessRun(this);
  launch = run->start(command);
  if (!launch.started) {
    delete run;
    return nullptr;
  }
  // Later, not now: every listener of the end hears it first.
  connect(run, &ToolRun::finished, run, &QObject::deleteLater);
  return run;
}

Outcome DesktopShell::removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return {true, 0};
  return {false, errno};
}

Outcome DesktopShell::renameFile(const std::string& from, const std::string& to) {
  return quillmere::renameFile(from, to);
}

Outcome DesktopShell::openForReading(const std::string& path) {
  return quillmere::openForReading(path);
}

std::string DesktopShell::createTemporary(const std::string& prefix, const std::string& extension,
                                          int& error) {
  return quillmere::createTemporary(prefix, extension, error);
}

std::vector<std::string> DesktopShell::leftovers(const std::string& target) {
  return folders_.leftovers(target);
}

std::string DesktopShell::fileKey(const std::string& path) {
  return folders_.fileKey(path);
}

void DesktopShell::dropEnded() {
  folders_.forget();
}

Outcome DesktopShell::moveToTrash(const std::string& path) {
  return quillmere::moveToTrash(path);
}

WavPackInfo DesktopShell::wavPackInfo(const std::string& path) {
  // The format and the hybrid flag are in the first blocks' metadata.
  std::ifstream file(path, std::ios::binary);
  std::string head(64 * 1024, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
  return readWavPackInfo(head);
}

int DesktopShell::processorCount() {
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace quillmere
