// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// wvgain's output and the gain a .wv then holds, for the tests that play its part.
#pragma once

#include <QByteArray>
#include <optional>

#include "engine/replay_gain.h"

namespace quillmere::testing {

// wvgain's output as it writes it: each file's progress over one line, then its values.
inline QByteArray measuring(const QByteArray& path, const QByteArray& gain,
                            const QByteArray& peak) {
  return "\n" + path + ":\nanalyzing " + path +
         ",   5% done...\b\b\b\b\b\b\b\b\b\b\b\b 50% done...\b\b\b\b\b\b\b\b\b\b\b\b100% done..."
         "\rreplaygain_track_gain = " +
         gain + " dB                                \n\rreplaygain_track_peak = " + peak +
         "                                \n";
}
inline QByteArray albumResults(const QByteArray& gain, const QByteArray& peak) {
  return "\n\ralbum results:                                \n\rreplaygain_album_gain = " + gain +
         " dB                                \n\rreplaygain_album_peak = " + peak +
         "                                \n";
}
inline QByteArray appended(const QByteArray& path, int count) {
  return "\n" + path + ":\n\r" + QByteArray::number(count) +
         " ReplayGain values appended                                \n";
}
inline const QByteArray kBanner =
    "\n WVGAIN  ReplayGain Scanner/Tagger for WavPack  linux-gnu Version 5.6.0\n"
    " Copyright (c) 2005 - 2022 David Bryant.  All Rights Reserved.\n\n";

inline StoredGain holding(double trackGain, double trackPeak, std::optional<double> albumGain = {},
                          std::optional<double> albumPeak = {}) {
  StoredGain stored;
  stored.readable = true;
  stored.sampleRate = 44100;
  stored.gain = {trackGain, trackPeak, albumGain, albumPeak};
  return stored;
}

}  // namespace quillmere::testing
