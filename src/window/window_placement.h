// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program's windows go: kept within reach on the screens there are, and beside one
// another rather than over one another.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillmere {

// Where a window at `frame` stays: kept when at least kGrip pixels each way of it (or all of it,
// if smaller) show on one of `screens`, else moved wholly onto the nearest of them.
QPoint keptOnScreen(const QRect& frame, const QList<QRect>& screens);
inline constexpr int kGrip = 40;

// Where a window of `size` goes beside `anchor` within `room`: below it where there is room,
// else above, to the right or to the left. Where it fits whole on no side, it is shrunk to the
// side that holds the most of it, as long as that leaves it `minimum`; where no side does, it
// is fitted to `room` in the corner farthest from `anchor`, the only place left.
QRect placedBeside(const QRect& anchor, QSize size, const QRect& room, QSize minimum = {});
// The same on the screen that holds `anchor`, for a window that keeps its size.
QPoint beside(const QRect& anchor, QSize size);

// Where the batch window goes on `room`, the drop window's screen: `wanted` (a place it had),
// shrunk to fit and moved wholly onto `room`, unless it would then lie under `dropWindow`, which
// stays on top of it; then beside the drop window. A window that has no place yet (`wanted`
// at 0, 0 with `placed` false) goes beside the drop window at once.
QRect batchWindowPlace(const QRect& wanted, bool placed, const QRect& dropWindow, const QRect& room,
                       QSize minimum = {});

// The screens' areas, as keptOnScreen() takes them.
QList<QRect> screenAreas();
// The area that windows may take on the screen that holds `point` (the primary one if none).
QRect roomAt(QPoint point);

// Whether the platform tells where the program's windows are: a native Wayland client is never
// told, and what Qt reports there is 0, 0.
bool placesKnown();

}  // namespace quillmere
