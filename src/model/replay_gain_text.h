// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words for a file's ReplayGain, in the user's number format: "−6.4 dB, peak 0.98", and the
// album's beside it.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/replay_gain.h"

namespace quillmere {

class ReplayGainText final {
  Q_DECLARE_TR_FUNCTIONS(ReplayGainText)
 public:
  // "−6.4 dB, peak 0.98 · album −7.1 dB, peak 1.00"; the track's alone when there is no album
  // gain; empty when there is no track gain.
  static QString of(const GainValues& gain);
  // "−6.4 dB", "+2.0 dB", "0.0 dB": a tenth of a dB, with a true minus sign.
  static QString decibels(double gain);
};

}  // namespace quillmere
