// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/wav_writer.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace quillmere::testing {
namespace {

// Writes the low `bytes` bytes of `value` low byte first, e.g. 16 with 4 bytes gives 10 00 00 00.
void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const std::string& path, double seconds, int seed) {
  constexpr std::uint32_t rate = 44100, channels = 2, bits = 16;
  // The length is truncated to whole frames: 0.5 s gives 22050 frames and 22050 * 2 * 16 / 8 =
  // 88200 data bytes.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t dataBytes = frames * channels * bits / 8;
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size excludes its own 8-byte ID and size: the 44-byte header minus 8 is 36, plus the
  // data.
  Put(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, channels, 2);
  Put(out, rate, 4);
  // Byte rate 44100 * 4 = 176400, then block align 4.
  Put(out, rate * channels * bits / 8, 4);
  Put(out, channels * bits / 8, 2);
  Put(out, bits, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put(out, dataBytes, 4);
  // A xorshift32 state; seed 0 gives state 0, which stays 0, so that noise is all zero.
  std::uint32_t noise = 2463534242u * static_cast<std::uint32_t>(seed);
  for (std::uint32_t i = 0; i < frames; ++i) {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    const double t = static_cast<double>(i) / rate;
    // The left tone rises 20 Hz per seed (seed 1 is 240 Hz); 9000 plus at most 199 noise stays
    // within 16 bits.
    const double left = 9000 * std::sin(2 * M_PI * (220.0 + 20 * seed) * t) + (noise % 200);
    const double right = 7000 * std::sin(2 * M_PI * 330.0 * t) - (noise % 150);
    // Going through int16 gives the two's-complement bits that Put then writes.
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(left)), 2);
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(right)), 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // False when the file could not be opened or the write failed.
  return static_cast<bool>(file);
}

}  // namespace quillmere::testing
