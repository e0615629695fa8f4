// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The proof that a .wv holds the audio of the FLAC it was made from, before that FLAC may go to
// the trash: the MD5 the encoder stored against the one in the FLAC's STREAMINFO, or, where
// there is nothing to compare, the number of samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/wavpack_header.h"

namespace quillmere {

// What a FLAC's STREAMINFO block says of its audio.
struct FlacAudio final {
  std::uint64_t samples = 0;  // per channel; 0: its encoder did not know the length
  int bitsPerSample = 0;
  // The MD5 of the decoded samples, 32 lowercase hex digits; none where the encoder left all
  // zeros (it could not compute one, or was told not to).
  std::optional<std::string> md5;
  bool operator==(const FlacAudio&) const = default;
};

enum class LosslessProof {
  Md5Equal,  // the .wv's stored MD5 is the FLAC's
  // Proven by the sample count alone, which agrees:
  NoSourceMd5,       // the FLAC has none
  NoStoredMd5,       // the .wv has none (written without -m)
  Md5NotComparable,  // of different bytes: FLAC's is of signed 8-bit samples, WavPack's of the
                     // WAV's unsigned ones, and of a width that is no whole number of bytes
  Md5Differs,
  SamplesDiffer,
  Unreadable,  // the FLAC's STREAMINFO or the .wv's blocks could not be read
};

// Whether the .wv may stand for the FLAC (the first four).
bool proves(LosslessProof proof);

LosslessProof proveLossless(const std::optional<FlacAudio>& flac, const WavPackAudio& wavPack);

}  // namespace quillmere
