// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/batch.h"

#include <QElapsedTimer>
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/command_line.h"
#include "engine/error.h"
#include "engine/metadata_step.h"
#include "engine/paths.h"

namespace quillmere {

struct Batch::Entry final {
  BatchFile file;
  Conversion conversion = Conversion::Encode;
  std::string subfolder;  // below the output folder, for a file found in a dropped folder
  bool stopRequested = false;
  bool trashWhenDone = false;  // Delete Source was on when it started (and so it was verified)
  bool lossy = false;          // a hybrid file restored without its correction file
  std::string correction;      // the correction file a restore read
  std::vector<std::string> outputs;     // what must exist, non-empty, for success
  std::vector<std::string> newOutputs;  // outputs that did not exist when the file started
  QPointer<ToolRun> run;                // while its tool runs
  // Metadata (metadata_step.*): done once the tool has succeeded; the run then is the tagged
  // file's check, when one is needed.
  bool selfExtracting = false;  // -e was passed: the output is no .wv to tag
  bool metadataDone = false;
  bool checkingTags = false;
  std::vector<Reason> notes;
  QElapsedTimer clock;  // from the tool's start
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
    emit started(options_.minimize);
    emit busy();
  }
  std::vector<BatchFile> added;
  added.reserve(drop->files.size());
  for (FileId id : drop->files) {
    batchFiles_.push_back(id);
    added.push_back(entries_.at(id)->file);
  }
  emit filesAdded(added);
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
    addFile(drop, entry.path, std::move(entry.subfolder), entry.info);
  }
  return drop;
}

