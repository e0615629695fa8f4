// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a FLAC file holds besides its audio, read with the tag library: its STREAMINFO for the
// proof of its .wv, and its Vorbis comments, pictures and cue sheet for the .wv's APEv2 tag.
// Nothing of that comes through the decoder's pipe.
#pragma once

#include <optional>
#include <string>

#include "engine/lossless_proof.h"
#include "engine/metadata.h"

namespace quillmere {

// Whether the path names a FLAC file, by its extension.
bool isFlacPath(const std::string& path);

// The STREAMINFO of a FLAC file; none when it is no FLAC file that the library can read.
std::optional<FlacAudio> readFlacAudio(const std::string& path);

// For a FLAC file (and only then): its Vorbis comments as APEv2 items (the usual fields by the
// usual names, TRACKNUMBER/TRACKTOTAL as "n/total", any other field by its own name), its
// front cover (else a picture of no stated kind) and its embedded cue sheet (the CUESHEET
// comment, else the CUESHEET block as metaflac would export it). Reads only.
void readFlacMetadata(const std::string& path, SourceMetadata& metadata);

}  // namespace quillmere
