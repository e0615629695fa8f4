// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Audio files with tags, made byte by byte for the tag tests (not with the library under test).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillmere::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// An ID3v2.4 tag of UTF-8 text frames ("TIT2" -> "Title"; "TXXX" values are "DESC\0VALUE")
// and, when `picture` is not empty, an APIC frame of it with the given MIME type and type byte.
std::string Id3v2Tag(const Fields& frames, const std::string& picture = {},
                     const std::string& mime = "image/jpeg", char pictureType = 3);

// A RIFF "LIST" chunk of type INFO with the given fields ("INAM" -> bytes as they are).
std::string InfoList(const Fields& fields);

// A RIFF chunk: ID, little-endian size, payload, pad byte to an even size.
std::string RiffChunk(const std::string& id, const std::string& payload);

// The test WAV of WriteWav with `chunks` after its data chunk; false when it cannot be written.
bool WriteWavWith(const std::string& path, const std::vector<std::string>& chunks);

// The audio bytes of a file from WriteWavWith, as the encoder's MD5 covers them.
std::string WavAudio(const std::string& path);

// A short 16-bit stereo AIFF with an "ID3 " chunk holding `id3`; without one when `id3` is
// empty.
bool WriteAiffWith(const std::string& path, const std::string& id3);

// Appends `id3` to a DSF (as the project's make_dsf tool writes one) as its metadata chunk;
// `offset`, when given, is written as the chunk's offset instead of the true one.
bool AppendDsfMetadata(const std::string& path, const std::string& id3,
                       std::optional<std::uint64_t> offset = std::nullopt);

}  // namespace quillmere::testing
