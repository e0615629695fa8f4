// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Case rules for names that are bytes: extensions, INI keys.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Changes A to Z only, so that file-name bytes of other scripts pass unchanged.
inline std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace quillmere
