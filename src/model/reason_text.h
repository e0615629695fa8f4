// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words for what the engine and the other parts below the windows report: a file's reasons,
// the notice at a batch's end, and the errors of the settings file and of pictures. The one
// place where their facts become sentences, all of them translatable; the system's words for an
// errno are the system's own.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/reason.h"
#include "engine/services.h"

namespace quillmere {

class PictureError;
class SettingsError;

class ReasonText final {
  Q_DECLARE_TR_FUNCTIONS(ReasonText)
 public:
  // How a path a reason names is written: whole by default; a row that already shows its file
  // names its own files by their names alone.
  using PathWords = std::function<QString(const std::string& path)>;
  // How a tool's own words (a reason's detail) are shown: as the tool wrote them by default; a
  // row writes the paths of its own files in them as it shows them.
  using ToolWords = std::function<QString(const std::string& words)>;

  static QString of(const Reason& reason, const PathWords& path = {}, const ToolWords& words = {});
  // One line each, in order; empty for none.
  static QString of(const std::vector<Reason>& reasons, const PathWords& path = {},
                    const ToolWords& words = {});
  // The notice at a batch's end: each failed file with its reason, and what did not go as
  // asked; empty when there is neither.
  static QString summary(const BatchSummary& summary);

 private:
  static QString trashWords(int error);
};

// The default error handler's words.
class ErrorText final {
  Q_DECLARE_TR_FUNCTIONS(ErrorText)
 public:
  // A settings or picture error in words; anything else by its own message.
  static QString of(const std::exception& error);
  static QString of(const SettingsError& error);
  static QString of(const PictureError& error);
  // Said once, at start, where no folder can hold the settings file.
  static QString settingsNotKept();
};

}  // namespace quillmere
