// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What of an about box is cut or crowded: a text narrower or lower than it needs, a text
// outside the panel or on top of another, a panel or button outside the box. Empty when all
// of it can be read.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include "about/about_box.h"

namespace quillmere::testing {

inline QStringList aboutBoxFaults(const AboutBox& box) {
  QStringList faults;
  const auto* frame = box.findChild<QFrame*>("aboutFrame");
  if (!frame) return {"no panel"};
  const auto cut = [&faults](const QWidget* widget, const QString& what) {
    const QSize needed = widget->sizeHint();
    if (widget->width() < needed.width() || widget->height() < needed.height()) {
      faults << QString("%1 cut: %2x%3 of %4x%5")
                    .arg(what)
                    .arg(widget->width())
                    .arg(widget->height())
                    .arg(needed.width())
                    .arg(needed.height());
    }
  };
  QList<const QWidget*> placed{frame->findChild<QFrame*>("divider")};
  for (const QLabel* label : frame->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&box)) continue;
    const QString what = label->objectName() + " \"" + label->text() + "\"";
    cut(label, what);
    if (!frame->contentsRect().contains(label->geometry())) faults << what + " out of the panel";
    for (const QWidget* other : std::as_const(placed)) {
      if (other->geometry().intersects(label->geometry())) {
        faults << what + " meets " + other->objectName();
      }
    }
    placed << label;
  }
  const auto* ok = box.findChild<QPushButton*>("okButton");
  // Its caption with a button's margins; a style's minimum width beyond that is no need.
  const int margin = ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
  if (ok->fontMetrics().horizontalAdvance(ok->text()) + 2 * margin > ok->width() ||
      ok->sizeHint().height() > ok->height()) {
    faults << "OK button cut";
  }
  for (const QWidget* widget :
       {static_cast<const QWidget*>(frame), static_cast<const QWidget*>(ok)}) {
    if (!box.rect().contains(widget->geometry()))
      faults << widget->objectName() + " out of the box";
  }
  if (ok->geometry().intersects(frame->geometry())) faults << "OK button meets the panel";
  return faults;
}

}  // namespace quillmere::testing
