// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/url_label.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QUrl>
#include <utility>

namespace quillmere {
namespace {

// What a screen reader gets of a LinkLabel: a link by its caption, with the action that
// presses it. A label's own interface would read it as static text that nothing can do.
class LinkAccessible final : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = link()->text();
    return text;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      emit link()->activated();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* linkAccessible(const QString&, QObject* object) {
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkAccessible(link);
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  static const bool installed = (QAccessible::installFactory(&linkAccessible), true);
  (void)installed;
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

// Like a button: a user who pressed on the link and thinks better of it moves off before
// letting go, and nothing opens.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool over = rect().contains(event->position().toPoint());
  const bool wasPressed = std::exchange(pressed_, false);
  if (wasPressed && over) emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  if (modifiers == Qt::NoModifier &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    // Taken here, so that Enter does not also press the dialog's default button.
    event->accept();
    if (!event->isAutoRepeat()) emit activated();
    return;
  }
  QLabel::keyPressEvent(event);
}

// A label draws no focus of its own: without the ring a keyboard user cannot tell which link
// Enter would open. It shows however the focus came, as the links are few and a ring after a
// click does no harm; some styles draw it only after a key otherwise.
void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect ring;
  ring.initFrom(this);
  ring.state |= QStyle::State_KeyboardFocusChange;
  ring.backgroundColor = palette().color(backgroundRole());
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
}

UrlLabel::UrlLabel(QWidget* parent) : LinkLabel({}, parent) {
  setTextColor(Qt::blue);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  connect(this, &LinkLabel::activated, this, &UrlLabel::click);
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
