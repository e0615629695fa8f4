// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A line's words without the blanks around them: tools' output, tags' values, INI lines.
#pragma once

#include <string_view>

namespace quillmere {

// `text` without the leading and trailing characters of `blanks`; a view into `text`.
inline std::string_view trimmed(std::string_view text, std::string_view blanks = " \t") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace quillmere
