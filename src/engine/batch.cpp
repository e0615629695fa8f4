// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/batch.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "engine/command_line.h"
#include "engine/file_job.h"
#include "engine/paths.h"
#include "engine/replay_gain.h"
#include "engine/tool_output.h"
#include "engine/wavpack_check.h"

namespace quillmere {

namespace {

// What a file of a drop is for the drop's action: a check or ReplayGain takes only WavPack
// files (a .wvc goes along with its .wv).
std::optional<Conversion> kindFor(const std::string& path, DropAction action) {
  std::optional<Conversion> kind = conversionFor(fileExtension(path));
  if (action != DropAction::Convert && kind != Conversion::Decode) kind.reset();
  return kind;
}

}  // namespace

struct Batch::Entry final {
  FileId id = 0;
  Conversion conversion = Conversion::Encode;
  DropAction action = DropAction::Convert;
  bool overwrite = false;  // the user said to replace the outputs that exist
  bool current = false;    // of the drop whose files start: counted while it is unfinished
  SharedPath source;
  SharedPath target;  // known once the file starts
  FileStatus status;
  // Below the output folder, for a file found in a dropped folder; none for a dropped file.
  std::shared_ptr<const std::string> subfolder;
  // From its start until it settles: a library's batch keeps thousands of files waiting or
  // ended, and none of them needs this.
  std::unique_ptr<FileJob> job;

  BatchFile file() const {
    BatchFile file;
    static_cast<FileStatus&>(file) = status;
    file.id = id;
    file.source = source.path();
    file.target = target.path();
    if (subfolder) file.subfolder = *subfolder;
    return file;
  }
};

Batch::Batch(Options& options, ShellServices& shell, QObject* parent)
    : QObject(parent),
      options_(options),
      shell_(shell),
      gains_(std::make_unique<AlbumGainWait>(options, shell)) {
  connect(gains_.get(), &AlbumGainWait::toolStarted, this, &Batch::toolStarted);
  connect(gains_.get(), &AlbumGainWait::toolOutput, this, &Batch::toolOutput);
  connect(gains_.get(), &AlbumGainWait::toolEnded, this, &Batch::toolEnded);
  connect(gains_.get(), &AlbumGainWait::ended, this, &Batch::gainEnded);
}

Batch::~Batch() = default;

void Batch::drop(const std::vector<std::string>& paths, DropAction action) {
  if (paths.empty()) return;
  // Looked at away from the event loop when the shell can: a folder of thousands of files, or
  // one on a slow network share, would hold the window for as long.
  const std::uint64_t ticket = nextTicket_++;
  listings_.push_back({ticket, {}, false, false, action});
  shell_.listDrop(paths, [self = QPointer<Batch>(this), ticket](DropListing slice, bool last) {
    if (self) self->listed(ticket, std::move(slice), last);
  });
}

// Drops are taken in the order they came, however long each took to look at: the first one's
// slices as they come, a later one's once the drops before it are wholly listed.
void Batch::listed(std::uint64_t ticket, DropListing slice, bool last) {
  const auto found = std::find_if(listings_.begin(), listings_.end(),
                                  [ticket](const Listing& l) { return l.ticket == ticket; });
  if (found == listings_.end()) return;  // cancelled meanwhile
  DropListing& entries = found->entries;
  if (entries.empty()) {
    entries = std::move(slice);
  } else {
    entries.insert(entries.end(), std::make_move_iterator(slice.begin()),
                   std::make_move_iterator(slice.end()));
  }
  found->complete = last;
  // Signals go out on the way, and a listener may cancel or drop again: the front is looked up
  // afresh each time.
  bool listedWhole = false;
  while (!listings_.empty()) {
    Listing& front = listings_.front();
    const std::uint64_t taking = front.ticket;
    const bool complete = front.complete;
    if (!front.entries.empty() || complete) take(front);
    if (listings_.empty() || listings_.front().ticket != taking) continue;
    if (!complete) break;
    const bool begun = listings_.front().begun;
    listings_.pop_front();
    if (begun && !drops_.empty() && drops_.back().listing) {
      drops_.back().listing = false;
      listedWhole = true;
      emit looking(false);
    }
  }
  // Its albums may be complete now, or its last files have ended already: once the drops
  // listed behind it have joined, so that the batch goes on with them rather than ending.
  if (listedWhole) schedule();
}

// The front listing's entries so far. Its drop begins with the first entry that converts;
// what comes before waits with it, and a drop with nothing to convert does nothing.
void Batch::take(Listing& listing) {
  if (listing.begun) {
    // Only the front listing begins, and its drop stays the last one until it is wholly listed.
    Drop& drop = drops_.back();
    const std::size_t from = drop.files.size();
    const Kinds told{drop.encodes, drop.decodes};  // looked for already
    Kinds slice;
    for (DropEntry& entry : std::exchange(listing.entries, {})) {
      const std::optional<Conversion> kind = addEntry(drop, entry);
      (kind == Conversion::Decode ? slice.decode : slice.encode) |= kind.has_value();
    }
    // The current drop's unfinished files hold back their albums, these as well.
    if (drop.counted) {
      for (std::size_t i = from; i < drop.files.size(); ++i) {
        Entry& entry = *entries_.at(drop.files[i]);
        entry.current = true;
        countUnfinished(entry, +1);
      }
    }
    // Once the drop's tools were looked for, a slice's files have theirs looked for as they
    // come (a kind that is new is told of); else all of them when the drop's turn comes.
    if (drop.checked) checkTools(drop, false, from, slice, told);
    addToList(drop, from);
    schedule();
    return;
  }
  // Begun only once some file can start: a drop whose tools are all missing is refused whole,
  // as one listed at once is.
  Kinds kinds;
  for (const DropEntry& entry : listing.entries) {
    const std::optional<Conversion> kind = kindFor(entry.path, listing.action);
    (kind == Conversion::Decode ? kinds.decode : kinds.encode) |= kind.has_value();
  }
  if (!listing.complete && !((kinds.encode && shell_.toolPresent(options_.encoder)) ||
                             (kinds.decode && shell_.toolPresent(options_.decoder)))) {
    return;
  }
  listing.begun = true;
  if (!accept(std::exchange(listing.entries, {}), !listing.complete, listing.action)) {
    listing.begun = false;
  }
}

bool Batch::accept(DropListing listing, bool more, DropAction action) {
  std::optional<Drop> drop = expand(std::move(listing), action);
  if (!drop) return false;
  drop->listing = more;
  const bool joins = !drops_.empty();
  if (!joins) {
    // The tool is looked for once per drop, before anything is shown; its path is read again
    // at every launch. A drop still being listed shows what it holds so far: its files
    // without a tool are listed as skipped.
    drop->checked = true;
    if (!checkTool(*drop, false) && !more) {
      for (FileId id : drop->files) entries_.erase(id);
      return false;
    }
    cancelled_ = false;
    overwriteAll_.reset();
    withoutSelfExtraction_ = false;
    // Before the window opens, so that it opens saying so.
    if (more) emit looking(true);
    emit started(options_.minimize);
    emit busy();
  } else if (more) {
    emit looking(true);
  }
  drops_.push_back(std::move(*drop));
  addToList(drops_.back(), 0);
  if (!joins) schedule();
  return true;
}

// The drop's files from `from` on join the batch's list.
void Batch::addToList(const Drop& drop, std::size_t from) {
  if (from >= drop.files.size()) return;
  batchFiles_.insert(batchFiles_.end(), drop.files.begin() + std::ptrdiff_t(from),
                     drop.files.end());
  // In slices, one after the other: a library's files as whole records at once would be
  // megabytes for a moment.
  emit filesComing(drop.files.size() - from);
  std::vector<BatchFile> added;
  for (std::size_t first = from; first < drop.files.size(); first += kFilesAddedAtOnce) {
    const std::size_t end = std::min(drop.files.size(), first + kFilesAddedAtOnce);
    added.clear();
    added.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) added.push_back(entries_.at(drop.files[i])->file());
    emit filesAdded(added);
  }
}

