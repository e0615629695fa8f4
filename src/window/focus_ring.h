// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ring that shows a keyboard user which widget has the focus, in every window of the
// program, whatever the widget and whatever the style draws of its own.
#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QStyle;
class QWidget;

namespace quillmere {

class FocusRing final : public QObject {
  Q_OBJECT
 public:
  // Follows the focus of the whole application from now on.
  explicit FocusRing(QObject* parent = nullptr);

  // The widget the ring is drawn around, or nullptr while none shows.
  QWidget* ringed() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStyle* style_;  // the ring's own drawing, over the desktop's
  QPointer<QFocusFrame> frame_;
};

}  // namespace quillmere
