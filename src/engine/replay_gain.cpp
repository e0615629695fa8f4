// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/replay_gain.h"

#include <charconv>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/paths.h"
#include "engine/trimmed.h"

namespace quillmere {
namespace {

bool isBanner(std::string_view line) {
  return line.starts_with("WVGAIN ") || line.find("Copyright (c)") != std::string_view::npos;
}

// "2 ReplayGain values appended", "4 ReplayGain values cleaned".
bool countsValues(std::string_view line) {
  const std::size_t words = line.find(" ReplayGain value");
  return words != std::string_view::npos && words > 0 &&
         line.find_first_not_of("0123456789") == words;
}

bool agrees(const std::optional<double>& stored, const std::optional<double>& printed,
            double within) {
  return !printed || (stored && std::fabs(*stored - *printed) <= within);
}

}  // namespace

std::optional<double> gainNumber(std::string_view text) {
  text = trimmed(text, " ");
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  const std::string_view unit = trimmed(text.substr(std::size_t(end - text.data())), " ");
  if (!unit.empty() && unit != "dB" && unit != "db" && unit != "DB") return std::nullopt;
  return value;
}

std::vector<GainGroup> gainGroups(const std::vector<GainFile>& files, ReplayGain mode) {
  std::vector<GainGroup> groups;
  if (files.empty() || mode == ReplayGain::Off) return groups;
  if (mode == ReplayGain::Track) {
    GainGroup all{GainGroup::Kind::Tracks, {}};
    for (const GainFile& file : files) all.paths.push_back(file.path);
    groups.push_back(std::move(all));
    return groups;
  }
  // A folder with an Album tag on some of its files and not on others holds an album (or
  // several) and files of unknown belonging: a single, a bonus track never tagged. Guessing
  // them into the folder's album would change that album's gain for every player that reads
  // it, so they get their own track gain, and their rows say why they have no album gain. A
  // folder without any Album tag is the album, as people keep one album to a folder.
  std::map<std::string, bool> folderHasAlbums;
  for (const GainFile& file : files) {
    bool& has = folderHasAlbums[folderPart(file.path)];
    has = has || file.album.has_value();
  }
  using Key = std::tuple<std::string, std::optional<std::string>, int>;
  std::map<Key, std::size_t> groupOf;
  for (const GainFile& file : files) {
    const std::string folder = folderPart(file.path);
    const bool untagged = !file.album && folderHasAlbums.at(folder);
    Key key{folder, file.album, file.sampleRate};
    auto [found, added] = groupOf.emplace(std::move(key), groups.size());
    if (added) {
      groups.push_back({untagged ? GainGroup::Kind::Untagged : GainGroup::Kind::Album, {}});
    }
    groups[found->second].paths.push_back(file.path);
  }
  return groups;
}

std::string gainProgram(const Options& options) {
  const std::size_t slash = options.encoder.rfind('/');
  if (slash == std::string::npos) return "wvgain";
  return options.encoder.substr(0, slash + 1) + "wvgain";
}

ToolCommand gainCommand(const Options& options, const GainGroup& group) {
  ToolCommand command{gainProgram(options), {}};
  if (group.kind == GainGroup::Kind::Album) command.args.emplace_back("-a");
  for (const std::string& path : group.paths) {
    command.args.push_back(path.starts_with('/') ? path : "./" + path);
  }
  return command;
}

GainReport::GainReport(std::vector<std::string> paths)
    : paths_(std::move(paths)), files_(paths_.size()) {
  // Given one file, wvgain names none: all it says is of that file.
  if (paths_.size() == 1) current_ = 0;
}

void GainReport::feed(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || c == '\r') {
      endLine();
    } else if (c == '\t') {
      line_ += ' ';
    } else if (byte >= 0x20 && byte != 0x7f && line_.size() < 4096) {
      // Backspaces and other control characters only move the progress figures back.
      line_ += c;
    }
  }
}

void GainReport::finish() {
  endLine();
}

void GainReport::endLine() {
  const std::string whole = std::exchange(line_, {});
  const std::string_view line = trimmed(whole, " ");
  if (line.empty() || isBanner(line) || line.find("% done") != std::string_view::npos) return;
  if (line.ends_with(':')) {
    const std::string_view name = line.substr(0, line.size() - 1);
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      const std::string& path = paths_[i];
      if (name == path || (!path.starts_with('/') && name == "./" + path)) {
        current_ = i;
        inAlbum_ = false;
        return;
      }
    }
    if (line == "album results:") {
      inAlbum_ = true;
      current_.reset();
      return;
    }
  }
  const std::size_t equals = line.find(" = ");
  if (equals != std::string_view::npos && line.starts_with("replaygain_")) {
    const std::string_view name = line.substr(0, equals);
    const std::optional<double> value = gainNumber(line.substr(equals + 3));
    GainValues* values = inAlbum_ ? &album_ : current_ ? &files_[*current_].printed : nullptr;
    if (values && value) {
      if (name == "replaygain_track_gain") values->trackGain = value;
      if (name == "replaygain_track_peak") values->trackPeak = value;
      if (name == "replaygain_album_gain") values->albumGain = value;
      if (name == "replaygain_album_peak") values->albumPeak = value;
      return;
    }
  }
  if (countsValues(line)) {
    if (current_) files_[*current_].written = true;
    return;
  }
  // The closing count ("**** 2 files successfully processed ****", "**** warning: errors
  // occurred in 1 of 2 files! ****") says nothing that the file's own lines do not.
  if (line.starts_with("****")) return;
  lastError_ = std::string(line);
  if (current_) files_[*current_].error = lastError_;
}

bool holdsPrinted(const GainValues& stored, const GainValues& printed) {
  // Gains are printed to a hundredth of a dB, peaks to a millionth.
  const bool anything =
      printed.trackGain || printed.trackPeak || printed.albumGain || printed.albumPeak;
  return anything && agrees(stored.trackGain, printed.trackGain, 0.0051) &&
         agrees(stored.trackPeak, printed.trackPeak, 0.0000051) &&
         agrees(stored.albumGain, printed.albumGain, 0.0051) &&
         agrees(stored.albumPeak, printed.albumPeak, 0.0000051);
}

}  // namespace quillmere
