// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a .wv file restores to, read from its first block: the format of the original file and
// whether the file is lossy on its own. The batch names a restored file from this, since
// wvunpack writes the original container (AIFF, CAF, ...) whatever name it is given.
#pragma once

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

}  // namespace quillmere
