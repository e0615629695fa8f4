// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quillmere {

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void StatusLine::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize StatusLine::sizeHint() const {
  return {fontMetrics().averageCharWidth() * 24, fontMetrics().height()};
}

QSize StatusLine::minimumSizeHint() const {
  return {0, fontMetrics().height()};
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, width());
  QStyleOption option;
  option.initFrom(this);
  style()->drawItemText(&painter, rect(), int(alignment_), option.palette, isEnabled(), shown,
                        QPalette::WindowText);
}

}  // namespace quillmere
