// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link label's addresses, subject rule and colours, and the about box's links, with the
// desktop's URL opening caught in-process: no browser or mail program starts.
#include <QtTest>

#include <QAccessible>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QWindow>
#include <memory>

#include "about/about_box.h"
#include "about/about_fit.h"
#include "about/url_label.h"
#include "version.h"

using namespace quillmere;

class UrlRecorder final : public QObject {
  Q_OBJECT
 public:
  QStringList opened;
 public slots:
  void open(const QUrl& url) { opened << url.toString(); }
};

// The visible links in reading order, at their designed places, and what each opens.
const QList<std::pair<const char*, QPoint>> kLinks{
    {"developersLink", {107, 65}}, {"homeLink", {31, 103}},      {"toolkitLink", {31, 123}},
    {"tagLibraryLink", {31, 143}}, {"communityLink", {31, 163}},
};
const QStringList kOpened{QLatin1String(kBugTracker), "http://www.wavpack.com", "http://www.qt.io",
                          "http://taglib.github.io", "http://www.debian.org"};

class AboutTest : public QObject {
  Q_OBJECT
  UrlRecorder recorder_;

 private slots:
  void initTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "ftp", "news"}) {
      QDesktopServices::setUrlHandler(scheme, &recorder_, "open");
    }
  }
  void cleanupTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "ftp", "news"}) {
      QDesktopServices::unsetUrlHandler(scheme);
    }
  }
  void init() { recorder_.opened.clear(); }

  void addresses_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("address");
    QTest::newRow("http") << int(UrlType::Http) << ""
                          << "http://host.example/page";
    QTest::newRow("mail, empty subject") << int(UrlType::Mail) << ""
                                         << "mailto:host.example/page?Subject=";
    QTest::newRow("mail with subject") << int(UrlType::Mail) << "Hello"
                                       << "mailto:host.example/page?Subject=Hello";
    QTest::newRow("ftp") << int(UrlType::Ftp) << ""
                         << "ftp://host.example/page";
    QTest::newRow("custom") << int(UrlType::Custom) << ""
                            << "news:host.example/page";
  }
  void addresses() {
    QFETCH(int, type);
    QFETCH(QString, subject);
    QFETCH(QString, address);
    UrlLabel label;
    label.setText("host.example/page");
    label.setUrlType(UrlType(type));
    label.setCustomUrlType("news:");
    if (!subject.isEmpty()) label.setMailSubject(subject);
    QCOMPARE(label.address(), address);
    // A click hands the address to the desktop.
    label.resize(100, 20);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(recorder_.opened, QStringList{QUrl(address, QUrl::TolerantMode).toString()});
  }

  void defaults() {
    UrlLabel label;
    QVERIFY(label.detectMouse());
    QCOMPARE(label.urlType(), UrlType::Http);
    QVERIFY(label.customUrlType().isEmpty() && label.mailSubject().isEmpty());
    QCOMPARE(label.activeColor(), QColor(Qt::red));
    QCOMPARE(label.textColor(), QColor(Qt::blue));
    QVERIFY(label.font().underline());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
  }

  void subjectOnlyForMail() {
    UrlLabel label;
    label.setUrlType(UrlType::Mail);
    label.setMailSubject("kept");
    label.setUrlType(UrlType::Http);
    label.setMailSubject("dropped");
    // Told in a box that nothing waits for: the setter has returned.
    QCOMPARE(label.mailSubject(), QString("kept"));
    QStringList seen;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      seen << box->windowTitle() + " | " + box->text();
      box->close();
    }
    QCOMPARE(seen, QStringList{"Quillmere | Must be only on MAIL type"});
  }

  void coloursFollowThePointer() {
    UrlLabel label;
    QSignalSpy entered(&label, &UrlLabel::mouseEntered);
    QSignalSpy left(&label, &UrlLabel::mouseLeft);
    QPalette green = label.palette();
    green.setColor(QPalette::WindowText, Qt::green);
    label.setPalette(green);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.textColor(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(label.textColor(), QColor(Qt::blue));  // not the green it had before
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
    label.setDetectMouse(false);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.textColor(), QColor(Qt::blue));
    QCOMPARE(entered.count(), 2);
  }

  // A link opens like a button clicks: pressed on it and released on it. Moving off before
  // letting go, or a release that began elsewhere, opens nothing.
  void opensOnlyOnReleaseOverThePress_data() {
    QTest::addColumn<QString>("link");  // a visible link of the box, or "label" for a UrlLabel
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opens");
    for (const char* link : {"homeLink", "label"}) {
      QTest::addRow("%s, press and release on it", link) << link << "press release" << true;
      QTest::addRow("%s, press, move off, release", link) << link << "press off" << false;
      QTest::addRow("%s, release without a press", link) << link << "release" << false;
      QTest::addRow("%s, right button", link) << link << "right" << false;
    }
  }
  void opensOnlyOnReleaseOverThePress() {
    QFETCH(QString, link);
    QFETCH(QString, gesture);
    QFETCH(bool, opens);
    AboutBox box;
    UrlLabel label;
    label.setText("host.example");
    label.resize(100, 20);
    QWidget* target =
        link == "label" ? static_cast<QWidget*>(&label) : box.findChild<QLabel*>(link);
    QVERIFY(target);
    target->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(target->window()));
    const QPoint on(2, 2), off(target->width() + 40, target->height() + 40);
    if (gesture == "right") {
      QTest::mouseClick(target, Qt::RightButton, {}, on);
    } else {
      if (gesture != "release") QTest::mousePress(target, Qt::LeftButton, {}, on);
      if (gesture == "press off") QTest::mouseMove(target, off);
      QTest::mouseRelease(target, Qt::LeftButton, {}, gesture == "press off" ? off : on);
    }
    QCOMPARE(recorder_.opened.size(), opens ? 1 : 0);
  }

  // The panel is etched: a lowered outer bevel (dark above and left, light below and right)
  // around a raised inner one (light above and left, dark below and right).
  void panelIsEtched() {
    AboutBox box;
    auto* frame = box.findChild<QFrame*>("aboutFrame");
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(8, 8, 193, 201));
    const QImage image = frame->grab().toImage();
    const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
    const QRgb light = frame->palette().color(QPalette::Light).rgb();
    QVERIFY(dark != light);
    const int w = image.width(), h = image.height(), midX = w / 2, midY = h / 2;
    const auto at = [&](int x, int y) { return image.pixel(x, y); };
    // Outer bevel, lowered.
    QCOMPARE(at(0, midY), dark);
    QCOMPARE(at(midX, 0), dark);
    QCOMPARE(at(w - 1, midY), light);
    QCOMPARE(at(midX, h - 1), light);
    // Inner bevel, raised.
    QCOMPARE(at(1, midY), light);
    QCOMPARE(at(midX, 1), light);
    QCOMPARE(at(w - 2, midY), dark);
    QCOMPARE(at(midX, h - 2), dark);
  }

  void theBoxAndItsLinks() {
    AboutBox box;
    QCOMPARE(box.windowTitle(), QString("About Quillmere"));
    QCOMPARE(box.size(), QSize(212, 246));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    auto* ok = box.findChild<QPushButton*>("okButton");
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->geometry(), QRect(69, 217, 75, 25));
    QCOMPARE(box.findChild<QLabel*>("productNameLabel")->text(), QString("Quillmere"));
    QCOMPARE(box.findChild<QLabel*>("versionLabel")->text(),
             QStringLiteral("Version ") + QLatin1String(kVersion));
    QCOMPARE(box.findChild<QLabel*>("homeLink")->text(), QString("WavPack HomePage"));
    QCOMPARE(box.findChild<QLabel*>("licenceLabel")->text(), QString("Licence: GPL-3.0-or-later"));
    QVERIFY(!box.programIconImage().isNull());
    box.show();
    QStringList links;
    for (const auto& [name, at] : kLinks) {
      auto* link = box.findChild<QLabel*>(name);
      QVERIFY(link);
      links << link->text();
      QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // One page for each: the developers are reached through the project's tracker, not a
    // mail address that nobody reads.
    QCOMPARE(recorder_.opened, kOpened);
    QCOMPARE(links, (QStringList{"the developers", "WavPack HomePage", "Built with Qt",
                                 "Tagged with TagLib", "The Debian community"}));
    // OK closes it; it opens again where it was.
    box.move(40, 50);
    const QPoint at = box.pos();
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    box.show();
    QCOMPARE(box.pos(), at);
    box.accept();
  }

  // At the default font every part is where the design puts it.
  void designedPlaces() {
    AboutBox box;
    QCOMPARE(box.findChild<QFrame*>("aboutFrame")->geometry(), QRect(8, 8, 193, 201));
    QCOMPARE(box.findChild<QLabel*>("programIconLabel")->geometry(), QRect(9, 9, 48, 48));
    QCOMPARE(box.findChild<QFrame*>("divider")->geometry(), QRect(13, 91, 167, 3));
    const QList<std::pair<const char*, QPoint>> labels{
        {"productNameLabel", {72, 13}}, {"versionLabel", {72, 37}}, {"copyrightLabel", {19, 65}}};
    for (const auto& [name, at] : labels + kLinks) {
      QCOMPARE(box.findChild<QLabel*>(name)->pos(), at);
    }
    QCOMPARE(box.findChild<QLabel*>("productNameLabel")->font().pixelSize(), 13);
    QCOMPARE(box.findChild<QLabel*>("homeLink")->font().pixelSize(), 11);
    const QStringList faults = testing::aboutBoxFaults(box);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // A larger desktop font makes the box larger with it: its texts are not left at the design's
  // pixel sizes, and none is cut. A box made before the font changed follows it too, as the
  // one the program keeps for its whole life must.
  void growsWithTheFont_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("before");  // the box made before the font changed
    QTest::newRow("12 pt") << 12 << false;
    QTest::newRow("18 pt") << 18 << false;
    QTest::newRow("18 pt, box made before") << 18 << true;
    QTest::newRow("30 pt") << 30 << false;
  }
  void growsWithTheFont() {
    QFETCH(int, points);
    QFETCH(bool, before);
    const QFont desktop = QApplication::font();
    auto early = std::make_unique<AboutBox>();
    QFont large = desktop;
    large.setPointSize(points);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    auto late = std::make_unique<AboutBox>();
    AboutBox& box = before ? *early : *late;
    const int pixels = QFontInfo(large).pixelSize();
    // The design's 11 pixels at 12, in proportion above; the font's change reaches a box that
    // is already there through the event loop.
    QTRY_COMPARE(box.findChild<QLabel*>("homeLink")->font().pixelSize(),
                 qRound(11.0 * pixels / 12));
    QVERIFY(box.width() > 212 && box.height() > 246);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList faults = testing::aboutBoxFaults(box);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // Tab goes from link to link in reading order and on to OK; Enter or Space opens the focused
  // link, and does not close the box as its default button would.
  void keyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void keyboard() {
    QFETCH(int, key);
    AboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // It opens on OK, and Tab goes on to the first link.
    QTRY_COMPARE(QApplication::focusWidget(), box.findChild<QPushButton*>("okButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* first = box.findChild<QWidget*>(kLinks.front().first);
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList chain;
    for (qsizetype i = 0; i < kLinks.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      chain << focused->objectName();
      QTest::keyClick(focused, Qt::Key(key),
                      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      QVERIFY(box.isVisible());
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    QStringList names;
    for (const auto& [name, at] : kLinks) names << name;
    QCOMPARE(chain, names);
    QCOMPARE(recorder_.opened, kOpened);
    QCOMPARE(QApplication::focusWidget(), box.findChild<QPushButton*>("okButton"));
    // A modifier makes it no activation.
    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(first, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(recorder_.opened.size(), kOpened.size());
  }

  // The focused link shows it; the same label without the focus is drawn without the ring.
  void focusIsVisible() {
    AboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    auto* link = box.findChild<QLabel*>("homeLink");
    auto* ok = box.findChild<QPushButton*>("okButton");
    ok->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ok->hasFocus());
    const QImage without = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasFocus());
    QVERIFY(link->grab().toImage() != without);
  }

  // A screen reader gets each link as a focusable link by its caption, with the press action
  // that opens it; the invisible opener is not among them.
  void readAsLinks() {
    AboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (qsizetype i = 0; i < kLinks.size(); ++i) {
      auto* link = box.findChild<QLabel*>(kLinks[i].first);
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(link);
      QVERIFY(node);
      QCOMPARE(node->role(), QAccessible::Link);
      QCOMPARE(node->text(QAccessible::Name), link->text());
      QVERIFY(node->state().focusable);
      QVERIFY(!node->text(QAccessible::Description).isEmpty());
      QAccessibleActionInterface* actions = node->actionInterface();
      QVERIFY(actions &&
              actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
      actions->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(recorder_.opened.size(), i + 1);
      QCOMPARE(recorder_.opened.last(), kOpened[i]);
    }
  }

  // Moved by the user through the window manager (the native window moves, the widget is not
  // told by a move() of its own), it reopens there, as modal dialogs reopen each time.
  void reopensWhereTheUserLeftIt() {
    AboutBox box;
    box.show();
    box.windowHandle()->setPosition(70, 80);
    // The window manager's move is told back through the platform, as a real one is.
    QTRY_COMPARE(box.geometry().topLeft(), QPoint(70, 80));
    const QPoint left = box.pos();
    box.accept();
    QVERIFY(!box.isVisible());
    box.show();
    QCOMPARE(box.pos(), left);
    QCOMPARE(box.geometry().topLeft(), QPoint(70, 80));
    box.accept();
  }

  // Links look like links in the desktop's own colours: on a dark desktop in its light link
  // colour, underlined, not in fixed blue or black.
  void linksFollowThePalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 180, 255));
    AboutBox box;
    box.setPalette(dark);
    for (const auto& [name, at] : kLinks) {
      const QLabel* link = box.findChild<QLabel*>(name);
      QCOMPARE(link->palette().color(link->foregroundRole()), QColor(120, 180, 255));
      QVERIFY(link->font().underline());
      QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
      QVERIFY(!link->accessibleDescription().isEmpty());
    }
    const QLabel* plain = box.findChild<QLabel*>("copyrightLabel");
    QCOMPARE(plain->palette().color(plain->foregroundRole()), QColor(230, 230, 230));
  }

  // The link label by itself takes the keyboard like the box's links.
  void urlLabelByKeyboard() {
    UrlLabel label;
    label.setText("host.example/page");
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&label, Qt::Key_Space);
    QTest::keyClick(&label, Qt::Key_A);
    QCOMPARE(recorder_.opened, QStringList{"http://host.example/page"});
  }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