// What a drop holds. Each file goes by its own kind: a WAV sent to the decoder could only
// fail. A dropped file of no known kind is listed as skipped; from folders only files of a
// known kind are taken. A drop with nothing to convert does nothing. A check or ReplayGain
// takes only .wv files (a .wvc goes along with its .wv), each once: an album that named a file
// twice would have wvgain measure it twice.
std::optional<Batch::Drop> Batch::expand(DropListing listing, DropAction action) {
  Drop drop;
  drop.action = action;
  for (DropEntry& entry : listing) addEntry(drop, entry);
  if (!drop.encodes && !drop.decodes) {
    for (FileId id : drop.files) entries_.erase(id);
    return std::nullopt;
  }
  return drop;
}

// The kind of the file it added: none when the file has no kind, or when it added nothing.
std::optional<Conversion> Batch::addEntry(Drop& drop, const DropEntry& entry) {
  const std::optional<Conversion> kind = kindFor(entry.path, drop.action);
  if (drop.action != DropAction::Convert && !drop.taken.insert(entry.path).second) return {};
  if (!kind && !entry.direct) return {};
  if (kind == Conversion::Encode) drop.encodes = true;
  if (kind == Conversion::Decode) drop.decodes = true;
  addFile(drop, entry.path, entry.subfolder, entry.info, kind);
  return kind;
}

void Batch::addFile(Drop& drop, const std::string& source, std::string_view subfolder,
                    const PathInfo& info, std::optional<Conversion> kind) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->source = folders_.split(source);
  entry->conversion = kind.value_or(Conversion::Encode);
  entry->action = drop.action;
  entry->status.action = drop.action;
  if (!subfolder.empty()) entry->subfolder = folders_.folder(subfolder);
  FileStatus& status = entry->status;
  status.size = info.size;
  if (isTemporaryName(source)) {
    // Half of a file whose tool never finished: never a source, and never an output.
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::Unfinished)};
  } else if (!kind && drop.action != DropAction::Convert) {
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::NotWavPack)};
  } else if (!kind) {
    // A correction file alone is no source; nor is anything else that no tool reads.
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(isWavPackFile(fileExtension(source))
                                     ? Reason::Kind::AlreadyWavPack
                                     : Reason::Kind::NotConvertible)};
  } else if (info.kind == PathInfo::Kind::Missing) {
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::Missing)};
  } else if (info.kind != PathInfo::Kind::Regular) {
    // A FIFO would block the tool for ever, and a device never ends.
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::NotRegular)};
  }
  drop.files.push_back(entry->id);
  entries_.emplace(entry->id, std::move(entry));
}

// Each kind's tool, once per drop: the files of a kind whose tool is missing are skipped, the
// others go on. False when no file has its tool.
bool Batch::checkTool(Drop& drop, bool listed) {
  return checkTools(drop, listed, 0, {drop.encodes, drop.decodes}, {});
}

