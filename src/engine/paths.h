// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text rules for paths. Paths are the file system's bytes; the separator is '/'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ascii_case.h"  // extensions compare without regard to case

namespace quillmere {

// From the last '.' after the last '/' to the end, dot included; empty when there is none.
std::string fileExtension(std::string_view path);

// The text after the last '/'.
std::string fileName(std::string_view path);

// The folder part: everything before the last '/', or empty.
std::string folderPart(std::string_view path);

// The encoder's target: the source with its last three characters replaced by "wv" (for an
// input format's extension: the extension replaced by ".wv"), then moved into `outputDir`
// when that is set. The cut never reaches into the folder part.
std::string encodeTarget(std::string_view source, std::string_view outputDir);

// The decoder's target: the last two characters replaced by the restored format's extension
// ("wav" for a WAV's), likewise.
std::string decodeTarget(std::string_view source, std::string_view outputDir,
                         std::string_view extension = "wav");

// A tool writes beside its target under a hidden name of ours, renamed onto the target only
// after success, so that whatever ends the program or the tool, nothing half-written ever
// carries the target's name: ".NAME.qm-XXXXXX.EXT" in the target's folder. `extension` is the
// one the tool must see to keep the name as given ("wv" for the encoder, which puts its .wvc
// beside it).
std::string temporaryPrefix(std::string_view target);  // up to "qm-"
inline constexpr std::size_t kTemporaryTagSize = 6;    // the XXXXXX
// Whether the path's file name is one of those temporary names, of any target.
bool isTemporaryName(std::string_view path);
// The target that a temporary name stands for, in the same folder; none for another name.
std::optional<std::string> targetOfTemporary(std::string_view path);
// Whether `path` is one of the temporary names of `target` (its .wvc included).
bool isTemporaryOf(std::string_view path, std::string_view target);

// The extension the decoder keeps as given: it appends the restored format's own to a name
// whose extension is missing or longer than four characters.
std::string temporaryDecodeExtension(std::string_view extension);

}  // namespace quillmere
