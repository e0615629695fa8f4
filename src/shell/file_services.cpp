// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/file_services.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

#include <fcntl.h>

#include <QRandomGenerator>
#include <cerrno>
#include <climits>

#include "engine/paths.h"
#include "shell/folder_cache.h"

namespace quillmere {

bool filePresent(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool folderPresent(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

PathInfo pathInfo(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return {};
  if (S_ISREG(info.st_mode)) {
    return {PathInfo::Kind::Regular, static_cast<std::uint64_t>(info.st_size),
            static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
  }
  if (S_ISDIR(info.st_mode)) return {PathInfo::Kind::Folder, 0};
  return {PathInfo::Kind::Other, 0};
}

namespace {

// A folder's entries in the order a file manager lists them: numbers by their value (track2
// before track10), letters by the user's language. Names that compare equal so (case, or bytes
// that are no text) keep the order of their bytes. Sorted by their places, not moved: a folder of
// tens of thousands is held once while it is walked.
std::vector<std::uint32_t> naturalOrder(
    const std::vector<std::pair<std::string, unsigned char>>& entries) {
  QLocale locale;
  // The C locale collates by code point, and there numbers would not count by value.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  QCollator collator(locale);
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<std::pair<QCollatorSortKey, std::uint32_t>> keyed;
  keyed.reserve(entries.size());
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    keyed.emplace_back(
        collator.sortKey(QFile::decodeName(QByteArray::fromStdString(entries[i].first))), i);
  }
  std::sort(keyed.begin(), keyed.end(), [&entries](const auto& a, const auto& b) {
    const int order = a.first.compare(b.first);
    return order != 0 ? order < 0 : entries[a.second].first < entries[b.second].first;
  });
  std::vector<std::uint32_t> order;
  order.reserve(keyed.size());
  for (const auto& entry : keyed) order.push_back(entry.second);
  return order;
}

// A part is handed on at each folder's end, and within a folder of thousands every so many
// files, so that a caller can show the first ones while the walk goes on.
constexpr std::size_t kWalkPart = 256;

void walk(const std::string& root, const std::string& relative, std::vector<std::string>& out,
          const std::function<void(std::vector<std::string>)>& found) {
  const std::string folder = relative.empty() ? root : root + "/" + relative;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::pair<std::string, unsigned char>> entries;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') entries.emplace_back(entry->d_name, entry->d_type);
  }
  ::closedir(dir);
  // Each name with the kind the folder's listing told: a file needs no lstat of its own then,
  // which was one system call per file of a library.
  for (const std::uint32_t at : naturalOrder(entries)) {
    const std::string& name = entries[at].first;
    const std::string inner = relative.empty() ? name : relative + "/" + name;
    unsigned char kind = entries[at].second;
    if (kind == DT_UNKNOWN) {
      // Some file systems do not say: asked then.
      struct stat info {};
      if (::lstat((root + "/" + inner).c_str(), &info) != 0) continue;
      kind = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
    }
    if (kind == DT_DIR) {
      walk(root, inner, out, found);
    } else {
      // Links to files are taken (the batch follows them); links to folders are not walked.
      if (kind == DT_LNK && pathInfo(root + "/" + inner).kind == PathInfo::Kind::Folder) {
        continue;
      }
      out.push_back(inner);
      if (out.size() >= kWalkPart) found(std::exchange(out, {}));
    }
  }
  if (!out.empty()) found(std::exchange(out, {}));
}

}  // namespace

void walkFiles(const std::string& folder,
               const std::function<void(std::vector<std::string>)>& found) {
  std::vector<std::string> out;
  walk(folder, {}, out, found);
}

std::vector<std::string> filesBelow(const std::string& folder) {
  std::vector<std::string> files;
  walkFiles(folder, [&files](std::vector<std::string> part) {
    files.insert(files.end(), std::make_move_iterator(part.begin()),
                 std::make_move_iterator(part.end()));
  });
  return files;
}

Outcome createFolderPath(const std::string& path) {
  if (path.empty()) return {false, ENOENT};
  std::string folder = path;
  if (folder.back() == '/') folder.pop_back();
  // What is left of "/" is empty: the root is never created.
  if (folder.empty() || folderPresent(folder)) return {true, 0};
  const std::size_t slash = folder.rfind('/');
  const std::string parent =
      slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
  if (parent != folder) {
    if (const Outcome above = createFolderPath(parent); !above.ok) return above;
  }
  ::mkdir(folder.c_str(), 0777);
  return {true, 0};
}

Outcome renameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) == 0) return {true, 0};
  return {false, errno};
}

Outcome openForReading(const std::string& path) {
  // Non-blocking: a FIFO put in the file's place since it was looked at must not hold us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {false, errno};
  ::close(fd);
  return {true, 0};
}

std::string createTemporary(const std::string& prefix, const std::string& extension, int& error) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = prefix;
    for (std::size_t i = 0; i < kTemporaryTagSize; ++i) {
      path += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    }
    path += '.';
    path += extension;
    // O_EXCL: never a file or a link that someone else put there.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) break;
  }
  error = errno;
  return {};
}

// One lookup, from a cache of its own: the batch keeps one for a whole drop (DesktopShell).
std::vector<std::string> leftovers(const std::string& target) {
  return FolderCache().leftovers(target);
}

std::string fileKey(const std::string& path) {
  return FolderCache().fileKey(path);
}

namespace {

bool isExecutableFile(const std::string& path) {
  return filePresent(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> resolveProgram(const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) {
    if (filePresent(program)) return program;
    return std::nullopt;
  }
  const char* env = std::getenv("PATH");
  const std::string_view entries = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= entries.size()) {
    std::size_t end = entries.find(':', start);
    if (end == std::string_view::npos) end = entries.size();
    const std::string_view dir = entries.substr(start, end - start);
    // Empty and relative entries stand for folders below the current directory.
    if (!dir.empty() && dir.front() == '/') {
      std::string candidate(dir);
      candidate += '/';
      candidate += program;
      if (isExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> ProgramLookup::find(const std::string& program) {
  if (program.find('/') != std::string::npos) return resolveProgram(program);
  const char* env = std::getenv("PATH");
  const std::string path = env ? env : std::string();
  if (path != path_) {
    found_.clear();
    path_ = path;
  }
  // Found before as an executable file: that it still may be run is one call, not two, at
  // every file's start.
  if (const auto known = found_.find(program); known != found_.end()) {
    if (::access(known->second.c_str(), X_OK) == 0) return known->second;
    found_.erase(known);
  }
  auto resolved = resolveProgram(program);
  if (resolved) found_[program] = *resolved;
  return resolved;
}

WavPackAudio wavPackAudio(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat info {};
  WavPackAudio audio;
  // Never a FIFO or a device: a read there could block, or never end.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    audio = readWavPackAudio([fd](std::uint64_t offset, std::size_t size) {
      std::string bytes(size, '\0');
      std::size_t done = 0;
      while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += std::size_t(n);
      }
      bytes.resize(done);
      return bytes;
    });
  }
  ::close(fd);
  return audio;
}

}  // namespace quillmere