// The tools of the kinds asked, for the drop's files from `from` on (listed: they are in the
// window's list already); a missing one is told of unless it was before. False when none of
// them is there.
bool Batch::checkTools(Drop& drop, bool listed, std::size_t from, Kinds look, Kinds told) {
  bool any = false;
  for (const Conversion kind : {Conversion::Encode, Conversion::Decode}) {
    const bool encode = kind == Conversion::Encode;
    if (!(encode ? look.encode : look.decode)) continue;
    if (shell_.toolPresent(encode ? options_.encoder : options_.decoder)) {
      any = true;
      continue;
    }
    if (!(encode ? told.encode : told.decode)) emit toolMissing(kind);
    for (std::size_t i = from; i < drop.files.size(); ++i) {
      Entry& entry = *entries_.at(drop.files[i]);
      if (entry.conversion != kind || entry.status.state != FileState::Waiting) continue;
      const Reason why = Reason::of(encode ? Reason::Kind::NoEncoder : Reason::Kind::NoDecoder);
      if (listed) {
        settle(entry, FileState::Skipped, {why});
      } else {
        entry.status.state = FileState::Skipped;
        entry.status.reasons = {why};
      }
    }
  }
  return any;
}

std::size_t Batch::concurrency() const {
  return options_.parallel ? static_cast<std::size_t>(std::max(1, shell_.processorCount())) : 1;
}

// Starts what may start, and moves on to the next drop, or ends the batch, when the current one
// is over. A listener may answer or stop a file from within a signal of this very pass (an
// answer to overwriteAsked, given at once): that asks for another pass rather than running one
// inside this one, which would end the batch under it.
void Batch::schedule() {
  if (scheduling_) {
    scheduleAgain_ = true;
    return;
  }
  scheduling_ = true;
  do {
    scheduleAgain_ = false;
    schedulePass();
  } while (scheduleAgain_);
  scheduling_ = false;
}

void Batch::schedulePass() {
  if (drops_.empty()) return;  // ended already, or never began
  while (!drops_.empty()) {
    Drop& current = drops_.front();
    if (!current.checked) {
      current.checked = true;
      if (checkTool(current, true)) emit busy();
    }
    if (!current.counted) {
      current.counted = true;
      countedFor_ = options_.outputDir;
      for (FileId id : current.files) {
        Entry& entry = *entries_.at(id);
        entry.current = true;
        countUnfinished(entry, +1);
      }
    }
    // Before new files start: a ready album takes a free slot first.
    startGains();
    const bool waiting = !cancelled_ && startWaiting(current);
    // A file that settled in this pass may have been the last one an album waited for.
    startGains();
    // An answer given meanwhile may have made a file wait again: the next pass looks.
    if (running_ > 0 || asking_ > 0 || gaining_ > 0 || waiting || scheduleAgain_) return;
    if (current.listing) return;  // more of its files are coming
    for (FileId id : current.files) {
      Entry& entry = *entries_.at(id);
      countUnfinished(entry, -1);
      entry.current = false;
    }
    drops_.pop_front();
    shell_.dropEnded();
    cancelled_ = false;
  }
  endBatch();
}

bool Batch::startWaiting(Drop& current) {
  while (current.next < current.files.size() &&
         entries_.at(current.files[current.next])->status.state != FileState::Waiting) {
    ++current.next;
  }
  // A file left waiting is one that found no free slot or a busy target; when the slots fill,
  // a running file ends the loop's work and calls this again.
  bool waiting = false;
  const std::size_t limit = concurrency();
  for (std::size_t i = current.next; i < current.files.size(); ++i) {
    Entry& entry = *entries_.at(current.files[i]);
    if (entry.status.state != FileState::Waiting) continue;
    const Start start = running_ >= limit ? Start::Waits : startFile(entry);
    if (start != Start::Taken) waiting = true;
    // Every later file would ask the encoder too, and look at its source and target on the
    // way: for a library that held the window for most of a second.
    if (start == Start::Held || running_ >= limit) break;
  }
  return waiting;
}

// A file converted (its tool ended well, unstopped) whose end needs no tool of its own (no check of
// its tags before the trash, no ReplayGain) and no album waiting for the slot: the next file's tool
// starts before what is left of this one (its proof, tags and rename) is done, so that the
// processor does not wait for those system calls between two tools.
bool Batch::startsNextFirst(const Entry& entry, const ToolEnd& end) const {
  return end.ok() && !entry.job->stopRequested && entry.action == DropAction::Convert &&
         entry.job->stage() != FileJob::Stage::CheckingTags && !wantsGain(entry) &&
         !goesToTrash(entry) && !cancelled_ && gaining_ == 0 && !gains_->hasQueued() &&
         !gains_->hasWaiting() && !drops_.empty();
}

// Checked again at its start: the file may have changed since it was dropped. False when it
// settled here.
std::optional<PathInfo> Batch::sourceUsable(Entry& entry) {
  const std::string source = entry.source.path();
  const PathInfo info = shell_.pathInfo(source);
  if (info.kind != PathInfo::Kind::Regular) {
    settle(entry, FileState::Skipped,
           {Reason::of(info.kind == PathInfo::Kind::Missing ? Reason::Kind::Missing
                                                            : Reason::Kind::NotRegular)});
    return std::nullopt;
  }
  entry.status.size = info.size;
  // The system's own words, rather than whatever the tool makes of a file it cannot open.
  if (const Outcome readable = shell_.openForReading(source); !readable.ok) {
    Reason reason = Reason::of(Reason::Kind::Unreadable);
    reason.error = readable.error;
    settle(entry, FileState::Failed, {reason});
    return std::nullopt;
  }
  return info;
}

