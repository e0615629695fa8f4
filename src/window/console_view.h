// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tool's console in the batch window: what a terminal would show for one file's tool (its
// command line, its output, its progress) and a line to answer its questions. The one
// ConsoleView shows the console (console/tool_console.h) of the file that is selected.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "console/tool_console.h"
#include "engine/services.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextDocument;

namespace quillmere {

class StatusLine;

class ConsoleView final : public QWidget {
  Q_OBJECT
 public:
  explicit ConsoleView(QWidget* parent = nullptr);

  // Shows `console`; without one, `note` says why there is no output (a file still waiting).
  void setConsole(ToolConsole* console, const QString& note = {});
  // The file whose output exists waits for the user: the buttons answer for it (Yes, No, Yes
  // to All, No to All), and `question` says what is asked. Cleared with an empty id.
  void setOverwriteQuestion(std::optional<FileId> id, const QString& question = {});
  ToolConsole* console() const { return console_; }
  // The file's state as its row shows it. Once the file has ended its status line says the
  // same as the row (a stopped tool's exit status is no failure), and a finished file's bar is
  // full.
  void setFileState(const QString& text, bool ended, bool done);
  // The input line, or for the batch's own question its Yes button.
  void focusInput();

  // The parts, for tests.
  QString commandText() const;
  QString outputText() const;
  int progressValue() const;
  QString statusText() const;
  QLineEdit* input() const { return input_; }
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }
  QPushButton* allButton() const { return all_; }
  QPushButton* noToAllButton() const { return noAll_; }

 signals:
  void overwriteAnswered(quillmere::FileId id, quillmere::OverwriteAnswer answer);

 private:
  void refresh();
  void send(const QString& answer);
  void answer(OverwriteAnswer answer);

  QPointer<ToolConsole> console_;
  QString note_;
  QString fileState_;
  bool fileEnded_ = false;
  bool fileDone_ = false;
  bool followOutput_ = true;
  QTextDocument* empty_;
  QLabel* command_;
  QPlainTextEdit* output_;
  QProgressBar* progress_;
  QLineEdit* input_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* all_;
  QPushButton* noAll_;
  StatusLine* status_;
  std::optional<FileId> question_;
  QString questionText_;
};

}  // namespace quillmere
