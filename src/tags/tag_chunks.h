// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a WAV or an AIFF file can hold a tag at all, from its chunks' headers alone.
#pragma once

#include <string>

namespace quillmere {

enum class ChunkFile { Wav, Aiff };

// False for a whole file of chunks that no tag is kept in, which is what most recorders write:
// their files are then not opened by the tag library, whose open costs every file of a batch a
// score of system calls. False too for what cannot be opened, or is no regular file (a FIFO
// would hold the library's open). True where a tag chunk is found (a WAV's LIST, an ID3 chunk),
// and wherever the file is not plainly whole (a header of another kind, a chunk that runs past
// the end, a name that is no name), which the tag library judges and, where it rejects the
// file, says so.
bool mayHoldTags(const std::string& path, ChunkFile kind);

}  // namespace quillmere