// The target, from the options as they are now (the menu stays live during a batch), and its
// folder made; none when the file settled here.
std::optional<std::string> Batch::placeTarget(Entry& entry, const WavPackInfo& stored) {
  const std::string source = entry.source.path();
  const bool encode = entry.conversion == Conversion::Encode;
  std::string folder = options_.outputDir;
  if (!folder.empty() && entry.subfolder) folder += "/" + *entry.subfolder;
  const std::string target =
      encode ? encodeTarget(source, folder) : decodeTarget(source, folder, stored.extension);
  countUnfinished(entry, -1);
  entry.target = folders_.split(target);
  countUnfinished(entry, +1);
  if (!folder.empty() && shell_.pathInfo(folder).kind != PathInfo::Kind::Folder) {
    if (const Outcome created = shell_.createFolderPath(folder); !created.ok) {
      Reason reason = Reason::of(Reason::Kind::FolderNotCreated);
      reason.path = folder;
      reason.error = created.error;
      settle(entry, FileState::Failed, {reason});
      return std::nullopt;
    }
  }
  return target;
}

// What the encoder is asked for besides the options; none while it has not yet said what it
// takes. Asked of the tool itself, which may take seconds: the file waits for the answer, and
// the batch goes on when it comes.
std::optional<EncoderExtras> Batch::encoderExtras() {
  EncoderExtras extras;
  if (options_.selfExtracting) {
    const auto offered = shell_.toolOffers(options_.encoder, "-e", [self = QPointer<Batch>(this)] {
      if (self) self->schedule();
    });
    if (!offered) return std::nullopt;
    extras.offersSelfExtracting = *offered;
  }
  // One file waiting for the answer is enough to go on when it comes: a folder of thousands
  // must not leave thousands of calls behind.
  std::function<void()> known;
  if (!askingThreads_) {
    known = [self = QPointer<Batch>(this)] {
      if (!self) return;
      self->askingThreads_ = false;
      self->schedule();
    };
  }
  const auto threaded = shell_.toolOffers(options_.encoder, "--threads", std::move(known));
  if (!threaded) {
    askingThreads_ = true;
    return std::nullopt;
  }
  if (*threaded) {
    const int cores = std::max(1, shell_.processorCount());
    extras.threads = encoderThreads(cores, concurrency(), filesLeft(std::size_t(cores)));
  }
  return extras;
}

Batch::Start Batch::startFile(Entry& entry) {
  if (entry.action == DropAction::Check) return startCheck(entry);
  if (entry.action == DropAction::AddReplayGain) return startAddingGain(entry);
  const std::string source = entry.source.path();
  const bool encode = entry.conversion == Conversion::Encode;
  if (!flacDecoderFound(entry)) return Start::Taken;
  const std::optional<PathInfo> sourceInfo = sourceUsable(entry);
  if (!sourceInfo) return Start::Taken;
  WavPackInfo stored;
  if (!encode) stored = shell_.wavPackInfo(source);
  const std::optional<std::string> placed = placeTarget(entry, stored);
  if (!placed) return Start::Taken;
  const std::string& target = *placed;
  // Spelled however, one file: the real folder and the name. A restored format's extension
  // comes from the file itself, and may name the source or its correction file.
  const std::string key = shell_.fileKey(target);
  const bool isSource = key == shell_.fileKey(source);
  if (isSource || (!encode && key == shell_.fileKey(source + "c"))) {
    Reason reason =
        Reason::of(isSource ? Reason::Kind::TargetIsSource : Reason::Kind::TargetIsCorrection);
    reason.path = target;
    settle(entry, FileState::Failed, {reason});
    return Start::Taken;
  }
  if (busyTargets_.count(key)) return Start::Waits;
  EncoderExtras extras;
  if (encode) {
    const std::optional<EncoderExtras> asked = encoderExtras();
    if (!asked) return Start::Held;
    extras = *asked;
  }

  entry.job = std::make_unique<FileJob>(shell_);
  FileJob& job = *entry.job;
  job.sourceAtStart = *sourceInfo;
  const std::string& existing =
      job.planOutputs(target, encode && options_.restoreFile, entry.overwrite);
  if (!existing.empty()) {
    if (overwriteAll_ == false) {
      Reason reason = Reason::of(Reason::Kind::OutputExists);
      reason.path = existing;
      settle(entry, FileState::Skipped, {reason});
      return Start::Taken;
    }
    if (!overwriteAll_) {
      job.targetKey = key;
      job.setStage(FileJob::Stage::Asking);
      busyTargets_.insert(key);  // a file of the same target waits for the answer too
      ++asking_;
      settle(entry, FileState::Asking);
      emit overwriteAsked(entry.id);
      return Start::Taken;
    }
    entry.overwrite = true;
  }
  if (auto failure =
          job.makeTemporaries(target, encode ? "wv" : temporaryDecodeExtension(stored.extension))) {
    settle(entry, FileState::Failed, {*failure});
    return Start::Taken;
  }
  if (!encode) job.findCorrection(source, stored.hybrid);
  // A source that goes to the trash is only ever replaced by an output that was read back.
  job.trashWhenDone = options_.deleteSource;
  extras.verify = job.trashWhenDone;
  job.fromFlac = encode && isFlacFile(fileExtension(source));
  const ToolCommand command =
      !encode ? decoderCommand(options_, source, job.temporary())
      : job.fromFlac
          ? flacEncoderCommand(options_, options_.flacDecoder, source, job.temporary(), extras)
          : encoderCommand(options_, source, job.temporary(), extras);

  const FileId id = entry.id;
  Reason notStarted;
  ToolRun* run = job.launch(command, notStarted);
  if (!run) {
    settle(entry, FileState::Failed, {notStarted});
    return Start::Taken;
  }
  // The decoder names the FLAC when it gives up, and the encoder then only says that its input
  // was short: the decoder's line is the reason.
  if (job.fromFlac) job.output->preferLines(source.substr(source.rfind('/') + 1) + ":");
  follow(id, *job.output, *run);
  job.selfExtracting = encode && options_.selfExtracting && extras.offersSelfExtracting;
  // Made without it rather than failed: the batch says so at its end.
  if (encode && options_.selfExtracting && !job.selfExtracting) withoutSelfExtraction_ = true;
  entry.status.encoded = encode;
  entry.status.lossless = encode ? encodesLossless(options_) : !job.lossy;
  job.targetKey = key;
  countUnfinished(entry, -1);
  entry.status.state = FileState::Converting;
  countUnfinished(entry, +1);
  busyTargets_.insert(key);
  ++running_;
  emit toolStarted(id, command);
  emit fileChanged(entry.file());
  return Start::Taken;
}

