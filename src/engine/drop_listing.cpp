// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drop_listing.h"

#include <iterator>
#include <utility>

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

void listDropPaths(const std::vector<std::string>& paths,
                   const std::function<PathInfo(const std::string&)>& pathInfo,
                   const FolderWalk& walk, const std::function<void(DropListing, bool)>& deliver,
                   std::size_t slice) {
  DropListing listing;
  bool delivered = false;
  // Only a folder's files are handed on before the end, its first ones as soon as they are
  // found: they open the batch's window while the rest of a library is looked at. Dropped
  // files are looked at in no time, and go with the rest.
  const auto handOn = [&] {
    if (listing.empty() || (delivered && listing.size() < slice)) return;
    deliver(std::exchange(listing, {}), false);
    delivered = true;
  };
  for (const std::string& path : paths) {
    const std::string root = withoutTrailingSlashes(path);
    const PathInfo info = pathInfo(root);
    if (info.kind != PathInfo::Kind::Folder) {
      // Cutting the slashes may change the answer ("a.wav/" names no file): asked again then.
      listing.push_back({path, {}, true, root == path ? info : pathInfo(path)});
      continue;
    }
    const std::string base = fileName(root);
    walk(root, [&](std::vector<std::string> files) {
      makeRoom(listing, files.size());
      for (const std::string& relative : files) {
        const std::string inner = folderPart(relative);
        DropEntry entry{
            root + "/" + relative, inner.empty() ? base : base + "/" + inner, false, {}};
        if (conversionFor(fileExtension(entry.path))) entry.info = pathInfo(entry.path);
        listing.push_back(std::move(entry));
      }
      handOn();
    });
  }
  deliver(std::move(listing), true);
}

DropListing listDropPaths(
    const std::vector<std::string>& paths,
    const std::function<PathInfo(const std::string&)>& pathInfo,
    const std::function<std::vector<std::string>(const std::string&)>& filesBelow) {
  DropListing whole;
  listDropPaths(
      paths, pathInfo,
      [&](const std::string& folder, const std::function<void(std::vector<std::string>)>& found) {
        found(filesBelow(folder));
      },
      [&](DropListing slice, bool) {
        if (whole.empty()) {
          whole = std::move(slice);
        } else {
          whole.insert(whole.end(), std::make_move_iterator(slice.begin()),
                       std::make_move_iterator(slice.end()));
        }
      });
  return whole;
}

}  // namespace quillmere
