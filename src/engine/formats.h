// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files a drop can hold: the formats the encoder reads, and its own.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quillmere {

enum class Conversion { Encode, Decode };

// What a drop is for: its files converted, each by its own kind; its WavPack files checked by
// the decoder, nothing changed; or ReplayGain added to its WavPack files, nothing else changed.
enum class DropAction { Convert, Check, AddReplayGain };

// What a drop can start: WAV (with RF64 and BWF), Sony Wave64, Core Audio, AIFF, the two DSD
// formats, FLAC (all compressed; FLAC through its own decoder), and WavPack itself (restored).
inline constexpr std::array<std::string_view, 9> kInputExtensions{
    ".wav", ".w64", ".caf", ".aif", ".aiff", ".dff", ".dsf", ".flac", ".wv"};

// What a file with this extension (dot included, any case) starts: an encode for the formats
// that the encoder reads, a restore for a WavPack file; nothing for anything else.
std::optional<Conversion> conversionFor(std::string_view extension);

// A WavPack file or its correction file: never handed to the encoder, which would transcode it
// (a lossless original replaced by a lossy copy).
bool isWavPackFile(std::string_view extension);

// A FLAC file, which the encoder cannot read: it is decoded into the encoder's input.
bool isFlacFile(std::string_view extension);

}  // namespace quillmere