// The batch takes the end first-hand: the file's new state comes from here only, and an end
// that arrives after the batch is gone goes nowhere.
void Batch::follow(FileId id, ToolOutput& output, ToolRun& run) {
  connect(&output, &ToolOutput::percentChanged, this,
          [this, id](int percent) { emit fileProgress(id, percent); });
  connect(&output, &ToolOutput::waitingChanged, this,
          [this, id](bool waiting) { emit toolWaiting(id, waiting); });
  connect(&run, &ToolRun::outputRead, this, [this, id](const QByteArray& bytes) {
    if (const auto found = entries_.find(id); found != entries_.end() && found->second->job) {
      found->second->job->output->feed(
          std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    emit toolOutput(id, bytes);
  });
  connect(&run, &ToolRun::finished, this, [this, id](const ToolEnd& end) { finishFile(id, end); });
}

// The decoder's verification, and nothing else: no output, no trash.
Batch::Start Batch::startCheck(Entry& entry) {
  const std::optional<PathInfo> sourceInfo = sourceUsable(entry);
  if (!sourceInfo) return Start::Taken;
  entry.job = std::make_unique<FileJob>(shell_);
  FileJob& job = *entry.job;
  job.sourceAtStart = *sourceInfo;
  const ToolCommand command =
      checkCommand(options_.decoder, entry.source.path(), options_.quickCheck);
  Reason notStarted;
  ToolRun* run = job.launch(command, notStarted);
  if (!run) {
    settle(entry, FileState::Failed, {notStarted});
    return Start::Taken;
  }
  follow(entry.id, *job.output, *run);
  entry.status.encoded = false;
  job.targetKey = shell_.fileKey(entry.source.path());
  countUnfinished(entry, -1);
  entry.status.state = FileState::Converting;
  countUnfinished(entry, +1);
  busyTargets_.insert(job.targetKey);
  ++running_;
  emit toolStarted(entry.id, command);
  emit fileChanged(entry.file());
  return Start::Taken;
}

// Straight to the ReplayGain stage, where it waits for the rest of its folder like a file just
// compressed; wvgain then writes into the .wv itself.
Batch::Start Batch::startAddingGain(Entry& entry) {
  const std::optional<PathInfo> sourceInfo = sourceUsable(entry);
  if (!sourceInfo) return Start::Taken;
  const std::string source = entry.source.path();
  // Given to wvgain with an album, a file it cannot read would stop the album's write.
  if (!shell_.storedGain(source).readable) {
    settle(entry, FileState::Skipped, {Reason::of(Reason::Kind::NotWavPack)});
    return Start::Taken;
  }
  entry.job = std::make_unique<FileJob>(shell_);
  FileJob& job = *entry.job;
  job.sourceAtStart = *sourceInfo;
  job.gainInPlace(source);
  job.targetKey = shell_.fileKey(source);
  entry.status.encoded = false;
  countUnfinished(entry, -1);
  entry.status.state = FileState::Converting;
  countUnfinished(entry, +1);
  waitForGain(entry);
  emit fileChanged(entry.file());
  return Start::Taken;
}

// The job's next stage, from the end of its tool or of its tagged file's check.
void Batch::finishFile(FileId id, const ToolEnd& end) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  if (entry.status.state != FileState::Converting) return;
  FileJob& job = *entry.job;
  --running_;
  const bool nextFirst = startsNextFirst(entry, end);
  if (!nextFirst) busyTargets_.erase(busyTargets_.find(job.targetKey));

  std::optional<Reason> failure;
  if (entry.action == DropAction::Check) {
    failure = job.checked(end);
    emit toolEnded(id, end);
    if (failure) {
      failFile(entry, *failure);
    } else {
      entry.status.elapsedMs = job.clock.elapsed();
      settle(entry, FileState::Done);
    }
    schedule();
    return;
  }
  if (job.stage() == FileJob::Stage::CheckingTags) {
    failure = job.checkEnded(end);
  } else {
    failure = job.toolEnded(end);
    if (nextFirst) {
      // Started while this file's target is still busy: a file of the same target waits, where
      // it would otherwise find the name free before this file's output has it. Before the
      // end is told, too: the window's work for it (a console's last text laid out) would
      // otherwise come between the two tools. As a pass of schedule(): what the start sets off
      // (an answer given at once) waits for the pass below.
      if (!scheduling_) {
        scheduling_ = true;
        startWaiting(drops_.front());
        scheduling_ = false;
      }
      busyTargets_.erase(busyTargets_.find(job.targetKey));
    }
    // The tagged file's check is the batch's own: its console showed only the tool.
    emit toolEnded(id, end);
    // Nothing of a FLAC source is kept, tagged or trashed before its audio is shown to be in
    // the .wv.
    if (!failure && job.fromFlac) failure = job.proveFlacCopy(entry.source.path());
    // A source replaced meanwhile (a new take saved over it) is not what was converted: its
    // tags are not read, and only an output that was read back is kept.
    if (!failure && job.sourceChanged(entry.source.path())) {
      Reason changed = Reason::of(Reason::Kind::SourceChanged);
      changed.path = entry.source.path();
      if (job.trashWhenDone) {
        job.keepSource(changed);
      } else {
        failure = changed;
      }
    }
    if (!failure && !job.sourceKept()) {
      // The gain measured for the .wv is its own: the source's would stand beside it, an old
      // album gain next to a new track gain.
      const FileJob::Tagged tagged =
          job.tag(entry.conversion, entry.source.path(), entry.target.path(), entry.status.carried,
                  wantsGain(entry) ? SourceGain::Left : SourceGain::Carried);
      failure = tagged.failure;
      if (tagged.check && goesToTrash(entry)) {
        Reason notStarted;
        if (ToolRun* run = job.launchCheck(options_, notStarted)) {
          // The file keeps its slot and its target until the check ends.
          connect(run, &ToolRun::finished, this,
                  [this, id](const ToolEnd& checked) { finishFile(id, checked); });
          busyTargets_.insert(job.targetKey);
          ++running_;
          return;
        }
        failure = notStarted;
      }
    }
  }
  if (failure) {
    failFile(entry, *failure);
  } else if (wantsGain(entry)) {
    waitForGain(entry);
  } else {
    completeFile(entry);
  }
  schedule();
}

void Batch::failFile(Entry& entry, Reason failure) {
  failure.outputRemoved = entry.job->removeTemporaries();
  settle(entry, failure.kind == Reason::Kind::Stopped ? FileState::Stopped : FileState::Failed,
         {std::move(failure)});
}

void Batch::completeFile(Entry& entry) {
  FileJob& job = *entry.job;
  if (std::optional<Reason> failure = job.moveIntoPlace()) {
    failFile(entry, *failure);
    return;
  }
  std::vector<Reason> reasons = std::move(job.notes);
  entry.status.lossy = job.lossy;
  // After Cancel the file just converted keeps its source, as does a lossy restore: the
  // hybrid file is the better copy of the two.
  if (job.lossy && job.trashWhenDone) reasons.push_back(Reason::of(Reason::Kind::LossyKept));
  if (goesToTrash(entry) && !job.sourceKept() && job.sourceChanged(entry.source.path())) {
    Reason changed = Reason::of(Reason::Kind::SourceChanged);
    changed.path = entry.source.path();
    reasons.push_back(std::move(changed));
  } else if (goesToTrash(entry) && !job.sourceKept()) {
    for (Reason& kept : job.trash(entry.source.path())) reasons.push_back(std::move(kept));
  }
  entry.status.written = job.written();
  entry.status.elapsedMs = job.clock.isValid() ? job.clock.elapsed() : 0;
  settle(entry, FileState::Done, std::move(reasons));
}

// A FLAC file needs Debian's decoder besides the encoder: looked for once per batch, and its
// absence said once at the end rather than by every FLAC of a library.
bool Batch::flacDecoderFound(Entry& entry) {
  if (!isFlacFile(fileExtension(entry.source.path()))) return true;
  if (!flacDecoderPresent_) flacDecoderPresent_ = shell_.toolPresent(options_.flacDecoder);
  if (*flacDecoderPresent_) return true;
  noFlacDecoder_ = true;
  settle(entry, FileState::Skipped, {Reason::of(Reason::Kind::NoFlacDecoder)});
  return false;
}

bool Batch::goesToTrash(const Entry& entry) const {
  const FileJob& job = *entry.job;
  return job.trashWhenDone && options_.deleteSource && !cancelled_ && !job.lossy &&
         !job.stopRequested;
}

// Counted only as far as `enough`: the answer is needed only while fewer files are left than
// there are cores, and a batch of thousands must not be counted at every start.
std::size_t Batch::filesLeft(std::size_t enough) const {
  std::size_t left = running_;
  if (drops_.empty()) return left;
  const Drop& current = drops_.front();
  if (current.listing) return std::max(left, enough);  // more are coming
  for (std::size_t i = current.next; i < current.files.size() && left < enough; ++i) {
    left += entries_.at(current.files[i])->status.state == FileState::Waiting;
  }
  return left;
}

void Batch::leaveAsking(Entry& entry) {
  if (entry.status.state != FileState::Asking) return;
  --asking_;
  busyTargets_.erase(busyTargets_.find(entry.job->targetKey));
}

void Batch::answerOverwrite(FileId id, OverwriteAnswer answer) {
  const auto found = entries_.find(id);
  if (found == entries_.end() || found->second->status.state != FileState::Asking) return;
  const bool yes = answer == OverwriteAnswer::Yes || answer == OverwriteAnswer::YesToAll;
  std::vector<Entry*> answered{found->second.get()};
  if (answer == OverwriteAnswer::YesToAll || answer == OverwriteAnswer::NoToAll) {
    overwriteAll_ = yes;
    for (FileId other : batchFiles_) {
      Entry& entry = *entries_.at(other);
      if (other != id && entry.status.state == FileState::Asking) answered.push_back(&entry);
    }
  }
  for (Entry* entry : answered) {
    leaveAsking(*entry);
    if (yes) {
      entry->overwrite = true;
      settle(*entry, FileState::Waiting);
    } else {
      Reason reason = Reason::of(Reason::Kind::OutputExists);
      reason.path = entry->job->existing();
      settle(*entry, FileState::Skipped, {reason});
    }
  }
  // The files that wait again are looked at from the drop's start.
  if (!drops_.empty()) drops_.front().next = 0;
  schedule();
}

// Only the file's own tool takes input: the check of a tagged file is no one's to answer.
ToolRun* Batch::runOf(FileId id) const {
  const auto found = entries_.find(id);
  if (found == entries_.end() || found->second->status.state != FileState::Converting) {
    return nullptr;
  }
  const FileJob& job = *found->second->job;
  return job.stage() != FileJob::Stage::Converting || !job.run || !job.run->isRunning()
             ? nullptr
             : job.run.data();
}

bool Batch::acceptsInput(FileId id) const {
  const ToolRun* run = runOf(id);
  return run && run->isInputOpen();
}

void Batch::sendInput(FileId id, const QByteArray& bytes) {
  ToolRun* run = runOf(id);
  if (!run || !run->isInputOpen()) return;
  run->writeInput(bytes);
  entries_.at(id)->job->output->answered();
}

void Batch::closeInput(FileId id) {
  ToolRun* run = runOf(id);
  if (!run || !run->isInputOpen()) return;
  run->closeInput();
  entries_.at(id)->job->output->closed();
}

void Batch::settle(Entry& entry, FileState state, std::vector<Reason> reasons) {
  countUnfinished(entry, -1);
  entry.status.state = state;
  entry.status.reasons = std::move(reasons);
  // Its names, the tool's last word and the rest go now: the batch of a library keeps
  // thousands of ended files.
  if (state != FileState::Waiting && state != FileState::Asking) entry.job.reset();
  countUnfinished(entry, +1);
  emit fileChanged(entry.file());
}

void Batch::cancel() {
  cancelled_ = true;
  listings_.clear();
  if (drops_.empty()) return;
  // A file that is to be given ReplayGain has not begun until wvgain runs for its album.
  std::vector<FileId> gainNotBegun;
  // The rest of the drop being listed is not taken.
  if (std::exchange(drops_.front().listing, false)) emit looking(false);
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    for (FileId id : drops_[i].files) {
      Entry& entry = *entries_.at(id);
      if (entry.status.state == FileState::Waiting || entry.status.state == FileState::Asking) {
        leaveAsking(entry);
        settle(entry, FileState::Stopped, {Reason::of(Reason::Kind::Cancelled)});
      } else if (entry.action == DropAction::AddReplayGain &&
                 entry.status.state == FileState::Converting) {
        if (!gains_->isMeasured(id)) gainNotBegun.push_back(id);
      }
    }
  }
  drops_.erase(drops_.begin() + 1, drops_.end());
  // Each may end the batch: looked up again.
  for (FileId id : gainNotBegun) stop(id);
  if (running_ == 0) schedule();
}

