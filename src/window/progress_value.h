// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Setting a progress bar's value without painting it there and then.
#pragma once

#include <QProgressBar>

namespace quillmere {

// QProgressBar::setValue repaints the bar at once when the change shows, which on X11 is a
// paint and a flush to the server on the spot: measured at 3 to 9 ms a call, on every refresh
// of a batch. With updates held off for the call, the bar is painted with the rest of the
// window in the next paint.
inline void setProgressValue(QProgressBar* bar, int value) {
  if (bar->value() == value) return;
  const bool updates = bar->updatesEnabled();
  bar->setUpdatesEnabled(false);
  bar->setValue(value);
  bar->setUpdatesEnabled(updates);
}

}  // namespace quillmere
