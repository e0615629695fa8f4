// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a .wv file restores to, read from its first block: the format of the original file and
// whether the file is lossy on its own. The batch names a restored file from this, since
// wvunpack writes the original container (AIFF, CAF, ...) whatever name it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere {

struct WavPackInfo final {
  std::string extension = "wav";  // of the format the file restores to, without the dot
  bool hybrid = false;            // lossy on its own; lossless only with its .wvc
};

// From the first bytes of a .wv file (64 KiB is plenty for files the WavPack tools write);
// anything unreadable or foreign reads as a plain WAV's.
WavPackInfo readWavPackInfo(std::string_view head);

// How many bytes of a file readWavPackInfo() wants to see.
inline constexpr std::size_t kWavPackHeadSize = 64 * 1024;

// The audio a .wv holds, as its blocks tell: what proves it a copy of a source's audio.
struct WavPackAudio final {
  // Samples per channel: the first block's total, or, where the writer could not go back to
  // set it, the end of the last block. None when no block was found.
  std::optional<std::uint64_t> samples;
  // The MD5 of the source's audio that the encoder stored (-m), as 32 lowercase hex digits.
  std::optional<std::string> md5;
  bool operator==(const WavPackAudio&) const = default;
};

// The bytes as lowercase hex digits, as MD5s are written.
std::string hexText(std::string_view bytes);

// Up to `size` bytes of the file at `offset`: fewer at its end, none past it.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t size)>;

// Walks the file's blocks from the first (found within the first kWavPackHeadSize bytes), reading
// each header and the whole of the blocks that carry no samples, where the encoder puts the MD5
// once the audio is written. Stops at the first thing that is not a block (a tag at the end).
WavPackAudio readWavPackAudio(const ReadAt& read);

}  // namespace quillmere
