// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths kept as their folder, shared by every file in it, and their own name: a library's batch
// lists tens of thousands of files in a few hundred folders.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillmere {

class SharedPath final {
 public:
  SharedPath() = default;

  // The path as it was given.
  std::string path() const;
  // The text after the last '/': all of it when there is none.
  const std::string& name() const { return name_; }
  bool empty() const { return !folder_ && name_.empty(); }
  // Whether this is `path`, without making the path.
  bool is(std::string_view path) const;

 private:
  friend class SharedFolders;
  std::shared_ptr<const std::string> folder_;  // before the last '/'; none without a '/'
  std::string name_;
};

// Hands out one copy of each folder. Paths it made keep their folders when it lets go.
class SharedFolders final {
 public:
  SharedPath split(std::string_view path);
  std::shared_ptr<const std::string> folder(std::string_view folder);
  // Forgets the folders: the next batch's are others.
  void clear();

 private:
  // Keyed by the folder's own text, which its value keeps alive.
  std::unordered_map<std::string_view, std::shared_ptr<const std::string>> folders_;
};

}  // namespace quillmere
