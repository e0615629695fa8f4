// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words for what a batch gained: a finished file's sizes, share saved, time and what it
// carried, and the sum of a batch, in the user's language and number format.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "engine/services.h"

namespace quillmere {

// What a batch's finished files add up to.
struct GainSum final {
  int files = 0;  // done, with figures
  int encoded = 0;
  std::uint64_t before = 0;    // the sources' sizes
  std::uint64_t after = 0;     // what was written
  std::int64_t elapsedMs = 0;  // the batch's own time, first start to end

  bool operator==(const GainSum&) const = default;
};

class GainText final {
  Q_DECLARE_TR_FUNCTIONS(GainText)
 public:
  // "28.8 MB → 9.9 MB · 66% smaller · lossless · 1.6 s · tags, cue sheet, cover"; empty for a
  // file that is not done.
  static QString of(const FileStatus& file);
  // "30 files · 28.8 MB → 9.9 MB · 66% smaller · 1.6 s"; empty when no file was done.
  static QString of(const GainSum& sum);
  // "tags, cue sheet, cover"; empty for nothing carried.
  static QString carried(const Carried& carried);
  static QString size(std::uint64_t bytes);
  static QString seconds(std::int64_t ms);
};

}  // namespace quillmere
