// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drop_listing.h"

#include "engine/formats.h"
#include "engine/paths.h"
#include "engine/vector_room.h"

namespace quillmere {
namespace {

// Without its trailing slashes, so that the folder's own name is its last part ("/" stays).
std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

DropListing listDropPaths(
    const std::vector<std::string>& paths,
    const std::function<PathInfo(const std::string&)>& pathInfo,
    const std::function<std::vector<std::string>(const std::string&)>& filesBelow) {
  DropListing listing;
  for (const std::string& path : paths) {
    const std::string root = withoutTrailingSlashes(path);
    const PathInfo info = pathInfo(root);
    if (info.kind != PathInfo::Kind::Folder) {
      // Cutting the slashes may change the answer ("a.wav/" names no file): asked again then.
      listing.push_back({path, {}, true, root == path ? info : pathInfo(path)});
      continue;
    }
    const std::string base = fileName(root);
    const std::vector<std::string> files = filesBelow(root);
    makeRoom(listing, files.size());
    for (const std::string& relative : files) {
      const std::string inner = folderPart(relative);
      DropEntry entry{root + "/" + relative, inner.empty() ? base : base + "/" + inner, false, {}};
      if (conversionFor(fileExtension(entry.path))) entry.info = pathInfo(entry.path);
      listing.push_back(std::move(entry));
    }
  }
  return listing;
}

}  // namespace quillmere
