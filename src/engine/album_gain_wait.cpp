// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/album_gain_wait.h"

#include <algorithm>
#include <utility>

#include "engine/replay_gain.h"

namespace quillmere {

struct AlbumGainWait::Run final {
  std::unique_ptr<ReplayGainStep> step;
  std::vector<FileId> ids;               // in the group's order
  std::map<std::string, FileId> byPath;  // by the .wv measured
  bool started = false;
  bool stopped = false;  // one of its files was stopped: the whole album is
  bool ended = false;    // its end is being told
};

AlbumGainWait::AlbumGainWait(const Options& options, ShellServices& shell, QObject* parent)
    : QObject(parent), options_(options), shell_(shell) {}

AlbumGainWait::~AlbumGainWait() = default;

void AlbumGainWait::add(FileId id, const std::string& path, const std::string& folder) {
  waiting_[folder].push_back({id, path});
}

std::vector<std::string> AlbumGainWait::waitingFolders() const {
  std::vector<std::string> folders;
  folders.reserve(waiting_.size());
  for (const auto& [folder, files] : waiting_) folders.push_back(folder);
  return folders;
}

// Grouped by what the files hold: a converted file's temporary the tags just carried from its
// source.
std::vector<FileId> AlbumGainWait::close(const std::string& folder, ReplayGain mode) {
  const auto found = waiting_.find(folder);
  if (found == waiting_.end()) return {};
  std::vector<Waiting> files = std::move(found->second);
  waiting_.erase(found);
  // In the order they were given, not the order they finished in: the album's files are
  // measured and told as they are listed.
  std::sort(files.begin(), files.end(),
            [](const Waiting& a, const Waiting& b) { return a.id < b.id; });
  std::vector<FileId> without;
  if (mode == ReplayGain::Off) {
    for (const Waiting& file : files) without.push_back(file.id);
    return without;
  }
  std::vector<GainFile> measured;
  std::map<std::string, FileId> byPath;
  for (const Waiting& file : files) {
    const StoredGain stored = shell_.storedGain(file.path);
    measured.push_back({file.path, stored.album, stored.sampleRate});
    byPath[file.path] = file.id;
  }
  for (GainGroup& group : gainGroups(measured, mode)) {
    auto run = std::make_unique<Run>();
    for (const std::string& path : group.paths) {
      const FileId id = byPath.at(path);
      run->ids.push_back(id);
      run->byPath[path] = id;
      runOf_[id] = run.get();
    }
    run->step = std::make_unique<ReplayGainStep>(options_, shell_, std::move(group), true);
    runs_.push_back(std::move(run));
  }
  return without;
}

bool AlbumGainWait::isMeasured(FileId id) const {
  const auto found = runOf_.find(id);
  return found != runOf_.end() && found->second->started;
}

bool AlbumGainWait::hasQueued() const {
  return std::any_of(runs_.begin(), runs_.end(), [](const auto& run) { return !run->started; });
}

void AlbumGainWait::startNext() {
  const auto next =
      std::find_if(runs_.begin(), runs_.end(), [](const auto& run) { return !run->started; });
  if (next != runs_.end()) startRun(**next);
}

void AlbumGainWait::startRun(Run& run) {
  run.started = true;
  if (run.stopped) {
    runEnded(run, {});
    return;
  }
  // Each tool of the step is told to the files it works on, as a file's own tool is.
  connect(run.step.get(), &ReplayGainStep::toolStarted, this,
          [this, &run](ToolRun* tool, const ToolCommand& command,
                       const std::vector<std::string>& paths) {
            std::vector<FileId> ids;
            for (const std::string& path : paths) ids.push_back(run.byPath.at(path));
            for (FileId id : ids) emit toolStarted(id, command);
            connect(tool, &ToolRun::outputRead, this, [this, ids](const QByteArray& bytes) {
              for (FileId id : ids) emit toolOutput(id, bytes);
            });
            connect(tool, &ToolRun::finished, this, [this, ids](const ToolEnd& end) {
              for (FileId id : ids) emit toolEnded(id, end);
            });
          });
  connect(run.step.get(), &ReplayGainStep::finished, this,
          [this, &run](const std::vector<GainOutcome>& outcomes) { runEnded(run, outcomes); });
  run.step->start();
}

// A stopped album's files have no outcome: their gain may be half-written and was never
// checked.
void AlbumGainWait::runEnded(Run& run, const std::vector<GainOutcome>& outcomes) {
  std::map<std::string, const GainOutcome*> byPath;
  for (const GainOutcome& outcome : outcomes) byPath[outcome.path] = &outcome;
  std::vector<GainEnd> ends;
  ends.reserve(run.ids.size());
  const std::vector<std::string>& paths = run.step->group().paths;
  for (std::size_t i = 0; i < run.ids.size(); ++i) {
    GainEnd end{run.ids[i], std::nullopt};
    if (const auto found = byPath.find(paths[i]); !run.stopped && found != byPath.end()) {
      end.outcome = *found->second;
    }
    ends.push_back(std::move(end));
  }
  // Its files stay known while their end is told: a file stopped meanwhile is one whose run is
  // already over.
  run.ended = true;
  emit ended(ends, run.started);
  for (FileId id : run.ids) runOf_.erase(id);
  const auto at = std::find_if(runs_.begin(), runs_.end(),
                               [&run](const auto& held) { return held.get() == &run; });
  // The step goes once it has returned from its signal.
  if (at->get()->step) at->get()->step.release()->deleteLater();
  runs_.erase(at);
}

AlbumGainWait::Stop AlbumGainWait::stop(FileId id) {
  if (const auto found = runOf_.find(id); found != runOf_.end()) {
    Run& run = *found->second;
    if (run.ended) return Stop::Stopping;
    run.stopped = true;
    if (!run.started) {
      runEnded(run, {});
    } else {
      run.step->stop();
    }
    return Stop::Stopping;
  }
  for (auto folder = waiting_.begin(); folder != waiting_.end(); ++folder) {
    std::vector<Waiting>& files = folder->second;
    const auto at = std::find_if(files.begin(), files.end(),
                                 [id](const Waiting& file) { return file.id == id; });
    if (at == files.end()) continue;
    files.erase(at);
    if (files.empty()) waiting_.erase(folder);
    return Stop::Removed;
  }
  return Stop::Unknown;
}

}  // namespace quillmere
