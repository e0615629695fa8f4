// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files beside a source that belong to it: its cue sheet and a folder's front cover.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/metadata.h"

namespace quillmere {

// A cover or a cue sheet larger than this is not what it claims to be, or too large to embed.
inline constexpr std::size_t kMaxBesideFileSize = 1024 * 1024;

struct BesideFiles final {
  std::optional<std::string> cueSheet;  // path of "<base name>.cue" (extension in any case)
  std::vector<std::string> covers;      // cover.*, folder.*, front.*, in the order they are tried
};

// Looks through the source's folder once; files are only named here, not read.
BesideFiles findBesideFiles(const std::string& source);
// The same from names of the source's folder already listed: those that mayBeBeside().
BesideFiles findBesideFiles(const std::string& source, const std::vector<std::string>& names);
// Whether a file of this name could be a cue sheet or a cover: a folder's listing keeps only
// these.
bool mayBeBeside(std::string_view name);

// The file's bytes when it is a regular file of at most `maxSize` bytes; never blocks on a
// FIFO or device.
std::optional<std::string> readSmallFile(const std::string& path, std::size_t maxSize);

// JPEG or PNG by the picture's first bytes, whatever it is named.
std::optional<PictureKind> pictureKind(const std::string& data);

// The first of `covers` that is a JPEG or PNG of at most kMaxBesideFileSize bytes.
std::optional<CoverArt> firstCover(const std::vector<std::string>& covers);

}  // namespace quillmere
