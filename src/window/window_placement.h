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

// Where a window of `size` goes beside `anchor`: below it where there is room on its screen,
// else above, to the right or to the left.
QPoint beside(const QRect& anchor, QSize size);

// The screens' areas, as keptOnScreen() takes them.
QList<QRect> screenAreas();

}  // namespace quillmere
