// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One file's life in a batch, from its start until it settles, each step an explicit stage:
// plan its outputs and their temporaries, launch its tool, tag, check the tagged file, move into
// place, trash. What it needs of the platform goes through the shell services; the batch keeps
// the queue, the scheduling, the signals and the summary.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/options.h"
#include "engine/reason.h"
#include "engine/services.h"
#include "engine/tool_output.h"
#include "engine/tool_run.h"

namespace quillmere {

class FileJob final {
 public:
  enum class Stage {
    Planned,       // its outputs are known; none of its files is made yet
    Asking,        // an output exists: it waits for the user's answer
    Converting,    // its tool runs
    CheckingTags,  // its tagged .wv is read back before its source may go
    Gaining,       // finished and checked, its ReplayGain is measured with the rest of its album
  };

  explicit FileJob(ShellServices& shell) : shell_(shell) {}
  FileJob(const FileJob&) = delete;
  FileJob& operator=(const FileJob&) = delete;

  Stage stage() const { return stage_; }
  void setStage(Stage stage) { stage_ = stage; }

  // Plans the final names, the target first, then a restore file's .wvc: the first of them that
  // exists, or empty. With `replace` the user has said to replace them: nothing is looked at.
  const std::string& planOutputs(const std::string& target, bool correctionFile, bool replace);
  // The output that exists, while the job asks.
  const std::string& existing() const { return existing_; }
  // Makes the tool's temporary output beside the target (a .wv's correction file is named after
  // it), once whatever an earlier run left for this target has gone.
  std::optional<Reason> makeTemporaries(const std::string& target, const std::string& extension);
  // What the tool writes to: the target's temporary name.
  const std::string& temporary() const { return temporaries_.front(); }
  // The .wv that the ReplayGain stage writes into: the temporary, or a finished .wv that is
  // given its gain where it is (and so is never removed as a temporary would be).
  void gainInPlace(const std::string& wavPack) { inPlace_ = wavPack; }
  const std::string& gainPath() const { return inPlace_.empty() ? temporary() : inPlace_; }
  // A hybrid .wv is read with its correction file where that is there, else restored lossy.
  void findCorrection(const std::string& source, bool hybrid);
  // Starts `command`: its run, which the caller follows; or the reason it did not start, the
  // temporaries then gone.
  ToolRun* launch(const ToolCommand& command, Reason& failure);

  // The tool ended: why the file failed, if it did. A tool that finished before a stop reached
  // it has done its work; exit status 0 alone proves nothing, the outputs must be there.
  std::optional<Reason> toolEnded(const ToolEnd& end);
  // A FLAC source's proof, after its tool's success and before its tags: the .wv holds the
  // FLAC's audio (its MD5, or where it has none its length), or why the file fails.
  std::optional<Reason> proveFlacCopy(const std::string& source);
  // The tags step, after the tool's success and before anything is renamed or trashed: into the
  // temporary .wv, or the cue sheet beside what a .wv was restored to. `check` when the .wv
  // changed after the encoder had read it back.
  struct Tagged final {
    std::optional<Reason> failure;
    bool check = false;
  };
  // `gain`: whether an encoded file's source gives it its ReplayGain items.
  Tagged tag(Conversion conversion, const std::string& source, const std::string& target,
             Carried& carried, SourceGain gain);
  // A check's decoder ended: why the file is not sound, if it is not.
  std::optional<Reason> checked(const ToolEnd& end);
  // Starts the tagged .wv's check: its run, or why it did not start.
  ToolRun* launchCheck(const Options& options, Reason& failure);
  // The check ended: why the file failed, if it did.
  std::optional<Reason> checkEnded(const ToolEnd& end);
  // The finished outputs take their names.
  std::optional<Reason> moveIntoPlace();
  // The source, and a restore's correction file, to the trash: what stayed out of it.
  std::vector<Reason> trash(const std::string& source);
  // Whatever the tool left of its temporary files goes; true when it had written some of them.
  bool removeTemporaries();
  // The bytes the outputs hold under their final names.
  std::uint64_t written();
  // A step after the tool's (its tags, its ReplayGain) wrote into the outputs: their sizes are
  // looked at again.
  void rewritten() { sizes_.clear(); }

  // The source as it was when the tool started, and whether it is still that file.
  PathInfo sourceAtStart;
  bool sourceChanged(const std::string& source) {
    return !shell_.pathInfo(source).isSameFile(sourceAtStart);
  }

  // The source stays where it is, and the file says why.
  void keepSource(Reason why) {
    sourceKept_ = true;
    notes.push_back(std::move(why));
  }
  bool sourceKept() const { return sourceKept_; }

  // What the batch keeps of the file while it runs.
  bool stopRequested = false;
  bool trashWhenDone = false;   // Delete Source was on when it started (and so it was verified)
  bool lossy = false;           // a hybrid file restored without its correction file
  bool selfExtracting = false;  // -e was passed: the output is no .wv to tag
  bool fromFlac = false;        // decoded by the FLAC decoder into the encoder: proven first
  std::string targetKey;        // the target as one file, while it is busy
  std::vector<Reason> notes;    // done, and its row says these
  std::unique_ptr<ToolOutput> output;  // its tool's last word, percentage and questions
  QPointer<ToolRun> run;               // while its tool or its check runs
  QElapsedTimer clock;                 // from the tool's start

 private:
  std::optional<Reason> failed(const ToolEnd& end, Reason::Kind kind) const;

  ShellServices& shell_;
  Stage stage_ = Stage::Planned;
  std::string correction_;                // the correction file a restore read
  std::vector<std::string> outputs_;      // the final names, the target first
  std::vector<std::string> temporaries_;  // what the tool writes, one per output
  std::vector<std::uint64_t> sizes_;      // of the outputs, as the tool's end found them
  std::string existing_;
  std::string inPlace_;
  bool sourceKept_ = false;
};

}  // namespace quillmere
