// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a source's metadata into a finished .wv as APEv2 items, and its cue sheet back out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/metadata.h"

namespace quillmere {

// Adds the items to the .wv's APEv2 tag, each only where the tag has no item of that name yet:
// what the .wv already holds (the encoder's -w items, a player's tags) is kept as it is. The
// cover is a binary item "cover.jpg\0<bytes>" (or cover.png). Nothing to add leaves the file
// untouched. Values are stored as the text they are: none is ever read as a file to embed.
TagWrite writeWavPackTags(const std::string& wavPack, const SourceMetadata& metadata);

// readSourceMetadata() and writeWavPackTags() in one: the step after the encoder's success. With
// SourceGain::Left, the source's REPLAYGAIN_* items are not written.
TagWrite carryMetadata(const std::string& source, const std::string& wavPack,
                       SourceGain gain = SourceGain::Carried,
                       const std::vector<std::string>* besideNames = nullptr);

// The .wv's cue sheet, if it holds one. Reads only.
std::optional<std::string> embeddedCueSheet(const std::string& wavPack);

// The cue sheet beside a restored file: "<restored's base name>.cue". A file of that name,
// whatever it is, is never replaced; a new one appears whole or not at all.
std::string cueSheetPathFor(const std::string& restored);
CueSheetRestore restoreCueSheet(const std::string& wavPack, const std::string& restored);

}  // namespace quillmere
