// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/terminal_text.h"

#include <QLatin1StringView>

namespace quillmere {

void TerminalText::feed(const QByteArray& bytes) {
  const QString text = decoder_.decode(bytes);
  for (QChar c : text) put(c);
  // The tools rewrite one line with their progress; the newest figure is the last one written.
  // A plain scan for "N% done": it runs on every piece of output, and a regular expression
  // would also keep the regex library's pages resident after the batch.
  const QLatin1StringView done("% done");
  for (qsizetype at = text.indexOf(done); at >= 0; at = text.indexOf(done, at + done.size())) {
    int value = 0, digits = 0;
    for (int scale = 1; digits < 3 && at - digits > 0; ++digits, scale *= 10) {
      const QChar c = text.at(at - digits - 1);
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
      value += (c.unicode() - '0') * scale;
    }
    if (digits > 0 && value <= 100) progress_ = value;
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
