// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/metadata_step.h"

namespace quillmere {

MetadataStep carryIntoWavPack(ShellServices& shell, const std::string& source,
                              const std::string& wavPack, SourceGain gain) {
  MetadataStep step;
  const TagWrite written = shell.carryMetadata(source, wavPack, gain);
  switch (written.failure) {
    case TagWrite::Failure::None:
      step.carried = written.carried;
      step.rewrote = written.carried.any();
      break;
    case TagWrite::Failure::NotWavPack:
      step.failure = Reason::of(Reason::Kind::TagsNotWavPack);
      step.failure->path = wavPack;
      break;
    case TagWrite::Failure::SaveFailed:
      // A failed save may have left part of a tag behind: the file is not trusted.
      step.failure = Reason::of(Reason::Kind::TagsNotSaved);
      step.failure->path = wavPack;
      step.rewrote = true;
      break;
    case TagWrite::Failure::WouldDropItems:
      // The .wv is as the encoder wrote it: its audio is good, only the source's tags are missing.
      step.notes.push_back(Reason::of(Reason::Kind::TagsLeftAlone));
      break;
  }
  for (const Unread& unread : written.unread) {
    const bool tags = unread.kind == Unread::Kind::Tags;
    Reason note = Reason::of(tags ? Reason::Kind::TagsNotRead : Reason::Kind::CueSheetNotRead);
    (tags ? note.detail : note.path) = unread.what;
    step.notes.push_back(std::move(note));
  }
  return step;
}

MetadataStep restoreCueSheetOf(ShellServices& shell, const std::string& wavPack,
                               const std::string& restored) {
  MetadataStep step;
  const CueSheetRestore cue = shell.restoreCueSheet(wavPack, restored);
  switch (cue.outcome) {
    case CueSheetRestore::Outcome::None:
      break;
    case CueSheetRestore::Outcome::Written:
      step.carried.cueSheet = true;
      break;
    case CueSheetRestore::Outcome::KeptExisting: {
      Reason kept = Reason::of(Reason::Kind::CueSheetKept);
      kept.path = cue.path;
      step.notes.push_back(std::move(kept));
      break;
    }
    case CueSheetRestore::Outcome::WriteFailed: {
      // The audio is restored: a cue sheet that could not be written is said, not a failure.
      Reason failed = Reason::of(Reason::Kind::CueSheetNotWritten);
      failed.path = cue.path;
      failed.error = cue.error;
      step.notes.push_back(std::move(failed));
      break;
    }
  }
  return step;
}

ToolCommand taggedCheckCommand(const Options& options, const std::string& wavPack) {
  return ToolCommand{options.decoder, {"-vv", wavPack}};
}

}  // namespace quillmere
