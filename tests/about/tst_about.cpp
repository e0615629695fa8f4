// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link label's addresses, subject rule and colours, and the about box's links, with the
// desktop's URL opening caught in-process: no browser or mail program starts.
#include <QtTest>

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <QMessageBox>
#include "about/about_box.h"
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
    for (const char* name :
         {"homeLink", "mailLink", "creditLink1", "creditLink2", "communityLink"}) {
      QTest::mouseClick(box.findChild<QLabel*>(name), Qt::LeftButton, {}, QPoint(2, 2));
    }
    QCOMPARE(recorder_.opened,
             (QStringList{"http://www.wavpack.com", "mailto:quillmere@example.org?Subject=",
                          "http://www.qt.io", "http://www.qt.io", "http://www.debian.org"}));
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

  // On a dark desktop the links read in the palette's light text, not fixed black.
  void linksFollowThePalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    AboutBox box;
    box.setPalette(dark);
    for (const char* name : {"homeLink", "mailLink", "creditLink1", "communityLink"}) {
      const QLabel* link = box.findChild<QLabel*>(name);
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(230, 230, 230));
      QVERIFY(!link->accessibleDescription().isEmpty());
    }
  }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
