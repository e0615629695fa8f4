// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The block layout follows WavPack 5's file format: a 32-byte little-endian block header
// ("wvpk", size, version, ..., flags) followed by metadata sub-blocks, each an id byte, a size
// in 16-bit words (one byte, or three with the "large" bit) and its data.
#include "engine/wavpack_header.h"

#include "engine/ascii_case.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quillmere {
namespace {

constexpr std::size_t kBlockHeaderSize = 32;
constexpr std::uint32_t kHybridFlag = 0x8;
constexpr std::uint8_t kIdUnique = 0x3f;
constexpr std::uint8_t kIdOddSize = 0x40;
constexpr std::uint8_t kIdLarge = 0x80;
constexpr std::uint8_t kIdAltExtension = 0x28;
constexpr std::uint8_t kIdNewConfigBlock = 0x2a;
constexpr std::uint8_t kIdMd5Checksum = 0x26;
constexpr std::size_t kMd5Size = 16;
// A total of all ones: the writer did not know the length (it wrote to a pipe).
constexpr std::uint32_t kUnknownTotal = 0xffffffff;
// The library's extension array holds seven characters and the terminator.
constexpr std::size_t kMaxExtension = 7;
// The first byte of the "new config" data names the original container, in this order.
constexpr std::array<std::string_view, 6> kFileFormats = {"wav", "w64", "caf", "dff", "dsf", "aif"};

std::uint32_t le32(std::string_view bytes, std::size_t at) {
  const auto b = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// The same plausibility test the WavPack library applies when it looks for a block: an even
// size below 16 MiB and a stream version it can decode (4.02 to 4.16).
bool isBlockHeader(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < kBlockHeaderSize || bytes.substr(at, 4) != "wvpk") return false;
  const auto u = [&](std::size_t i) { return std::uint8_t(bytes[at + i]); };
  return !(u(4) & 1) && u(7) == 0 && u(9) == 4 && u(8) >= 2 && u(8) <= 0x10;
}

bool isPlainExtension(std::string_view text) {
  if (text.empty() || text.size() > kMaxExtension) return false;
  for (char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

struct BlockMetadata {
  std::optional<std::string> altExtension;
  std::optional<std::size_t> fileFormat;
  std::optional<std::string> md5;
};

// Reads the sub-blocks of one block as far as `bytes` holds them; a sub-block cut off by the
// end of the head or of the block ends the reading.
void readMetadata(std::string_view block, BlockMetadata& meta) {
  std::size_t at = kBlockHeaderSize;
  while (block.size() - at >= 2) {
    const auto id = std::uint8_t(block[at]);
    std::size_t size = std::uint8_t(block[at + 1]);
    std::size_t headerSize = 2;
    if (id & kIdLarge) {
      if (block.size() - at < 4) return;
      size |= std::size_t(std::uint8_t(block[at + 2])) << 8 |
              std::size_t(std::uint8_t(block[at + 3])) << 16;
      headerSize = 4;
    }
    size *= 2;
    if (block.size() - at - headerSize < size) return;
    std::string_view data = block.substr(at + headerSize, size);
    if ((id & kIdOddSize) && !data.empty()) data.remove_suffix(1);
    switch (id & kIdUnique) {
      case kIdAltExtension:
        if (isPlainExtension(data)) meta.altExtension = std::string(data);
        break;
      case kIdNewConfigBlock:
        // Empty data means version 5 defaults: a WAV.
        meta.fileFormat = data.empty() ? 0 : std::uint8_t(data[0]);
        break;
      case kIdMd5Checksum:
        if (data.size() == kMd5Size) meta.md5 = hexText(data);
        break;
      default:
        break;
    }
    at += headerSize + size;
  }
}

// Like the library, skip anything before the first block (a tag some programs put in front).
std::size_t firstBlock(std::string_view head) {
  std::size_t at = head.find("wvpk");
  while (at != std::string_view::npos && !isBlockHeader(head, at)) at = head.find("wvpk", at + 1);
  return at;
}

}  // namespace

WavPackInfo readWavPackInfo(std::string_view head) {
  WavPackInfo info;
  BlockMetadata meta;
  std::size_t at = firstBlock(head);
  // Metadata-only blocks carry no samples; the first block with samples tells the mode.
  while (at != std::string_view::npos && isBlockHeader(head, at)) {
    const std::size_t blockSize = std::size_t(le32(head, at + 4)) + 8;
    const std::string_view block = head.substr(at, blockSize);
    readMetadata(block, meta);
    const std::uint32_t samples = le32(head, at + 20);
    if (samples != 0) {
      info.hybrid = (le32(head, at + 24) & kHybridFlag) != 0;
      break;
    }
    if (block.size() < blockSize) break;
    at += blockSize;
  }
  // A WAV restores to ".wav" whatever its name was ("B.WAV" too), as it always has; other
  // formats take the extension their file had, else their format's own.
  const bool wavName = meta.altExtension && lowerAscii(*meta.altExtension) == "wav";
  const bool wav = meta.fileFormat ? *meta.fileFormat == 0 : !meta.altExtension || wavName;
  if (!wav && meta.altExtension) {
    info.extension = *meta.altExtension;
  } else if (!wav && meta.fileFormat && *meta.fileFormat < kFileFormats.size()) {
    info.extension = std::string(kFileFormats[*meta.fileFormat]);
  }
  return info;
}

std::string hexText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (char c : bytes) {
    text += kDigits[std::uint8_t(c) >> 4];
    text += kDigits[std::uint8_t(c) & 0xf];
  }
  return text;
}

WavPackAudio readWavPackAudio(const ReadAt& read) {
  WavPackAudio audio;
  const std::string head = read(0, kWavPackHeadSize);
  const std::size_t first = firstBlock(head);
  if (first == std::string_view::npos) return audio;
  std::optional<std::uint64_t> total;
  std::uint64_t end = 0;
  BlockMetadata meta;
  for (std::uint64_t at = first;;) {
    const std::string header = read(at, kBlockHeaderSize);
    if (!isBlockHeader(header, 0)) break;
    const auto u8 = [&](std::size_t i) { return std::uint64_t(std::uint8_t(header[i])); };
    const std::uint32_t blockSize = le32(header, 4) + 8;
    const std::uint32_t samples = le32(header, 20);
    if (at == first) {
      // Five bytes of count: the low four, and a high byte worth 2^32 - 1 each.
      const std::uint32_t low = le32(header, 12);
      if (low != kUnknownTotal) total = low + (u8(11) << 32) - u8(11);
    }
    if (samples != 0) end = std::max(end, le32(header, 16) + (u8(10) << 32) + samples);
    // The audio blocks are left unread: a block without samples is a few words of metadata.
    if (samples == 0 || at == first) readMetadata(read(at, blockSize), meta);
    at += blockSize;
  }
  audio.samples = total ? *total : end;
  audio.md5 = std::move(meta.md5);
  return audio;
}

}  // namespace quillmere
