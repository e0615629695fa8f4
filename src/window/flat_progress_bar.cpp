// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/flat_progress_bar.h"

#include <QPainter>

namespace quillmere {

void FlatProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QPalette& colours = palette();
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.setPen(colours.color(group, QPalette::Mid));
  painter.setBrush(colours.brush(group, QPalette::Base));
  painter.drawRect(frame);

  const QRect inside = frame.adjusted(1, 1, 0, 0);
  const qint64 span = qint64(maximum()) - minimum();
  const qint64 done = qint64(value()) - minimum();
  const int width =
      span > 0 && done > 0 ? int(qMin<qint64>(inside.width(), inside.width() * done / span)) : 0;
  QRect filled = inside;
  filled.setWidth(width);
  // It fills from the right in a right-to-left layout, as the style's bar does.
  if (isRightToLeft() != invertedAppearance()) filled.moveRight(inside.right());
  if (width > 0) painter.fillRect(filled, colours.brush(group, QPalette::Highlight));

  if (!isTextVisible()) return;
  const QString label = text();
  // The label reads in the highlighted text colour where it lies over the done part.
  painter.setClipRegion(QRegion(inside) - QRegion(filled));
  painter.setPen(colours.color(group, QPalette::Text));
  painter.drawText(inside, Qt::AlignCenter, label);
  if (width > 0) {
    painter.setClipRect(filled);
    painter.setPen(colours.color(group, QPalette::HighlightedText));
    painter.drawText(inside, Qt::AlignCenter, label);
  }
}

}  // namespace quillmere
