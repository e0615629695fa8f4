// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A WavPack file checked by the decoder's own verification, nothing written: its command line,
// and what its end and its last word say. One judgement for the batch's check and for
// `quillmere --check`.
#pragma once

#include <optional>
#include <string>

#include "engine/command_line.h"
#include "engine/reason.h"
#include "engine/tool_end.h"

namespace quillmere {

// `decoder -q -v FILE`: a full decode, and the MD5 where one is stored; with `quick`, `-vv`: the
// blocks' checksums only. The decoder reads a .wvc beside the .wv along. A path that does not
// start with '/' is given as "./PATH", so that a name starting with '-' is never a switch.
ToolCommand checkCommand(const std::string& decoder, const std::string& wavPack, bool quick);

// None when the file is sound: the decoder exited 0. Otherwise Reason::Kind::Damaged with its
// end and its own last words (`lastLine`, empty when it said nothing of the kind).
std::optional<Reason> checkVerdict(const ToolEnd& end, const std::string& lastLine);

}  // namespace quillmere
