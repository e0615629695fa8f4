// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `quillmere --check`: WavPack files checked by the decoder's own verification, without a window
// and without changing any file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quillmere {

// Checks each .wv file named, and each below a named folder (as filesBelow finds them), with
// `wvunpack -q -v` (a full decode, and the MD5 where one is stored) or, when `quick`, `-vv` (the
// blocks' checksums); the decoder takes a .wvc beside its .wv along. As many at once as there are
// processors. One line a file to `out` in the order found, the path and "sound" or "damaged:" with
// the decoder's own words; then how many were checked and how many failed. Returns the exit status:
// 0 when every file is sound, 1 when any is not, 2 when a path is missing or no WavPack file, or
// the decoder cannot be found (said on `err`).
int checkLibrary(const std::vector<std::string>& paths, bool quick, std::FILE* out = stdout,
                 std::FILE* err = stderr);

}  // namespace quillmere
