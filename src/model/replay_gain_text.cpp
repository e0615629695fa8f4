// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/replay_gain_text.h"

#include <QLocale>
#include <cmath>

namespace quillmere {

// Rounding to tenths before formatting makes the sign follow the shown value: -6.44 becomes -6.4,
// giving the magnitude "6.4" and the sign "−", so the result is "−6.4 dB".
QString ReplayGainText::decibels(double gain) {
  // Rounded first, so that -0.04 reads as 0.0 and not as a gain with a sign.
  const double tenths = std::round(gain * 10.0) / 10.0;
  // Only the magnitude goes through the locale, so a negative gain always shows the true minus
  // sign and never the locale's own minus character.
  const QString number = QLocale().toString(std::fabs(tenths), 'f', 1);
  const QString sign = tenths < 0   ? QStringLiteral("\u2212")
                       : tenths > 0 ? QStringLiteral("+")
                                    : QString();
  return tr("%1 dB", "a ReplayGain in decibels, its sign before it").arg(sign + number);
}

QString ReplayGainText::of(const GainValues& gain) {
  // Without track values the result is empty, even when album values are present.
  if (!gain.hasTrack()) return {};
  const QLocale locale;
  // Peaks get two decimals and no sign, unlike gains.
  const QString track =
      tr("%1, peak %2", "a track's ReplayGain and its peak")
          .arg(decibels(*gain.trackGain), locale.toString(*gain.trackPeak, 'f', 2));
  if (!gain.hasAlbum()) return track;
  const QString album =
      tr("album %1, peak %2", "the album's ReplayGain and its peak")
          .arg(decibels(*gain.albumGain), locale.toString(*gain.albumPeak, 'f', 2));
  return tr("%1 · %2", "a track's ReplayGain, then its album's").arg(track, album);
}

}  // namespace quillmere
