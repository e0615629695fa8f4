// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimerEvent>
#include <QToolTip>
#include <algorithm>

namespace quillmere {
namespace {

// What a screen reader gets: a line of text, as a label would give it, named by what it says.
class StatusLineAccessible final : public QAccessibleWidget {
 public:
  explicit StatusLineAccessible(StatusLine* line)
      : QAccessibleWidget(line, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* line = static_cast<const StatusLine*>(widget());
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
      if (kind == QAccessible::Name && !line->accessibleName().isEmpty()) {
        return line->accessibleName();
      }
      return line->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* statusLineAccessible(const QString& key, QObject* object) {
  if (key != QLatin1String("quillmere::StatusLine") || !object || !object->isWidgetType()) {
    return nullptr;
  }
  return new StatusLineAccessible(static_cast<StatusLine*>(object));
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(statusLineAccessible);
    return true;
  }();
  Q_UNUSED(installed);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusLine::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (wordWrap_) updateGeometry();
  update();
  if (!QAccessible::isActive()) return;
  if (told_.isValid() && told_.elapsed() < kToldEveryMs) {
    if (!tellLater_.isActive()) tellLater_.start(int(kToldEveryMs - told_.elapsed()), this);
  } else {
    tell();
  }
}

// Told as a label's change is: a screen reader reads the new text of a line it follows, the
// last one of the second, once.
void StatusLine::tell() {
  tellLater_.stop();
  told_.start();
  QAccessibleEvent name(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

void StatusLine::timerEvent(QTimerEvent* event) {
  if (event->timerId() == tellLater_.timerId()) {
    tell();
  } else {
    QWidget::timerEvent(event);
  }
}

void StatusLine::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void StatusLine::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  QSizePolicy policy = sizePolicy();
  policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
  policy.setHeightForWidth(wrap);
  setSizePolicy(policy);
  updateGeometry();
}

bool StatusLine::isElided() const {
  return !wordWrap_ && fontMetrics().horizontalAdvance(text_) > width();
}

int StatusLine::heightForWidth(int width) const {
  if (!wordWrap_) return fontMetrics().height();
  const QRect needed = fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
                                                  int(alignment_) | Qt::TextWordWrap, text_);
  return std::max(fontMetrics().height(), needed.height());
}

QSize StatusLine::sizeHint() const {
  const int width = fontMetrics().averageCharWidth() * 24;
  return {width, wordWrap_ ? heightForWidth(this->width() > 0 ? this->width() : width)
                           : fontMetrics().height()};
}

// A line cut short shows itself whole when the pointer rests on it, as the plain text it is:
// it may hold file names, which Qt would otherwise take for markup.
bool StatusLine::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    if (isElided()) {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                         Qt::convertFromPlainText(text_, Qt::WhiteSpaceNormal), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

QSize StatusLine::minimumSizeHint() const {
  return {0, fontMetrics().height()};
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString shown =
      wordWrap_ ? text_ : fontMetrics().elidedText(text_, Qt::ElideRight, width());
  QStyleOption option;
  option.initFrom(this);
  style()->drawItemText(&painter, rect(), int(alignment_) | (wordWrap_ ? int(Qt::TextWordWrap) : 0),
                        option.palette, isEnabled(), shown, QPalette::WindowText);
}

}  // namespace quillmere
