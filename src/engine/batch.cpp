// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/batch.h"

#include <QElapsedTimer>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/command_line.h"
#include "engine/metadata_step.h"
#include "engine/paths.h"
#include "engine/tool_output.h"

namespace quillmere {

// What a file needs from its start until it has settled: a library's batch keeps thousands of
// files waiting or ended, and none of them needs this.
struct Batch::Work final {
  bool stopRequested = false;
  bool trashWhenDone = false;  // Delete Source was on when it started (and so it was verified)
  bool lossy = false;          // a hybrid file restored without its correction file
  std::string correction;      // the correction file a restore read
  std::string targetKey;       // the target as one file, while it is busy
  std::vector<std::string> outputs;      // the final names, the target first
  std::vector<std::string> temporaries;  // what the tool writes, one per output
  std::string existing;                  // the output that exists, while it asks
  std::unique_ptr<ToolOutput> output;    // its tool's last word, percentage and questions
  QPointer<ToolRun> run;                 // while its tool runs
  // Metadata (metadata_step.*): done once the tool has succeeded; the run then is the tagged
  // file's check, when one is needed.
  bool selfExtracting = false;  // -e was passed: the output is no .wv to tag
  bool metadataDone = false;
  bool checkingTags = false;
  std::vector<Reason> notes;
  QElapsedTimer clock;  // from the tool's start
};

struct Batch::Entry final {
  FileId id = 0;
  Conversion conversion = Conversion::Encode;
  bool overwrite = false;  // the user said to replace the outputs that exist
  SharedPath source;
  SharedPath target;  // known once the file starts
  FileStatus status;
  // Below the output folder, for a file found in a dropped folder; none for a dropped file.
  std::shared_ptr<const std::string> subfolder;
  std::unique_ptr<Work> work;  // from its start until it settles

