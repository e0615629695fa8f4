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
  void Feed(const QByteArray& bytes);
  // Text typed by the user, shown where a terminal would echo it.
  void Echo(const QString& text);

  QString Text() const;
  // The line being written (no newline yet), as shown.
  const QString& CurrentLine() const { return current_; }
  // The last "NN% done" seen, or -1.
  int Progress() const { return progress_; }

 private:
  void Put(QChar c);

  QStringDecoder decoder_{QStringDecoder::Utf8};
  QStringList lines_;
  QString current_;
  qsizetype cursor_ = 0;
  int progress_ = -1;
};

}  // namespace quillmere
