// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/program_icon.h"

#include <QImageReader>
#include <QPixmap>
#include <QtGlobal>
#include <iterator>

#include "picture/icon_sizes.h"

namespace quillmere {
namespace {

// Read as PNG and nothing else: a reader that may detect the format loads every image plugin
// to ask it, even when told the format, and each plugin stays in memory.
QImage iconImage(int side) {
  QImageReader reader(QStringLiteral(":/quillmere/icons/%1.png").arg(side), "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The window icon's sizes: beyond 128 a window manager scales, and a 256 square would cost a
// quarter of a megabyte for the program's life.
constexpr int kLargestWindowIcon = 128;

}  // namespace

QImage programIcon(qreal dpr) {
  const int side = qRound(32 * dpr);
  // The smallest rendered size at least as large, scaled down when it is not the exact one.
  int from = kIconSizes[std::size(kIconSizes) - 1];
  for (const int size : kIconSizes) {
    if (size >= side) {
      from = size;
      break;
    }
  }
  QImage icon = iconImage(from);
  if (icon.isNull()) return icon;
  if (from != side) {
    icon = icon.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  icon = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  icon.setDevicePixelRatio(dpr);
  return icon;
}

QIcon programWindowIcon() {
  QIcon icon;
  for (const int size : kIconSizes) {
    if (size <= kLargestWindowIcon) icon.addPixmap(QPixmap::fromImage(iconImage(size)));
  }
  return icon;
}

}  // namespace quillmere
