// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a drop's paths hold, before the batch decides what to make of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace quillmere {

// Each path that is not a folder as itself, and for a folder every file below it, with the
// folder's name (and the folders between) as its subfolder. Files of kinds that never convert
// are listed without being looked at. Runs on any thread on which the two lookups do.
DropListing listDropPaths(
    const std::vector<std::string>& paths,
    const std::function<PathInfo(const std::string&)>& pathInfo,
    const std::function<std::vector<std::string>(const std::string&)>& filesBelow);

}  // namespace quillmere
