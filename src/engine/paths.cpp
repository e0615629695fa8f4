#include "engine/paths.h"

#include <algorithm>

namespace quillmere {
namespace {

std::size_t FileNameStart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// Replaces the last `cut` characters of the file name by `suffix`. A name shorter than the cut
// loses only its own characters: cutting into the folder would write into another directory.
std::string ReplaceTail(std::string_view source, std::size_t cut, std::string_view suffix,
                        std::string_view outputDir) {
  const std::size_t nameStart = FileNameStart(source);
  const std::size_t keep = std::max(nameStart, source.size() >= cut ? source.size() - cut : 0);
  std::string target(source.substr(0, keep));
  target += suffix;
  if (outputDir.empty()) return target;
  std::string moved(outputDir);
  moved += '/';
  moved += fileName(target);
  return moved;
}

}  // namespace

std::string fileExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < FileNameStart(path)) return {};
  return std::string(path.substr(dot));
}

std::string fileName(std::string_view path) {
  return std::string(path.substr(FileNameStart(path)));
}

std::string lowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string encodeTarget(std::string_view source, std::string_view outputDir) {
  return ReplaceTail(source, 3, "wv", outputDir);
}

std::string decodeTarget(std::string_view source, std::string_view outputDir) {
  return ReplaceTail(source, 2, "wav", outputDir);
}

}  // namespace quillmere
