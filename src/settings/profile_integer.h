// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a profile file's text becomes a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillmere {

// A leading "0x"/"0X" (on a text longer than two characters) stands for "$". Then, after
// leading spaces: a decimal number with an optional sign, or "$" and one to eight hex digits
// (80000000 to FFFFFFFF being negative). Anything else, trailing text included, is no number.
std::optional<std::int32_t> parseProfileInteger(std::string_view text);

}  // namespace quillmere
