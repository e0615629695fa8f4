// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small PCM WAV files for tests and benchmarks, made on the spot.
#pragma once

#include <string>

namespace quillmere::testing {

// Writes a 16-bit stereo 44.1 kHz WAV of `seconds` length with two tones; returns false when
// the file cannot be written.
bool WriteWav(const std::string& path, double seconds, int seed = 1);

}  // namespace quillmere::testing
