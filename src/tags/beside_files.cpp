// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/beside_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string_view>

#include "engine/paths.h"

namespace quillmere {
namespace {

// In the order they are preferred.
constexpr std::array<std::string_view, 3> kCoverNames{"cover", "folder", "front"};

// Closes the descriptor when it goes out of scope, so each early return in readSmallFile releases
// it; a failed open (-1) is left alone.
struct FileDescriptor final {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// The name without its last extension; empty when there is none.
std::string_view stem(std::string_view name) {
  // The last dot marks the extension, and a dot in front counts as none: "cover.front.jpg" gives
  // "cover.front", while ".cue" and "cue" give an empty stem.
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view{} : name.substr(0, dot);
}

}  // namespace

// Case is ignored for both tests: "Album.CUE" and "Front.png" pass, but "cover" (no extension) and
// "covers.jpg" do not. Whether a cue sheet matches the source is decided later, in
// findBesideFiles.
bool mayBeBeside(std::string_view name) {
  const std::string_view nameStem = stem(name);
  if (nameStem.empty()) return false;
  if (lowerAscii(name.substr(nameStem.size())) == ".cue") return true;
  return std::find(kCoverNames.begin(), kCoverNames.end(), lowerAscii(nameStem)) !=
         kCoverNames.end();
}

BesideFiles findBesideFiles(const std::string& source) {
  std::string dirPath = folderPart(source);
  // An empty folder part means the current directory for a name without '/', and the root
  // otherwise.
  if (dirPath.empty()) dirPath = source.find('/') == std::string::npos ? "." : "/";
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(dirPath.c_str()), ::closedir);
  // A folder that cannot be listed finds nothing and reports no error.
  if (!dir) return {};
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (mayBeBeside(entry->d_name)) names.emplace_back(entry->d_name);
  }
  return findBesideFiles(source, names);
}

BesideFiles findBesideFiles(const std::string& source, const std::vector<std::string>& names) {
  BesideFiles found;
  const std::string sourceStem(stem(fileName(source)));
  std::string dirPath = folderPart(source);
  if (dirPath.empty()) dirPath = source.find('/') == std::string::npos ? "." : "/";
  std::vector<std::pair<std::size_t, std::string>> covers;
  std::vector<std::string> cues;
  for (const std::string& name : names) {
    const std::string_view nameStem = stem(name);
    if (nameStem.empty()) continue;
    const std::string extension = lowerAscii(std::string_view(name).substr(nameStem.size()));
    // The cue sheet must have the source's exact stem, case included, with any case of ".cue":
    // "Disc 1.flac" takes "Disc 1.CUE" but not "disc 1.cue". A source without an extension has no
    // cue sheet.
    if (!sourceStem.empty() && nameStem == sourceStem && extension == ".cue") {
      cues.emplace_back(name);
      continue;
    }
    const std::string lowerStem = lowerAscii(nameStem);
    const auto rank = std::find(kCoverNames.begin(), kCoverNames.end(), lowerStem);
    // Any extension passes here, so "cover.txt" is listed too; firstCover rejects it by its bytes.
    if (rank != kCoverNames.end()) {
      // The rank is the name's place in kCoverNames. Sorting the pairs orders by rank, then by
      // name, so "folder.jpg" comes after every "cover.*".
      covers.emplace_back(static_cast<std::size_t>(rank - kCoverNames.begin()), name);
    }
  }
  // Keeps a source in the root from getting paths that start with "//".
  const std::string prefix = dirPath == "/" ? "/" : dirPath + "/";
  // The order of a folder's listing is the file system's: sorted, the choice is the same on
  // every run.
  std::sort(cues.begin(), cues.end());
  if (!cues.empty()) {
    // The one spelt ".cue" when there are several.
    const auto lower = std::find_if(cues.begin(), cues.end(), [](const std::string& n) {
      // Of "A.CUE" and "A.cue", sorted in that order, "A.cue" is chosen; with no lower-case
      // spelling, the first in byte order is chosen.
      return n.size() >= 4 && n.compare(n.size() - 4, 4, ".cue") == 0;
    });
    found.cueSheet = prefix + (lower != cues.end() ? *lower : cues.front());
  }
  std::sort(covers.begin(), covers.end());
  for (const auto& cover : covers) found.covers.push_back(prefix + cover.second);
  return found;
}

std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxSize) {
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one. The regular-file check then turns both away.
  const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  const int fd = file.fd;
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  if (static_cast<unsigned long long>(info.st_size) > maxSize) return std::nullopt;
  std::string data;
  // One byte more than allowed: a file that grew since fstat still cannot pass.
  data.resize(maxSize + 1);
  std::size_t filled = 0;
  while (filled < data.size()) {
    const ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    // End of file ends the loop early, which is how a file shorter than the buffer is read.
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  if (filled > maxSize) return std::nullopt;
  data.resize(filled);
  return data;
}

std::optional<PictureKind> pictureKind(const std::string& data) {
  // Data shorter than the signature compares unequal, so a short file is neither kind.
  if (data.compare(0, 3, "\xFF\xD8\xFF") == 0) return PictureKind::Jpeg;
  if (data.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) return PictureKind::Png;
  return std::nullopt;
}

std::optional<CoverArt> firstCover(const std::vector<std::string>& covers) {
  for (const std::string& path : covers) {
    // A missing, oversized or unreadable file does not end the search; the next name is tried.
    std::optional<std::string> data = readSmallFile(path, kMaxBesideFileSize);
    if (!data) continue;
    if (const auto kind = pictureKind(*data)) return CoverArt{*kind, std::move(*data)};
  }
  return std::nullopt;
}

}  // namespace quillmere
