// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a short test DSF (stereo 1-bit DSD64), which sox cannot make: make_dsf FILE [BLOCKS]
// Each channel holds BLOCKS blocks of 4096 bytes (default 8) of changing bits, so that the
// encoder has something to compress and a restore that loses bytes shows.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_dsf FILE [BLOCKS]\n");
    return 2;
  }
  constexpr std::uint64_t kBlock = 4096, kChannels = 2, kRate = 2822400;
  const std::uint64_t blocks = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 8;
  if (blocks == 0) return 2;
  std::string data;
  std::uint32_t noise = 2463534242u;
  for (std::uint64_t i = 0; i < kBlock * blocks * kChannels; ++i) {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    // Mostly DSD silence (0x69), with some noise: compressible, but not trivially.
    data.push_back(static_cast<char>(noise % 4 ? 0x69 : noise >> 24));
  }
  std::string fmt = "fmt ";
  put(fmt, 52, 8);
  for (std::uint64_t v :
       {std::uint64_t(1), std::uint64_t(0), std::uint64_t(2), kChannels, kRate, std::uint64_t(1)}) {
    put(fmt, v, 4);  // version, format id (DSD raw), channel type (stereo), channels, rate, bits
  }
  put(fmt, kBlock * blocks * 8, 8);  // samples per channel
  put(fmt, kBlock, 4);               // block size per channel
  put(fmt, 0, 4);
  std::string body = "data";
  put(body, 12 + data.size(), 8);
  body += data;
  std::string file = "DSD ";
  put(file, 28, 8);
  put(file, 28 + fmt.size() + body.size(), 8);
  put(file, 0, 8);  // no metadata chunk
  std::ofstream out(argv[1], std::ios::binary);
  out << file << fmt << body;
  return out ? 0 : 1;
}
