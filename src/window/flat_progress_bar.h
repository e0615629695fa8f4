// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A progress bar that is cheap to paint: a frame, the done part in the highlight colour and the
// percentage over it. Its refresh is the one thing a busy batch window paints several times a
// second, and the style's own bar (gradients, rounded and antialiased outlines) took about a
// millisecond a paint under Xvfb, most of a refresh, while the event loop answered nothing
// else. Everything but the painting is QProgressBar's, accessibility included. Horizontal only,
// as the batch window uses it.
#pragma once

#include <QProgressBar>

namespace quillmere {

class FlatProgressBar final : public QProgressBar {
  Q_OBJECT
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillmere
