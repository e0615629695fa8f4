#include "engine/modes.h"

namespace quillmere {

std::optional<std::size_t> CheckedModeIndex(std::string_view mode) {
  for (std::size_t i = 0; i < kModeTable.size(); ++i) {
    if (kModeTable[i].mode == mode) return i;
  }
  return std::nullopt;
}

void ChooseMode(TOptions& options, std::size_t index) {
  const ModeEntry& entry = kModeTable.at(index);
  options.Mode = std::string(entry.mode);
  if (entry.lossless) {
    // The lossy-only switches make no sense with a lossless mode.
    options.Restore = false;
    options.DisableJS = false;
  }
}

}  // namespace quillmere
