// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/replay_gain_runner.h"

#include <iterator>
#include <memory>
#include <utility>

#include "engine/batch.h"
#include "engine/formats.h"
#include "engine/paths.h"

namespace quillmere {

// Each listed file takes the next id from `nextId_`, starting at `firstId`.
ReplayGainRunner::ReplayGainRunner(const Options& options, ShellServices& shell, FileId firstId,
                                   QObject* parent)
    : QObject(parent), options_(options), shell_(shell), nextId_(firstId) {}

ReplayGainRunner::~ReplayGainRunner() = default;

void ReplayGainRunner::run(const std::vector<std::string>& paths, ReplayGain mode) {
  // A second call while a run is going, or an empty drop, returns without emitting anything,
  // `ended` included.
  if (running_ || paths.empty()) return;
  running_ = true;
  cancelled_ = false;
  // Measured once it is wholly listed: an album may span the slices.
  auto whole = std::make_shared<DropListing>();
  shell_.listDrop(
      paths, [self = QPointer<ReplayGainRunner>(this), mode, whole](DropListing slice, bool last) {
        whole->insert(whole->end(), std::make_move_iterator(slice.begin()),
                      std::make_move_iterator(slice.end()));
        // The exchange leaves the shared list empty once it has been handed over.
        if (last && self) self->listed(std::exchange(*whole, {}), mode);
      });
}

void ReplayGainRunner::listed(DropListing listing, ReplayGain mode) {
  files_.clear();
  at_.clear();
  std::vector<GainFile> measured;
  for (const DropEntry& entry : listing) {
    const bool wavPack = conversionFor(fileExtension(entry.path)) == Conversion::Decode;
    // A folder's other files are not what was asked for; a dropped one is, and is told.
    if (!wavPack && !entry.direct) continue;
    if (at_.count(entry.path)) continue;  // a file named twice is measured once
    BatchFile file;
    file.id = nextId_++;
    file.source = file.target = entry.path;
    file.size = entry.info.size;
    file.encoded = false;
    StoredGain stored;
    // Missing, irregular and temporary .wv files are never read, so their `stored` stays
    // unreadable.
    if (wavPack && entry.info.kind == PathInfo::Kind::Regular && !isTemporaryName(entry.path)) {
      stored = shell_.storedGain(entry.path);
    }
    // Missing and NotRegular apply only to .wv paths; every other unreadable entry becomes
    // NotWavPack.
    if (entry.info.kind == PathInfo::Kind::Missing && wavPack) {
      file.state = FileState::Skipped;
      file.reasons = {Reason::of(Reason::Kind::Missing)};
    } else if (entry.info.kind != PathInfo::Kind::Regular && wavPack) {
      file.state = FileState::Skipped;
      file.reasons = {Reason::of(Reason::Kind::NotRegular)};
    } else if (!stored.readable) {
      // Given to wvgain with an album, a file it cannot read would stop the album's write.
      file.state = FileState::Skipped;
      file.reasons = {Reason::of(Reason::Kind::NotWavPack)};
    } else {
      measured.push_back({entry.path, stored.album, stored.sampleRate});
    }
    // Skipped files are indexed too, so each listed path maps to its row in `files_`.
    at_[entry.path] = files_.size();
    files_.push_back(std::move(file));
  }
  // Off is run as track and album, as gainGroups returns no groups for Off.
  groups_ = gainGroups(measured, mode == ReplayGain::Off ? ReplayGain::TrackAndAlbum : mode);
  next_ = 0;
  emit filesAdded(files_);
  startNext();
}

void ReplayGainRunner::startNext() {
  // After a cancel, the groups not yet started are marked and dropped, so the check below ends the
  // run.
  if (cancelled_) stopRemaining();
  if (next_ >= groups_.size()) {
    end();
    return;
  }
  step_ = std::make_unique<ReplayGainStep>(options_, shell_, groups_[next_++], true);
  connect(step_.get(), &ReplayGainStep::toolStarted, this,
          [this](ToolRun* run, const ToolCommand& command, const std::vector<std::string>& paths) {
            for (const std::string& path : paths) {
              // A group's one tool run is reported once for each of its files.
              emit toolStarted(files_[at_.at(path)].id, run, command);
            }
          });
  connect(step_.get(), &ReplayGainStep::finished, this, &ReplayGainRunner::groupEnded);
  // The files show Converting before the tool starts.
  for (const std::string& path : step_->group().paths) {
    BatchFile& file = files_[at_.at(path)];
    file.state = FileState::Converting;
    emit fileChanged(file);
  }
  step_->start();
}

void ReplayGainRunner::groupEnded(const std::vector<GainOutcome>& outcomes) {
  for (const GainOutcome& outcome : outcomes) {
    BatchFile& file = files_[at_.at(outcome.path)];
    file.replayGain = outcome.gain;
    file.reasons = outcome.notes;
    // A file counts as stopped only when it got no track values and its first note is Stopped.
    const bool stopped = !outcome.gain.hasTrack() && !file.reasons.empty() &&
                         file.reasons.front().kind == Reason::Kind::Stopped;
    if (outcome.failure) {
      file.state = FileState::Failed;
      // The failure goes ahead of the step's notes.
      file.reasons.insert(file.reasons.begin(), *outcome.failure);
    } else if (stopped) {
      file.state = FileState::Stopped;
    } else {
      file.state = FileState::Done;
    }
    emit fileChanged(file);
  }
  // The step goes once it has returned from this signal.
  step_.release()->deleteLater();
  startNext();
}

void ReplayGainRunner::cancel() {
  if (!running_ || cancelled_) return;
  cancelled_ = true;
  stopRemaining();
  // The running group ends through its own `finished`, which then reaches `startNext`.
  if (step_) step_->stop();
}

void ReplayGainRunner::stopRemaining() {
  // Groups from `next_` on have not started.
  for (std::size_t i = next_; i < groups_.size(); ++i) {
    for (const std::string& path : groups_[i].paths) {
      BatchFile& file = files_[at_.at(path)];
      file.state = FileState::Stopped;
      file.reasons = {Reason::of(Reason::Kind::Cancelled)};
      emit fileChanged(file);
    }
  }
  // Cutting the list at `next_` leaves `startNext` nothing more to run.
  groups_.resize(next_);
}

void ReplayGainRunner::end() {
  BatchSummary summary;
  summary.encoded = false;
  // Every listed file, skipped ones included, is counted.
  for (const BatchFile& file : files_) countInSummary(summary, file.source, file, false);
  // `running_` is cleared before `ended`, so a slot may start a new run at once.
  running_ = false;
  groups_.clear();
  emit ended(summary);
}

}  // namespace quillmere
