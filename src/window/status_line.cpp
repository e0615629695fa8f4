// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
  update();
  // Told as a label's change is: a screen reader reads the new text of a line it follows.
  if (QAccessible::isActive()) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void StatusLine::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize StatusLine::sizeHint() const {
  return {fontMetrics().averageCharWidth() * 24, fontMetrics().height()};
}

QSize StatusLine::minimumSizeHint() const {
  return {0, fontMetrics().height()};
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, width());
  QStyleOption option;
  option.initFrom(this);
  style()->drawItemText(&painter, rect(), int(alignment_), option.palette, isEnabled(), shown,
                        QPalette::WindowText);
}

}  // namespace quillmere
