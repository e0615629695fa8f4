// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHintReturnMask>
#include <QStyleOption>
#include <QWidget>

namespace quillmere {
namespace {

// How the ring is drawn: over the widget's own edge rather than Qt's default outside it,
// where a list or a text field that fills its pane would have it cut away by the pane.
class RingStyle final : public QProxyStyle {
 public:
  static constexpr int kWidth = 2;

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_FocusFrame_AboveWidget) return 1;
    if (hint == SH_FocusFrame_Mask && widget) {
      if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returned)) {
        const QRect all = widget->rect();
        mask->region = QRegion(all) - all.adjusted(kWidth, kWidth, -kWidth, -kWidth);
      }
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_FocusFrame) {
      painter->fillRect(option->rect, option->palette.windowText());
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent), style_(new RingStyle) {
  style_->setParent(this);
  qApp->installEventFilter(this);
}

QWidget* FocusRing::ringed() const {
  return frame_ && frame_->isVisible() ? frame_->widget() : nullptr;
}

// The desktop style marks a focused button with a faint tint and a list or a text field with
// nothing at all; Qt's focus frame draws a ring in the text colour over the widget's edge
// instead, so it reads on a light desktop and a dark one alike. It comes with the keyboard (Tab,
// Shift+Tab, an access key) and goes with a click, as the desktop's own focus marks do: the
// pointer already shows where a mouse user is. Meanwhile it follows the focus within its window
// whatever moves it there (a question that puts it on its first answer); a window that comes
// forward keeps its ring if it had one, and a new one opens without.
bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget != QApplication::focusWidget()) return false;
  switch (static_cast<QFocusEvent*>(event)->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      break;
    case Qt::MouseFocusReason:
      if (frame_) frame_->setWidget(nullptr);
      return false;
    default:
      if (!ringed() || ringed()->window() != widget->window()) return false;
      break;
  }
  // The frame lives in the focused widget's window and goes with it; a new one comes when
  // that window is gone.
  if (!frame_) {
    frame_ = new QFocusFrame(widget);
    frame_->setStyle(style_);
  }
  frame_->setWidget(widget);
  return false;
}

}  // namespace quillmere