void Batch::stop(FileId id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  if (entry.status.state == FileState::Converting) {
    if (stopGain(entry)) return;
    entry.job->stopRequested = true;
    if (entry.job->run) entry.job->run->stop();
  } else if (entry.status.state == FileState::Waiting || entry.status.state == FileState::Asking) {
    leaveAsking(entry);
    settle(entry, FileState::Stopped, {Reason::of(Reason::Kind::Cancelled)});
    if (running_ == 0) schedule();
  }
}

void Batch::stopAll() {
  std::vector<FileId> running;
  for (const auto& [id, entry] : entries_) {
    if (entry->status.state == FileState::Converting) running.push_back(id);
  }
  cancel();
  for (FileId id : running) stop(id);
}

std::optional<BatchFile> Batch::file(FileId id) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return std::nullopt;
  return found->second->file();
}

void countInSummary(BatchSummary& summary, const std::string& source, const FileStatus& status,
                    bool encoded) {
  const bool done = status.state == FileState::Done, failed = status.state == FileState::Failed;
  if (status.action == DropAction::Check) {
    summary.checked += done || failed;
    summary.checkFailed += failed;
  } else if (status.action == DropAction::AddReplayGain) {
    summary.gained += done || failed;
    summary.gainFailed += failed;
  }
  switch (status.state) {
    case FileState::Done:
      ++summary.done;
      // Told at the end as well as in the row: the user believes the source gone, or the
      // restore lossless.
      for (const Reason& reason : status.reasons) summary.notAsAsked.push_back({source, reason});
      if (status.lossy && status.reasons.empty()) {
        summary.notAsAsked.push_back({source, Reason::of(Reason::Kind::Lossy)});
      }
      break;
    case FileState::Failed:
      ++summary.failed;
      summary.encoded = encoded;
      summary.failures.push_back(source);
      summary.failureReasons.push_back(status.reasons.empty() ? Reason::of(Reason::Kind::ToolFailed)
                                                              : status.reasons.front());
      break;
    case FileState::Stopped:
      ++summary.stopped;
      break;
    case FileState::Skipped:
      ++summary.skipped;
      break;
    case FileState::Waiting:
    case FileState::Converting:
    case FileState::Asking:
      break;
  }
}

