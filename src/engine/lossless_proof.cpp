// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/lossless_proof.h"

namespace quillmere {

bool proves(LosslessProof proof) {
  switch (proof) {
    case LosslessProof::Md5Equal:
    case LosslessProof::NoSourceMd5:
    case LosslessProof::NoStoredMd5:
    case LosslessProof::Md5NotComparable:
      return true;
    case LosslessProof::Md5Differs:
    case LosslessProof::SamplesDiffer:
    case LosslessProof::Unreadable:
      break;
  }
  return false;
}

LosslessProof proveLossless(const std::optional<FlacAudio>& flac, const WavPackAudio& wavPack) {
  if (!flac || !wavPack.samples) return LosslessProof::Unreadable;
  // A FLAC that does not know its length has none to compare; its MD5 still may.
  if (flac->samples != 0 && flac->samples != *wavPack.samples) return LosslessProof::SamplesDiffer;
  // Both MD5s are of the samples as little-endian signed bytes of their width, so they agree
  // for 16, 24 and 32 bits (checked with the real tools); for others the bytes differ.
  const bool comparable = flac->bitsPerSample > 8 && flac->bitsPerSample % 8 == 0;
  LosslessProof byCount;
  if (!flac->md5) {
    byCount = LosslessProof::NoSourceMd5;
  } else if (!wavPack.md5) {
    byCount = LosslessProof::NoStoredMd5;
  } else if (!comparable) {
    byCount = LosslessProof::Md5NotComparable;
  } else {
    return *flac->md5 == *wavPack.md5 ? LosslessProof::Md5Equal : LosslessProof::Md5Differs;
  }
  // With nothing else to go by, the length must be known on both sides.
  return flac->samples != 0 ? byCount : LosslessProof::Unreadable;
}

}  // namespace quillmere
