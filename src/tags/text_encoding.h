// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from files that do not say their encoding (cue sheets, RIFF INFO values) made UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The bytes as UTF-8 when they are valid UTF-8 (a leading byte order mark dropped), else read
// as Windows-1252, the code page that such files come in when they are not UTF-8.
std::string textAsUtf8(std::string_view bytes);

}  // namespace quillmere
