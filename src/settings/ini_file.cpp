// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ini_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "engine/ascii_case.h"
#include "engine/trimmed.h"
#include "settings/settings_error.h"

namespace quillmere {
namespace {

std::string trim(std::string_view text) {
  return std::string(trimmed(text));
}

bool sameName(const std::string& a, const std::string& b) {
  return lowerAscii(a) == lowerAscii(b);
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string> sectionName(const std::string& line) {
  const std::string trimmed = trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') return std::nullopt;
  const std::size_t close = trimmed.find(']');
  if (close == std::string::npos) return std::nullopt;
  return trim(trimmed.substr(1, close - 1));
}

bool isComment(const std::string& line) {
  const std::string trimmed = trim(line);
  return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

// A value that reading would change (outer blanks, enclosing quotes) is written in quotes, so
// that it reads back exactly.
std::string storedValue(const std::string& value) {
  const bool quotedAlready = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                             value.back() == value.front();
  if (trim(value) != value || quotedAlready) return '"' + value + '"';
  return value;
}

// 0, or the errno of the write that failed.
int writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Some editors start a UTF-8 file with this mark; it is no part of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Links the system follows before it gives up; beyond them the path names no file.
constexpr int kMaxLinkHops = 40;

// The file a path finally names, through any symbolic links, so that saving replaces that file
// and the user's link stays a link. A dangling link names the file it would create.
std::optional<std::string> resolveLinks(std::string path) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(n));
    if (target.front() != '/') {
      const std::size_t slash = path.rfind('/');
      target = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
    path = std::move(target);
  }
  return std::nullopt;
}

// What mkstemp puts in place of its XXXXXX.
bool isTempSuffix(std::string_view text) {
  if (text.size() != 6) return false;
  for (const char c : text) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// A save that was killed before its rename leaves its temporary file behind, and each such
// kill would add one. Removes the regular files named like this file's temporaries that no save
// holds locked: a save of another process running at this moment holds its own. Nothing else,
// and no link, is touched.
void removeLeftoverTemps(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "."
                          : slash == 0               ? "/"
                                                     : path.substr(0, slash);
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + std::string(".");
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix ||
        !isTempSuffix(name.substr(prefix.size()))) {
      continue;
    }
    const int fd =
        ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat opened {
    }, named{};
    // Removed only while this holds the lock and the name is still the file that was locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) &&
        ::fstatat(::dirfd(folder), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
      ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(folder);
}

// A new temporary file beside `path`, locked for as long as it is open. One that another
// save's clean-up removed between its creation and the lock is given up for a new one.
int lockedTemp(const std::string& path, std::string& temp) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return -1;
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    struct stat info {};
    // Where the file system has no locks the save still goes ahead, unguarded.
    if (::fstat(fd, &info) == 0 && (info.st_nlink > 0 || locked != 0)) return fd;
    ::close(fd);
  }
  errno = EBUSY;  // taken away sixteen times over
  return -1;
}

}  // namespace

IniFile IniFile::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return IniFile{};
  std::ostringstream text;
  text << in.rdbuf();
  return fromText(text.str());
}

IniFile IniFile::fromText(const std::string& text) {
  IniFile ini;
  std::string_view body = text;
  if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    ini.byteOrderMark_ = true;
    body.remove_prefix(kByteOrderMark.size());
  }
  std::istringstream in{std::string(body)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ini.lines_.push_back(line);
  }
  return ini;
}

std::optional<std::size_t> IniFile::findKey(const std::string& section,
                                            const std::string& key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = sectionName(lines_[i])) {
      inSection = sameName(*name, section);
      continue;
    }
    if (!inSection || isComment(lines_[i])) continue;
    const std::size_t eq = lines_[i].find('=');
    if (eq != std::string::npos && sameName(trim(lines_[i].substr(0, eq)), key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::value(const std::string& section,
                                          const std::string& key) const {
  const auto index = findKey(section, key);
  if (!index) return std::nullopt;
  const std::string& line = lines_[*index];
  std::string value = trim(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

void IniFile::setValue(const std::string& section, const std::string& key,
                       const std::string& value) {
  const std::string line = key + "=" + storedValue(value);
  if (const auto index = findKey(section, key)) {
    lines_[*index] = line;
    return;
  }
  // After the last non-blank line of the section, so that a blank line before the next
  // section stays where it was.
  std::optional<std::size_t> insertAt;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = sectionName(lines_[i])) {
      inSection = sameName(*name, section);
      if (inSection) insertAt = i + 1;
      continue;
    }
    if (inSection && !trim(lines_[i]).empty()) insertAt = i + 1;
  }
  if (insertAt) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), line);
    return;
  }
  if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.emplace_back();
  lines_.push_back("[" + section + "]");
  lines_.push_back(line);
}

std::string IniFile::text() const {
  std::string text = byteOrderMark_ ? std::string(kByteOrderMark) : std::string();
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

void IniFile::save(const std::string& settingsPath) const {
  const auto failure = [&settingsPath](int error) { return SettingsError(settingsPath, error); };
  const std::optional<std::string> resolved = resolveLinks(settingsPath);
  if (!resolved) throw failure(ELOOP);
  const std::string& path = *resolved;
  mode_t mode = 0644;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    // A settings file the user made read-only stays as it is, whoever runs the program.
    if ((existing.st_mode & 0222) == 0) throw failure(EACCES);
    if (::access(path.c_str(), W_OK) != 0) throw failure(errno);
    mode = existing.st_mode & 07777;
  }
  std::string temp;
  const int fd = lockedTemp(path, temp);
  if (fd < 0) throw failure(errno);
  // The temporary file stays open, and so locked, until it has its final name: another save's
  // clean-up must not take it for a leftover in between.
  const auto giveUp = [&](int error) {
    ::unlink(temp.c_str());
    ::close(fd);
    return failure(error);
  };
  if (const int error = writeAll(fd, text()); error != 0) throw giveUp(error);
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) throw giveUp(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) throw giveUp(errno);
  // Written and synced: what close might still report has reached the disk already.
  ::close(fd);
  removeLeftoverTemps(path);
}

}  // namespace quillmere
