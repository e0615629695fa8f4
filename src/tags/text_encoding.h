// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from files that do not say their encoding (cue sheets, RIFF INFO values, ID3v2 "Latin-1"
// frames) made UTF-8, and a cue sheet written back in the encoding it came in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

struct DecodedText final {
  std::string text;      // UTF-8, without a byte order mark
  std::string encoding;  // what it came in: one of the names that encodeText() takes
  bool operator==(const DecodedText&) const = default;
};

// By a byte order mark first ("UTF-8 BOM", "UTF-16LE", "UTF-16BE"), then as "UTF-8", then in
// `fallback`, a legacy code page by its iconv name ("CP932"), where the bytes read back to
// themselves, else as "CP1252", which reads any bytes (its five unassigned ones keep their C1
// code points, as web browsers decode them). Every result is written back byte for byte.
DecodedText decodeText(std::string_view bytes, std::string_view fallback);

// `text` (UTF-8) in `encoding`, a name that decodeText() gives, with the byte order mark that
// name includes; nothing for another name or a text that the encoding cannot hold.
std::optional<std::string> encodeText(std::string_view text, std::string_view encoding);

// The code page that text without a declared encoding comes in for a locale's language, as
// Windows writes it ("ja_JP.UTF-8" -> "CP932"); "CP1252" for a language not listed, and "C".
std::string fallbackEncoding(std::string_view locale);
// The same for this process's character locale: LC_ALL, else LC_CTYPE, else LANG.
std::string localeFallbackEncoding();

// decodeText(bytes, localeFallbackEncoding()).text
std::string textAsUtf8(std::string_view bytes);

}  // namespace quillmere
