// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/url_label.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>
#include <utility>

namespace quillmere {

UrlLabel::UrlLabel(QWidget* parent) : QLabel(parent) {
  setTextColor(Qt::blue);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
}

void UrlLabel::setMailSubject(const QString& subject) {
  if (urlType_ != UrlType::Mail) {
    // Told, not waited for: the caller goes on, and the box goes when it is closed.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quillmere"),
                                tr("Must be only on MAIL type"), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("urlLabelNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return;
  }
  mailSubject_ = subject;
}

QString UrlLabel::address() const {
  switch (urlType_) {
    case UrlType::Http:
      return QStringLiteral("http://") + text();
    case UrlType::Mail:
      return QStringLiteral("mailto:") + text() + QStringLiteral("?Subject=") + mailSubject_;
    case UrlType::Ftp:
      return QStringLiteral("ftp://") + text();
    case UrlType::Custom:
      break;
  }
  return customUrlType_ + text();
}

void UrlLabel::click() {
  QDesktopServices::openUrl(QUrl(address(), QUrl::TolerantMode));
}

QColor UrlLabel::textColor() const {
  return palette().color(QPalette::WindowText);
}

void UrlLabel::setTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void UrlLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

// Like a button: a user who pressed on the link and thinks better of it moves off before
// letting go, and nothing opens.
void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool over = rect().contains(event->position().toPoint());
  const bool wasPressed = std::exchange(pressed_, false);
  if (wasPressed && over) click();
}

void UrlLabel::enterEvent(QEnterEvent* event) {
  if (detectMouse_) setTextColor(activeColor_);
  QLabel::enterEvent(event);
  emit mouseEntered();
}

void UrlLabel::leaveEvent(QEvent* event) {
  // Blue, whatever colour the text had before the pointer came.
  if (detectMouse_) setTextColor(Qt::blue);
  QLabel::leaveEvent(event);
  emit mouseLeft();
}

}  // namespace quillmere
