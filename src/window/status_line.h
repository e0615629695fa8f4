// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of text that changes often (counts, a tool's state) and never moves the widgets
// around it: its size does not follow the text, so a new text repaints the line and nothing
// else. A QLabel asks its whole window to lay itself out again on every setText, which in the
// batch window was several milliseconds each time. A text longer than the line is elided, and
// then shown whole in its tooltip; one that wraps (for texts that change seldom) grows instead.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>

namespace quillmere {

class StatusLine final : public QWidget {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  void setAlignment(Qt::Alignment alignment);
  // Long texts wrap onto more lines rather than being cut: the line then lays its window out
  // again when its text changes.
  void setWordWrap(bool wrap);
  bool wordWrap() const { return wordWrap_; }
  // The text does not fit and is shown cut short.
  bool isElided() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return wordWrap_; }
  int heightForWidth(int width) const override;

  // A screen reader is told of a new text at most this often: the counts change every tick of
  // a busy batch, faster than anyone can listen, and each telling would interrupt the last.
  static constexpr int kToldEveryMs = 1000;

 protected:
  bool event(QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  bool wordWrap_ = false;
  void tell();
  QElapsedTimer told_;     // since a screen reader was last told
  QBasicTimer tellLater_;  // a change came sooner: it is told when the time is up
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace quillmere
