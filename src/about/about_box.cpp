// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/about_box.h"
#include "version.h"

#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <initializer_list>

#include "about/url_label.h"
#include "picture/program_icon.h"

namespace quillmere {
namespace {

// The box is drawn for the pixel sizes of its design at the desktop's default font, Qt's 9
// points on a 96 dpi screen; a larger desktop font makes all of it larger in proportion.
constexpr qreal kDefaultFontPixels = 12;

QFont sansFont(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setPixelSize(pixels);
  return font;
}

// The scheme of a full address ("https://"), without which the link label builds it.
QString schemeOf(const QString& address) {
  const qsizetype end = address.indexOf(QLatin1String("://"));
  return end < 0 ? QString() : address.left(end + 3);
}

int okButtonTextRoom(const QPushButton& button) {
  const QStyle* style = button.style();
  const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
  return button.fontMetrics().horizontalAdvance(button.text()) + margins;
}

int bottomOf(std::initializer_list<const QWidget*> widgets) {
  int bottom = 0;
  for (const QWidget* widget : widgets) bottom = std::max(bottom, widget->geometry().bottom() + 1);
  return bottom;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("About Quillmere"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  frame_ = new QFrame(this);
  frame_->setObjectName(QStringLiteral("aboutFrame"));
  // Etched: a lowered outer bevel around a raised inner one, one pixel each.
  frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame_->setLineWidth(1);
  frame_->setMidLineWidth(0);

  icon_ = programIcon(devicePixelRatioF());
  iconLabel_ = new QLabel(frame_);
  iconLabel_->setObjectName(QStringLiteral("programIconLabel"));
  iconLabel_->setAlignment(Qt::AlignCenter);
  iconLabel_->setAccessibleName(tr("Quillmere icon"));

  const auto plain = [this](const char* name, const QString& caption) {
    auto* label = new QLabel(caption, frame_);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
  };
  productName_ = plain("productNameLabel", QStringLiteral("Quillmere"));
  version_ = plain("versionLabel", tr("Version %1").arg(QLatin1String(kVersion)));
  copyright_ = plain("copyrightLabel", tr("Copyright © %1").arg(2026));
  // Free software: the licence under the copyright, by its SPDX name, which is not translated.
  licence_ = plain("licenceLabel", tr("Licence: %1").arg(QLatin1String("GPL-3.0-or-later")));

  linkOpener_ = new UrlLabel(frame_);
  linkOpener_->setObjectName(QStringLiteral("linkOpener"));
  linkOpener_->move(168, 40);
  linkOpener_->setUrlType(UrlType::Mail);
  linkOpener_->setVisible(false);

  // The copyright holders, whom users reach through the project's tracker: it has no mail
  // address of its own.
  const QString tracker = QString::fromLatin1(kBugTracker);
  const QString trackerScheme = schemeOf(tracker);
  developers_ = addLink("developersLink", QT_TR_NOOP("the developers"), {107, 65}, UrlType::Custom,
                        trackerScheme, tracker.mid(trackerScheme.size()));
  divider_ = new QFrame(frame_);
  divider_->setObjectName(QStringLiteral("divider"));
  divider_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  links_ = {
      addLink("homeLink", QT_TR_NOOP("WavPack HomePage"), {31, 103}, UrlType::Http, {},
              QLatin1String(kHomeAddress)),
      addLink("toolkitLink", QT_TR_NOOP("Built with Qt"), {31, 123}, UrlType::Http, {},
              QLatin1String(kToolkitAddress)),
      addLink("tagLibraryLink", QT_TR_NOOP("Tagged with TagLib"), {31, 143}, UrlType::Http, {},
              QLatin1String(kTagLibraryAddress)),
      addLink("communityLink", QT_TR_NOOP("The Debian community"), {31, 163}, UrlType::Http, {},
              QLatin1String(kCommunityAddress)),
  };

  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // Tab goes down the box as it reads, and ends on OK.
  QWidget* previous = developers_;
  for (LinkLabel* link : links_) {
    setTabOrder(previous, link);
    previous = link;
  }
  setTabOrder(previous, okButton_);
  layOut();
}

LinkLabel* AboutBox::addLink(const char* name, const char* caption, QPoint at, UrlType type,
                             const QString& scheme, const QString& address) {
  auto* link = new LinkLabel(tr(caption), frame_);
  link->setObjectName(QString::fromLatin1(name));
  link->setProperty("designedAt", at);
  // A link looks like one: underlined, in the palette's link colour, which a dark desktop
  // makes light.
  link->setForegroundRole(QPalette::Link);
  connect(link, &LinkLabel::activated, this,
          [this, type, scheme, address] { openLink(type, scheme, address); });
  link->setAccessibleDescription(tr("Opens %1").arg(address));
  return link;
}

void AboutBox::layOut() {
  const qreal scale = std::max<qreal>(1, QFontInfo(font()).pixelSize() / kDefaultFontPixels);
  const auto px = [scale](int designed) { return qRound(designed * scale); };
  const QFont text = sansFont(px(11));
  QFont underlined = text;
  underlined.setUnderline(true);

  productName_->setFont(sansFont(px(13)));
  for (QLabel* label : {version_, copyright_, licence_}) label->setFont(text);
  for (LinkLabel* link : links_) link->setFont(underlined);
  developers_->setFont(underlined);
  for (QLabel* label : frame_->findChildren<QLabel*>()) label->resize(label->sizeHint());

  const qreal dpr = devicePixelRatioF();
  QImage shown = programIcon(dpr * scale);
  shown.setDevicePixelRatio(dpr);
  iconLabel_->setPixmap(QPixmap::fromImage(shown));
  iconLabel_->setGeometry(px(9), px(9), px(48), px(48));

  // Each line of text stays where it was designed unless a taller font or a line above it
  // needs the room; what is below it then moves down by as much.
  int pushed = 0;
  const auto placeBelow = [&](QWidget* widget, int x, int designedY, int above) {
    const int y = std::max(px(designedY) + pushed, above);
    pushed = y - px(designedY);
    widget->move(x, y);
  };
  placeBelow(productName_, px(72), 13, 0);
  placeBelow(version_, px(72), 37, bottomOf({productName_}));
  placeBelow(copyright_, px(19), 65, bottomOf({iconLabel_, version_}));
  // The holders' names follow the copyright on its line, with room for a narrow space at least.
  developers_->move(std::max(px(107), copyright_->geometry().right() + 1 + px(2)), copyright_->y());
  placeBelow(licence_, px(19), 78, bottomOf({copyright_, developers_}));
  const int dividerY = std::max(px(91) + pushed, bottomOf({licence_}));
  pushed = dividerY - px(91);
  const int dividerHeight = px(3);
  int above = dividerY + dividerHeight;
  for (LinkLabel* link : links_) {
    const QPoint at = link->property("designedAt").toPoint();
    placeBelow(link, px(at.x()), at.y(), above);
    above = bottomOf({link});
  }

  // The panel is as wide as its widest line needs, with the room at its right of the design.
  int right = 0;
  for (const QLabel* label : frame_->findChildren<QLabel*>()) {
    if (!label->isHidden()) right = std::max(right, label->geometry().right() + 1);
  }
  const int frameWidth = std::max(px(193), right + px(6) + frame_->frameWidth());
  const int frameHeight = std::max(px(201) + pushed, above + px(6) + frame_->frameWidth());
  frame_->setGeometry(px(8), px(8), frameWidth, frameHeight);
  divider_->setGeometry(px(13), dividerY, frameWidth - px(26), dividerHeight);

  okButton_->setFont(text);
  // As wide as the design, or as its caption needs with the room a button keeps around it; a
  // style's own minimum width beyond that is no need of the text.
  const QSize button(std::max(px(75), okButtonTextRoom(*okButton_)),
                     std::max(px(25), okButton_->sizeHint().height()));
  const int width = frame_->geometry().right() + 1 + px(11);
  const int buttonY = frame_->geometry().bottom() + 1 + px(8);
  okButton_->setGeometry((width - button.width() + 1) / 2, buttonY, button.width(),
                         button.height());
  setFixedSize(width, buttonY + button.height() + px(4));
}

void AboutBox::changeEvent(QEvent* event) {
  // The box lives as long as the program: a desktop font that changes meanwhile lays it out
  // again, as it would have been laid out at the start.
  if (event->type() == QEvent::FontChange) layOut();
  QDialog::changeEvent(event);
}

void AboutBox::showEvent(QShowEvent* event) {
  // Each opening starts on OK, as the box always has: Enter closes it, Tab goes to the links.
  okButton_->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void AboutBox::done(int result) {
  // A move by the window manager is no move() of the widget's own, and Qt centres a dialog
  // again at every opening until it has been moved by one.
  if (isVisible()) move(pos());
  QDialog::done(result);
}

// Every visible link hands its address to the one link label that opens them.
void AboutBox::openLink(UrlType type, const QString& scheme, const QString& address) {
  linkOpener_->setUrlType(type);
  linkOpener_->setCustomUrlType(scheme);
  linkOpener_->setText(address);
  linkOpener_->click();
}

}  // namespace quillmere