  BatchFile file() const {
    BatchFile file;
    static_cast<FileStatus&>(file) = status;
    file.id = id;
    file.source = source.path();
    file.target = target.path();
    return file;
  }
};

Batch::Batch(Options& options, ShellServices& shell, QObject* parent)
    : QObject(parent), options_(options), shell_(shell) {}

Batch::~Batch() = default;

void Batch::drop(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // Looked at away from the event loop when the shell can: a folder of thousands of files, or
  // one on a slow network share, would hold the window for as long.
  const std::uint64_t ticket = nextTicket_++;
  listings_.push_back({ticket, std::nullopt});
  shell_.listDrop(paths, [self = QPointer<Batch>(this), ticket](DropListing listing) {
    if (self) self->listed(ticket, std::move(listing));
  });
}

// Drops are taken in the order they came, however long each took to look at.
void Batch::listed(std::uint64_t ticket, DropListing listing) {
  const auto found = std::find_if(listings_.begin(), listings_.end(),
                                  [ticket](const Listing& l) { return l.ticket == ticket; });
  if (found == listings_.end()) return;  // cancelled meanwhile
  found->entries = std::move(listing);
  while (!listings_.empty() && listings_.front().entries) {
    DropListing next = std::move(*listings_.front().entries);
    listings_.pop_front();
    accept(std::move(next));
  }
}

void Batch::accept(DropListing listing) {
  std::optional<Drop> drop = expand(std::move(listing));
  if (!drop) return;
  const bool joins = !drops_.empty();
  if (!joins) {
    // The tool is looked for once per drop, before anything is shown; its path is read again
    // at every launch.
    drop->checked = true;
    if (!checkTool(*drop)) {
      for (FileId id : drop->files) entries_.erase(id);
      return;
    }
    cancelled_ = false;
    overwriteAll_.reset();
    withoutSelfExtraction_ = false;
    emit started(options_.minimize);
    emit busy();
  }
  batchFiles_.insert(batchFiles_.end(), drop->files.begin(), drop->files.end());
  // In slices, one after the other: a library's files as whole records at once would be
  // megabytes for a moment.
  emit filesComing(drop->files.size());
  std::vector<BatchFile> added;
  for (std::size_t first = 0; first < drop->files.size(); first += kFilesAddedAtOnce) {
    const std::size_t end = std::min(drop->files.size(), first + kFilesAddedAtOnce);
    added.clear();
    added.reserve(end - first);
    for (std::size_t i = first; i < end; ++i) added.push_back(entries_.at(drop->files[i])->file());
    emit filesAdded(added);
  }
  drops_.push_back(std::move(*drop));
  if (!joins) schedule();
}

// What a drop holds. Only the first input decides: dropped files are converted that way
// whatever their extension, while from folders only files of that kind are taken.
std::optional<Batch::Drop> Batch::expand(DropListing listing) {
  if (listing.empty()) return std::nullopt;
  std::optional<Conversion> conversion;
  if (listing.front().direct) {
    conversion = conversionFor(fileExtension(listing.front().path));
  } else {
    for (const DropEntry& entry : listing) {
      if ((conversion = conversionFor(fileExtension(entry.path)))) break;
    }
  }
  if (!conversion) return std::nullopt;

  Drop drop;
  drop.conversion = *conversion;
  for (DropEntry& entry : listing) {
    if (!entry.direct && conversionFor(fileExtension(entry.path)) != conversion) continue;
    addFile(drop, entry.path, entry.subfolder, entry.info);
  }
  return drop;
}

void Batch::addFile(Drop& drop, const std::string& source, std::string_view subfolder,
                    const PathInfo& info) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->source = folders_.split(source);
  entry->conversion = drop.conversion;
  if (!subfolder.empty()) entry->subfolder = folders_.folder(subfolder);
  FileStatus& status = entry->status;
  status.size = info.size;
  if (isTemporaryName(source)) {
    // Half of a file whose tool never finished: never a source, and never an output.
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::Unfinished)};
  } else if (drop.conversion == Conversion::Encode && isWavPackFile(fileExtension(source))) {
    status.state = FileState::Skipped;
    status.reasons = {Reason::of(Reason::Kind::AlreadyWavPack)};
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

bool Batch::checkTool(Drop& drop) {
  const bool encode = drop.conversion == Conversion::Encode;
  if (shell_.toolPresent(encode ? options_.encoder : options_.decoder)) return true;
  emit toolMissing(drop.conversion);
  return false;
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
      if (!checkTool(current)) {
        for (FileId id : current.files) {
          Entry& entry = *entries_.at(id);
          if (entry.status.state == FileState::Waiting) {
            settle(
                entry, FileState::Skipped,
                {Reason::of(current.conversion == Conversion::Encode ? Reason::Kind::NoEncoder
                                                                     : Reason::Kind::NoDecoder)});
          }
        }
      } else {
        emit busy();
      }
    }
    bool waiting = false;
    if (!cancelled_) {
      while (current.next < current.files.size() &&
             entries_.at(current.files[current.next])->status.state != FileState::Waiting) {
        ++current.next;
      }
      // A file left waiting is one that found no free slot or a busy target; when the slots
      // fill, a running file ends the loop's work and calls this again.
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
    }
    // An answer given meanwhile may have made a file wait again: the next pass looks.
    if (running_ > 0 || asking_ > 0 || waiting || scheduleAgain_) return;
    drops_.pop_front();
    cancelled_ = false;
  }
  endBatch();
}

