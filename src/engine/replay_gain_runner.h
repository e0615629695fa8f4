// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReplayGain for .wv files that exist already: files and folders as a drop gives them, grouped
// into albums, each group measured and written by one ReplayGainStep after the other, and each
// file checked by the decoder after the write. Nothing of a file changes but its gain items.
// It tells what happens with the batch's signals and records, so that one model lists both.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/options.h"
#include "engine/replay_gain.h"
#include "engine/replay_gain_step.h"
#include "engine/services.h"

namespace quillmere {

class ReplayGainRunner final : public QObject {
  Q_OBJECT
 public:
  // Its files are numbered from `firstId` on, so that they can share a model with a batch's.
  ReplayGainRunner(const Options& options, ShellServices& shell, FileId firstId = 1,
                   QObject* parent = nullptr);
  ~ReplayGainRunner() override;

  // Files and folders, full paths: the .wv files among them and below them, in that order.
  // `mode` is Track or TrackAndAlbum. One run at a time: a call while one runs is ignored.
  void run(const std::vector<std::string>& paths, ReplayGain mode);
  // No further group starts; the running one is stopped.
  void cancel();
  bool isRunning() const { return running_; }

 signals:
  void filesAdded(const std::vector<quillmere::BatchFile>& files);
  void fileChanged(const quillmere::BatchFile& file);
  // A tool started for the file: its console follows `run`. wvgain's run is told to each file
  // of its group.
  void toolStarted(quillmere::FileId id, quillmere::ToolRun* run,
                   const quillmere::ToolCommand& command);
  void ended(const quillmere::BatchSummary& summary);

 private:
  void listed(DropListing listing, ReplayGain mode);
  void startNext();
  void groupEnded(const std::vector<GainOutcome>& outcomes);
  void stopRemaining();  // the groups not started, their files as cancelled
  void end();

  const Options& options_;
  ShellServices& shell_;
  bool running_ = false;
  bool cancelled_ = false;
  std::vector<BatchFile> files_;           // in the order listed
  std::map<std::string, std::size_t> at_;  // a path's place in files_
  std::vector<GainGroup> groups_;
  std::size_t next_ = 0;  // the next group to start
  std::unique_ptr<ReplayGainStep> step_;
  FileId nextId_ = 1;
};

}  // namespace quillmere
