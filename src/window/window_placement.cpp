// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace quillmere {

QPoint keptOnScreen(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  // A window partly off the screen is where the user put it, as long as enough of it shows on
  // one screen to take hold of it and drag it back.
  const int gripWidth = std::min(kGrip, frame.width());
  const int gripHeight = std::min(kGrip, frame.height());
  for (const QRect& screen : screens) {
    const QRect shown = screen.intersected(frame);
    if (shown.width() >= gripWidth && shown.height() >= gripHeight) return frame.topLeft();
  }
  const auto distance = [&frame](const QRect& screen) {
    const int dx =
        std::max({screen.left() - frame.center().x(), 0, frame.center().x() - screen.right()});
    const int dy =
        std::max({screen.top() - frame.center().y(), 0, frame.center().y() - screen.bottom()});
    return qint64(dx) * dx + qint64(dy) * dy;
  };
  const QRect nearest =
      *std::min_element(screens.begin(), screens.end(),
                        [&](const QRect& a, const QRect& b) { return distance(a) < distance(b); });
  const int x = std::clamp(frame.left(), nearest.left(),
                           std::max(nearest.left(), nearest.right() + 1 - frame.width()));
  const int y = std::clamp(frame.top(), nearest.top(),
                           std::max(nearest.top(), nearest.bottom() + 1 - frame.height()));
  return {x, y};
}

QPoint beside(const QRect& anchor, QSize size) {
  const QScreen* screen = QGuiApplication::screenAt(anchor.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return anchor.bottomLeft();
  const QRect room = screen->availableGeometry();
  constexpr int kGap = 8;
  const auto clampX = [&](int x) {
    return std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  };
  const QPoint candidates[] = {
      {clampX(anchor.left()), anchor.bottom() + 1 + kGap},
      {clampX(anchor.left()), anchor.top() - kGap - size.height()},
      {anchor.right() + 1 + kGap, clampY(anchor.top())},
      {anchor.left() - kGap - size.width(), clampY(anchor.top())},
  };
  for (const QPoint& at : candidates) {
    if (room.contains(QRect(at, size))) return at;
  }
  return {clampX(anchor.left()), clampY(anchor.bottom() + 1 + kGap)};
}

QList<QRect> screenAreas() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  return screens;
}

}  // namespace quillmere
