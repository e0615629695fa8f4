// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: the linker keeps them only when asked for by name.
static void initResources() {
  Q_INIT_RESOURCE(quillmere);
}

namespace quillmere {

QImage programIcon(qreal dpr) {
  static const bool initialised = (initResources(), true);
  Q_UNUSED(initialised);
  QSvgRenderer renderer(QStringLiteral(":/quillmere/icon.svg"));
  const int side = qRound(32 * dpr);
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  renderer.render(&painter);
  painter.end();
  icon.setDevicePixelRatio(dpr);
  return icon;
}

}  // namespace quillmere
