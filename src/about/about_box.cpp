// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about_box.h"
#include "version.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <functional>
#include <utility>

#include "about/url_label.h"
#include "picture/program_icon.h"

namespace quillmere {
namespace {

QFont sansFont(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixels);
  return font;
}

// Runs a handler on a left click on a widget: the button pressed and released over it, as a
// button would. A user who presses and thinks better of it moves off before letting go.
class ClickFilter final : public QObject {
 public:
  ClickFilter(QWidget* widget, std::function<void()> onClick)
      : QObject(widget), widget_(widget), onClick_(std::move(onClick)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = true;
      } else if (std::exchange(pressed_, false) &&
                 widget_->rect().contains(mouse->position().toPoint())) {
        onClick_();
      }
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* widget_;
  std::function<void()> onClick_;
  bool pressed_ = false;
};

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("About Quillmere"));
  setFixedSize(212, 246);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* aboutFrame = new QFrame(this);
  aboutFrame->setObjectName(QStringLiteral("aboutFrame"));
  aboutFrame->setGeometry(8, 8, 193, 201);
  // Etched: a lowered outer bevel around a raised inner one, one pixel each.
  aboutFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  aboutFrame->setLineWidth(1);
  aboutFrame->setMidLineWidth(0);

  icon_ = programIcon(devicePixelRatioF());
  auto* iconLabel = new QLabel(aboutFrame);
  iconLabel->setObjectName(QStringLiteral("programIconLabel"));
  iconLabel->setGeometry(9, 9, 48, 48);
  iconLabel->setAlignment(Qt::AlignCenter);
  iconLabel->setPixmap(QPixmap::fromImage(icon_));
  iconLabel->setAccessibleName(tr("Quillmere icon"));

  auto plain = [aboutFrame](const char* name, const QString& caption, QPoint at, int pixels) {
    auto* label = new QLabel(caption, aboutFrame);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(sansFont(pixels));
    label->move(at);
    label->adjustSize();
    return label;
  };
  plain("productNameLabel", QStringLiteral("Quillmere"), {72, 13}, 13);
  plain("versionLabel", tr("Version %1").arg(QLatin1String(kVersion)), {72, 37}, 11);
  plain("copyrightLabel", tr("Copyright © %1").arg(2026), {19, 65}, 11);
  // Free software: the licence under the copyright, by its SPDX name, which is not translated.
  plain("licenceLabel", tr("Licence: %1").arg(QLatin1String("GPL-3.0-or-later")), {19, 78}, 11);

  linkOpener_ = new UrlLabel(aboutFrame);
  linkOpener_->setObjectName(QStringLiteral("linkOpener"));
  linkOpener_->move(168, 40);
  linkOpener_->setUrlType(UrlType::Mail);
  linkOpener_->setVisible(false);

  addLink("mailLink", QT_TR_NOOP("the developers"), {107, 65}, UrlType::Mail, kMailAddress);
  auto* divider = new QFrame(aboutFrame);
  divider->setObjectName(QStringLiteral("divider"));
  divider->setGeometry(13, 91, 167, 3);
  divider->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  addLink("homeLink", QT_TR_NOOP("WavPack HomePage"), {31, 103}, UrlType::Http, kHomeAddress);
  addLink("creditLink1", QT_TR_NOOP("Built with Qt"), {31, 123}, UrlType::Http, kPartnerAddress);
  addLink("creditLink2", QT_TR_NOOP("The Qt Project"), {31, 143}, UrlType::Http, kPartnerAddress);
  addLink("communityLink", QT_TR_NOOP("The Debian community"), {31, 163}, UrlType::Http,
          kCommunityAddress);

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(69, 217, 75, 25);
  // The box is laid out in pixels: a large system font would not fit the button.
  okButton_->setFont(sansFont(11));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutBox::addLink(const char* name, const char* caption, QPoint at, UrlType type,
                          const char* address) {
  auto* label = new QLabel(tr(caption), linkOpener_->parentWidget());
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(sansFont(11));
  // The links' text is the palette's, black on a light desktop and readable on a dark one.
  label->setCursor(Qt::PointingHandCursor);
  label->move(at);
  label->adjustSize();
  label->installEventFilter(
      new ClickFilter(label, [this, type, address] { openLink(type, address); }));
  label->setAccessibleDescription(type == UrlType::Mail
                                      ? tr("Writes a mail to %1").arg(QLatin1String(address))
                                      : tr("Opens %1").arg(QLatin1String(address)));
  return label;
}

void AboutBox::done(int result) {
  // A move by the window manager is no move() of the widget's own, and Qt centres a dialog
  // again at every opening until it has been moved by one.
  if (isVisible()) move(pos());
  QDialog::done(result);
}

// Every visible link hands its address to the one link label that opens them.
void AboutBox::openLink(UrlType type, const char* address) {
  linkOpener_->setUrlType(type);
  linkOpener_->setText(QString::fromLatin1(address));
  linkOpener_->click();
}

}  // namespace quillmere
