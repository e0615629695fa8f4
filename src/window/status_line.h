// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of text that changes often (counts, a tool's state) and never moves the widgets
// around it: its size does not follow the text, so a new text repaints the line and nothing
// else. A QLabel asks its whole window to lay itself out again on every setText, which in the
// batch window was several milliseconds each time. A text longer than the line is elided.
#pragma once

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

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace quillmere
