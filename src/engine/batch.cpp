#include "engine/batch.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/command_line.h"
#include "engine/error.h"
#include "engine/messages.h"
#include "engine/paths.h"

namespace quillmere {
namespace {

std::string endText(const ToolEnd& end) {
  if (end.kind == ToolEnd::Kind::Exited) return "exit status " + std::to_string(end.code);
  return "killed by signal " + std::to_string(end.code);
}

constexpr std::size_t kNamesInNotice = 10;

}  // namespace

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
};

Batch::Batch(Options& options, ShellServices& shell, BatchView& view)
    : options_(options), shell_(shell), view_(view), self_(std::make_shared<Batch*>(this)) {}

Batch::~Batch() = default;

void Batch::drop(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  if (options_.deleteSource) {
    const Answer answer =
        view_.messageBox(messages::kDeleteWarningText, messages::kDeleteWarningCaption,
                         Buttons::YesNoCancel, Icon::Question);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) options_.deleteSource = false;
  }
  // Looked at away from the event loop when the shell can: a folder of thousands of files, or
  // one on a slow network share, would hold the window for as long.
  const std::uint64_t ticket = nextTicket_++;
  listings_.push_back({ticket, std::nullopt});
  std::weak_ptr<Batch*> weak = self_;
  shell_.listDrop(paths, [weak, ticket](DropListing listing) {
    if (const std::shared_ptr<Batch*> self = weak.lock()) {
      (*self)->listed(ticket, std::move(listing));
    }
  });
}

// Drops are taken in the order they came, however long each took to look at.
void Batch::listed(std::uint64_t ticket, DropListing listing) {
  const auto found = std::find_if(listings_.begin(), listings_.end(),
                                  [ticket](const Listing& l) { return l.ticket == ticket; });
  if (found == listings_.end()) return;  // cancelled meanwhile
  found->entries = std::move(listing);
  // A drop being taken may wait in a message box, with the event loop running: the ones after
  // it are taken when it is done.
  if (accepting_) return;
  accepting_ = true;
  struct Reset final {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{accepting_};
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
    view_.batchStarted(options_.minimize);
    view_.setBusy();
  }
  std::vector<const BatchFile*> added;
  added.reserve(drop->files.size());
  for (FileId id : drop->files) {
    batchFiles_.push_back(id);
    added.push_back(&entries_.at(id)->file);
  }
  view_.filesAdded(added);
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
    entry->file.reason = messages::kSkippedWavPack;
  } else if (info.kind == PathInfo::Kind::Missing) {
    entry->file.state = FileState::Skipped;
    entry->file.reason = messages::kSkippedMissing;
  } else if (info.kind != PathInfo::Kind::Regular) {
    // A FIFO would block the tool for ever, and a device never ends.
    entry->file.state = FileState::Skipped;
    entry->file.reason = messages::kSkippedNotRegular;
  }
  drop.files.push_back(entry->file.id);
  entries_.emplace(entry->file.id, std::move(entry));
}

