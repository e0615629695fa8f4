// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a file of a batch failed, stopped or was skipped, or what else happened to it: a kind and
// its facts. The engine never words them; the window does, in the user's language.
#pragma once

#include <string>

#include "engine/tool_end.h"

namespace quillmere {

struct Reason final {
  enum class Kind {
    AlreadyWavPack,  // skipped: compressing it again could only lose quality
    Missing,         // skipped: the source is not there
    NotRegular,      // skipped: a folder, FIFO, device or socket
    Unfinished,      // skipped: a temporary output left by an earlier run, never a source
    NotConvertible,  // skipped: a dropped file of no kind that a tool reads
    OutputExists,    // skipped: the user kept the existing output; `path` names it
    NoEncoder,       // skipped: the drop's tool was not found
    NoDecoder,
    NoFlacDecoder,       // skipped: a FLAC file, and Debian's flac decoder was not found
    Cancelled,           // stopped before it started
    Stopped,             // stopped while its tool ran
    NotStarted,          // failed: `path` is the program; `error` says why
    ToolFailed,          // failed: `end` says how; `detail` the tool's last error line, if known
    NoOutput,            // failed: `path` is the output that is missing or empty
    FolderNotCreated,    // failed: `path` is the output folder
    Unreadable,          // failed before any tool: `error` says why
    TargetIsSource,      // failed: the output would replace its source; `path` is the target
    TargetIsCorrection,  // failed: the output would replace the source's correction file
    NotWritable,         // failed: no file could be made in `path`; `error` says why
    NotRenamed,          // failed: the finished output could not take `path`; `error` says why
    Lossy,               // done: restored without its correction file, so not lossless
    LossyKept,           // done: restored without its correction file, the source kept
    NotTrashed,          // done: `path` stayed where it is; `error` says why
    // The source was replaced or rewritten while its tool ran: it is kept, and its tags are not
    // read. Done when the output was verified, failed (the output removed) when it was not.
    SourceChanged,

    // What became of a finished file's tags and cue sheet.
    TagsNotWavPack,      // failed: the tag library did not take the new .wv for a WavPack file
    TagsNotSaved,        // failed: the .wv's tags could not be written (full disk, read-only)
    TaggedNotVerified,   // failed: the tagged .wv did not pass its check; `end` says how
    TagsLeftAlone,       // done: the .wv's own tags hold items that could not be kept: none added
    CueSheetKept,        // done: `path`, the cue sheet's name, was taken and is left as it was
    CueSheetNotWritten,  // done: `path` could not be written; `error` says why

    // What became of a file's ReplayGain, as wvgain printed it and the tags read back.
    GainNotWritten,       // done: none was written; `detail` is wvgain's words, `end` its exit
    GainAlbumFailed,      // done: none was written, as `path` of its album failed: `detail`
    AlbumGainNotWritten,  // done: track gain only, the album's was not written; `detail`
    NoAlbumGain,          // done: track gain only: it has no Album tag, others of its folder do
    GainNotVerified,      // failed: the file did not pass its check after the write; `end`
    NotWavPack,           // skipped: no .wv, or one the tag library does not read as WavPack
    TagsNotRead,          // done without the source's tags: the tag library rejects `detail`'s
                          // data ("WAV", "AIFF", "DSF", "ID3v2")
    CueSheetNotRead,      // done without the cue sheet `path`: it is no text

    // The proof that a .wv made from a FLAC holds its audio.
    FlacMd5Differs,     // failed: the .wv's stored MD5 is not the FLAC's
    FlacSamplesDiffer,  // failed: the .wv holds another number of samples than the FLAC
    FlacNotCompared,    // failed: the FLAC's STREAMINFO or the .wv could not be read
    NoSourceMd5,        // done: the FLAC has no MD5, and the sample counts agree

    // failed: a check found the .wv damaged; `end` is the decoder's, `detail` its own words
    Damaged,
  };
  Kind kind = Kind::Missing;
  ToolEnd end;
  std::string path;
  std::string detail;          // the tool's own words
  int error = 0;               // the system's errno, for a step of the shell's that failed
  bool outputRemoved = false;  // an unfinished output of the file's tool was removed

  static Reason of(Kind kind) { return Reason{kind, {}, {}, {}, 0, false}; }
  bool operator==(const Reason&) const = default;
};

}  // namespace quillmere
