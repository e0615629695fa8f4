#include "about/url_label.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

namespace quillmere {

TRUrllabel::TRUrllabel(QWidget* parent) : QLabel(parent) {
  SetTextColor(Qt::blue);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
}

void TRUrllabel::SetMailSubject(const QString& subject) {
  if (UrlType != TUrlType::Mail) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmere"),
                    QStringLiteral("Must be only on MAIL type"), QMessageBox::Ok);
    box.exec();
    return;
  }
  mailSubject_ = subject;
}

QString TRUrllabel::Address() const {
  switch (UrlType) {
    case TUrlType::Http:
      return QStringLiteral("http://") + text();
    case TUrlType::Mail:
      return QStringLiteral("mailto:") + text() + QStringLiteral("?Subject=") + mailSubject_;
    case TUrlType::Ftp:
      return QStringLiteral("ftp://") + text();
    case TUrlType::Custom:
      break;
  }
  return CustomUrlType + text();
}

void TRUrllabel::Click() {
  QDesktopServices::openUrl(QUrl(Address(), QUrl::TolerantMode));
}

QColor TRUrllabel::TextColor() const {
  return palette().color(QPalette::WindowText);
}

void TRUrllabel::SetTextColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, color);
  setPalette(p);
}

void TRUrllabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
}

void TRUrllabel::enterEvent(QEnterEvent* event) {
  if (DetectMouse) SetTextColor(ActiveColor);
  QLabel::enterEvent(event);
  if (OnMouseEnter) OnMouseEnter();
}

void TRUrllabel::leaveEvent(QEvent* event) {
  // Blue, whatever colour the text had before the pointer came.
  if (DetectMouse) SetTextColor(Qt::blue);
  QLabel::leaveEvent(event);
  if (OnMouseLeave) OnMouseLeave();
}

}  // namespace quillmere