bool Batch::checkTool(Drop& drop) {
  const bool encode = drop.conversion == Conversion::Encode;
  if (shell_.toolPresent(encode ? options_.encoder : options_.decoder)) return true;
  view_.messageBox(encode ? messages::kEncoderMissingText : messages::kDecoderMissingText,
                   encode ? messages::kEncoderMissingCaption : messages::kDecoderMissingCaption,
                   Buttons::Ok, Icon::Information);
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
            settle(entry, FileState::Skipped,
                   current.conversion == Conversion::Encode ? messages::kSkippedNoEncoder
                                                            : messages::kSkippedNoDecoder);
          }
        }
      } else {
        view_.setBusy();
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

// Returns false when the file must wait: another file that is running writes the same target.
bool Batch::startFile(Entry& entry) {
  BatchFile& file = entry.file;
  const bool encode = entry.conversion == Conversion::Encode;
  // Checked again: the file may have changed since it was dropped.
  const PathInfo info = shell_.pathInfo(file.source);
  if (info.kind != PathInfo::Kind::Regular) {
    settle(entry, FileState::Skipped,
           info.kind == PathInfo::Kind::Missing ? messages::kSkippedMissing
                                                : messages::kSkippedNotRegular);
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

  if (!folder.empty() && shell_.pathInfo(folder).kind != PathInfo::Kind::Folder) {
    try {
      shell_.createFolderPath(folder);
    } catch (const Error& error) {
      file.target = target;
      settle(entry, FileState::Failed, error.what());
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
  EncoderExtras extras;
  extras.verify = entry.trashWhenDone;
  if (encode && options_.selfExtracting) {
    extras.offersSelfExtracting = shell_.toolOffers(options_.encoder, "-e");
  }
  const ToolCommand command = encode ? encoderCommand(options_, file.source, target, extras)
                                     : decoderCommand(options_, file.source, target);
  file.target = target;

  std::weak_ptr<Batch*> weak = self_;
  const FileId id = file.id;
  const Launch launch = shell_.launch(id, command, [weak, id](const ToolEnd& end) {
    if (const std::shared_ptr<Batch*> self = weak.lock()) (*self)->finishFile(id, end);
  });
  if (!launch.started) {
    settle(entry, FileState::Failed, launch.reason);
    return true;
  }
  file.state = FileState::Converting;
  busyTargets_.insert(target);
  ++running_;
  view_.fileChanged(file);
  return true;
}

void Batch::finishFile(FileId id, const ToolEnd& end) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  Entry& entry = *found->second;
  --running_;
  busyTargets_.erase(busyTargets_.find(entry.file.target));

  std::optional<std::string> failure;
  // A tool that finished before the stop reached it has done its work: that output is kept.
  if (entry.stopRequested && !end.ok()) {
    failure = messages::kStopped;
  } else if (!end.ok()) {
    failure = "The tool failed: " + endText(end);
  } else {
    // Exit status 0 alone proves nothing: an encoder that only printed its version exits 0.
    for (const std::string& output : entry.outputs) {
      const PathInfo info = shell_.pathInfo(output);
      if (info.kind != PathInfo::Kind::Regular || info.size == 0) {
        failure = "The tool ended without writing " + output;
        break;
      }
    }
  }
  if (failure) {
    // A broken or partial output under its final name would pass for a good one.
    if (removeNewOutputs(entry)) *failure += messages::kOutputRemoved;
    settle(entry, entry.stopRequested && !end.ok() ? FileState::Stopped : FileState::Failed,
           *failure);
    schedule();
    return;
  }

  std::string reason;
  entry.file.lossy = entry.lossy;
  // After Cancel the file just converted keeps its source, as does a lossy restore: the
  // hybrid file is the better copy of the two.
  if (entry.lossy && entry.trashWhenDone) reason = messages::kLossyKept;
  if (entry.trashWhenDone && options_.deleteSource && !cancelled_ && !entry.lossy &&
      !entry.stopRequested) {
    std::vector<std::string> sources{entry.file.source};
    if (!entry.correction.empty()) sources.push_back(entry.correction);
    for (const std::string& source : sources) {
      const Outcome trashed = shell_.moveToTrash(source);
      if (!trashed.ok) {
        if (!reason.empty()) reason += "\n";
        reason += "Could not move " + source + " to the trash: " + trashed.reason +
                  "\nThe file was left where it is.";
      }
    }
  }
  settle(entry, FileState::Done, reason);
  schedule();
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

void Batch::settle(Entry& entry, FileState state, std::string reason) {
  entry.file.state = state;
  entry.file.reason = std::move(reason);
  view_.fileChanged(entry.file);
}

void Batch::cancel() {
  cancelled_ = true;
  listings_.clear();
  if (drops_.empty()) return;
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    for (FileId id : drops_[i].files) {
      Entry& entry = *entries_.at(id);
      if (entry.file.state == FileState::Waiting) {
        settle(entry, FileState::Stopped, messages::kCancelled);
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
    shell_.stop(id);
  } else if (entry.file.state == FileState::Waiting) {
    settle(entry, FileState::Stopped, messages::kCancelled);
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
  view_.setIdle();
  view_.batchEnded(summary);
}

std::string Batch::summaryText(const BatchSummary& summary) {
  if (summary.failed == 0) return {};
  if (summary.failed == 1) {
    return summary.encoded ? messages::kEncodingFailed : messages::kDecodingFailed;
  }
  std::string text = std::to_string(summary.failed) + " files failed:";
  for (std::size_t i = 0; i < summary.failures.size() && i < kNamesInNotice; ++i) {
    text += "\n" + fileName(summary.failures[i]);
  }
  if (summary.failures.size() > kNamesInNotice) {
    text += "\nand " + std::to_string(summary.failures.size() - kNamesInNotice) + " more";
  }
  return text;
}

}  // namespace quillmere
