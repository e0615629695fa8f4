// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReplayGain with the WavPack tools' own scanner, wvgain: which files form an album, the
// scanner's command line, and what its output says of each file. Pure rules; the run itself is
// in replay_gain_step.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/command_line.h"
#include "engine/options.h"

namespace quillmere {

// Loudness values as the APEv2 items replaygain_* hold them: gains in dB, peaks as a share of
// full scale (1.0; a lossy file's may lie above).
struct GainValues final {
  std::optional<double> trackGain;
  std::optional<double> trackPeak;
  std::optional<double> albumGain;
  std::optional<double> albumPeak;

  bool hasTrack() const { return trackGain && trackPeak; }
  bool hasAlbum() const { return albumGain && albumPeak; }
  bool operator==(const GainValues&) const = default;
};

// What a .wv holds for its gain, as the tag library reads it: what groups it into an album, and
// the values stored.
struct StoredGain final {
  bool readable = false;             // the tag library read it as a WavPack file
  std::optional<std::string> album;  // its Album item, blanks around it trimmed; none when blank
  int sampleRate = 0;
  GainValues gain;
  bool operator==(const StoredGain&) const = default;
};

// One .wv to be measured, with what groups it.
struct GainFile final {
  std::string path;
  std::optional<std::string> album;
  int sampleRate = 0;
};

// Files that one run of the scanner measures together.
struct GainGroup final {
  enum class Kind {
    Tracks,  // track gain only, as asked
    Album,   // track gain, and album gain over these files (-a)
    // Track gain only: the files have no Album tag while others in their folder have one, so
    // that which album they belong to is not known.
    Untagged,
  };
  Kind kind = Kind::Tracks;
  std::vector<std::string> paths;  // in the order given
  bool operator==(const GainGroup&) const = default;
};

// The runs that a set of files needs. Track: one run of them all. Track and album: an album is
// the files of one folder that share one Album tag (compared as written, blanks around it
// trimmed), or the whole folder where no file has one; never across sample rates, as wvgain's
// loudness figures of two rates do not add up to one album's. Groups come in the order of
// their first files.
std::vector<GainGroup> gainGroups(const std::vector<GainFile>& files, ReplayGain mode);

// wvgain is the encoder's sibling: beside an encoder given as a path, else on PATH.
std::string gainProgram(const Options& options);

// wvgain [-a] FILES. Never -n: a new track that joins an album with gain would make wvgain
// abort the album and write nothing (exit status 0 all the same); the album's gain is measured
// again over all of its files instead. A path that does not start with '/' is given as
// "./PATH": wvgain reads a name that starts with '@' as a list of files to measure, and one
// that starts with '-' as a switch.
ToolCommand gainCommand(const Options& options, const GainGroup& group);

// What wvgain's output says, file by file. It writes progress over one line with carriage
// returns and backspaces; a file's lines follow a line "PATH:" when it is given more than one
// file.
class GainReport final {
 public:
  explicit GainReport(std::vector<std::string> paths);

  // The run's output, as it comes, in any pieces.
  void feed(std::string_view bytes);
  // The run has ended: a last line without its line break counts too.
  void finish();

  struct File final {
    GainValues printed;    // the track values it printed for this file
    bool written = false;  // it said "N ReplayGain values appended" for this file
    std::string error;     // its last other line under this file, trimmed
  };
  const File& file(std::size_t index) const { return files_.at(index); }
  // The album's values, printed under "album results:".
  const GainValues& album() const { return album_; }
  // Its last line of the kind that says what went wrong, under whatever file.
  const std::string& lastError() const { return lastError_; }

 private:
  void endLine();

  std::vector<std::string> paths_;
  std::vector<File> files_;
  GainValues album_;
  std::string lastError_;
  std::string line_;
  std::optional<std::size_t> current_;  // the file whose lines these are
  bool inAlbum_ = false;                // after "album results:"
};

// A gain or a peak as wvgain prints and stores it: "-8.77 dB", "+25.21 dB", "0.500031", in
// the C locale's digits whatever the user's; none for anything else.
std::optional<double> gainNumber(std::string_view text);

// Whether `stored` holds what wvgain printed: the read-back that tells a write that happened
// from values an earlier run left. Values agree to the printed digits.
bool holdsPrinted(const GainValues& stored, const GainValues& printed);

}  // namespace quillmere
