// The seven encoder modes that the menu knows, and how a Mode value maps onto them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/options.h"

namespace quillmere {

struct EncoderMode final {
  std::string_view mode;     // the switch passed to the encoder
  std::string_view item;     // the menu item's name
  std::string_view caption;  // the menu item's caption
  bool lossless;             // lossless modes clear Restore and DisableJS when chosen
};

// In the order in which a Mode is compared with them.
inline constexpr std::array<EncoderMode, 7> kEncoderModes{{
    {"-h", "pmHigh", "High", true},
    {"-f", "pmFast", "Fast", true},
    {"-b256", "pm256", "256 kbps", false},
    {"-b320", "pm320", "320 kbps", false},
    {"-b384", "pm384", "384 kbps", false},
    {"-b448", "pm448", "448 kbps", false},
    {"-b512", "pm512", "512 kbps", false},
}};

// The table row that `mode` checks: exact and case-sensitive; none for any other text.
std::optional<std::size_t> checkedModeIndex(std::string_view mode);

// What choosing the menu item of row `index` does to the options.
void chooseMode(Options& options, std::size_t index);

}  // namespace quillmere
