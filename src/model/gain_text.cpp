// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/gain_text.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace quillmere {
QString GainText::size(std::uint64_t bytes) {
  return QLocale().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat);
}

QString GainText::seconds(std::int64_t ms) {
  return tr("%1 s", "seconds a file or batch took")
      .arg(QLocale().toString(double(ms) / 1000.0, 'f', 1));
}

QString GainText::carried(const Carried& carried) {
  QStringList items;
  if (carried.tags) items << tr("tags");
  if (carried.cueSheet) items << tr("cue sheet");
  if (carried.cover) items << tr("cover");
  return items.join(tr(", ", "between the things a file carried"));
}

QString GainText::of(const FileStatus& file) {
  // A file that is not done, or that wrote nothing, gets no text, so only finished files with
  // output show figures.
  if (file.state != FileState::Done || file.written == 0) return {};
  const QLocale locale;
  const QString kind = file.lossless ? tr("lossless") : tr("lossy");
  QString figures;
  if (file.encoded && file.size > 0) {
    // Example: 28,800,000 bytes in and 9,900,000 out give 100 − 34.375 = 65.625, which rounds to
    // 66, so "66% smaller". If the output is bigger, the share turns negative; std::labs prints
    // its size and the "larger" wording is chosen.
    const long saved = std::lround(100.0 - 100.0 * double(file.written) / double(file.size));
    figures = (saved >= 0 ? tr("%1 → %2 · %3% smaller · %4 · %5",
                               "size before, size after, share saved, lossless or lossy, time")
                          : tr("%1 → %2 · %3% larger · %4 · %5",
                               "size before, size after, share grown, lossless or lossy, time"))
                  .arg(size(file.size), size(file.written),
                       locale.toString(qlonglong(std::labs(saved))), kind, seconds(file.elapsedMs));
  } else {
    // Without an encoded file and a known source size, before and after cannot be compared, so
    // only the written size shows.
    figures = tr("%1 written · %2 · %3", "size written, lossless or lossy, time")
                  .arg(size(file.written), kind, seconds(file.elapsedMs));
  }
  const QString with = carried(file.carried);
  // The carried items follow after " · " only when there is at least one.
  if (with.isEmpty()) return figures;
  return tr("%1 · %2", "a file's figures, then what it carried: tags, cue sheet, cover")
      .arg(figures, with);
}

QString GainText::of(const GainSum& sum) {
  if (sum.files == 0) return {};
  const QLocale locale;
  // Sizes before and after compare only when every file was compressed.
  if (sum.encoded == sum.files && sum.before > 0) {
    // The same rounding as for one file, applied to the batch's summed sizes.
    const long saved = std::lround(100.0 - 100.0 * double(sum.after) / double(sum.before));
    return (saved >= 0 ? tr("%n file(s) · %1 → %2 · %3% smaller · %4",
                            "files, size before, size after, share saved, time", sum.files)
                       : tr("%n file(s) · %1 → %2 · %3% larger · %4",
                            "files, size before, size after, share grown, time", sum.files))
        .arg(size(sum.before), size(sum.after), locale.toString(qlonglong(std::labs(saved))),
             seconds(sum.elapsedMs));
  }
  // If any file was not encoded, or the sources' total is zero, only the total written is shown.
  return tr("%n file(s) · %1 written · %2", "files, size written, time", sum.files)
      .arg(size(sum.after), seconds(sum.elapsedMs));
}

}  // namespace quillmere
