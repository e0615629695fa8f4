// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading what a source carries besides its audio: its tags, its cue sheet, its front cover.
#pragma once

#include <string>
#include <vector>

#include "engine/metadata.h"

namespace quillmere {

// Tags from a WAV's RIFF INFO chunk and its "id3 "/"ID3 " chunk, an AIFF's ID3 chunk, a DSF's
// ID3v2 tag or a FLAC's Vorbis comments (with its pictures and embedded cue sheet); the "<base
// name>.cue" beside the source; the front cover embedded in those tags, else a cover.*, folder.* or
// front.* picture in the source's folder. Reads only: the source is never opened for writing.
// Whatever cannot be read is simply not there. `besideNames`, where given, are the folder's
// names already listed (see mayBeBeside), so that a batch lists a folder once, not per file.
SourceMetadata readSourceMetadata(const std::string& source,
                                  const std::vector<std::string>* besideNames = nullptr);

}  // namespace quillmere
