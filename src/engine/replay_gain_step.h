// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One group's ReplayGain: wvgain measures and writes it, the tags are read back, and each file
// may then be checked with the decoder. Event-driven like the batch: each tool is started, and
// the step goes on when its run reports that it ended.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/options.h"
#include "engine/reason.h"
#include "engine/replay_gain.h"
#include "engine/services.h"
#include "engine/tool_run.h"

namespace quillmere {

// What became of one file of the group.
struct GainOutcome final {
  std::string path;
  // The values of this run that the file holds: its track's, and its album's when measured as
  // one of an album; none when nothing was written.
  GainValues gain;
  std::vector<Reason> notes;      // the file is done, and its row says these
  std::optional<Reason> failure;  // it did not pass its check after the write
  bool operator==(const GainOutcome&) const = default;
};

class ReplayGainStep final : public QObject {
  Q_OBJECT
 public:
  // With `check`, each file is read again by the decoder after wvgain has written (wvunpack
  // -vv, every block's checksum): a tag written over the end of the audio fails the file. The
  // program paths are read from `options` at each start.
  ReplayGainStep(const Options& options, ShellServices& shell, GainGroup group, bool check,
                 QObject* parent = nullptr);

  // Starts wvgain. finished() comes once, from the event loop; or before this returns when
  // wvgain did not start.
  void start();
  // Interrupts the running tool; nothing more starts. What the files hold is still read back.
  void stop();

  const GainGroup& group() const { return group_; }

 signals:
  // A tool of the step started, for the files `paths` (all of the group, or the one checked):
  // their consoles follow `run`.
  void toolStarted(quillmere::ToolRun* run, const quillmere::ToolCommand& command,
                   const std::vector<std::string>& paths);
  // One for each file, in the group's order.
  void finished(const std::vector<quillmere::GainOutcome>& outcomes);

 private:
  void measured(const ToolEnd& end);
  // `notStarted`: wvgain did not start, for the system's reason; `program` is what was started.
  void readBack(const ToolEnd& end, const Launch* notStarted, const std::string& program);
  void checkNext();
  void checked(const ToolEnd& end);

  const Options& options_;
  ShellServices& shell_;
  GainGroup group_;
  bool check_ = false;
  bool stopped_ = false;
  GainReport report_;
  std::vector<GainOutcome> outcomes_;
  std::size_t checking_ = 0;  // the file whose check runs, or the next
  QPointer<ToolRun> run_;
};

}  // namespace quillmere
