// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/formats.h"

#include "engine/ascii_case.h"

namespace quillmere {

// The extension is lowered once, so ".WV" matches too; ".wv" is tested before the list, which also
// holds it, so a WavPack file gets Decode, never Encode.
std::optional<Conversion> conversionFor(std::string_view extension) {
  const std::string lower = lowerAscii(extension);
  if (lower == ".wv") return Conversion::Decode;
  for (std::string_view input : kInputExtensions) {
    if (lower == input) return Conversion::Encode;
  }
  return std::nullopt;
}

// Unlike conversionFor, this also accepts ".wvc", an extension that starts no conversion of its
// own.
bool isWavPackFile(std::string_view extension) {
  const std::string lower = lowerAscii(extension);
  return lower == ".wv" || lower == ".wvc";
}

bool isFlacFile(std::string_view extension) {
  return lowerAscii(extension) == ".flac";
}

}  // namespace quillmere
