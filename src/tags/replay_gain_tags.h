// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back what a .wv holds for its ReplayGain: the items wvgain writes, and the Album tag
// and sample rate that put it into an album.
#pragma once

#include <string>

#include "engine/replay_gain.h"

namespace quillmere {

// The APEv2 items replaygain_track_gain, replaygain_track_peak, replaygain_album_gain and
// replaygain_album_peak (names match without regard to case, as APEv2's do), the Album item
// and the sample rate. Reads only; a value that is not a number is left out. A file that the
// tag library does not read as WavPack reads as not readable.
StoredGain readStoredGain(const std::string& wavPack);

}  // namespace quillmere