void Batch::endBatch() {
  BatchSummary summary;
  for (FileId id : batchFiles_) {
    const Entry& entry = *entries_.at(id);
    countInSummary(summary, entry.source.path(), entry.status,
                   entry.conversion == Conversion::Encode);
  }
  summary.withoutSelfExtraction = std::exchange(withoutSelfExtraction_, false);
  summary.noFlacDecoder = std::exchange(noFlacDecoder_, false);
  flacDecoderPresent_.reset();
  std::vector<FileId>().swap(batchFiles_);  // its capacity too: a library's batch is long
  entries_.clear();
  folders_.clear();
  busyTargets_.clear();
  unfinished_.clear();
  asking_ = 0;
  overwriteAll_.reset();
  emit idle();
  emit ended(summary);
}

// The ReplayGain stage: an album's gain can only be measured once every one of its tracks
// exists, so a finished file gives up its slot and waits for the rest of its output folder's
// files of the drop; the album's gain is then written into their temporaries, before anything
// takes its final name or goes to the trash.

// A self-extracting output is a program, not a .wv to tag.
bool Batch::wantsGain(const Entry& entry) const {
  const FileJob& job = *entry.job;
  return entry.conversion == Conversion::Encode && options_.replayGain != ReplayGain::Off &&
         !job.selfExtracting && !job.stopRequested;
}