Batch::Start Batch::startFile(Entry& entry) {
  const std::string source = entry.source.path();
  const bool encode = entry.conversion == Conversion::Encode;
  // Checked again: the file may have changed since it was dropped.
  const PathInfo info = shell_.pathInfo(source);
  if (info.kind != PathInfo::Kind::Regular) {
    settle(entry, FileState::Skipped,
           {Reason::of(info.kind == PathInfo::Kind::Missing ? Reason::Kind::Missing
                                                            : Reason::Kind::NotRegular)});
    return Start::Taken;
  }
  entry.status.size = info.size;
  // The system's own words, rather than whatever the tool makes of a file it cannot open.
  if (const Outcome readable = shell_.openForReading(source); !readable.ok) {
    Reason reason = Reason::of(Reason::Kind::Unreadable);
    reason.error = readable.error;
    settle(entry, FileState::Failed, {reason});
    return Start::Taken;
  }

  // Options are read afresh for every file: the menu stays live during a batch.
  std::string folder = options_.outputDir;
  if (!folder.empty() && entry.subfolder) folder += "/" + *entry.subfolder;
  WavPackInfo stored;
  if (!encode) stored = shell_.wavPackInfo(source);
  const std::string target =
      encode ? encodeTarget(source, folder) : decodeTarget(source, folder, stored.extension);
  entry.target = folders_.split(target);
  if (!folder.empty() && shell_.pathInfo(folder).kind != PathInfo::Kind::Folder) {
    if (const Outcome created = shell_.createFolderPath(folder); !created.ok) {
      Reason reason = Reason::of(Reason::Kind::FolderNotCreated);
      reason.path = folder;
      reason.error = created.error;
      settle(entry, FileState::Failed, {reason});
      return Start::Taken;
    }
  }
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
  if (encode && options_.selfExtracting) {
    // Asked of the tool itself, which may take seconds: the file waits for the answer, and the
    // batch goes on when it comes.
    const auto offered = shell_.toolOffers(options_.encoder, "-e", [self = QPointer<Batch>(this)] {
      if (self) self->schedule();
    });
    if (!offered) return Start::Held;
    extras.offersSelfExtracting = *offered;
    // Made without it rather than failed: the batch says so at its end.
    if (!*offered) withoutSelfExtraction_ = true;
  }
  if (encode) {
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
      return Start::Held;
    }
    if (*threaded) {
      const int cores = std::max(1, shell_.processorCount());
      extras.threads = encoderThreads(cores, concurrency(), filesLeft(std::size_t(cores)));
    }
  }

  entry.work = std::make_unique<Work>();
  Work& work = *entry.work;
  work.outputs = {target};
  if (encode && options_.restoreFile) work.outputs.push_back(target + "c");
  // The tool writes to a name of the batch's, so the question whether to replace what is there
  // is the batch's to ask, once, before the tool starts.
  if (!entry.overwrite) {
    work.existing.clear();
    for (const std::string& output : work.outputs) {
      if (shell_.pathInfo(output).kind != PathInfo::Kind::Missing) {
        work.existing = output;
        break;
      }
    }
    if (!work.existing.empty()) {
      if (overwriteAll_ == false) {
        Reason reason = Reason::of(Reason::Kind::OutputExists);
        reason.path = work.existing;
        settle(entry, FileState::Skipped, {reason});
        return Start::Taken;
      }
      if (!overwriteAll_) {
        work.targetKey = key;
        busyTargets_.insert(key);  // a file of the same target waits for the answer too
        ++asking_;
        settle(entry, FileState::Asking);
        emit overwriteAsked(entry.id);
        return Start::Taken;
      }
      entry.overwrite = true;
    }
  }

  // What an earlier run left half-written for this target is of no use to anyone.
  for (const std::string& leftover : shell_.leftovers(target)) shell_.removeFile(leftover);
  int notMade = 0;
  const std::string temporary = shell_.createTemporary(
      temporaryPrefix(target), encode ? "wv" : temporaryDecodeExtension(stored.extension), notMade);
  if (temporary.empty()) {
    Reason reason = Reason::of(Reason::Kind::NotWritable);
    reason.path = folderPart(target);
    reason.error = notMade;
    settle(entry, FileState::Failed, {reason});
    return Start::Taken;
  }
  // The encoder names its correction file after the .wv it writes.
  work.temporaries = {temporary};
  if (work.outputs.size() > 1) work.temporaries.push_back(temporary + "c");

  if (!encode && stored.hybrid) {
    const std::string correction = source + "c";
    if (shell_.pathInfo(correction).kind == PathInfo::Kind::Regular) {
      work.correction = correction;
    } else {
      work.lossy = true;
    }
  }
  // A source that goes to the trash is only ever replaced by an output that was read back.
  work.trashWhenDone = options_.deleteSource;
  extras.verify = work.trashWhenDone;
  const ToolCommand command = encode ? encoderCommand(options_, source, temporary, extras)
                                     : decoderCommand(options_, source, temporary);

  const FileId id = entry.id;
  Launch launch;
  ToolRun* run = shell_.launch(command, launch);
  if (!run) {
    removeTemporaries(entry);
    Reason reason = Reason::of(Reason::Kind::NotStarted);
    reason.path = command.program;
    reason.error = launch.error;
    settle(entry, FileState::Failed, {reason});
    return Start::Taken;
  }
  // The batch takes the end first-hand: the file's new state comes from here only, and an end
  // that arrives after the batch is gone goes nowhere.
  work.output = std::make_unique<ToolOutput>();
  connect(work.output.get(), &ToolOutput::percentChanged, this,
          [this, id](int percent) { emit fileProgress(id, percent); });
  connect(work.output.get(), &ToolOutput::waitingChanged, this,
          [this, id](bool waiting) { emit toolWaiting(id, waiting); });
  connect(run, &ToolRun::outputRead, this, [this, id](const QByteArray& bytes) {
    if (const auto found = entries_.find(id); found != entries_.end() && found->second->work) {
      found->second->work->output->feed(
          std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    emit toolOutput(id, bytes);
  });
  connect(run, &ToolRun::finished, this, [this, id](const ToolEnd& end) { finishFile(id, end); });
  work.run = run;
  work.selfExtracting = encode && options_.selfExtracting && extras.offersSelfExtracting;
  entry.status.encoded = encode;
  entry.status.lossless = encode ? encodesLossless(options_) : !work.lossy;
  work.metadataDone = false;
  work.checkingTags = false;
  work.clock.start();
  work.targetKey = key;
  entry.status.state = FileState::Converting;
  busyTargets_.insert(key);
  ++running_;
  emit toolStarted(id, command);
  emit fileChanged(entry.file());
  return Start::Taken;
}

void Batch::finishFile(FileId id, const ToolEnd& end) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  if (entry.status.state != FileState::Converting) return;
  Work& work = *entry.work;
  work.run = nullptr;
  --running_;
  busyTargets_.erase(busyTargets_.find(work.targetKey));
  // The tagged file's check is the batch's own: its console showed only the tool.
  if (!work.checkingTags) {
    work.output->closed();
    emit toolEnded(id, end);
  }

  std::optional<Reason> failure;
  // A tool that finished before the stop reached it has done its work: that output is kept.
  if (work.stopRequested && !end.ok()) {
    failure = Reason::of(Reason::Kind::Stopped);
  } else if (!end.ok()) {
    failure =
        Reason::of(work.checkingTags ? Reason::Kind::TaggedNotVerified : Reason::Kind::ToolFailed);
    failure->end = end;
    // A tool that was killed said nothing about why; one that gave up usually did.
    if (end.kind == ToolEnd::Kind::Exited) failure->detail = work.output->lastLine();
  } else {
    // Exit status 0 alone proves nothing: an encoder that only printed its version exits 0.
    for (std::size_t i = 0; i < work.temporaries.size(); ++i) {
      const PathInfo info = shell_.pathInfo(work.temporaries[i]);
      if (info.kind != PathInfo::Kind::Regular || info.size == 0) {
        failure = Reason::of(Reason::Kind::NoOutput);
        failure->path = work.outputs[i];
        break;
      }
    }
  }
  if (!failure && !work.metadataDone) {
    work.metadataDone = true;
    if (finishMetadata(entry)) return;
  }
  if (!failure) failure = moveIntoPlace(entry);
  if (failure) {
    failure->outputRemoved = removeTemporaries(entry);
    settle(entry, work.stopRequested && !end.ok() ? FileState::Stopped : FileState::Failed,
           {*failure});
    schedule();
    return;
  }

  std::vector<Reason> reasons = std::move(work.notes);
  entry.status.lossy = work.lossy;
  // After Cancel the file just converted keeps its source, as does a lossy restore: the
  // hybrid file is the better copy of the two.
  if (work.lossy && work.trashWhenDone) reasons.push_back(Reason::of(Reason::Kind::LossyKept));
  if (goesToTrash(entry)) {
    std::vector<std::string> sources{entry.source.path()};
    if (!work.correction.empty()) sources.push_back(work.correction);
    for (const std::string& source : sources) {
      const Outcome trashed = shell_.moveToTrash(source);
      if (!trashed.ok) {
        Reason reason = Reason::of(Reason::Kind::NotTrashed);
        reason.path = source;
        reason.error = trashed.error;
        reasons.push_back(std::move(reason));
      }
    }
  }
  recordGain(entry);
  settle(entry, FileState::Done, std::move(reasons));
  schedule();
}

