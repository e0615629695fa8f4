// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/terminal_text.h"

#include <QRegularExpression>

namespace quillmere {

void TerminalText::feed(const QByteArray& bytes) {
  const QString text = decoder_.decode(bytes);
  for (QChar c : text) put(c);
  static const QRegularExpression percent(QStringLiteral("(\\d{1,3})% done"));
  // The tools rewrite one line with their progress; the newest figure is the last one written.
  auto matches = percent.globalMatch(text);
  while (matches.hasNext()) {
    const int value = matches.next().captured(1).toInt();
    if (value <= 100) progress_ = value;
  }
}

void TerminalText::echo(const QString& text) {
  for (QChar c : text) put(c);
  put(QLatin1Char('\n'));
}

QStringList TerminalText::takeCompletedLines() {
  QStringList taken;
  taken.swap(completed_);
  return taken;
}

void TerminalText::endLine() {
  lines_.append(current_);
  if (lines_.size() > kMaxLines) lines_.removeFirst();
  // A view that has not looked for a while only needs what it can keep.
  completed_.append(current_);
  if (completed_.size() > kMaxLines) completed_.removeFirst();
  current_.clear();
  cursor_ = 0;
}

void TerminalText::put(QChar c) {
  if (c == QLatin1Char('\n')) {
    endLine();
  } else if (c == QLatin1Char('\r')) {
    cursor_ = 0;
  } else if (c == QLatin1Char('\b')) {
    if (cursor_ > 0) --cursor_;
  } else if (c == QLatin1Char('\t')) {
    do put(QLatin1Char(' '));
    while (cursor_ % 8 != 0);
  } else if (c.isPrint() || c.isSurrogate()) {
    // Never between the halves of a surrogate pair.
    if (cursor_ >= kMaxLineLength && !c.isLowSurrogate()) endLine();
    if (cursor_ < current_.size()) {
      current_[cursor_] = c;
    } else {
      current_.append(c);
    }
    ++cursor_;
  }
  // Other control characters (bells, escapes) are dropped.
}

QString TerminalText::text() const {
  QString text = lines_.join(QLatin1Char('\n'));
  if (!lines_.isEmpty()) text += QLatin1Char('\n');
  return text + current_;
}

}  // namespace quillmere
