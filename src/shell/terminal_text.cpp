#include "shell/terminal_text.h"

#include <QRegularExpression>

namespace quillmere {
namespace {

// Enough scroll-back for any tool run; older lines are dropped.
constexpr qsizetype kMaxLines = 5000;

}  // namespace

void TerminalText::Feed(const QByteArray& bytes) {
  const QString text = decoder_.decode(bytes);
  for (QChar c : text) Put(c);
  static const QRegularExpression percent(QStringLiteral("(\\d{1,3})% done"));
  // The tools rewrite one line with their progress; the newest figure is the last one written.
  auto matches = percent.globalMatch(text);
  while (matches.hasNext()) {
    const int value = matches.next().captured(1).toInt();
    if (value <= 100) progress_ = value;
  }
}

void TerminalText::Echo(const QString& text) {
  for (QChar c : text) Put(c);
  Put(QLatin1Char('\n'));
}

void TerminalText::Put(QChar c) {
  if (c == QLatin1Char('\n')) {
    lines_.append(current_);
    if (lines_.size() > kMaxLines) lines_.removeFirst();
    current_.clear();
    cursor_ = 0;
  } else if (c == QLatin1Char('\r')) {
    cursor_ = 0;
  } else if (c == QLatin1Char('\b')) {
    if (cursor_ > 0) --cursor_;
  } else if (c == QLatin1Char('\t')) {
    do Put(QLatin1Char(' '));
    while (cursor_ % 8 != 0);
  } else if (c.isPrint() || c.isSurrogate()) {
    if (cursor_ < current_.size()) {
      current_[cursor_] = c;
    } else {
      current_.append(c);
    }
    ++cursor_;
  }
  // Other control characters (bells, escapes) are dropped.
}

QString TerminalText::Text() const {
  QString text = lines_.join(QLatin1Char('\n'));
  if (!lines_.isEmpty()) text += QLatin1Char('\n');
  return text + current_;
}

}  // namespace quillmere
