// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The option set: everything the user can change apart from the window position.
#pragma once

#include <string>

namespace quillmere {

// The encoder's extra processing levels run from 1 to this; 0 is none.
inline constexpr int kMaxExtraProcessing = 6;

// What loudness a batch measures and writes into the .wv files it made: none, each file's own
// (track gain), or each file's and its album's. The settings file keeps the number.
enum class ReplayGain { Off, Track, TrackAndAlbum };

// Defaults are a fresh install's values; the settings file's key for each field is in the
// settings store's key table.
struct Options final {
  std::string encoder = "wavpack";  // encoder program; a name without '/' is found on PATH
  std::string decoder = "wvunpack";
  // Debian's FLAC decoder, for FLAC sources; found as the others are, and no setting.
  std::string flacDecoder = "flac";
  std::string image;        // picture in the window; empty means the built-in icon
  std::string outputDir;    // folder for all outputs; empty means beside each source
  std::string mode = "-h";  // encoder mode switch(es), passed on as the user wrote them
  bool stayOnTop = true;
  bool minimize = false;  // the batch window opens minimized
  bool deleteSource = false;
  bool selfExtracting = false;      // -e
  bool restoreFile = false;         // -c
  bool disableJointStereo = false;  // -j0
  bool parallel = false;            // one file per core instead of one at a time
  bool storeMd5 = true;             // -m: the audio's MD5 is stored, and checked on a restore
  int extraProcessing = 0;          // -x1 to -x6; 0 passes nothing
  bool quickCheck = false;          // a check reads the blocks' checksums only (-vv), no decode
  ReplayGain replayGain = ReplayGain::Off;

  bool operator==(const Options&) const = default;
};

}  // namespace quillmere
