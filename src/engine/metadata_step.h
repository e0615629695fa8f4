// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What happens to a finished file's metadata between its tool's success and its end: the
// source's tags, cue sheet and cover into the new .wv, or the .wv's cue sheet beside the file it
// was restored to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/options.h"
#include "engine/reason.h"
#include "engine/services.h"

namespace quillmere {

struct MetadataStep final {
  std::optional<Reason> failure;  // the file fails: its new outputs go, its source stays
  std::vector<Reason> notes;      // the file is done, and its row says these
  Carried carried;
  bool rewrote = false;  // the .wv changed after the encoder had checked it
};

// After the encoder's success, before anything is renamed or trashed: `wavPack` is the file the
// encoder wrote.
MetadataStep carryIntoWavPack(ShellServices& shell, const std::string& source,
                              const std::string& wavPack, SourceGain gain);

// After the decoder's success, before the .wv goes to the trash.
MetadataStep restoreCueSheetOf(ShellServices& shell, const std::string& wavPack,
                               const std::string& restored);

// A .wv that changed after the encoder read it back is read again before its source goes to the
// trash: the decoder's quick check of every block's checksum, which needs no decoding. The tag
// library rewrites only the tag behind the audio, and the encoder has already compared all of the
// audio; what is left to catch is a block cut short or overwritten, which that check does.
ToolCommand taggedCheckCommand(const Options& options, const std::string& wavPack);

}  // namespace quillmere
