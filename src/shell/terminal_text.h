// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a tool's output as a terminal would show it: carriage returns and backspaces
// rewrite the current line in place instead of showing as control characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace quillmere {

class TerminalText final {
 public:
  void feed(const QByteArray& bytes);
  // Text typed by the user, shown where a terminal would echo it.
  void echo(const QString& text);

  // The kept lines (the last kMaxLines) and the current line.
  QString text() const;
  // The line being written (no newline yet), as shown.
  const QString& currentLine() const { return current_; }
  // The last "NN% done" seen, or -1.
  int progress() const { return progress_; }

  // The lines ended since the last call, oldest first (at most kMaxLines). A view appends these
  // and shows currentLine() as its last line, so that it never rebuilds its whole text.
  QStringList takeCompletedLines();

  // Enough scroll-back for any tool run; older lines are dropped.
  static constexpr qsizetype kMaxLines = 5000;
  // A line that grows past this goes on as the next line, as a terminal wraps it: the line being
  // written is shown again at every tick, and an endless one stalled the window for minutes.
  static constexpr qsizetype kMaxLineLength = 1024;

 private:
  void put(QChar c);
  void endLine();

  QStringDecoder decoder_{QStringDecoder::Utf8};
  QStringList lines_;
  QStringList completed_;  // not yet taken
  QString current_;
  qsizetype cursor_ = 0;
  int progress_ = -1;
};

}  // namespace quillmere
