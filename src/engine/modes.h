// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven encoder modes that the menu knows, and how a Mode value maps onto them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/options.h"

namespace quillmere {

struct EncoderMode final {
  std::string_view mode;  // the switch passed to the encoder
  bool lossless;          // lossless modes clear Restore and DisableJS when chosen
};

// In the order in which a Mode is compared with them, which is also the menu's order.
inline constexpr std::array<EncoderMode, 7> kEncoderModes{{
    {"-h", true},
    {"-f", true},
    {"-b256", false},
    {"-b320", false},
    {"-b384", false},
    {"-b448", false},
    {"-b512", false},
}};

// The table row that `mode` checks: exact and case-sensitive; none for any other text.
std::optional<std::size_t> checkedModeIndex(std::string_view mode);

// What choosing the menu item of row `index` does to the options.
void chooseMode(Options& options, std::size_t index);

}  // namespace quillmere
