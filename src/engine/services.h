// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the batch needs from the platform, and what it tells of a file. The real implementation
// lives in shell/; the engine's tests put recording fakes here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/formats.h"
#include "engine/lossless_proof.h"
#include "engine/metadata.h"
#include "engine/reason.h"
#include "engine/replay_gain.h"
#include "engine/tool_end.h"
#include "engine/wavpack_header.h"

namespace quillmere {

class ToolRun;

// Names one file of a batch for as long as the program runs: the window's rows, its consoles
// and the batch's own records all use it.
using FileId = std::uint64_t;

// What the launcher knows at once about a start: started, or the system's errno for why not
// (ENOENT for a bare name that no folder of PATH holds). Worded where it is shown.
struct Launch final {
  bool started = false;
  int error = 0;
  bool feeder = false;  // it was the command's feeder that could not start
};

// What a file operation came to: done, or the system's errno for its failure.
struct Outcome final {
  bool ok = false;
  int error = 0;
};

// What a path names, links followed.
struct PathInfo final {
  enum class Kind { Missing, Regular, Folder, Other };  // Other: FIFO, device, socket
  Kind kind = Kind::Missing;
  std::uint64_t size = 0;
  // Which file it is and when it last changed, for a regular file: one replaced or rewritten
  // since differs in one of them.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modifiedNs = 0;

  bool isSameFile(const PathInfo& other) const {
    return kind == other.kind && size == other.size && device == other.device &&
           inode == other.inode && modifiedNs == other.modifiedNs;
  }
};

// One path of a drop as found: a dropped path itself, or a file below a dropped folder.
struct DropEntry final {
  std::string path;
  std::string subfolder;  // below the output folder, for a file found in a folder
  bool direct = true;     // dropped itself, not found in a folder
  // Looked up for a dropped path and for a found file of a kind that converts; the others are
  // never taken, and are left as missing.
  PathInfo info;
};
using DropListing = std::vector<DropEntry>;

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Whether `program` names a runnable file: a name with '/' as given, a bare name on PATH.
  virtual bool toolPresent(const std::string& program) = 0;
  // Whether the tool's own help lists `option`, as far as known: nothing until the tool has
  // answered. Asked once per program path, away from the event loop (a tool may take seconds
  // to answer); `known` is called from the event loop once the answer is in, when it was not.
  virtual std::optional<bool> toolOffers(const std::string& program, const std::string& option,
                                         std::function<void()> known = {}) = 0;
  virtual PathInfo pathInfo(const std::string& path) = 0;
  // The files below `folder`, as paths relative to it: sub-folders too, sorted by name, hidden
  // entries skipped, links to folders not followed.
  virtual std::vector<std::string> filesBelow(const std::string& folder) = 0;
  // What a drop's paths hold (see listDropPaths), handed to `delivered` from the event loop in
  // slices, in their order; the last call (`last`, its slice maybe empty) comes once, after
  // all. The looking may go on elsewhere meanwhile: a large or slow folder must not hold the
  // window, and its first files may start while the rest are looked at.
  virtual void listDrop(std::vector<std::string> paths,
                        std::function<void(DropListing slice, bool last)> delivered) = 0;
  // Creates the folder and its missing parents; fails for a path it cannot start from.
  virtual Outcome createFolderPath(const std::string& path) = 0;
  // Starts the tool and returns at once: its run, which the shell deletes some time after its
  // finished(); or null when it did not start, `launch` then saying why.
  virtual ToolRun* launch(const ToolCommand& command, Launch& launch) = 0;
  virtual Outcome removeFile(const std::string& path) = 0;
  // Renames onto `to`, replacing a file there; both in one folder.
  virtual Outcome renameFile(const std::string& from, const std::string& to) = 0;
  // Whether the file opens for reading.
  virtual Outcome openForReading(const std::string& path) = 0;
  // A new, empty file named `prefix` + a fresh tag + "." + `extension`, made here so that no
  // one else's file can take its name; empty when it cannot be made, `error` then the errno.
  virtual std::string createTemporary(const std::string& prefix, const std::string& extension,
                                      int& error) = 0;
  // Temporary files of `target` (see isTemporaryOf) left in its folder by an earlier run.
  virtual std::vector<std::string> leftovers(const std::string& target) = 0;
  // One spelling for one file: the real path of the folder (links and "..", resolved) plus the
  // name, so that two paths of one target compare equal. As given when the folder is missing.
  virtual std::string fileKey(const std::string& path) = 0;
  // The drop's files are all started and ended: what the shell kept about their folders for
  // them is looked up afresh for the next.
  virtual void dropEnded() {}
  // Moves the file to the desktop's trash, restorable from there.
  virtual Outcome moveToTrash(const std::string& path) = 0;
  // An unreadable or foreign file reads as a plain WAV's.
  virtual WavPackInfo wavPackInfo(const std::string& path) = 0;
  // Processors online, at least 1.
  virtual int processorCount() = 0;

