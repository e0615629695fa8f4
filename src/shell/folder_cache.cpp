// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/folder_cache.h"

#include <dirent.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/paths.h"
#include "tags/beside_files.h"

namespace quillmere {
namespace {

// The folder to open for a path's folder part: "" is the current folder, or the root.
const char* openable(const std::string& folder, bool rooted) {
  return !folder.empty() ? folder.c_str() : rooted ? "/" : ".";
}

}  // namespace

std::string FolderCache::fileKey(const std::string& path) {
  const std::string folder = folderPart(path);
  const bool rooted = !path.empty() && path.front() == '/';
  // "" stands for "." or "/" by the path's first byte: both kept apart.
  const std::string cacheKey = folder.empty() && rooted ? std::string("/") : folder;
  auto found = realFolders_.find(cacheKey);
  if (found == realFolders_.end()) {
    char real[PATH_MAX];
    if (!::realpath(openable(folder, rooted), real)) return path;
    std::string resolved = real;
    if (resolved.back() != '/') resolved += '/';
    found = realFolders_.emplace(cacheKey, std::move(resolved)).first;
  }
  return found->second + fileName(path);
}

FolderCache::Listing& FolderCache::listing(const std::string& folder, bool rooted) {
  const std::string cacheKey = folder.empty() && rooted ? std::string("/") : folder;
  const auto found = listings_.find(cacheKey);
  if (found != listings_.end()) return found->second;
  Listing& made = listings_[cacheKey];
  DIR* dir = ::opendir(openable(folder, rooted));
  if (!dir) return made;
  const std::string prefix = folder.empty() && !rooted ? std::string() : folder + "/";
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (isTemporaryName(name)) made.temporaries.push_back(prefix + entry->d_name);
    if (mayBeBeside(name)) made.beside.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(made.temporaries.begin(), made.temporaries.end());
  return made;
}

std::vector<std::string> FolderCache::leftovers(const std::string& target) {
  const bool rooted = !target.empty() && target.front() == '/';
  std::vector<std::string>& temporaries = listing(folderPart(target), rooted).temporaries;
  std::vector<std::string> found;
  // Usually none: a folder's leftovers are few, whatever its size.
  std::erase_if(temporaries, [&](const std::string& path) {
    if (!isTemporaryOf(path, target)) return false;
    found.push_back(path);
    return true;
  });
  return found;
}

const std::vector<std::string>& FolderCache::besideNames(const std::string& source) {
  const bool rooted = !source.empty() && source.front() == '/';
  return listing(folderPart(source), rooted).beside;
}

void FolderCache::forget() {
  // Swapped out, not cleared: a library's folders leave no buckets behind.
  std::unordered_map<std::string, std::string>().swap(realFolders_);
  std::unordered_map<std::string, Listing>().swap(listings_);
}

}  // namespace quillmere
