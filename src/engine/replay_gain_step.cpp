// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/replay_gain_step.h"

#include <utility>

#include "engine/metadata_step.h"

namespace quillmere {
namespace {

GainValues trackOf(const GainValues& values) {
  return {values.trackGain, values.trackPeak, {}, {}};
}

}  // namespace

ReplayGainStep::ReplayGainStep(const Options& options, ShellServices& shell, GainGroup group,
                               bool check, QObject* parent)
    : QObject(parent),
      options_(options),
      shell_(shell),
      group_(std::move(group)),
      check_(check),
      report_(group_.paths) {}

void ReplayGainStep::start() {
  const ToolCommand command = gainCommand(options_, group_);
  Launch launch;
  ToolRun* run = shell_.launch(command, launch);
  if (!run) {
    readBack(ToolEnd::exit(127), &launch, command.program);
    return;
  }
  // Told first, so that a listener's own end of this run comes before the next tool's start.
  run_ = run;
  emit toolStarted(run, command, group_.paths);
  connect(run, &ToolRun::outputRead, this, [this](const QByteArray& bytes) {
    report_.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  });
  connect(run, &ToolRun::finished, this, &ReplayGainStep::measured);
}

void ReplayGainStep::stop() {
  stopped_ = true;
  if (run_) run_->stop();
}

void ReplayGainStep::measured(const ToolEnd& end) {
  run_ = nullptr;
  report_.finish();
  readBack(end, nullptr, {});
}

// Neither the exit status nor the printed values alone: wvgain exits 0 after writing nothing
// (an album it aborts), and prints a file's values before it fails to write them. A value
// counts once the file holds what was printed for it.
void ReplayGainStep::readBack(const ToolEnd& end, const Launch* notStarted,
                              const std::string& program) {
  const bool album = group_.kind == GainGroup::Kind::Album;
  // In an album, a file that could not be measured stops the whole album's write.
  std::optional<std::size_t> failedAt;
  for (std::size_t i = 0; album && i < group_.paths.size() && !failedAt; ++i) {
    const GainReport::File& file = report_.file(i);
    if (!file.error.empty() && !file.printed.hasTrack()) failedAt = i;
  }
  GainValues albumPrinted = report_.album();
  // An album of one file gets no "album results": its album is its track.
  if (album && group_.paths.size() == 1 && !albumPrinted.hasAlbum()) {
    const GainValues& track = report_.file(0).printed;
    albumPrinted = {{}, {}, track.trackGain, track.trackPeak};
  }
  outcomes_.clear();
  for (std::size_t i = 0; i < group_.paths.size(); ++i) {
    GainOutcome outcome;
    outcome.path = group_.paths[i];
    const GainReport::File& file = report_.file(i);
    const StoredGain stored = shell_.storedGain(outcome.path);
    const bool track = file.printed.hasTrack() && holdsPrinted(stored.gain, trackOf(file.printed));
    const bool albumHeld =
        album && albumPrinted.hasAlbum() && holdsPrinted(stored.gain, albumPrinted);
    if (track) {
      outcome.gain = trackOf(stored.gain);
      if (albumHeld) {
        outcome.gain.albumGain = stored.gain.albumGain;
        outcome.gain.albumPeak = stored.gain.albumPeak;
      }
    }
    if (!track && stopped_) {
      outcome.notes.push_back(Reason::of(Reason::Kind::Stopped));
    } else if (!track && failedAt && *failedAt != i) {
      Reason reason = Reason::of(Reason::Kind::GainAlbumFailed);
      reason.path = group_.paths[*failedAt];
      reason.detail = report_.file(*failedAt).error;
      outcome.notes.push_back(std::move(reason));
    } else if (!track) {
      Reason reason = Reason::of(Reason::Kind::GainNotWritten);
      reason.end = end;
      if (notStarted) {
        // wvgain never ran: the system's errno for the program, as for a tool that did not start.
        reason.path = program;
        reason.error = notStarted->error;
      } else {
        reason.detail = !file.error.empty() ? file.error : report_.lastError();
      }
      outcome.notes.push_back(std::move(reason));
    } else if (album && !albumHeld) {
      Reason reason = Reason::of(Reason::Kind::AlbumGainNotWritten);
      reason.end = end;
      reason.detail = report_.lastError();
      outcome.notes.push_back(std::move(reason));
    } else if (group_.kind == GainGroup::Kind::Untagged) {
      outcome.notes.push_back(Reason::of(Reason::Kind::NoAlbumGain));
    }
    outcomes_.push_back(std::move(outcome));
  }
  checking_ = 0;
  // A wvgain that never started has touched no file.
  if (check_ && !notStarted && !stopped_) {
    checkNext();
  } else {
    emit finished(outcomes_);
  }
}

void ReplayGainStep::checkNext() {
  while (checking_ < outcomes_.size()) {
    GainOutcome& outcome = outcomes_[checking_];
    const ToolCommand command = taggedCheckCommand(options_, outcome.path);
    Launch launch;
    ToolRun* run = shell_.launch(command, launch);
    if (run) {
      run_ = run;
      emit toolStarted(run, command, {outcome.path});
      connect(run, &ToolRun::finished, this, &ReplayGainStep::checked);
      return;
    }
    // Unchecked after a write is not trusted.
    Reason reason = Reason::of(Reason::Kind::NotStarted);
    reason.path = command.program;
    reason.error = launch.error;
    outcome.failure = std::move(reason);
    ++checking_;
  }
  emit finished(outcomes_);
}

void ReplayGainStep::checked(const ToolEnd& end) {
  run_ = nullptr;
  GainOutcome& outcome = outcomes_.at(checking_);
  if (!end.ok()) {
    Reason reason = Reason::of(stopped_ ? Reason::Kind::Stopped : Reason::Kind::GainNotVerified);
    reason.end = end;
    outcome.failure = std::move(reason);
  }
  ++checking_;
  if (stopped_) {
    emit finished(outcomes_);
  } else {
    checkNext();
  }
}

}  // namespace quillmere
