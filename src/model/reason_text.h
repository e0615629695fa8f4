// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words for what the engine reports: a file's reasons and the notice at a batch's end. The
// one place where the engine's facts become sentences, all of them translatable.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "engine/reason.h"
#include "engine/services.h"

namespace quillmere {

class ReasonText final {
  Q_DECLARE_TR_FUNCTIONS(ReasonText)
 public:
  static QString of(const Reason& reason);
  // One line each, in order; empty for none.
  static QString of(const std::vector<Reason>& reasons);
  // The notice at a batch's end: each failed file with its reason, and what did not go as
  // asked; empty when there is neither.
  static QString summary(const BatchSummary& summary);
};

}  // namespace quillmere