void Batch::waitForGain(Entry& entry) {
  FileJob& job = *entry.job;
  countUnfinished(entry, -1);
  job.setStage(FileJob::Stage::Gaining);
  countUnfinished(entry, +1);
  // Its temporary takes the target's name later: another file of that target still waits.
  busyTargets_.insert(job.targetKey);
  ++gaining_;
  gains_->add(entry.id, job.gainPath(), outputFolder(entry));
}

// Where a file's output goes: a file that has not started yet goes where the options say now.
std::string Batch::outputFolder(const Entry& entry) const {
  if (entry.action == DropAction::AddReplayGain) return folderPart(entry.source.path());
  if (!entry.target.empty()) return folderPart(entry.target.path());
  if (options_.outputDir.empty()) return folderPart(entry.source.path());
  return entry.subfolder ? options_.outputDir + "/" + *entry.subfolder : options_.outputDir;
}

// A file of the current drop that has not finished holds back the album of its output folder.
bool Batch::holdsAlbum(const Entry& entry) const {
  if (!entry.current) return false;
  const FileState state = entry.status.state;
  return state == FileState::Waiting || state == FileState::Asking ||
         (state == FileState::Converting &&
          (!entry.job || entry.job->stage() != FileJob::Stage::Gaining));
}

// Counted under its outputFolder(), which the output folder of the options decides for a file
// not yet placed: a new one (the menu stays live) has the drop counted again first, so that a
// file leaves the count it joined.
void Batch::countUnfinished(const Entry& entry, int by) {
  if (!entry.current) return;
  recountIfMoved();
  if (!holdsAlbum(entry)) return;
  const std::string folder = outputFolder(entry);
  if (by > 0) {
    ++unfinished_[folder];
  } else if (const auto found = unfinished_.find(folder); --found->second == 0) {
    unfinished_.erase(found);
  }
}

void Batch::recountIfMoved() {
  if (options_.outputDir == countedFor_) return;
  countedFor_ = options_.outputDir;
  unfinished_.clear();
  if (drops_.empty()) return;
  for (FileId id : drops_.front().files) {
    const Entry& entry = *entries_.at(id);
    if (holdsAlbum(entry)) ++unfinished_[outputFolder(entry)];
  }
}

// No unfinished file goes to `folder`, as the options are now.
bool Batch::albumComplete(const std::string& folder) {
  recountIfMoved();
  return !unfinished_.count(folder);
}

// Looked up, not scanned for: a pass comes at every file's end, and a library's drop has
// thousands of files. Only folders that hold waiting files are looked at, and a folder's files
// wait only while one of them has not finished.
void Batch::startGains() {
  // A folder's last files may be in a slice of the listing still to come.
  const bool listing = !drops_.empty() && drops_.front().listing;
  for (const std::string& folder : gains_->waitingFolders()) {
    if (listing || !albumComplete(folder)) continue;
    // Switched off since these files finished: they are done without.
    for (FileId id : gains_->close(folder, gainMode(drops_.front().action))) {
      Entry& entry = *entries_.at(id);
      busyTargets_.erase(busyTargets_.find(entry.job->targetKey));
      --gaining_;
      completeFile(entry);
    }
  }
  // Each album's run takes one slot, as a file's tool does.
  while (running_ < concurrency() && gains_->hasQueued()) {
    ++running_;
    gains_->startNext();
  }
}

// What a drop's files are given: for ReplayGain asked for existing files with the option off,
// track and album, which the menu command stands for.
ReplayGain Batch::gainMode(DropAction action) const {
  if (action == DropAction::AddReplayGain && options_.replayGain == ReplayGain::Off) {
    return ReplayGain::TrackAndAlbum;
  }
  return options_.replayGain;
}

// What the run read back goes into each file's record; a file whose check after the write
// failed fails as a whole, its source kept. A stopped album keeps none of its outputs.
void Batch::gainEnded(const std::vector<GainEnd>& ends, bool heldSlot) {
  if (heldSlot) --running_;
  for (const GainEnd& end : ends) {
    Entry& entry = *entries_.at(end.id);
    FileJob& job = *entry.job;
    busyTargets_.erase(busyTargets_.find(job.targetKey));
    --gaining_;
    if (!end.outcome) {
      failFile(entry, Reason::of(Reason::Kind::Stopped));
    } else if (end.outcome->failure) {
      failFile(entry, *end.outcome->failure);
    } else {
      entry.status.replayGain = end.outcome->gain;
      job.rewritten();
      job.notes.insert(job.notes.end(), end.outcome->notes.begin(), end.outcome->notes.end());
      completeFile(entry);
    }
  }
  schedule();
}

bool Batch::stopGain(Entry& entry) {
  FileJob& job = *entry.job;
  if (job.stage() != FileJob::Stage::Gaining) return false;
  job.stopRequested = true;
  if (gains_->stop(entry.id) == AlbumGainWait::Stop::Removed) {
    busyTargets_.erase(busyTargets_.find(job.targetKey));
    --gaining_;
    failFile(entry, Reason::of(Reason::Kind::Stopped));
    schedule();
  }
  return true;
}

}  // namespace quillmere
