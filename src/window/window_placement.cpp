// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace quillmere {
namespace {

constexpr int kGap = 8;

// `size` moved as little as it takes to lie wholly in `room` (from its top left if too big).
QPoint clampedInto(QPoint at, QSize size, const QRect& room) {
  return {std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
          std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()))};
}

qint64 area(QSize size) {
  return qint64(size.width()) * size.height();
}

}  // namespace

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
  return clampedInto(frame.topLeft(), frame.size(), nearest);
}

QRect placedBeside(const QRect& anchor, QSize size, const QRect& room, QSize minimum) {
  enum Side { Below, Above, Right, Left };
  // The free strips of the room on each side of the anchor, in the order they are preferred.
  const QRect strips[] = {
      QRect(QPoint(room.left(), anchor.bottom() + 1 + kGap), room.bottomRight()),
      QRect(room.topLeft(), QPoint(room.right(), anchor.top() - 1 - kGap)),
      QRect(QPoint(anchor.right() + 1 + kGap, room.top()), room.bottomRight()),
      QRect(room.topLeft(), QPoint(anchor.left() - 1 - kGap, room.bottom())),
  };
  int best = -1;
  QSize bestSize;
  for (int side = Below; side <= Left; ++side) {
    const QRect& strip = strips[side];
    if (!strip.isValid()) continue;
    const QSize fit = size.boundedTo(strip.size());
    if (fit.width() < minimum.width() || fit.height() < minimum.height()) continue;
    if (fit == size) {
      best = side;
      bestSize = fit;
      break;
    }
    if (best < 0 || area(fit) > area(bestSize)) {
      best = side;
      bestSize = fit;
    }
  }
  if (best < 0) {
    const QSize fit = size.boundedTo(room.size());
    const int x =
        anchor.center().x() < room.center().x() ? room.right() + 1 - fit.width() : room.left();
    const int y =
        anchor.center().y() < room.center().y() ? room.bottom() + 1 - fit.height() : room.top();
    return {clampedInto({x, y}, fit, room), fit};
  }
  const QRect& strip = strips[best];
  // Lined up with the anchor along its side, and moved in as far as the strip needs.
  QPoint at;
  switch (best) {
    case Below:
      at = {anchor.left(), strip.top()};
      break;
    case Above:
      at = {anchor.left(), strip.bottom() + 1 - bestSize.height()};
      break;
    case Right:
      at = {strip.left(), anchor.top()};
      break;
    default:
      at = {strip.right() + 1 - bestSize.width(), anchor.top()};
      break;
  }
  return {clampedInto(at, bestSize, strip), bestSize};
}

QPoint beside(const QRect& anchor, QSize size) {
  return placedBeside(anchor, size, roomAt(anchor.center())).topLeft();
}

QRect batchWindowPlace(const QRect& wanted, bool placed, const QRect& dropWindow, const QRect& room,
                       QSize minimum) {
  const QSize size =
      wanted.size().boundedTo(room.size()).expandedTo(minimum.boundedTo(room.size()));
  if (placed) {
    const QRect fitted(clampedInto(wanted.topLeft(), size, room), size);
    if (!fitted.intersects(dropWindow)) return fitted;
  }
  return placedBeside(dropWindow, size, room, minimum);
}

QList<QRect> screenAreas() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  return screens;
}

QRect roomAt(QPoint point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(point, QSize(1, 1));
}

bool placesKnown() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace quillmere
