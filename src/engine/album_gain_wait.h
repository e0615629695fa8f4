// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ReplayGain album wait: an album's gain can only be measured once every one of its tracks
// exists, so a complete .wv waits here with the folder its album is in until nothing more is to
// come to that folder; the folder's files are then grouped into albums, and one ReplayGainStep
// per album measures and writes their gain. A file is a converted one's temporary or an
// existing .wv given for its gain: the wait knows only its path and folder. Each run takes one
// slot of its owner's, as a file's tool does.
#pragma once

#include <QByteArray>
#include <QObject>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/options.h"
#include "engine/replay_gain_step.h"
#include "engine/services.h"
#include "engine/tool_run.h"

namespace quillmere {

// What became of one file of an album's run: none when the run was stopped, or when the step
// said nothing of the file.
struct GainEnd final {
  FileId id = 0;
  std::optional<GainOutcome> outcome;
};

class AlbumGainWait final : public QObject {
  Q_OBJECT
 public:
  AlbumGainWait(const Options& options, ShellServices& shell, QObject* parent = nullptr);
  ~AlbumGainWait() override;
  AlbumGainWait(const AlbumGainWait&) = delete;
  AlbumGainWait& operator=(const AlbumGainWait&) = delete;

  // `path` is complete and waits for the rest of the album in `folder`.
  void add(FileId id, const std::string& path, const std::string& folder);
  // Nothing more comes to `folder`: its waiting files are grouped into albums by what they
  // hold (their Album tags and sample rates), in the order of their ids, as `mode` asks.
  // Returns the files that need no run: `mode` is Off (ReplayGain was switched off since they
  // were added).
  std::vector<FileId> close(const std::string& folder, ReplayGain mode);
  // A grouped run waits for a slot.
  bool hasQueued() const;
  // Starts the first run that waits, in the order grouped: the caller has given it a slot,
  // which it holds until its ended() (maybe before this returns, when wvgain did not start).
  void startNext();

  enum class Stop {
    Unknown,   // the file is not here
    Removed,   // it was not yet grouped, and is no longer here
    Stopping,  // its album's run ends with ended(), maybe before this returns
  };
  // The file's album's run has started: its gain is being written.
  bool isMeasured(FileId id) const;
  // One stopped file stops its whole album: the gain of the others may be half-written.
  Stop stop(FileId id);

  // Folders with files not yet grouped, in order.
  std::vector<std::string> waitingFolders() const;
  bool hasWaiting() const { return !waiting_.empty(); }

 signals:
  // A tool of a run, told to each of the files it works on.
  void toolStarted(quillmere::FileId id, const quillmere::ToolCommand& command);
  void toolOutput(quillmere::FileId id, const QByteArray& bytes);
  void toolEnded(quillmere::FileId id, const quillmere::ToolEnd& end);
  // A run is over, its files in its order. `heldSlot`: it had started, and its slot is free.
  void ended(const std::vector<quillmere::GainEnd>& ends, bool heldSlot);

 private:
  struct Waiting final {
    FileId id = 0;
    std::string path;
  };
  struct Run;
  void startRun(Run& run);
  void runEnded(Run& run, const std::vector<GainOutcome>& outcomes);

  const Options& options_;
  ShellServices& shell_;
  std::map<std::string, std::vector<Waiting>> waiting_;  // by folder
  std::deque<std::unique_ptr<Run>> runs_;                // queued or running, in the order grouped
  std::map<FileId, Run*> runOf_;                         // the files of runs_
};

}  // namespace quillmere
