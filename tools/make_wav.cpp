// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a short test WAV: make_wav FILE [SECONDS]
#include <cstdio>
#include <cstdlib>

#include "support/wav_writer.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_wav FILE [SECONDS]\n");
    return 2;
  }
  return quillmere::testing::WriteWav(argv[1], argc > 2 ? std::atof(argv[2]) : 1.0) ? 0 : 1;
}