bool Batch::goesToTrash(const Entry& entry) const {
  const Work& work = *entry.work;
  return work.trashWhenDone && options_.deleteSource && !cancelled_ && !work.lossy &&
         !work.stopRequested;
}

// Returns true when the file is not done yet: it failed here, or its tagged .wv is being checked
// and the check's end comes back to finishFile. The tags go into the tool's temporary output,
// before it takes its name, and the cue sheet is named after the final name (the one the user
// will see).
bool Batch::finishMetadata(Entry& entry) {
  Work& work = *entry.work;
  MetadataStep step;
  if (entry.conversion == Conversion::Decode) {
    step = restoreCueSheetOf(shell_, entry.source.path(), entry.target.path());
  } else if (!work.selfExtracting) {
    step = carryIntoWavPack(shell_, entry.source.path(), work.temporaries.front());
  }
  entry.status.carried = step.carried;
  work.notes = std::move(step.notes);
  // The user knows the file by the name it is about to take, not by the tool's temporary one.
  if (step.failure && !work.temporaries.empty() && step.failure->path == work.temporaries.front()) {
    step.failure->path = work.outputs.front();
  }
  if (step.failure) {
    step.failure->outputRemoved = removeTemporaries(entry);
    settle(entry, FileState::Failed, {*step.failure});
    schedule();
    return true;
  }
  if (!step.rewrote || !goesToTrash(entry)) return false;
  Launch launch;
  ToolRun* run = shell_.launch(taggedCheckCommand(options_, work.temporaries.front()), launch);
  if (!run) {
    Reason reason = Reason::of(Reason::Kind::NotStarted);
    reason.path = options_.decoder;
    reason.error = launch.error;
    reason.outputRemoved = removeTemporaries(entry);
    settle(entry, FileState::Failed, {reason});
    schedule();
    return true;
  }
  // The file keeps its slot and its target until the check ends.
  const FileId id = entry.id;
  connect(run, &ToolRun::finished, this, [this, id](const ToolEnd& end) { finishFile(id, end); });
  work.run = run;
  work.checkingTags = true;
  busyTargets_.insert(work.targetKey);
  ++running_;
  return true;
}