void Batch::addFile(Drop& drop, const std::string& source, std::string subfolder,
                    const PathInfo& info) {
  auto entry = std::make_unique<Entry>();
  entry->file.id = nextId_++;
  entry->file.source = source;
  entry->conversion = drop.conversion;
  entry->subfolder = std::move(subfolder);
  entry->file.size = info.size;
  if (drop.conversion == Conversion::Encode && isWavPackFile(fileExtension(source))) {
    entry->file.state = FileState::Skipped;
    entry->file.reasons = {Reason::of(Reason::Kind::AlreadyWavPack)};
  } else if (info.kind == PathInfo::Kind::Missing) {
    entry->file.state = FileState::Skipped;
    entry->file.reasons = {Reason::of(Reason::Kind::Missing)};
  } else if (info.kind != PathInfo::Kind::Regular) {
    // A FIFO would block the tool for ever, and a device never ends.
    entry->file.state = FileState::Skipped;
    entry->file.reasons = {Reason::of(Reason::Kind::NotRegular)};
  }
  drop.files.push_back(entry->file.id);
  entries_.emplace(entry->file.id, std::move(entry));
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
// is over.
void Batch::schedule() {
  while (!drops_.empty()) {
    Drop& current = drops_.front();
    if (!current.checked) {
      current.checked = true;
      if (!checkTool(current)) {
        for (FileId id : current.files) {
          Entry& entry = *entries_.at(id);
          if (entry.file.state == FileState::Waiting) {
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
             entries_.at(current.files[current.next])->file.state != FileState::Waiting) {
        ++current.next;
      }
      // A file left waiting is one that found no free slot or a busy target; when the slots
      // fill, a running file ends the loop's work and calls this again.
      const std::size_t limit = concurrency();
      for (std::size_t i = current.next; i < current.files.size(); ++i) {
        Entry& entry = *entries_.at(current.files[i]);
        if (entry.file.state != FileState::Waiting) continue;
        if (running_ >= limit || !startFile(entry)) waiting = true;
        if (running_ >= limit) break;
      }
    }
    if (running_ > 0 || waiting) return;
    drops_.pop_front();
    cancelled_ = false;
  }
  endBatch();
}

// Returns false when the file must wait: another file that is running writes the same target,
// or the encoder has not yet said whether it takes a switch the file needs.
bool Batch::startFile(Entry& entry) {
  BatchFile& file = entry.file;
  const bool encode = entry.conversion == Conversion::Encode;
  // Checked again: the file may have changed since it was dropped.
  const PathInfo info = shell_.pathInfo(file.source);
  if (info.kind != PathInfo::Kind::Regular) {
    settle(entry, FileState::Skipped,
           {Reason::of(info.kind == PathInfo::Kind::Missing ? Reason::Kind::Missing
                                                            : Reason::Kind::NotRegular)});
    return true;
  }
  file.size = info.size;

  // Options are read afresh for every file: the menu stays live during a batch.
  std::string folder = options_.outputDir;
  if (!folder.empty() && !entry.subfolder.empty()) folder += "/" + entry.subfolder;
  WavPackInfo stored;
  if (!encode) stored = shell_.wavPackInfo(file.source);
  const std::string target = encode ? encodeTarget(file.source, folder)
                                    : decodeTarget(file.source, folder, stored.extension);
  if (busyTargets_.count(target)) return false;
  EncoderExtras extras;
  if (encode && options_.selfExtracting) {
    // Asked of the tool itself, which may take seconds: the file waits for the answer, and the
    // batch goes on when it comes.
    const auto offered = shell_.toolOffers(options_.encoder, "-e", [self = QPointer<Batch>(this)] {
      if (self) self->schedule();
    });
    if (!offered) return false;
    extras.offersSelfExtracting = *offered;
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
      return false;
    }
    if (*threaded) {
      const int cores = std::max(1, shell_.processorCount());
      extras.threads = encoderThreads(cores, concurrency(), filesLeft(std::size_t(cores)));
    }
  }

  if (!folder.empty() && shell_.pathInfo(folder).kind != PathInfo::Kind::Folder) {
    try {
      shell_.createFolderPath(folder);
    } catch (const Error&) {
      file.target = target;
      Reason reason = Reason::of(Reason::Kind::FolderNotCreated);
      reason.path = folder;
      settle(entry, FileState::Failed, {reason});
      return true;
    }
  }

  entry.outputs = {target};
  if (encode && options_.restoreFile) entry.outputs.push_back(target + "c");
  entry.newOutputs.clear();
  for (const std::string& output : entry.outputs) {
    if (shell_.pathInfo(output).kind == PathInfo::Kind::Missing) {
      entry.newOutputs.push_back(output);
    }
  }
  if (!encode && stored.hybrid) {
    const std::string correction = file.source + "c";
    if (shell_.pathInfo(correction).kind == PathInfo::Kind::Regular) {
      entry.correction = correction;
    } else {
      entry.lossy = true;
    }
  }
  // A source that goes to the trash is only ever replaced by an output that was read back.
  entry.trashWhenDone = options_.deleteSource;
  extras.verify = entry.trashWhenDone;
  const ToolCommand command = encode ? encoderCommand(options_, file.source, target, extras)
                                     : decoderCommand(options_, file.source, target);
  file.target = target;

  const FileId id = file.id;
  std::string why;
  ToolRun* run = shell_.launch(command, why);
  if (!run) {
    Reason reason = Reason::of(Reason::Kind::NotStarted);
    reason.path = command.program;
    reason.detail = std::move(why);
    settle(entry, FileState::Failed, {reason});
    return true;
  }
  // The batch takes the end first-hand: the file's new state comes from here only, and an end
  // that arrives after the batch is gone goes nowhere.
  connect(run, &ToolRun::finished, this, [this, id](const ToolEnd& end) { finishFile(id, end); });
  entry.run = run;
  entry.selfExtracting = encode && options_.selfExtracting && extras.offersSelfExtracting;
  entry.file.encoded = encode;
  entry.file.lossless = encode ? encodesLossless(options_) : !entry.lossy;
  entry.metadataDone = false;
  entry.checkingTags = false;
  entry.clock.start();
  file.state = FileState::Converting;
  busyTargets_.insert(target);
  ++running_;
  emit toolStarted(id, run, command);
  emit fileChanged(file);
  return true;
}

void Batch::finishFile(FileId id, const ToolEnd& end) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  if (entry.file.state != FileState::Converting) return;
  entry.run = nullptr;
  --running_;
  busyTargets_.erase(busyTargets_.find(entry.file.target));

  std::optional<Reason> failure;
  // A tool that finished before the stop reached it has done its work: that output is kept.
  if (entry.stopRequested && !end.ok()) {
    failure = Reason::of(Reason::Kind::Stopped);
  } else if (!end.ok()) {
    failure =
        Reason::of(entry.checkingTags ? Reason::Kind::TaggedNotVerified : Reason::Kind::ToolFailed);
    failure->end = end;
  } else {
    // Exit status 0 alone proves nothing: an encoder that only printed its version exits 0.
    for (const std::string& output : entry.outputs) {
      const PathInfo info = shell_.pathInfo(output);
      if (info.kind != PathInfo::Kind::Regular || info.size == 0) {
        failure = Reason::of(Reason::Kind::NoOutput);
        failure->path = output;
        break;
      }
    }
  }
  if (failure) {
    // A broken or partial output under its final name would pass for a good one.
    failure->outputRemoved = removeNewOutputs(entry);
    settle(entry, entry.stopRequested && !end.ok() ? FileState::Stopped : FileState::Failed,
           {*failure});
    schedule();
    return;
  }

  if (!entry.metadataDone) {
    entry.metadataDone = true;
    if (finishMetadata(entry)) return;
  }

  std::vector<Reason> reasons = std::move(entry.notes);
  entry.file.lossy = entry.lossy;
  // After Cancel the file just converted keeps its source, as does a lossy restore: the
  // hybrid file is the better copy of the two.
  if (entry.lossy && entry.trashWhenDone) reasons.push_back(Reason::of(Reason::Kind::LossyKept));
  if (goesToTrash(entry)) {
    std::vector<std::string> sources{entry.file.source};
    if (!entry.correction.empty()) sources.push_back(entry.correction);
    for (const std::string& source : sources) {
      const Outcome trashed = shell_.moveToTrash(source);
      if (!trashed.ok) {
        Reason reason = Reason::of(Reason::Kind::NotTrashed);
        reason.path = source;
        reason.detail = trashed.reason;
        reasons.push_back(std::move(reason));
      }
    }
  }
  recordGain(entry);
  settle(entry, FileState::Done, std::move(reasons));
  schedule();
}

bool Batch::goesToTrash(const Entry& entry) const {
  return entry.trashWhenDone && options_.deleteSource && !cancelled_ && !entry.lossy &&
         !entry.stopRequested;
}

// Returns true when the file is not done yet: it failed here, or its tagged .wv is being checked
// and the check's end comes back to finishFile. The tool's own output is used for the tags (the
// name it wrote) and the final name for the cue sheet (the name the user will see).
bool Batch::finishMetadata(Entry& entry) {
  MetadataStep step;
  if (entry.conversion == Conversion::Decode) {
    step = restoreCueSheetOf(shell_, entry.file.source, entry.file.target);
  } else if (!entry.selfExtracting) {
    step = carryIntoWavPack(shell_, entry.file.source, entry.outputs.front());
  }
  entry.file.carried = step.carried;
  entry.notes = std::move(step.notes);
  if (step.failure) {
    step.failure->outputRemoved = removeNewOutputs(entry);
    settle(entry, FileState::Failed, {*step.failure});
    schedule();
    return true;
  }
  if (!step.rewrote || !goesToTrash(entry)) return false;
  std::string why;
  ToolRun* run = shell_.launch(taggedCheckCommand(options_, entry.outputs.front()), why);
  if (!run) {
    Reason reason = Reason::of(Reason::Kind::NotStarted);
    reason.path = options_.decoder;
    reason.detail = std::move(why);
    reason.outputRemoved = removeNewOutputs(entry);
    settle(entry, FileState::Failed, {reason});
    schedule();
    return true;
  }
  // The file keeps its slot and its target until the check ends.
  const FileId id = entry.file.id;
  connect(run, &ToolRun::finished, this, [this, id](const ToolEnd& end) { finishFile(id, end); });
  entry.run = run;
  entry.checkingTags = true;
  busyTargets_.insert(entry.file.target);
  ++running_;
  return true;
}

void Batch::recordGain(Entry& entry) {
  entry.file.written = 0;
  for (const std::string& output : entry.outputs)
    entry.file.written += shell_.pathInfo(output).size;
  entry.file.elapsedMs = entry.clock.isValid() ? entry.clock.elapsed() : 0;
}

// Counted only as far as `enough`: the answer is needed only while fewer files are left than
// there are cores, and a batch of thousands must not be counted at every start.
std::size_t Batch::filesLeft(std::size_t enough) const {
  std::size_t left = running_;
  if (drops_.empty()) return left;
  const Drop& current = drops_.front();
  for (std::size_t i = current.next; i < current.files.size() && left < enough; ++i) {
    left += entries_.at(current.files[i])->file.state == FileState::Waiting;
  }
  return left;
}

// Only what this file's tool created: an output that was there before (the user told the tool
// not to overwrite it) is never touched.
bool Batch::removeNewOutputs(Entry& entry) {
  bool removed = false;
  for (const std::string& output : entry.newOutputs) {
    if (shell_.pathInfo(output).kind == PathInfo::Kind::Missing) continue;
    removed = shell_.removeFile(output).ok || removed;
  }
  entry.newOutputs.clear();
  return removed;
}

void Batch::settle(Entry& entry, FileState state, std::vector<Reason> reasons) {
  entry.file.state = state;
  entry.file.reasons = std::move(reasons);
  emit fileChanged(entry.file);
}

void Batch::cancel() {
  cancelled_ = true;
  listings_.clear();
  if (drops_.empty()) return;
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    for (FileId id : drops_[i].files) {
      Entry& entry = *entries_.at(id);
      if (entry.file.state == FileState::Waiting) {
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
  if (entry.file.state == FileState::Converting) {
    entry.stopRequested = true;
    if (entry.run) entry.run->stop();
  } else if (entry.file.state == FileState::Waiting) {
    settle(entry, FileState::Stopped, {Reason::of(Reason::Kind::Cancelled)});
    if (running_ == 0) schedule();
  }
}

void Batch::stopAll() {
  std::vector<FileId> running;
  for (const auto& [id, entry] : entries_) {
    if (entry->file.state == FileState::Converting) running.push_back(id);
  }
  cancel();
  for (FileId id : running) stop(id);
}

const BatchFile* Batch::file(FileId id) const {
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second->file;
}

void Batch::endBatch() {
  BatchSummary summary;
  for (FileId id : batchFiles_) {
    const Entry& entry = *entries_.at(id);
    switch (entry.file.state) {
      case FileState::Done:
        ++summary.done;
        break;
      case FileState::Failed:
        ++summary.failed;
        summary.encoded = entry.conversion == Conversion::Encode;
        summary.failures.push_back(entry.file.source);
        break;
      case FileState::Stopped:
        ++summary.stopped;
        break;
      case FileState::Skipped:
        ++summary.skipped;
        break;
      case FileState::Waiting:
      case FileState::Converting:
        break;
    }
  }
  batchFiles_.clear();
  entries_.clear();
  busyTargets_.clear();
  emit idle();
  emit ended(summary);
}

}  // namespace quillmere
