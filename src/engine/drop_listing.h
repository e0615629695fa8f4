// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drop's paths hold, before the batch decides what to make of them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace quillmere {

// A folder's files below it, relative to it and in their order, handed to `found` part by part
// as the walk comes to them.
using FolderWalk = std::function<void(const std::string& folder,
                                      const std::function<void(std::vector<std::string>)>& found)>;

// A listing is handed on in slices of about this many entries: a library's files start and
// show while the rest are still being looked at.
inline constexpr std::size_t kListingSlice = 1024;

// Each path that is not a folder as itself, and for a folder every file below it, with the
// folder's name (and the folders between) as its subfolder. Files of kinds that never convert
// are listed without being looked at. Handed to `deliver` in order: within a folder's files,
// the first slice as soon as some are found, then slices of at least `slice` entries; then the
// rest (which may be empty), said to be the last. Runs on any thread on which the lookups do.
void listDropPaths(const std::vector<std::string>& paths,
                   const std::function<PathInfo(const std::string&)>& pathInfo,
                   const FolderWalk& walk,
                   const std::function<void(DropListing, bool last)>& deliver,
                   std::size_t slice = kListingSlice);

// The same, all at once.
DropListing listDropPaths(
    const std::vector<std::string>& paths,
    const std::function<PathInfo(const std::string&)>& pathInfo,
    const std::function<std::vector<std::string>(const std::string&)>& filesBelow);

}  // namespace quillmere