void Batch::recordGain(Entry& entry) {
  Work& work = *entry.work;
  entry.status.written = 0;
  for (const std::string& output : work.outputs)
    entry.status.written += shell_.pathInfo(output).size;
  entry.status.elapsedMs = work.clock.isValid() ? work.clock.elapsed() : 0;
}

// Counted only as far as `enough`: the answer is needed only while fewer files are left than
// there are cores, and a batch of thousands must not be counted at every start.
std::size_t Batch::filesLeft(std::size_t enough) const {
  std::size_t left = running_;
  if (drops_.empty()) return left;
  const Drop& current = drops_.front();
  for (std::size_t i = current.next; i < current.files.size() && left < enough; ++i) {
    left += entries_.at(current.files[i])->status.state == FileState::Waiting;
  }
  return left;
}

// The finished outputs take their names: a .wv's correction file first, so that a .wv under
// its name always has its .wvc beside it.
std::optional<Reason> Batch::moveIntoPlace(Entry& entry) {
  Work& work = *entry.work;
  for (std::size_t i = work.temporaries.size(); i-- > 0;) {
    const Outcome renamed = shell_.renameFile(work.temporaries[i], work.outputs[i]);
    if (!renamed.ok) {
      Reason reason = Reason::of(Reason::Kind::NotRenamed);
      reason.path = work.outputs[i];
      reason.error = renamed.error;
      return reason;
    }
    work.temporaries.erase(work.temporaries.begin() + std::ptrdiff_t(i));
  }
  return std::nullopt;
}

