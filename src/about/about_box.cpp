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
  setObjectName(QStringLiteral("frmAboutBox"));
  setWindowTitle(QStringLiteral("About Quillmere"));
  setFixedSize(212, 246);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* pnl1 = new QFrame(this);
  pnl1->setObjectName(QStringLiteral("pnl1"));
  pnl1->setGeometry(8, 8, 193, 201);
  // Etched: a lowered outer bevel around a raised inner one, one pixel each.
  pnl1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  pnl1->setLineWidth(1);
  pnl1->setMidLineWidth(0);

  icon_ = programIcon(devicePixelRatioF());
  auto* imgProgramIcon = new QLabel(pnl1);
  imgProgramIcon->setObjectName(QStringLiteral("imgProgramIcon"));
  imgProgramIcon->setGeometry(9, 9, 48, 48);
  imgProgramIcon->setAlignment(Qt::AlignCenter);
  imgProgramIcon->setPixmap(QPixmap::fromImage(icon_));

  auto plain = [pnl1](const char* name, const QString& caption, QPoint at, int pixels) {
    auto* label = new QLabel(caption, pnl1);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(sansFont(pixels));
    label->move(at);
    label->adjustSize();
    return label;
  };
  plain("lblProductName", QStringLiteral("Quillmere"), {72, 13}, 13);
  plain("lblVersion", QStringLiteral("Version ") + QLatin1String(kVersion), {72, 37}, 11);
  plain("lblCopyright", QStringLiteral("Copyright \u00a9 2026"), {19, 65}, 11);

  url1_ = new UrlLabel(pnl1);
  url1_->setObjectName(QStringLiteral("url1"));
  url1_->move(168, 40);
  url1_->setUrlType(UrlType::Mail);
  url1_->setVisible(false);

  addLink("lblMail", "the developers", {107, 65}, UrlType::Mail, kMailAddress);
  auto* bvl1 = new QFrame(pnl1);
  bvl1->setObjectName(QStringLiteral("bvl1"));
  bvl1->setGeometry(13, 91, 167, 3);
  bvl1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  addLink("lblHome", "WavPack HomePage", {31, 103}, UrlType::Http, kHomeAddress);
  addLink("lblCredit1", "Built with Qt", {31, 123}, UrlType::Http, kPartnerAddress);
  addLink("lblCredit2", "The Qt Project", {31, 143}, UrlType::Http, kPartnerAddress);
  addLink("lblCommunity", "The Debian community", {31, 163}, UrlType::Http, kCommunityAddress);

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("btnOK"));
  okButton_->setGeometry(69, 217, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutBox::addLink(const char* name, const char* caption, QPoint at, UrlType type,
                          const char* address) {
  auto* label = new QLabel(QString::fromLatin1(caption), url1_->parentWidget());
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(sansFont(11));
  QPalette black = label->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(black);
  label->setCursor(Qt::PointingHandCursor);
  label->move(at);
  label->adjustSize();
  label->installEventFilter(
      new ClickFilter(label, [this, type, address] { openLink(type, address); }));
  return label;
}

// Every visible link hands its address to the one link label that opens them.
void AboutBox::openLink(UrlType type, const char* address) {
  url1_->setUrlType(type);
  url1_->setText(QString::fromLatin1(address));
  url1_->click();
}

}  // namespace quillmere
