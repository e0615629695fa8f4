// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_integer.h"

#include <string>

namespace quillmere {
namespace {

// Gives the value 0 to 15 of one hex digit in either case; -1 makes the caller refuse the whole
// text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> parseProfileInteger(std::string_view input) {
  std::string text(input);
  // Rewritten before leading spaces are skipped, so only a "0x" at the very start counts; "0x"
  // alone stays and fails as decimal.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.replace(0, 2, "$");
  }
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;

  if (text[i] == '$') {
    const std::size_t digits = text.size() - i - 1;
    // Eight digits at most, so the unsigned value cannot overflow; "$FFFFFFFF" is 4294967295,
    // which the cast turns into -1.
    if (digits == 0 || digits > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (++i; i < text.size(); ++i) {
      const int d = hexDigit(text[i]);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return static_cast<std::int32_t>(value);
  }

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Checked at each digit, the bound of 2^31 keeps the value from growing past int64 and still
    // lets "-2147483648" through; "2147483648" then fails the range check below.
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace quillmere