  // The source's tags, the cue sheet beside it and its front cover, into the .wv the encoder
  // has just written and checked; its ReplayGain items as `gain` says. Items the .wv already
  // holds are kept. A shell without a tag library carries nothing.
  virtual TagWrite carryMetadata(const std::string& /*source*/, const std::string& /*wavPack*/,
                                 SourceGain /*gain*/) {
    return {};
  }
  // The .wv's embedded cue sheet, written beside what it was restored to; an existing file of
  // that name is kept.
  virtual CueSheetRestore restoreCueSheet(const std::string& /*wavPack*/,
                                          const std::string& /*restored*/) {
    return {};
  }
  // What the .wv holds for its ReplayGain, read by the tag library: its Album tag and sample
  // rate, which group it into an album, and the gain stored. A shell without a tag library
  // reads nothing.
  virtual StoredGain storedGain(const std::string& /*wavPack*/) { return {}; }
  // Whether the .wv just written from a FLAC holds its audio: the stored MD5 against the FLAC's
  // own, or the lengths where there is no MD5 to compare. A shell that cannot read the two
  // proves nothing.
  virtual LosslessProof proveFlacCopy(const std::string& /*flac*/, const std::string& /*wavPack*/) {
    return LosslessProof::Unreadable;
  }
};

// Asking: its output exists, and it waits for the user's answer (answerOverwrite).
enum class FileState { Waiting, Converting, Done, Failed, Stopped, Skipped, Asking };

// The user's answer to "the output exists: replace it?". The "all" answers hold for every later
// file of the batch.
enum class OverwriteAnswer { Yes, No, YesToAll, NoToAll };

// What a batch knows of a file besides its id and names.
struct FileStatus {
  std::uint64_t size = 0;
  FileState state = FileState::Waiting;
  // Why it failed, stopped or was skipped; or what else happened to it (one source or
  // correction file each that stayed out of the trash).
  std::vector<Reason> reasons;
  bool lossy = false;  // restored from a hybrid file without its correction file

  // What a finished file gained, for its row and the batch's sums: the bytes written (the .wv
  // and its .wvc, or the restored file), whether they hold all of the audio, the time from its
  // tool's start to its end, and what came along from the source.
  std::uint64_t written = 0;
  bool lossless = true;
  std::int64_t elapsedMs = 0;
  bool encoded = true;
  DropAction action = DropAction::Convert;  // what its drop was for
  Carried carried;
  // The ReplayGain that wvgain wrote and the file now holds: the album's only when it was
  // measured as one of an album.
  GainValues replayGain;
};

// One file of a batch as the window lists it.
struct BatchFile final : FileStatus {
  FileId id = 0;
  std::string source;
  std::string target;  // known once the file starts
  // The folders between the dropped folder it was found in and its own, the dropped folder's
  // name first; empty for a file dropped itself. Its name as the drop gave it.
  std::string subfolder;
};

struct BatchSummary final {
  int done = 0;
  int failed = 0;
  int stopped = 0;
  int skipped = 0;
  bool encoded = true;  // the kind of the last file that failed, for the notice's words
  // Of those done and failed: the files checked (a check that failed found the file damaged),
  // and those given ReplayGain, each with its own heading in the notice.
  int checked = 0;
  int checkFailed = 0;
  int gained = 0;
  int gainFailed = 0;
  std::vector<std::string> failures;   // sources of the files that failed, in batch order
  std::vector<Reason> failureReasons;  // the first reason of each of them, in the same order
  // Done, but not as the user asked (a source not trashed, a lossy restore): one reason each.
  struct Note final {
    std::string source;
    Reason reason;
  };
  std::vector<Note> notAsAsked;
  // Self Extracting was on, and some file was made without it: the encoder's help lists no -e.
  bool withoutSelfExtraction = false;
  // FLAC files were skipped because Debian's flac decoder is not there: said once.
  bool noFlacDecoder = false;
};

}  // namespace quillmere
