// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a source's metadata is once read, and what carrying it into a .wv and back achieved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ascii_case.h"

namespace quillmere {

// One APEv2 text item: its name as WavPack's tools and players spell it, and its values in
// UTF-8 (APEv2 holds several values of one item as a list).
struct TagItem final {
  std::string name;
  std::vector<std::string> values;
  bool operator==(const TagItem&) const = default;
};

enum class PictureKind { Jpeg, Png };

struct CoverArt final {
  PictureKind kind = PictureKind::Jpeg;
  std::string data;  // the picture file's bytes
  bool operator==(const CoverArt&) const = default;
};

// Something a source has that could not be read, and so is not carried.
struct Unread final {
  enum class Kind {
    Tags,      // `what` names the data the tag library rejects: "WAV", "AIFF", "DSF", "ID3v2"
    CueSheet,  // `what` is the path of a cue sheet that is no text (it holds a zero byte)
  };
  Kind kind = Kind::Tags;
  std::string what;
  bool operator==(const Unread&) const = default;
};

// Everything of a source that goes into its .wv besides the audio.
struct SourceMetadata final {
  std::vector<TagItem> items;           // in a fixed order, no name twice
  std::optional<std::string> cueSheet;  // UTF-8
  std::string cueSheetEncoding;         // what the cue sheet's file came in; empty: UTF-8
  std::optional<CoverArt> cover;
  std::vector<Unread> unread;  // not part of what is written

  bool empty() const { return items.empty() && !cueSheet && !cover; }
  bool operator==(const SourceMetadata&) const = default;
};

// Whether a source's ReplayGain items go into its .wv with the rest.
enum class SourceGain {
  Carried,  // the audio is the source's, and so is its loudness
  Left,     // wvgain writes the .wv's own: an old album gain beside a new track gain is wrong
};

// REPLAYGAIN_TRACK_GAIN and the rest of its family, whatever their case (APEv2 and Vorbis
// names ignore it).
inline bool isReplayGainItem(std::string_view name) {
  constexpr std::string_view prefix = "replaygain_";
  return name.size() > prefix.size() && lowerAscii(name.substr(0, prefix.size())) == prefix;
}

// What a finished .wv holds from its source, for the row of that file.
struct Carried final {
  bool tags = false;
  bool cueSheet = false;
  bool cover = false;

  bool any() const { return tags || cueSheet || cover; }
  bool operator==(const Carried&) const = default;
};

struct TagWrite final {
  enum class Failure {
    None,
    NotWavPack,      // the tag library did not take the file for a WavPack file
    SaveFailed,      // writing the APEv2 tag failed (a full disk, a read-only file system)
    WouldDropItems,  // the .wv's tag has items the tag library cannot write back: left alone
  };
  Failure failure = Failure::None;
  Carried carried;               // with a failure: nothing
  std::vector<Unread> unread{};  // of the source, whatever became of the write

  bool ok() const { return failure == Failure::None; }
  bool operator==(const TagWrite&) const = default;
};

// The cue sheet of a .wv, written beside what it restored to.
struct CueSheetRestore final {
  enum class Outcome {
    None,          // the .wv holds no cue sheet
    Written,       // written to `path`
    KeptExisting,  // a file of that name was there and is left as it was
    WriteFailed,   // could not be written: `error` is the errno
  };
  Outcome outcome = Outcome::None;
  std::string path;
  int error = 0;
  bool operator==(const CueSheetRestore&) const = default;
};

}  // namespace quillmere
