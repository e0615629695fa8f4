// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/paths.h"

#include <algorithm>
#include <optional>

#include "engine/formats.h"

namespace quillmere {
namespace {

// The index where the file name begins: one past the last '/', or 0 when there is none, so
// "d/a.wv" gives 2 and "a.wv" gives 0.
std::size_t fileNameStart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Replaces the last `cut` characters of the file name by `suffix`. A name shorter than the cut
// loses only its own characters: cutting into the folder would write into another directory.
std::string replaceTail(std::string_view source, std::size_t cut, std::string_view suffix,
                        std::string_view outputDir) {
  const std::size_t nameStart = fileNameStart(source);
  // "d/a.wav" with a cut of 3 keeps 6 characters and becomes "d/a.wv"; "d/ab" with the same cut
  // would keep 1, so the name's start, 2, is kept instead, giving "d/wv".
  const std::size_t keep = std::max(nameStart, source.size() >= cut ? source.size() - cut : 0);
  std::string target(source.substr(0, keep));
  target += suffix;
  // With an output folder, only the new file name is joined to it; the source's own folder is
  // dropped.
  if (outputDir.empty()) return target;
  std::string moved(outputDir);
  moved += '/';
  moved += fileName(target);
  return moved;
}

}  // namespace

std::string fileExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A dot that lies in the folder part, as in "a.b/c", is no extension.
  if (dot == std::string_view::npos || dot < fileNameStart(path)) return {};
  return std::string(path.substr(dot));
}

std::string fileName(std::string_view path) {
  return std::string(path.substr(fileNameStart(path)));
}

std::string folderPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string encodeTarget(std::string_view source, std::string_view outputDir) {
  // "a.wav" and "b.txt" both lose three characters; "c.aiff" loses its whole extension.
  const std::string extension = fileExtension(source);
  const bool input = conversionFor(extension) == Conversion::Encode;
  // ".aiff" is longer than four, so the cut is 4 and "c.aiff" becomes "c.wv"; ".wav" and any
  // non-input extension cut 3.
  const std::size_t cut = input && extension.size() > 4 ? extension.size() - 1 : 3;
  return replaceTail(source, cut, "wv", outputDir);
}

std::string decodeTarget(std::string_view source, std::string_view outputDir,
                         std::string_view extension) {
  // "d/a.wv" loses "wv" and becomes "d/a.wav".
  return replaceTail(source, 2, extension, outputDir);
}

namespace {

constexpr std::string_view kTemporaryMark = ".qm-";

// Only ASCII letters and digits make up the tag, whatever the locale.
bool isTagCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// ".NAME.qm-XXXXXX.EXT": the NAME part, or nothing when `name` is not of that form.
std::optional<std::string_view> temporaryTargetName(std::string_view name) {
  // The name needs a leading dot and at least one NAME character before the mark; rfind lets NAME
  // itself contain ".qm-".
  if (name.size() < 2 || name.front() != '.') return std::nullopt;
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark < 2) return std::nullopt;
  const std::string_view tail = name.substr(mark + kTemporaryMark.size());
  // The tag must be exactly six characters, followed by a dot and at least one extension
  // character.
  if (tail.size() < kTemporaryTagSize + 2 || tail[kTemporaryTagSize] != '.') return std::nullopt;
  for (std::size_t i = 0; i < kTemporaryTagSize; ++i) {
    if (!isTagCharacter(tail[i])) return std::nullopt;
  }
  // A second dot after the tag rejects the name, so ".a.wv.qm-Ab12Cd.wvc" gives "a.wv" but a
  // longer chain gives nothing.
  if (tail.find('.', kTemporaryTagSize + 1) != std::string_view::npos) return std::nullopt;
  return name.substr(1, mark - 1);
}

}  // namespace

std::string temporaryPrefix(std::string_view target) {
  std::string prefix = folderPart(target);
  // A target at the root such as "/x" has an empty folder part yet still needs its slash, giving
  // "/.x.qm-"; a bare name gets no folder.
  if (!prefix.empty() || (!target.empty() && target.front() == '/')) prefix += '/';
  prefix += '.';
  prefix += fileName(target);
  prefix += kTemporaryMark;
  return prefix;
}

bool isTemporaryName(std::string_view path) {
  const std::string name = fileName(path);
  return temporaryTargetName(name).has_value();
}

std::optional<std::string> targetOfTemporary(std::string_view path) {
  const std::string name = fileName(path);
  const auto stands = temporaryTargetName(name);
  if (!stands) return std::nullopt;
  // The folder is taken from the path as given, so "d/.a.wv.qm-Ab12Cd.wv" gives "d/a.wv".
  return std::string(path.substr(0, path.size() - name.size())) + std::string(*stands);
}

bool isTemporaryOf(std::string_view path, std::string_view target) {
  // The folders must match first, so a temporary name in another folder never counts as this
  // target's.
  if (folderPart(path) != folderPart(target)) return false;
  const std::string name = fileName(path);
  const auto stands = temporaryTargetName(name);
  return stands && *stands == fileName(target);
}

std::string temporaryDecodeExtension(std::string_view extension) {
  // An extension that is empty or longer than four characters becomes "tmp"; any other is kept
  // unchanged.
  return extension.empty() || extension.size() > 4 ? std::string("tmp") : std::string(extension);
}

}  // namespace quillmere
