// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/file_job.h"

#include "engine/lossless_proof.h"
#include "engine/metadata_step.h"
#include "engine/paths.h"
#include "engine/wavpack_check.h"

namespace quillmere {

const std::string& FileJob::planOutputs(const std::string& target, bool correctionFile,
                                        bool replace) {
  outputs_ = {target};
  if (correctionFile) outputs_.push_back(target + "c");
  // The tool writes to a name of the batch's, so the question whether to replace what is there
  // is the batch's to ask, once, before the tool starts.
  existing_.clear();
  if (replace) return existing_;
  for (const std::string& output : outputs_) {
    if (shell_.pathInfo(output).kind != PathInfo::Kind::Missing) {
      existing_ = output;
      break;
    }
  }
  return existing_;
}

std::optional<Reason> FileJob::makeTemporaries(const std::string& target,
                                               const std::string& extension) {
  // What an earlier run left half-written for this target is of no use to anyone.
  for (const std::string& leftover : shell_.leftovers(target)) shell_.removeFile(leftover);
  int notMade = 0;
  const std::string temporary = shell_.createTemporary(temporaryPrefix(target), extension, notMade);
  if (temporary.empty()) {
    Reason reason = Reason::of(Reason::Kind::NotWritable);
    reason.path = folderPart(target);
    reason.error = notMade;
    return reason;
  }
  // The encoder names its correction file after the .wv it writes.
  temporaries_ = {temporary};
  if (outputs_.size() > 1) temporaries_.push_back(temporary + "c");
  return std::nullopt;
}

void FileJob::findCorrection(const std::string& source, bool hybrid) {
  if (!hybrid) return;
  const std::string correction = source + "c";
  if (shell_.pathInfo(correction).kind == PathInfo::Kind::Regular) {
    correction_ = correction;
  } else {
    lossy = true;
  }
}

ToolRun* FileJob::launch(const ToolCommand& command, Reason& failure) {
  Launch launched;
  ToolRun* started = shell_.launch(command, launched);
  if (!started) {
    removeTemporaries();
    failure = Reason::of(Reason::Kind::NotStarted);
    failure.path = command.program;
    failure.error = launched.error;
    return nullptr;
  }
  output = std::make_unique<ToolOutput>();
  run = started;
  stage_ = Stage::Converting;
  clock.start();
  return started;
}

std::optional<Reason> FileJob::failed(const ToolEnd& end, Reason::Kind kind) const {
  // A tool that finished before the stop reached it has done its work: that output is kept.
  if (stopRequested && !end.ok()) return Reason::of(Reason::Kind::Stopped);
  if (end.ok()) return std::nullopt;
  Reason failure = Reason::of(kind);
  failure.end = end;
  return failure;
}

std::optional<Reason> FileJob::toolEnded(const ToolEnd& end) {
  run = nullptr;
  output->closed();
  std::optional<Reason> failure = failed(end, Reason::Kind::ToolFailed);
  if (failure) {
    // A tool that was killed said nothing about why; one that gave up usually did.
    if (failure->kind == Reason::Kind::ToolFailed && end.kind == ToolEnd::Kind::Exited) {
      failure->detail = output->lastLine();
    }
    return failure;
  }
  // Exit status 0 alone proves nothing: an encoder that only printed its version exits 0.
  sizes_.clear();
  for (std::size_t i = 0; i < temporaries_.size(); ++i) {
    const PathInfo info = shell_.pathInfo(temporaries_[i]);
    if (info.kind != PathInfo::Kind::Regular || info.size == 0) {
      Reason missing = Reason::of(Reason::Kind::NoOutput);
      missing.path = outputs_[i];
      return missing;
    }
    sizes_.push_back(info.size);
  }
  return std::nullopt;
}

std::optional<Reason> FileJob::proveFlacCopy(const std::string& source) {
  const LosslessProof proof = shell_.proveFlacCopy(source, temporaries_.front());
  if (proof == LosslessProof::NoSourceMd5) notes.push_back(Reason::of(Reason::Kind::NoSourceMd5));
  if (proves(proof)) return std::nullopt;
  switch (proof) {
    case LosslessProof::Md5Differs:
      return Reason::of(Reason::Kind::FlacMd5Differs);
    case LosslessProof::SamplesDiffer:
      return Reason::of(Reason::Kind::FlacSamplesDiffer);
    default:
      return Reason::of(Reason::Kind::FlacNotCompared);
  }
}

// The tags go into the tool's temporary output, before it takes its name, and the cue sheet is
// named after the final name (the one the user will see).
FileJob::Tagged FileJob::tag(Conversion conversion, const std::string& source,
                             const std::string& target, Carried& carried, SourceGain gain) {
  MetadataStep step;
  if (conversion == Conversion::Decode) {
    step = restoreCueSheetOf(shell_, source, target);
  } else if (!selfExtracting) {
    step = carryIntoWavPack(shell_, source, temporaries_.front(), gain);
  }
  carried = step.carried;
  if (step.rewrote) rewritten();
  notes.insert(notes.end(), step.notes.begin(), step.notes.end());
  // The user knows the file by the name it is about to take, not by the tool's temporary one.
  if (step.failure && !temporaries_.empty() && step.failure->path == temporaries_.front()) {
    step.failure->path = outputs_.front();
  }
  return {step.failure, !step.failure && step.rewrote};
}

std::optional<Reason> FileJob::checked(const ToolEnd& end) {
  run = nullptr;
  output->closed();
  if (stopRequested && !end.ok()) return Reason::of(Reason::Kind::Stopped);
  return checkVerdict(end, output->lastLine());
}

ToolRun* FileJob::launchCheck(const Options& options, Reason& failure) {
  Launch launched;
  ToolRun* started = shell_.launch(taggedCheckCommand(options, temporaries_.front()), launched);
  if (!started) {
    failure = Reason::of(Reason::Kind::NotStarted);
    failure.path = options.decoder;
    failure.error = launched.error;
    return nullptr;
  }
  run = started;
  stage_ = Stage::CheckingTags;
  return started;
}

std::optional<Reason> FileJob::checkEnded(const ToolEnd& end) {
  run = nullptr;
  return failed(end, Reason::Kind::TaggedNotVerified);
}

// A .wv's correction file first, so that a .wv under its name always has its .wvc beside it.
std::optional<Reason> FileJob::moveIntoPlace() {
  for (std::size_t i = temporaries_.size(); i-- > 0;) {
    const Outcome renamed = shell_.renameFile(temporaries_[i], outputs_[i]);
    if (!renamed.ok) {
      Reason reason = Reason::of(Reason::Kind::NotRenamed);
      reason.path = outputs_[i];
      reason.error = renamed.error;
      return reason;
    }
    temporaries_.erase(temporaries_.begin() + std::ptrdiff_t(i));
  }
  return std::nullopt;
}

std::vector<Reason> FileJob::trash(const std::string& source) {
  std::vector<std::string> sources{source};
  if (!correction_.empty()) sources.push_back(correction_);
  std::vector<Reason> kept;
  for (const std::string& path : sources) {
    const Outcome trashed = shell_.moveToTrash(path);
    if (!trashed.ok) {
      Reason reason = Reason::of(Reason::Kind::NotTrashed);
      reason.path = path;
      reason.error = trashed.error;
      kept.push_back(std::move(reason));
    }
  }
  return kept;
}

bool FileJob::removeTemporaries() {
  bool written = false;
  for (const std::string& temporary : temporaries_) {
    const PathInfo info = shell_.pathInfo(temporary);
    if (info.kind == PathInfo::Kind::Missing) continue;
    written = info.size > 0 || written;
    shell_.removeFile(temporary);
  }
  temporaries_.clear();
  return written;
}

// What the tool's end found, unless a later step wrote into the outputs: the rename keeps
// their sizes.
std::uint64_t FileJob::written() {
  std::uint64_t bytes = 0;
  if (sizes_.size() == outputs_.size()) {
    for (const std::uint64_t size : sizes_) bytes += size;
    return bytes;
  }
  for (const std::string& output : outputs_) bytes += shell_.pathInfo(output).size;
  return bytes;
}

}  // namespace quillmere