// Whatever the tool left of its temporary files goes; true when it had written some of them.
bool Batch::removeTemporaries(Entry& entry) {
  Work& work = *entry.work;
  bool written = false;
  for (const std::string& temporary : work.temporaries) {
    const PathInfo info = shell_.pathInfo(temporary);
    if (info.kind == PathInfo::Kind::Missing) continue;
    written = info.size > 0 || written;
    shell_.removeFile(temporary);
  }
  work.temporaries.clear();
  return written;
}

void Batch::leaveAsking(Entry& entry) {
  if (entry.status.state != FileState::Asking) return;
  --asking_;
  busyTargets_.erase(busyTargets_.find(entry.work->targetKey));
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
      reason.path = entry->work->existing;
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
  const Work& work = *found->second->work;
  return work.checkingTags || !work.run || !work.run->isRunning() ? nullptr : work.run.data();
}

bool Batch::acceptsInput(FileId id) const {
  const ToolRun* run = runOf(id);
  return run && run->isInputOpen();
}

void Batch::sendInput(FileId id, const QByteArray& bytes) {
  ToolRun* run = runOf(id);
  if (!run || !run->isInputOpen()) return;
  run->writeInput(bytes);
  entries_.at(id)->work->output->answered();
}

void Batch::closeInput(FileId id) {
  ToolRun* run = runOf(id);
  if (!run || !run->isInputOpen()) return;
  run->closeInput();
  entries_.at(id)->work->output->closed();
}

void Batch::settle(Entry& entry, FileState state, std::vector<Reason> reasons) {
  entry.status.state = state;
  entry.status.reasons = std::move(reasons);
  // Its names, the tool's last word and the rest go now: the batch of a library keeps
  // thousands of ended files.
  if (state != FileState::Waiting && state != FileState::Asking) entry.work.reset();
  emit fileChanged(entry.file());
}

void Batch::cancel() {
  cancelled_ = true;
  listings_.clear();
  if (drops_.empty()) return;
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    for (FileId id : drops_[i].files) {
      Entry& entry = *entries_.at(id);
      if (entry.status.state == FileState::Waiting || entry.status.state == FileState::Asking) {
        leaveAsking(entry);
        settle(entry, FileState::Stopped, {Reason::of(Reason::Kind::Cancelled)});
      }
    }
  }
  drops_.erase(drops_.begin() + 1, drops_.end());
  if (running_ == 0) schedule();
}

void Batch::stop(FileId id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  if (entry.status.state == FileState::Converting) {
    entry.work->stopRequested = true;
    if (entry.work->run) entry.work->run->stop();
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

void Batch::endBatch() {
  BatchSummary summary;
  for (FileId id : batchFiles_) {
    const Entry& entry = *entries_.at(id);
    switch (entry.status.state) {
      case FileState::Done:
        ++summary.done;
        // Told at the end as well as in the row: the user believes the source gone, or the
        // restore lossless.
        for (const Reason& reason : entry.status.reasons) {
          summary.notAsAsked.push_back({entry.source.path(), reason});
        }
        if (entry.status.lossy && entry.status.reasons.empty()) {
          summary.notAsAsked.push_back({entry.source.path(), Reason::of(Reason::Kind::Lossy)});
        }
        break;
      case FileState::Failed:
        ++summary.failed;
        summary.encoded = entry.conversion == Conversion::Encode;
        summary.failures.push_back(entry.source.path());
        summary.failureReasons.push_back(entry.status.reasons.empty()
                                             ? Reason::of(Reason::Kind::ToolFailed)
                                             : entry.status.reasons.front());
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
  summary.withoutSelfExtraction = std::exchange(withoutSelfExtraction_, false);
  std::vector<FileId>().swap(batchFiles_);  // its capacity too: a library's batch is long
  entries_.clear();
  folders_.clear();
  busyTargets_.clear();
  asking_ = 0;
  overwriteAll_.reset();
  emit idle();
  emit ended(summary);
}

}  // namespace quillmere
