// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/modes.h"

namespace quillmere {

std::optional<std::size_t> checkedModeIndex(std::string_view mode) {
  for (std::size_t i = 0; i < kEncoderModes.size(); ++i) {
    if (kEncoderModes[i].mode == mode) return i;
  }
  return std::nullopt;
}

void chooseMode(Options& options, std::size_t index) {
  const EncoderMode& entry = kEncoderModes.at(index);
  options.mode = std::string(entry.mode);
  if (entry.lossless) {
    // The lossy-only switches make no sense with a lossless mode.
    options.restoreFile = false;
    options.disableJointStereo = false;
  }
}

}  // namespace quillmere
