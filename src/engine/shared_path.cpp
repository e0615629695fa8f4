// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/shared_path.h"

namespace quillmere {

std::string SharedPath::path() const {
  if (!folder_) return name_;
  std::string path;
  // Reserves the exact length, folder plus '/' plus name, so the path is built with one
  // allocation.
  path.reserve(folder_->size() + 1 + name_.size());
  path.append(*folder_).append(1, '/').append(name_);
  return path;
}

bool SharedPath::is(std::string_view path) const {
  if (!folder_) return path == name_;
  // Checking the length first means the prefix, the slash and the suffix cover the whole path: for
  // folder "/a" and name "b", only a 4-character "/a/b" matches.
  return path.size() == folder_->size() + 1 + name_.size() && path.starts_with(*folder_) &&
         path[folder_->size()] == '/' && path.ends_with(name_);
}

SharedPath SharedFolders::split(std::string_view path) {
  SharedPath shared;
  // The last '/' splits the path: "/music/x.wv" gives folder "/music" and name "x.wv", and "/x"
  // gives an empty folder.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    shared.name_ = std::string(path);
    return shared;
  }
  shared.folder_ = folder(path.substr(0, slash));
  shared.name_ = std::string(path.substr(slash + 1));
  return shared;
}

std::shared_ptr<const std::string> SharedFolders::folder(std::string_view folder) {
  if (const auto found = folders_.find(folder); found != folders_.end()) return found->second;
  auto made = std::make_shared<const std::string>(folder);
  // The key views the new string's own bytes, which the stored pointer keeps alive.
  folders_.emplace(std::string_view(*made), made);
  return made;
}

void SharedFolders::clear() {
  // Swapped, not cleared: a cleared table keeps its buckets.
  std::unordered_map<std::string_view, std::shared_ptr<const std::string>>().swap(folders_);
}

}  // namespace quillmere
