// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the files of one drop ask about their folders, looked up once per folder.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace quillmere {

// The files of a drop share their folders: resolving each one's folder again, and listing a
// folder of thousands at every file's start, made the batch's cost per file grow with the
// folder. Forgotten when the drop ends, so that the next drop sees the folders as they are then.
class FolderCache final {
 public:
  // As fileKey(), its folder resolved once. A folder that cannot be resolved is not kept: it
  // may be made later in the drop.
  std::string fileKey(const std::string& path);
  // As leftovers(), from one listing of the folder; each is handed out once.
  std::vector<std::string> leftovers(const std::string& target);
  // The names in the source's folder that may be its cue sheet or a cover (see mayBeBeside).
  const std::vector<std::string>& besideNames(const std::string& source);
  void forget();

 private:
  struct Listing final {
    std::vector<std::string> temporaries;  // full paths, as leftovers() returns them
    std::vector<std::string> beside;       // names
  };
  Listing& listing(const std::string& folder, bool rooted);

  std::unordered_map<std::string, std::string> realFolders_;
  std::unordered_map<std::string, Listing> listings_;
};

}  // namespace quillmere
