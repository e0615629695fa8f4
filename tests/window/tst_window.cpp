// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop window through its real widgets and menu, with a session behind it: the desktop's
// own shell (real tools, real files) and recording dialogs.
#include <QtTest>

#include <sys/stat.h>

#include <csignal>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QBackingStore>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "about/about_box.h"
#include "app/session.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "engine/paths.h"
#include "model/reason_text.h"
#include "picture/picture_error.h"
#include "picture/picture_file.h"
#include "settings/settings_error.h"
#include "shell/file_services.h"
#include "support/fake_dialogs.h"
#include "support/file_contents.h"
#include "support/wav_writer.h"
#include "window/application.h"
#include "window/batch_window.h"
#include "window/batch_window_host.h"
#include "window/file_drop_receiver.h"
#include "window/focus_ring.h"
#include "window/main_window.h"
#include "window/window_placement.h"

using namespace quillmere;
using quillmere::testing::FakeDialogs;
using quillmere::testing::FileBytes;
using quillmere::testing::FileText;

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);
// Real tools on a loaded machine: only a hang should ever reach this.
constexpr int kToolMs = 120000;
const QString kWarning =
    "Warning - Source Files Will Be Deleted | Do you want to turn off the\nDelete Source "
    "option before\nproceeding?";

QByteArray uriList(const QStringList& paths) {
  QByteArray list;
  for (const QString& path : paths) {
    list += "file://" + QFile::encodeName(path).toPercentEncoding("/") + "\r\n";
  }
  return list;
}

// Counts how often the drag's data is asked for: each time is a round trip to the drag source.
class CountingMimeData final : public QMimeData {
 public:
  mutable int reads = 0;

 protected:
  QVariant retrieveData(const QString& type, QMetaType meta) const override {
    ++reads;
    return QMimeData::retrieveData(type, meta);
  }
};

// What a file manager's drag delivers, as events on the window.
bool drop(QWidget* target, const QStringList& paths, QPoint at = {60, 60}) {
  QMimeData mime;
  mime.setData("text/uri-list", uriList(paths));
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent dropEvent(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &dropEvent);
  return dropEvent.isAccepted();
}

// The menu as a tree: one line an item, "-" per level, with its kind.
void dump(const QMenu* menu, const QString& indent, QStringList& out) {
  for (const QAction* a : menu->actions()) {
    QString kind = "command";
    if (a->isSeparator())
      kind = "separator";
    else if (a->menu())
      kind = "submenu";
    else if (a->actionGroup())
      kind = "radio";
    else if (a->isCheckable())
      kind = "check";
    out << indent + a->objectName() + " \"" + (a->isSeparator() ? "-" : a->text()) + "\" " + kind;
    if (a->menu()) dump(a->menu(), indent + "- ", out);
  }
}

std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QList<QMessageBox*> notices() {
  QList<QMessageBox*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box && box->objectName() == "batchNotice" && box->isVisible()) found << box;
  }
  return found;
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  FakeDialogs dialogs_;
  std::unique_ptr<Application> app_;
  Session* session_ = nullptr;
  MainWindow* window_ = nullptr;
  QStringList notified_;            // desktop notifications as "summary | body"
  std::optional<int> finished_;     // the status the program ended with
  std::vector<BatchSummary> ends_;  // of the window's batches, in order
  QString release_;                 // blocked stand-ins go on once this file exists
  int testNumber_ = 0;

  QString path(const QString& name) const { return dir_.filePath(name); }
  QString ini() const { return path("Quillmere.ini"); }
  // The settings file's Options section; "@" stands for the temporary folder.
  void writeIni(QString options) {
    options.replace("@", dir_.path() + "/");
    QFile file(ini());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[Options]\n" + options + "\n").toUtf8());
  }
  // Each test (and each row) logs to a file of its own.
  QString logPath(const QString& log) const {
    return path(QString::number(testNumber_) + "-" + log);
  }
  // The encoder is the stand-in: it logs its command line, waits for the release, then writes
  // its target.
  void blockingEncoder(const QString& log) {
    writeIni("Encoder=" + kStandin + "\nMode=--log-to " + logPath(log) + " --wait-for " + release_ +
             " --write-output");
  }
  void releaseTools() { QFile(release_).open(QIODevice::WriteOnly); }
  QStringList runs(const QString& log) const {
    return FileText(logPath(log)).split('\n', Qt::SkipEmptyParts);
  }
  // Source files for the stand-in: it never reads them, but the batch wants regular files.
  QStringList sources(const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) {
      QFile file(path(name));
      file.open(QIODevice::WriteOnly);
      file.write("x");
      paths << path(name);
      // An output of an earlier test beside it would make the batch ask before replacing it.
      QFile::remove(path(name).chopped(3) + "wv");
    }
    return paths;
  }

  // The program as it starts, with recording dialogs and notifications; `instance` listens
  // for later starts.
  MainWindow* open(SingleInstance* instance = nullptr, Dialogs* dialogs = nullptr) {
    close();
    Application::Parts parts;
    parts.settingsPath = bytes(ini());
    parts.dialogs = dialogs ? dialogs : &dialogs_;
    parts.instance = instance;
    parts.notify = [this](const QString& summary, const QString& body, bool,
                          const std::function<void()>& delivered) {
      notified_ << summary + " | " + body;
      if (delivered) delivered();
    };
    app_ = std::make_unique<Application>(std::move(parts));
    session_ = &app_->session();
    window_ = &app_->window();
    connect(&app_->batchWindows(), &BatchWindowHost::batchFinished, this,
            [this](const BatchSummary& summary) { ends_.push_back(summary); });
    connect(app_.get(), &Application::finished, this, [this](int status) { finished_ = status; });
    app_->start({});
    return window_;
  }
  void close() {
    app_.reset();
    session_ = nullptr;
    window_ = nullptr;
    finished_.reset();
  }
  // What the program does on Exit: the window hands over its position, the session saves.
  void quitAndSave() {
    click("exitAction");
    QCOMPARE(finished_, std::optional<int>(0));
    close();
  }
  Options& options() { return session_->options(); }
  BatchWindow* batchWindow() const { return app_->batchWindow(); }
  QAction* item(const char* name) { return window_->findChild<QAction*>(name); }
  void click(const char* name) {
    QAction* action = item(name);
    QVERIFY2(action, name);
    action->trigger();
  }
  QLabel* label(const char* name) { return window_->findChild<QLabel*>(name); }
  QWidget* panel() { return window_->findChild<QWidget*>("dropPanel"); }
  QStringList checked() {
    QStringList names;
    for (QAction* a : window_->findChildren<QAction*>()) {
      if (a->isChecked() && !a->objectName().isEmpty()) names << a->objectName();
    }
    names.sort();
    return names;
  }

 private slots:
  void initTestCase() {
    catchTerminationSignals();
    installTranslations();  // English plural forms
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", path("data").toUtf8());
    // An encoder whose help lists -e, as one with self-extracting output would.
    QFile sfx(path("sfx-encoder"));
    QVERIFY(sfx.open(QIODevice::WriteOnly));
    sfx.write("#!/bin/sh\n[ \"$1\" = --help ] && echo '    -e   self-extracting'\nexit 0\n");
    sfx.close();
    QVERIFY(::chmod(QFile::encodeName(sfx.fileName()).constData(), 0755) == 0);
    QVERIFY(QDir().mkpath(path("desktop")));
  }
  void init() {
    QFile::remove(ini());
    dialogs_ = FakeDialogs{};
    dialogs_.desktop = bytes(path("desktop"));
    ends_.clear();
    release_ = path("release-" + QString::number(++testNumber_));
  }
  void cleanup() {
    releaseTools();  // a failed test must not leave a stand-in waiting for ever
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isWindow() && w->isVisible() && w != window_) w->close();
    }
    close();
    notified_.clear();
  }

  void fileDropReceiver() {
    QWidget target;
    {
      FileDropReceiver receiver;
      receiver.setDropEnabled(true);  // no control yet: ignored
      QVERIFY(!receiver.isDropEnabled());
      receiver.setDropControl(&target);
      QVERIFY(receiver.isDropEnabled() && target.acceptDrops());
      QCOMPARE(receiver.dropControl(), &target);

      // Byte for byte and in order; remote files left out.
      const QString longName = dir_.filePath(QString(140, 'n') + ".wav");
      const QByteArray latin1 = QFile::encodeName(dir_.path()) + "/caf\xe9.wav";
      QMimeData mime;
      mime.setData("text/uri-list", "# a comment\r\n" + uriList({longName}) + "file://" +
                                        latin1.toPercentEncoding("/") + "\r\n" +
                                        "file://elsewhere.example/remote.wav\r\n" +
                                        "file://localhost/tmp/b%20c.wav\r\n");
      const std::vector<std::string> expected{bytes(longName), latin1.toStdString(),
                                              "/tmp/b c.wav"};
      QCOMPARE(FileDropReceiver::localFiles(&mime), expected);

      std::vector<std::vector<std::string>> fired;
      connect(&receiver, &FileDropReceiver::dropped,
              [&](const std::vector<std::string>& files) { fired.push_back(files); });
      // As a drag delivers it: an enter makes the widget the target, then the drop.
      QDragEnterEvent enter(QPoint(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QDropEvent dropEvent(QPointF(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&target, &enter);
      QVERIFY(enter.isAccepted());
      QApplication::sendEvent(&target, &dropEvent);
      QVERIFY(dropEvent.isAccepted());
      QCOMPARE(fired, std::vector<std::vector<std::string>>{expected});
      QCOMPARE(receiver.fileCount(), 3);
      QCOMPARE(receiver.files(), expected);
      QCOMPARE(receiver.dropPoint(), QPoint(7, 9));

      // Switched off, the control refuses drags while staying bound.
      receiver.setDropEnabled(false);
      QDragEnterEvent off(QPoint(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&target, &off);
      QVERIFY(!off.isAccepted() && !target.acceptDrops());
      receiver.setDropEnabled(true);

      // Released, the widget has its own handling back and takes no drops; twice is harmless.
      receiver.setDropControl(nullptr);
      receiver.setDropControl(nullptr);
      QVERIFY(!target.acceptDrops() && !receiver.isDropEnabled());
      QDragEnterEvent refused(QPoint(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&target, &refused);
      QVERIFY(!refused.isAccepted());
      QCOMPARE(fired.size(), std::size_t{1});
      receiver.setDropControl(&target);

      // A drag's data is read once, when it enters, however often it moves. Qt delivers every
      // drag from the desktop with the same data object: one that left is forgotten, and the
      // next one's files are its own.
      CountingMimeData counted;
      counted.setData("text/uri-list", uriList({longName}));
      const auto send = [&](QEvent::Type type) {
        QDropEvent event(QPointF(7, 9), Qt::CopyAction, &counted, Qt::LeftButton, Qt::NoModifier,
                         type);
        QApplication::sendEvent(&target, &event);
        return event.isAccepted();
      };
      QVERIFY(send(QEvent::DragEnter) && send(QEvent::DragMove) && send(QEvent::DragMove));
      QVERIFY(send(QEvent::Drop));
      QCOMPARE(counted.reads, 1);
      QCOMPARE(fired.back(), std::vector<std::string>{bytes(longName)});
      QVERIFY(send(QEvent::DragEnter));
      QDragLeaveEvent leave;
      QApplication::sendEvent(&target, &leave);
      counted.setData("text/uri-list", "file://localhost/tmp/other.wav\r\n");
      QVERIFY(send(QEvent::DragEnter) && send(QEvent::Drop));
      QCOMPARE(fired.back(), std::vector<std::string>{"/tmp/other.wav"});
    }
    // Destroyed while bound: dropping is off again.
    QVERIFY(!target.acceptDrops());
  }

  void firstStart() {
    MainWindow* w = open();
    QCOMPARE(w->pos(), QPoint(204, 115));
    QCOMPARE(w->size(), QSize(119, 119));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(checked(), (QStringList{"defaultImageAction", "extraOffAction", "highModeAction",
                                     "replayGainOffAction", "sourceFolderAction", "stayOnTopAction",
                                     "storeMd5Action"}));
    QVERIFY(!item("cancelAction")->isVisible());
    QCOMPARE(label("captionLabel")->text(), QString("Drop Files Here"));
    QCOMPARE(label("footerLabel")->text(), QString("WavPack"));
    QCOMPARE(label("captionLabel")->geometry(), QRect(1, 9, 117, 16));
    QCOMPARE(label("pictureLabel")->geometry(), QRect(35, 33, 48, 48));
    QCOMPARE(label("footerLabel")->geometry(), QRect(1, 89, 117, 13));
    QVERIFY(label("captionLabel")->font().bold());
    QCOMPARE(label("captionLabel")->font().pixelSize(), 13);
    QCOMPARE(label("captionLabel")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // The built-in picture is there, centred.
    const QImage picture = label("pictureLabel")->pixmap().toImage();
    QVERIFY(picture.pixelColor(24, 24).alpha() > 0);
    QCOMPARE(picture.pixelColor(2, 2).alpha(), 0);
  }

  void menuLayout() {
    open();
    QStringList tree;
    dump(window_->menu(), "", tree);
    QCOMPARE(tree, (QStringList{
                       "cancelAction \"&Cancel\" command",
                       "showBatchWindowAction \"&Show Batch Window\" command",
                       "addFilesAction \"&Add Files...\" command",
                       "losslessMenu \"&Lossless Modes\" submenu",
                       "- highModeAction \"&High\" radio",
                       "- fastModeAction \"&Fast\" radio",
                       "lossyMenu \"Loss&y Modes\" submenu",
                       "- lossy256Action \"&256 kbps\" radio",
                       "- lossy320Action \"&320 kbps\" radio",
                       "- lossy384Action \"3&84 kbps\" radio",
                       "- lossy448Action \"&448 kbps\" radio",
                       "- lossy512Action \"&512 kbps\" radio",
                       "- lossySeparator \"-\" separator",
                       "- disableJointStereoAction \"&Disable Joint Stereo\" check",
                       "- restoreFileAction \"&Create Restore File\" check",
                       "optionsMenu \"&Options\" submenu",
                       "- selfExtractingAction \"&Self Extracting\" check",
                       "- parallelAction \"P&arallel Conversions\" check",
                       "- storeMd5Action \"S&tore MD5 Checksum\" check",
                       "- quickCheckAction \"&Quick Check\" check",
                       "- extraProcessingMenu \"&Extra Processing\" submenu",
                       "- - extraOffAction \"&Off\" radio",
                       "- - extra1Action \"&1\" radio",
                       "- - extra2Action \"&2\" radio",
                       "- - extra3Action \"&3\" radio",
                       "- - extra4Action \"&4 (very slow)\" radio",
                       "- - extra5Action \"&5 (very slow)\" radio",
                       "- - extra6Action \"&6 (very slow)\" radio",
                       "- replayGainMenu \"&ReplayGain\" submenu",
                       "- - replayGainOffAction \"&Off\" radio",
                       "- - replayGainTrackAction \"&Track\" radio",
                       "- - replayGainAlbumAction \"Track and &Album\" radio",
                       "- modeMenu \"&Mode\" submenu",
                       "- - stayOnTopAction \"&Stay On Top\" check",
                       "- - minimizeAction \"&Minimize DOS Window\" check",
                       "- - deleteSourceAction \"&Delete Source Files\" check",
                       "- outputMenu \"&Output\" submenu",
                       "- - setOutputFolderAction \"&Set Output Directory...\" command",
                       "- - sourceFolderAction \"&Use Default Directory\" radio",
                       "- programsMenu \"&Programs\" submenu",
                       "- - setEncoderAction \"Set &Encoder...\" command",
                       "- - setDecoderAction \"Set &Decoder...\" command",
                       "- imageMenu \"&Image\" submenu",
                       "- - selectImageAction \"&Select New Image...\" command",
                       "- - defaultImageAction \"&Use Default Image\" radio",
                       "checkFilesAction \"Chec&k Files...\" command",
                       "checkFolderAction \"Check Fol&der...\" command",
                       "addReplayGainAction \"Add Replay&Gain...\" command",
                       "addReplayGainToFolderAction \"Add ReplayGain &to Folder...\" command",
                       "aboutAction \"A&bout\" command",
                       "exitAction \"E&xit\" command",
                   }));
  }

  // Tab and Shift+Tab put a ring in the text colour on the widget they reach, a list filling its
  // pane too, and it follows the focus in that window; a click takes it away, and a new window
  // opens without one.
  void focusRingFollowsTheKeyboard() {
    open();
    auto* ring = app_->findChild<FocusRing*>();
    QVERIFY(ring);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* list = new QTableWidget(3, 2);
    auto* button = new QPushButton("&Button");
    layout->addWidget(list);
    layout->addWidget(button);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Every corner of the widget and the middle of its top edge in the text colour.
    const auto ringAround = [&window](QWidget* widget) {
      const QImage shot = window.grab().toImage();
      const QColor text = widget->palette().color(QPalette::WindowText);
      const QRect edge = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
      for (const QPoint at : {edge.topLeft(), edge.topRight(), edge.bottomLeft(),
                              edge.bottomRight(), QPoint(edge.center().x(), edge.top() + 1)}) {
        if (shot.pixelColor(at * shot.devicePixelRatio()) != text) return false;
      }
      return true;
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(ring->ringed(), nullptr);
    QVERIFY(!ringAround(button));

    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(list->hasFocus());
    QCOMPARE(ring->ringed(), list);
    QTRY_VERIFY(ringAround(list));
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(ring->ringed(), button);
    QTRY_VERIFY(ringAround(button));
    QVERIFY(!ringAround(list));
    // Moved by the program, as a question moves it to its first answer: the ring goes along.
    list->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(ring->ringed(), list);

    // A new window opens without one.
    QWidget other;
    auto* answer = new QPushButton("&Answer", &other);
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    answer->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(answer->hasFocus());
    QVERIFY(ring->ringed() != answer);
    other.close();

    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(ring->ringed(), list);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(ring->ringed(), nullptr);
    QVERIFY(!ringAround(button) && !ringAround(list));
  }

  // What a screen reader gets of each item, reached as it reaches them, from the menu down:
  // toggles and radio items with their kind and mark, which a press flips; commands and
  // submenus as menu items; every name without its access key's marker.
  void menuItemsHeard_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checked");
    QTest::newRow("toggle on") << "modeMenu"
                               << "stayOnTopAction"
                               << "Stay On Top" << int(QAccessible::CheckBox) << true;
    QTest::newRow("toggle off") << "modeMenu"
                                << "minimizeAction"
                                << "Minimize DOS Window" << int(QAccessible::CheckBox) << false;
    QTest::newRow("radio on") << "extraProcessingMenu"
                              << "extraOffAction"
                              << "Off" << int(QAccessible::RadioButton) << true;
    QTest::newRow("radio off") << "extraProcessingMenu"
                               << "extra4Action"
                               << "4 (very slow)" << int(QAccessible::RadioButton) << false;
    QTest::newRow("radio alone") << "outputMenu"
                                 << "sourceFolderAction"
                                 << "Use Default Directory" << int(QAccessible::RadioButton)
                                 << true;
    QTest::newRow("command") << "contextMenu"
                             << "addFilesAction"
                             << "Add Files..." << int(QAccessible::MenuItem) << false;
    QTest::newRow("submenu") << "optionsMenu"
                             << "modeMenu"
                             << "Mode" << int(QAccessible::MenuItem) << false;
  }
  void menuItemsHeard() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(bool, checked);
    open();
    QMenu* shown = menu == "contextMenu" ? window_->menu() : window_->findChild<QMenu*>(menu);
    QVERIFY(shown);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(list);
    QAccessibleInterface* node = nullptr;
    for (int i = 0; i < list->childCount(); ++i) {
      if (list->child(i)->object()->objectName() == item) node = list->child(i);
    }
    QVERIFY2(node, qPrintable(item));
    QCOMPARE(node->parent()->object(), shown);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(int(node->role()), role);
    const bool checkable = role != QAccessible::MenuItem;
    QCOMPARE(bool(node->state().checkable), checkable);
    QCOMPARE(bool(node->state().checked), checked);
    if (!checkable) return;
    QVERIFY(node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // A radio item that is on stays on, as a click leaves it.
    const bool after = role == QAccessible::RadioButton ? true : !checked;
    QCOMPARE(bool(node->state().checked), after);
    QCOMPARE(qobject_cast<QAction*>(node->object())->isChecked(), after);
  }

  // A submenu is named by its item, so that a screen reader entering it can say where it is.
  void submenusNamed() {
    open();
    for (QMenu* sub : window_->menu()->findChildren<QMenu*>()) {
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(sub);
      QVERIFY(node);
      QVERIFY2(!node->text(QAccessible::Name).isEmpty(), qPrintable(sub->objectName()));
      QVERIFY2(!node->text(QAccessible::Name).contains('&'), qPrintable(sub->objectName()));
    }
  }

  void menuCommands_data() {
    QTest::addColumn<QString>("settings");  // the file's Options section before the start
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("checked");
    const QStringList base{"defaultImageAction", "extraOffAction",  "replayGainOffAction",
                           "sourceFolderAction", "stayOnTopAction", "storeMd5Action"};
    auto with = [&](QStringList extra) {
      extra += base;
      extra.sort();
      return extra;
    };
    const QString sfxEncoder = "Encoder=@sfx-encoder";
    QTest::newRow("448 then High") << "" << QStringList{"lossy448Action", "highModeAction"} << "-h"
                                   << with({"highModeAction"});
    QTest::newRow("320 keeps Restore") << "" << QStringList{"restoreFileAction", "lossy320Action"}
                                       << "-b320" << with({"lossy320Action", "restoreFileAction"});
    QTest::newRow("Fast clears Restore and its mark")
        << ""
        << QStringList{"restoreFileAction", "disableJointStereoAction", "lossy320Action",
                       "fastModeAction"}
        << "-f" << with({"fastModeAction"});
    QTest::newRow("unknown mode checks none") << "Mode=-H" << QStringList{} << "-H" << base;
    QTest::newRow("unknown mode until a choice")
        << "Mode=-H" << QStringList{"lossy512Action"} << "-b512" << with({"lossy512Action"});
    QTest::newRow("stored mode") << "Mode=-b384" << QStringList{} << "-b384"
                                 << with({"lossy384Action"});
    QTest::newRow("switches flip")
        << sfxEncoder
        << QStringList{"selfExtractingAction", "minimizeAction", "deleteSourceAction",
                       "disableJointStereoAction", "parallelAction"}
        << "-h"
        << with({"highModeAction", "selfExtractingAction", "minimizeAction", "deleteSourceAction",
                 "disableJointStereoAction", "parallelAction"});
    QTest::newRow("switches twice") << sfxEncoder
                                    << QStringList{"selfExtractingAction", "parallelAction",
                                                   "selfExtractingAction", "parallelAction"}
                                    << "-h" << with({"highModeAction"});
    QTest::newRow("stored parallel")
        << "Parallel=1" << QStringList{} << "-h" << with({"highModeAction", "parallelAction"});
    QTest::newRow("default directory clears the folder")
        << "OutputDir=/tmp/out" << QStringList{"sourceFolderAction"} << "-h"
        << with({"highModeAction"});
    QTest::newRow("stored folder unchecks default")
        << "OutputDir=/tmp/out" << QStringList{} << "-h"
        << QStringList{"defaultImageAction",  "extraOffAction",  "highModeAction",
                       "replayGainOffAction", "stayOnTopAction", "storeMd5Action"};
    QTest::newRow("MD5 off, extra 4")
        << "" << QStringList{"storeMd5Action", "extra4Action"} << "-h"
        << QStringList{"defaultImageAction",  "extra4Action",       "highModeAction",
                       "replayGainOffAction", "sourceFolderAction", "stayOnTopAction"};
    QTest::newRow("stored MD5=0 Extra=6 then Off")
        << "MD5=0\nExtra=6" << QStringList{"extraOffAction"} << "-h"
        << QStringList{"defaultImageAction",  "extraOffAction",     "highModeAction",
                       "replayGainOffAction", "sourceFolderAction", "stayOnTopAction"};
    QTest::newRow("stored Extra=6")
        << "Extra=6" << QStringList{} << "-h"
        << QStringList{"defaultImageAction",  "extra6Action",       "highModeAction",
                       "replayGainOffAction", "sourceFolderAction", "stayOnTopAction",
                       "storeMd5Action"};
    auto withGain = [](QStringList names) {
      names += QStringList{"defaultImageAction", "extraOffAction",  "highModeAction",
                           "sourceFolderAction", "stayOnTopAction", "storeMd5Action"};
      names.sort();
      return names;
    };
    QTest::newRow("ReplayGain Track, then Track and Album")
        << "" << QStringList{"replayGainTrackAction", "replayGainAlbumAction"} << "-h"
        << withGain({"replayGainAlbumAction"});
    QTest::newRow("stored ReplayGain=1, then Off")
        << "ReplayGain=1" << QStringList{"replayGainOffAction"} << "-h" << with({"highModeAction"});
    QTest::newRow("stored ReplayGain=2")
        << "ReplayGain=2" << QStringList{} << "-h" << withGain({"replayGainAlbumAction"});
  }
  void menuCommands() {
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, mode);
    QFETCH(QStringList, checked);
    writeIni(settings);
    open();
    for (const QString& name : clicks) click(name.toLatin1().constData());
    QCOMPARE(QString::fromStdString(options().mode), mode);
    QCOMPARE(this->checked(), checked);
    // Flags follow the marks they drive.
    QCOMPARE(options().restoreFile, item("restoreFileAction")->isChecked());
    QCOMPARE(options().disableJointStereo, item("disableJointStereoAction")->isChecked());
    QCOMPARE(options().selfExtracting, item("selfExtractingAction")->isChecked());
    QCOMPARE(options().parallel, item("parallelAction")->isChecked());
    QCOMPARE(options().outputDir.empty(), item("sourceFolderAction")->isChecked());
    QCOMPARE(options().storeMd5, item("storeMd5Action")->isChecked());
    const int extra = options().extraProcessing;
    const QString level = extra == 0 ? "extraOffAction" : QString("extra%1Action").arg(extra);
    QVERIFY(item(level.toLatin1().constData())->isChecked());
    const char* const gains[] = {"replayGainOffAction", "replayGainTrackAction",
                                 "replayGainAlbumAction"};
    QVERIFY(item(gains[int(options().replayGain)])->isChecked());
  }

  // An ordinary switch whatever the encoder: the item flips the option and its mark, and a
  // stored SFX=1 shows ticked and stays. Where the encoder's help lists no -e, the batch makes
  // the files without it and its end notice says so.
  void selfExtractingIsAnOrdinarySwitch_data() {
    QTest::addColumn<QString>("encoder");
    // WavPack 5 on Linux writes no self-extracting files and rejects -e.
    QTest::newRow("real wavpack") << "wavpack";
    QTest::newRow("help lists -e") << "@sfx-encoder";
  }
  void selfExtractingIsAnOrdinarySwitch() {
    QFETCH(QString, encoder);
    encoder.replace("@", dir_.path() + "/");
    writeIni("Encoder=" + encoder + "\nSFX=1");
    MainWindow* w = open();
    QAction* sfx = item("selfExtractingAction");
    QVERIFY(sfx->isChecked() && sfx->isEnabled());
    // Opened and drawn, the menu still offers it as it stands: the encoder is not asked here.
    w->menu()->popup(w->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(w->menu()->isVisible());
    w->menu()->close();
    QVERIFY(sfx->isEnabled());
    QCOMPARE(sfx->text(), QString("&Self Extracting"));
    click("selfExtractingAction");
    QVERIFY(!options().selfExtracting && !sfx->isChecked() && sfx->isEnabled());
    click("selfExtractingAction");
    QVERIFY(options().selfExtracting && sfx->isChecked());
    BatchSummary summary;
    summary.done = 2;
    summary.withoutSelfExtraction = true;
    QCOMPARE(ReasonText::summary(summary),
             QString("Made without self-extraction: this encoder does not offer it"));
  }

  // The real encoder with the switch on: the file is made, without -e.
  void selfExtractingWithAnEncoderWithoutIt() {
    writeIni("SFX=1");
    MainWindow* w = open();
    const QString a = path("sfx/a.wav");
    QVERIFY(QDir().mkpath(path("sfx")));
    QVERIFY(testing::WriteWav(bytes(a), 0.3));
    QVERIFY(drop(w, {a}));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 1);
    QVERIFY(QFileInfo(path("sfx/a.wv")).size() > 0);
    QVERIFY(options().selfExtracting);
    // Said, not silently dropped: the end's words name it.
    QVERIFY(ends_[0].withoutSelfExtraction);
    QVERIFY(ReasonText::summary(ends_[0]).contains(
        "Made without self-extraction: this encoder does not offer it"));
  }

  void stayOnTopTwice() {
    MainWindow* w = open();
    click("stayOnTopAction");
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!options().stayOnTop && !item("stayOnTopAction")->isChecked());
    QVERIFY(w->isVisible());
    click("stayOnTopAction");
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(options().stayOnTop && item("stayOnTopAction")->isChecked());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), QPoint(204, 115));
  }

  void dropConvertsWithTheRealTools() {
    MainWindow* w = open();
    QVERIFY(QDir().mkpath(path("in")));
    const QString a = path("in/f\xc3\xbcnf song.wav"), b = path("in/B.WAV");
    QVERIFY(testing::WriteWav(bytes(a), 0.5, 1));
    QVERIFY(testing::WriteWav(bytes(b), 0.5, 2));
    QVERIFY(drop(w, {a, b}));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 2);
    QVERIFY(QFileInfo::exists(path("in/f\xc3\xbcnf song.wv")));
    QVERIFY(QFileInfo::exists(path("in/B.wv")));
    options().outputDir = bytes(path("back"));
    QVERIFY(drop(w, {path("in/f\xc3\xbcnf song.wv"), path("in/B.wv")}));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{2}, kToolMs);
    QCOMPARE(ends_[1].done, 2);
    QVERIFY(!FileBytes(a).isEmpty());
    QVERIFY(FileBytes(path("back/f\xc3\xbcnf song.wav")) == FileBytes(a));
    QVERIFY(FileBytes(path("back/B.wav")) == FileBytes(b));
    QVERIFY(notices().isEmpty());
  }

  void dragsWithoutLocalFilesAreRefused() {
    MainWindow* w = open();
    QMimeData mime;
    mime.setData("text/uri-list", "https://example.org/a.wav\r\n");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QVERIFY(!enter.isAccepted());
  }

  void deleteSourceWarning() {
    writeIni("DeleteSource=1");
    MainWindow* w = open();
    const QStringList& seen = dialogs_.questions;
    const QString a = path("w/a.wav");
    QVERIFY(QDir().mkpath(path("w")));
    QVERIFY(testing::WriteWav(bytes(a), 0.3));

    // Cancel: nothing happens (checked once the next drop's batch has ended, as its own
    // batch would have ended before that one).
    dialogs_.replies = {Answer::Cancel};
    QVERIFY(drop(w, {a}));
    QTRY_COMPARE(seen, QStringList{kWarning});

    // No: converted, and the source goes to the trash.
    dialogs_.replies = {Answer::No};
    QVERIFY(drop(w, {a}));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 1);
    QCOMPARE(seen, (QStringList{kWarning, kWarning}));
    QVERIFY(QFileInfo::exists(path("w/a.wv")));
    QVERIFY(!QFileInfo::exists(a));
    QVERIFY(QFileInfo::exists(path("data/Trash/files/a.wav")));
    QVERIFY(options().deleteSource && item("deleteSourceAction")->isChecked());

    // Yes: the option and its mark go off, and the source stays.
    QVERIFY(QFile::rename(path("w/a.wv"), path("w/b.wv")));
    dialogs_.replies = {Answer::Yes};
    QVERIFY(drop(w, {path("w/b.wv")}));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{2}, kToolMs);
    QCOMPARE(ends_[1].done, 1);
    QVERIFY(QFileInfo::exists(path("w/b.wav")));
    QVERIFY(QFileInfo::exists(path("w/b.wv")));
    QVERIFY(!options().deleteSource);
    QVERIFY(!item("deleteSourceAction")->isChecked());
    QCOMPARE(seen, (QStringList{kWarning, kWarning, kWarning}));

    // Asked before the drop is looked at: a drop that converts nothing is asked about too.
    click("deleteSourceAction");
    dialogs_.replies = {Answer::No};
    QVERIFY(drop(w, sources({"notes.txt"})));
    QTRY_COMPARE(seen.size(), 4);
    QCOMPARE(seen.last(), kWarning);
  }

  // Told once per drop, not once per file, and nothing starts.
  // A source that could not go to the trash (here: the trash folder is a file) is told at the
  // end, and the batch window is kept to show it, though the file is done.
  void notTrashedIsToldAtTheEnd() {
    const QString trash = path("data/Trash");
    QVERIFY(!QFileInfo::exists(trash) || QDir().rename(trash, trash + "-aside"));
    QFile blocker(trash);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto restore = qScopeGuard([trash] {
      QFile::remove(trash);
      QDir().rename(trash + "-aside", trash);
    });
    const QString a = path("nt/a.wav");
    QVERIFY(QDir().mkpath(path("nt")));
    QVERIFY(testing::WriteWav(bytes(a), 0.3));
    writeIni("DeleteSource=1\nMinimize=1");  // the window out of sight: the notice tells
    MainWindow* w = open();
    dialogs_.replies = {Answer::No};  // the Delete Source question, and then no other box
    QVERIFY(drop(w, {a}));
    QTRY_COMPARE(dialogs_.questions, QStringList{kWarning});
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 1);
    QCOMPARE(ends_[0].notAsAsked.size(), std::size_t{1});
    QVERIFY(QFileInfo(path("nt/a.wv")).size() > 0);
    QVERIFY(QFileInfo::exists(a));
    QTRY_COMPARE(notices().size(), 1);
    const QString text = notices()[0]->text();
    QVERIFY2(text.startsWith("Not as you asked:\na.wav: Could not move "), qPrintable(text));
    auto* batchWindow = w->findChild<QWidget*>("batchWindow");
    QVERIFY(batchWindow && batchWindow->isVisible());
  }

  void missingEncoderIsShownOnce() {
    writeIni("Encoder=" + path("no-such-encoder"));
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav", "2.wav", "3.wav"})));
    QTRY_COMPARE(dialogs_.questions,
                 QStringList{"Encoder Not Available | WavPack Encoder not found. Please use: "
                             "\nOptions/Programs/Set Encoder...\nto set the location of wavpack"});
    QVERIFY(!session_->batch().isRunning());
    QVERIFY(!item("cancelAction")->isVisible());
    QVERIFY(ends_.empty());
  }

  void cancelDuringABatch() {
    blockingEncoder("runs.log");
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav", "2.wav", "3.wav"})));
    QTRY_COMPARE(runs("runs.log").size(), 1);
    QVERIFY(item("cancelAction")->isVisible());
    click("cancelAction");
    QCOMPARE(label("captionLabel")->text(), QString("Cancel"));
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(label("captionLabel")->text(), QString("Drop Files Here"));
    QVERIFY(!item("cancelAction")->isVisible());
    QVERIFY(label("pictureLabel")->isVisible());
    // The running file finished its work; the two behind it never started.
    QCOMPARE(ends_[0].done, 1);
    QCOMPARE(ends_[0].stopped, 2);
    QCOMPARE(runs("runs.log").size(), 1);
  }

  void dropDuringABatchJoins() {
    blockingEncoder("queue.log");
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav", "2.wav"})));
    QTRY_COMPARE(runs("queue.log").size(), 1);
    QVERIFY(drop(w, sources({"3.wav"})));
    QTRY_COMPARE(session_->batch().queuedDrops(), std::size_t{1});
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 3);
    const QStringList lines = runs("queue.log");
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].contains("1.wav") && lines[1].contains("2.wav") && lines[2].contains("3.wav"));
  }

  // The end of a batch whose window is not on screen is told in one notice.
  void batchEndNotice() {
    writeIni("Encoder=" + kStandin + "\nMode=--exit 1\nMinimize=1");
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav"})));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QTRY_COMPARE(notices().size(), 1);
    QMessageBox* first = notices()[0];
    // Each failed file with its reason (a tool that says nothing: its exit status).
    QCOMPARE(first->text(), QString("Encoding failed!\n1.wav: The tool failed: exit status 1"));
    QCOMPARE(first->windowTitle(), QString("Quillmere"));
    QVERIFY(!session_->batch().isRunning());
    QVERIFY(first->findChild<QPushButton*>("detailsButton")->isVisible());

    // Nobody answers it, and the window goes on: its menu opens, the next batch runs.
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, QPoint(40, 70));
    QTRY_VERIFY(w->menu()->isVisible());
    w->menu()->close();
    QVERIFY(drop(w, sources({"1.wav", "2.wav", "3.wav"})));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{2}, kToolMs);
    QCOMPARE(ends_[1].failed, 3);
    QTRY_COMPARE(notices().size(), 2);
    QVERIFY(notices().contains(first));
    QMessageBox* second = notices()[0] == first ? notices()[1] : notices()[0];
    // The first batch's rows are gone: its notice keeps only its OK.
    QVERIFY(!first->findChild<QPushButton*>("detailsButton")->isVisible());
    QCOMPARE(second->text(), QString("3 files failed:\n1.wav: The tool failed: exit status 1\n"
                                     "2.wav: The tool failed: exit status 1\n"
                                     "3.wav: The tool failed: exit status 1"));
    // The batch window is kept for its notice, and comes up with its rows, beside the drop
    // window and with the notice beside it, never over its list.
    QVERIFY(batchWindow());
    QTest::mouseClick(second->findChild<QPushButton*>("detailsButton"), Qt::LeftButton);
    QTRY_VERIFY(batchWindow()->isVisible() && !batchWindow()->isMinimized());
    QCOMPARE(batchWindow()->rowCount(), 3);
    QVERIFY(!batchWindow()->frameGeometry().intersects(w->frameGeometry()));
    QTRY_VERIFY(!notices().contains(second));
    // With two buttons it still closes with Escape, as a box with one does. The key goes to the
    // active window: the batch window, just shown, would take it for its own Escape.
    first->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first, Qt::Key_Escape);
    QTRY_VERIFY(notices().isEmpty());
  }

  void addFilesConvertsAsOneDrop() {
    open();
    const QString a = path("add/a.wav"), b = path("add/b.wav");
    QVERIFY(QDir().mkpath(path("add")));
    QVERIFY(testing::WriteWav(bytes(a), 0.3, 1));
    QVERIFY(testing::WriteWav(bytes(b), 0.3, 2));
    dialogs_.fileLists = {{bytes(a), bytes(b)}};
    click("addFilesAction");
    QCOMPARE(dialogs_.calls.size(), std::size_t{1});
    const FileRequest& request = dialogs_.calls[0].request;
    QCOMPARE(dialogs_.calls[0].kind, std::string("files"));
    QCOMPARE(request.objectName, QString("addFilesDialog"));
    QVERIFY2(request.filter.contains("*.wav") && request.filter.contains("*.wv"),
             qPrintable(request.filter));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 2);
    QVERIFY(QFileInfo::exists(path("add/a.wv")) && QFileInfo::exists(path("add/b.wv")));
  }

  // The check and ReplayGain commands: their dialogs ask for .wv files or a folder, and what is
  // chosen is handed to the batch as a drop of that action, without the Delete Source question
  // (nothing goes to the trash); cancelled dialogs hand over nothing.
  void wavPackCommandsHandOverTheirAction_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("gained");
    QTest::newRow("check files") << "checkFilesAction"
                                 << "files" << 1 << 0;
    QTest::newRow("check folder") << "checkFolderAction"
                                  << "folder" << 1 << 0;
    QTest::newRow("gain files") << "addReplayGainAction"
                                << "files" << 0 << 1;
    QTest::newRow("gain folder") << "addReplayGainToFolderAction"
                                 << "folder" << 0 << 1;
  }
  void wavPackCommandsHandOverTheirAction() {
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(int, checked);
    QFETCH(int, gained);
    writeIni("DeleteSource=1");
    open();
    QVERIFY(QDir().mkpath(path("own")));
    QVERIFY(testing::WriteWav(bytes(path("own/a.wav")), 0.3, 1));
    QCOMPARE(QProcess::execute("wavpack", {"-q", "-y", path("own/a.wav"), "-o", path("own/a.wv")}),
             0);
    QVERIFY(QFile::remove(path("own/a.wav")));
    const bool files = dialog == "files";
    if (files) {
      dialogs_.fileLists = {{}, {bytes(path("own/a.wv"))}};
    } else {
      dialogs_.answers = {std::nullopt, bytes(path("own"))};
    }
    click(action.toLatin1().constData());  // cancelled
    QCOMPARE(dialogs_.calls.size(), std::size_t{1});
    QCOMPARE(dialogs_.calls[0].kind, dialog.toStdString());
    if (files) QVERIFY(dialogs_.calls[0].request.filter.startsWith("WavPack files (*.wv)"));
    click(action.toLatin1().constData());
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QVERIFY(dialogs_.questions.isEmpty());
    QCOMPARE(ends_[0].checked, checked);
    QCOMPARE(ends_[0].gained, gained);
    QCOMPARE(ends_[0].done, 1);
    QVERIFY(QFileInfo::exists(path("own/a.wv")));
    QVERIFY(QDir(path("own")).removeRecursively());
  }

  void settingsSurviveARestart() {
    MainWindow* w = open();
    click("lossy448Action");
    click("disableJointStereoAction");
    click("minimizeAction");
    click("stayOnTopAction");
    click("storeMd5Action");
    click("extra3Action");
    w->move(40, 32);
    quitAndSave();
    QCOMPARE(
        FileText(ini()),
        QString(
            "[Options]\nLeft=40\nTop=32\nEncoder=wavpack\nDecoder=wvunpack\nImage=\n"
            "OutputDir=\nMode=-b448\nStayOnTop=0\nMinimize=1\nDeleteSource=0\nSFX=0\n"
            "Restore=0\nDisableJS=1\nParallel=0\nMD5=0\nQuickCheck=0\nExtra=3\nReplayGain=0\n"));
    w = open();
    QCOMPARE(w->pos(), QPoint(40, 32));
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(checked(), (QStringList{"defaultImageAction", "disableJointStereoAction",
                                     "extra3Action", "lossy448Action", "minimizeAction",
                                     "replayGainOffAction", "sourceFolderAction"}));
  }

  void keptOnScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("kept");
    const QList<QRect> one{QRect(0, 0, 1280, 1024)};
    const QList<QRect> two{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    QTest::newRow("visible") << QRect(204, 115, 119, 119) << one << QPoint(204, 115);
    QTest::newRow("at the far corner") << QRect(1161, 905, 119, 119) << one << QPoint(1161, 905);
    QTest::newRow("right of the screen") << QRect(2000, 115, 119, 119) << one << QPoint(1161, 115);
    QTest::newRow("far left") << QRect(-5000, 115, 119, 119) << one << QPoint(0, 115);
    QTest::newRow("half off the bottom") << QRect(204, 1000, 119, 119) << one << QPoint(204, 905);
    QTest::newRow("on the second screen") << QRect(2000, 115, 119, 119) << two << QPoint(2000, 115);
    QTest::newRow("right of the second screen")
        << QRect(3500, 1050, 119, 119) << two << QPoint(3081, 961);
    QTest::newRow("left of both") << QRect(-300, 50, 119, 119) << two << QPoint(0, 50);
    // Enough of it to take hold of stays where the user put it.
    QTest::newRow("79 px showing") << QRect(-40, 115, 119, 119) << one << QPoint(-40, 115);
    QTest::newRow("a grip's width showing") << QRect(-79, 115, 119, 119) << one << QPoint(-79, 115);
    QTest::newRow("less than a grip") << QRect(-80, 115, 119, 119) << one << QPoint(0, 115);
    QTest::newRow("astride, mostly right")
        << QRect(1230, 115, 119, 119) << two << QPoint(1230, 115);
    QTest::newRow("astride, mostly left") << QRect(1200, 115, 119, 119) << two << QPoint(1200, 115);
    QTest::newRow("big window, its corner showing")
        << QRect(1240, 984, 800, 600) << one << QPoint(1240, 984);
    QTest::newRow("no screens known")
        << QRect(2000, 115, 119, 119) << QList<QRect>{} << QPoint(2000, 115);
  }
  void keptOnScreen() {
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, kept);
    QCOMPARE(quillmere::keptOnScreen(frame, screens), kept);
  }

  // The batch window's place: where it was unless the drop window, always on top, would cover
  // it there; always within the screen, shrunk to it where it is larger.
  void batchWindowPlace_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QRect>("dropWindow");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("place");
    const QRect screen(0, 0, 1280, 1024);
    const QRect drop(204, 115, 119, 119);
    const QSize none;
    QTest::newRow("first: below the drop window")
        << QRect(0, 0, 600, 400) << false << drop << screen << none << QRect(204, 242, 600, 400);
    QTest::newRow("where it was, clear of the drop window")
        << QRect(500, 300, 600, 400) << true << drop << screen << none << QRect(500, 300, 600, 400);
    QTest::newRow("where it was, under the drop window")
        << QRect(100, 100, 600, 400) << true << drop << screen << none << QRect(204, 242, 600, 400);
    QTest::newRow("under a drop window at the bottom: above it")
        << QRect(100, 700, 600, 400) << true << QRect(204, 890, 119, 119) << screen << none
        << QRect(204, 482, 600, 400);
    QTest::newRow("drop window at the bottom right: left of it")
        << QRect(0, 0, 600, 900) << false << QRect(1161, 500, 119, 119) << screen << none
        << QRect(553, 124, 600, 900);
    QTest::newRow("off the screen: moved onto it") << QRect(1000, 900, 600, 400) << true << drop
                                                   << screen << none << QRect(680, 624, 600, 400);
    QTest::newRow("on another screen: onto the drop window's")
        << QRect(2000, 100, 600, 400) << true << drop << screen << none
        << QRect(680, 100, 600, 400);
    // 1500x600 at twice the scale: the screen is 640x512 to the program.
    QTest::newRow("larger than the screen: shrunk beside the drop window")
        << QRect(0, 0, 1500, 600) << true << QRect(10, 10, 119, 119) << QRect(0, 0, 640, 512)
        << QSize(300, 200) << QRect(137, 0, 503, 512);
    QTest::newRow("no side holds its minimum: fitted in the far corner")
        << QRect(0, 0, 1500, 600) << false << QRect(260, 200, 119, 119) << QRect(0, 0, 640, 512)
        << QSize(500, 400) << QRect(0, 0, 640, 512);
  }
  void batchWindowPlace() {
    QFETCH(QRect, wanted);
    QFETCH(bool, placed);
    QFETCH(QRect, dropWindow);
    QFETCH(QRect, room);
    QFETCH(QSize, minimum);
    QFETCH(QRect, place);
    const QRect at = quillmere::batchWindowPlace(wanted, placed, dropWindow, room, minimum);
    QCOMPARE(at, place);
    QVERIFY(room.contains(at));
  }

  // Closed while its batch runs, the batch window comes back from the drop window's menu or a
  // click on it (not the end of a drag); a batch that ended unseen keeps it to be looked at.
  void batchWindowStaysReachable() {
    writeIni("Encoder=" + kStandin + "\nMode=--wait-for " + release_ + " --exit 1");
    MainWindow* w = open();
    QAction* show = item("showBatchWindowAction");
    QVERIFY(show && !show->isVisible());
    QVERIFY(drop(w, sources({"1.wav"})));
    QTRY_VERIFY(batchWindow() && batchWindow()->isVisible());
    QVERIFY(show->isVisible());
    QVERIFY(!batchWindow()->frameGeometry().intersects(w->frameGeometry()));
    QTest::keyClick(batchWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!batchWindow()->isVisible());
    click("showBatchWindowAction");
    QTRY_VERIFY(batchWindow()->isVisible());
    batchWindow()->close();
    QTRY_VERIFY(!batchWindow()->isVisible());
    // A drag moves the window and shows nothing; a click shows it.
    QTest::mousePress(panel(), Qt::LeftButton, {}, {30, 30});
    QMouseEvent moved(QEvent::MouseMove, QPointF(40, 40), panel()->mapToGlobal(QPointF(40, 40)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel(), &moved);
    QTest::mouseRelease(panel(), Qt::LeftButton, {}, {40, 40});
    QSignalSpy asked(w, &MainWindow::showBatchRequested);
    QTest::mouseClick(panel(), Qt::LeftButton, {}, {30, 30});
    QTRY_VERIFY(batchWindow()->isVisible());
    QCOMPARE(asked.count(), 1);  // the click's, after the drag's release

    // Ended out of sight: the notice tells it, and so does a notification; the window is kept
    // for its rows, and reachable until seen.
    batchWindow()->close();
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QTRY_COMPARE(notices().size(), 1);
    QCOMPARE(notified_.size(), 1);
    QVERIFY(notified_[0].contains("failed"));
    QVERIFY(show->isVisible());
    QVERIFY(batchWindow());
    click("showBatchWindowAction");
    QTRY_VERIFY(batchWindow()->isVisible());
    QCOMPARE(batchWindow()->rowCount(), 1);
    QVERIFY(!show->isVisible());
  }

  // A batch whose window is on screen ends there: no box repeats what it lists, and nothing is
  // sent to the desktop; one out of sight is told, however short, success too.
  void endToldWhenUnseen_data() {
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("noticesShown");
    QTest::addColumn<int>("notifications");
    QTest::newRow("failed, window shown") << false << "--exit 1" << 0 << 0;
    QTest::newRow("failed, window minimized") << true << "--exit 1" << 1 << 1;
    QTest::newRow("done, window shown") << false << "--write-output" << 0 << 0;
    QTest::newRow("done, window minimized") << true << "--write-output" << 0 << 1;
  }
  void endToldWhenUnseen() {
    QFETCH(bool, minimized);
    QFETCH(QString, mode);
    QFETCH(int, noticesShown);
    QFETCH(int, notifications);
    writeIni("Encoder=" + kStandin + "\nMode=" + mode + (minimized ? "\nMinimize=1" : ""));
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav"})));
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    bool later = false;  // a notice opens from the event loop
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(int(notices().size()), noticesShown);
    QCOMPARE(int(notified_.size()), notifications);
  }

  void startsOnScreen_data() {
    QTest::addColumn<int>("left");
    QTest::newRow("beyond the right edge") << 2000;
    QTest::newRow("far left") << -5000;
  }
  void startsOnScreen() {
    QFETCH(int, left);
    writeIni(QString("Left=%1\nTop=115").arg(left));
    MainWindow* w = open();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(QRect(w->pos(), w->size())),
             qPrintable(QString("%1,%2").arg(w->x()).arg(w->y())));
    QCOMPARE(w->y(), 115);
  }
  // Partly off the screen, with enough of it showing to drag it back: where the user put it.
  void startsWhereItWasLeft() {
    writeIni("Left=-40\nTop=115");
    MainWindow* w = open();
    QCOMPARE(w->pos(), QPoint(-40, 115));
  }

  // The batch window comes back with the size and place it had, through the settings file;
  // a settings file that never saw it gains no keys for it.
  void batchWindowRemembersItsPlace() {
    blockingEncoder("place.log");
    open()->move(20, 20);  // clear of the place the batch window is given
    quitAndSave();
    QVERIFY(!FileText(ini()).contains("Batch"));
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav"})));
    QTRY_VERIFY(batchWindow() && batchWindow()->isVisible());
    BatchWindow* batch = batchWindow();
    batch->setGeometry(90, 200, 700, 520);
    const QPoint frame = batch->pos();  // the frame's corner, as a window manager places it
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    // The ended batch's window is let go; the next batch of this run opens where it was.
    QTRY_VERIFY(!batchWindow());
    QVERIFY(QFile::remove(release_));  // each later batch waits until it has been looked at
    QVERIFY(drop(w, sources({"1b.wav"})));
    QTRY_VERIFY(batchWindow() && batchWindow()->isVisible());
    QCOMPARE(batchWindow()->geometry(), QRect(90, 200, 700, 520));
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{2}, kToolMs);
    quitAndSave();
    const QString saved = FileText(ini());
    for (const QString& line :
         {QString("BatchLeft=%1").arg(frame.x()), QString("BatchTop=%1").arg(frame.y()),
          QString("BatchWidth=700"), QString("BatchHeight=520")}) {
      QVERIFY2(saved.contains(line), qPrintable(saved));
    }
    w = open();
    QVERIFY(QFile::remove(release_));
    // A drag that enters has the window made and drawn ahead, unseen, in the place and at the
    // size it opens with: drawn at another size, its first showing would draw it all again
    // into a store made afresh.
    QMimeData mime;
    mime.setData("text/uri-list", uriList(sources({"2.wav"})));
    QDragEnterEvent enter(QPoint(60, 60), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QTRY_VERIFY(batchWindow() && batchWindow()->backingStore() &&
                !batchWindow()->backingStore()->size().isEmpty());
    QVERIFY(!batchWindow()->isVisible());
    QCOMPARE(batchWindow()->backingStore()->size(), QSize(700, 520));
    QVERIFY(drop(w, sources({"2.wav"})));
    QTRY_VERIFY(batchWindow() && batchWindow()->isVisible());
    QCOMPARE(batchWindow()->geometry(), QRect(90, 200, 700, 520));
    QCOMPARE(batchWindow()->backingStore()->size(), QSize(700, 520));
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{3}, kToolMs);
  }

  void dragToMove_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << true;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier) << false;
    QTest::newRow("left with shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false;
    QTest::newRow("left with ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
    QTest::newRow("left and right")
        << int(Qt::LeftButton | Qt::RightButton) << int(Qt::NoModifier) << false;
  }
  void dragToMove() {
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(bool, moves);
    MainWindow* w = open();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    const auto held = Qt::MouseButtons(buttons);
    const Qt::MouseButton first = (held & Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)),
                      first, held, mods);
    QApplication::sendEvent(panel(), &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 75), w->mapToGlobal(QPointF(60, 75)),
                     Qt::NoButton, held, mods);
    QApplication::sendEvent(panel(), &move);
    QCOMPARE(w->pos(), moves ? QPoint(214, 140) : QPoint(204, 115));
  }

  void doubleClickQuitsWithTheLeftButtonOnly_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("quits");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    QTest::newRow("right") << int(Qt::RightButton) << false;
  }
  void doubleClickQuitsWithTheLeftButtonOnly() {
    QFETCH(int, button);
    QFETCH(bool, quits);
    MainWindow* w = open();
    QSignalSpy quit(w, &MainWindow::quitRequested);
    QTest::mouseDClick(panel(), Qt::MouseButton(button), {}, QPoint(30, 30));
    w->menu()->close();  // a right button's release opens it
    QCOMPARE(quit.size(), quits ? 1 : 0);
    QCOMPARE(session_->batch().isCancelled(), quits);
    if (quits) return;
    // The window was listening: the left button's double-click quits.
    QTest::mouseDClick(panel(), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(quit.size(), 1);
  }

  void quitRequestsCancelTheBatch_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("close") << "close";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("double-click") << "double-click";
  }
  void quitRequestsCancelTheBatch() {
    QFETCH(QString, request);
    blockingEncoder("quit.log");
    MainWindow* w = open();
    QSignalSpy quit(w, &MainWindow::quitRequested);
    QVERIFY(drop(w, sources({"1.wav", "2.wav"})));
    QTRY_COMPARE(runs("quit.log").size(), 1);
    w->move(50, 60);
    if (request == "close") w->close();
    if (request == "Exit") click("exitAction");
    if (request == "double-click") QTest::mouseDClick(panel(), Qt::LeftButton, {}, {30, 30});
    QCOMPARE(quit.size(), 1);
    QVERIFY(session_->batch().isCancelled());
    QCOMPARE(session_->position().left, 50);
    QCOMPARE(session_->position().top, 60);
    // The program is ending: the close that follows (the application closes its windows on
    // the way out) asks no second time, so the settings are not saved twice.
    w->close();
    QCOMPARE(quit.size(), 1);
    // The running file finishes; the one behind it never starts.
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_[0].done, 1);
    QCOMPARE(ends_[0].stopped, 1);
    QCOMPARE(runs("quit.log").size(), 1);
  }

  // One box for the run: closed and asked for again, it comes back where the user left it.
  void aboutBoxReopensWhereItWasLeft() {
    open();
    click("aboutAction");
    AboutBox* box = app_->aboutBox();
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    box->windowHandle()->setPosition(70, 80);
    QTRY_COMPARE(box->geometry().topLeft(), QPoint(70, 80));
    QTest::mouseClick(box->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    click("aboutAction");
    QCOMPARE(app_->aboutBox(), box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->geometry().topLeft(), QPoint(70, 80));
    box->accept();
  }

  // Files handed over by a second start while the Delete Source question is open wait for its
  // answer; then their own question comes, and the drops run in the order they came.
  void handOverWaitsForAnOpenQuestion() {
    writeIni("DeleteSource=1\nEncoder=" + kStandin + "\nMode=--log-to " + logPath("turns.log") +
             " --write-output");
    SingleInstance instance(path("turns.socket"));
    QVERIFY(instance.listen());
    MainWindow* w = open(&instance);
    const QStringList files = sources({"1.wav", "2.wav"});
    QVERIFY(drop(w, {files[0]}));
    QTRY_COMPARE(dialogs_.questions.size(), 1);
    emit instance.filesReceived({bytes(files[1])});
    bool handled = false;  // a later turn of the event loop than the hand-over's
    QTimer::singleShot(0, this, [&handled] { handled = true; });
    QTRY_VERIFY(handled);
    QCOMPARE(dialogs_.questions.size(), 1);
    QCOMPARE(dialogs_.openQuestions(), std::size_t{1});
    QVERIFY(runs("turns.log").isEmpty());
    dialogs_.reply(Answer::No);
    QTRY_COMPARE(dialogs_.questions.size(), 2);
    dialogs_.reply(Answer::No);
    QTRY_COMPARE_WITH_TIMEOUT(runs("turns.log").size(), 2, kToolMs);
    const QStringList lines = runs("turns.log");
    QVERIFY(lines[0].contains("1.wav") && lines[1].contains("2.wav"));
  }

  // Quitting while a tool runs: the windows go and the settings are saved at once, the running
  // file gets its final name as if the program were still there, and a notification says what
  // was done and what was not started. A second start meanwhile gets a window of its own.
  void quittingMidBatchFinishesWhatRuns_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("close") << "close";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("double-click") << "double-click";
  }
  void quittingMidBatchFinishesWhatRuns() {
    QFETCH(QString, request);
    blockingEncoder("late.log");
    const QString socket = path("late.socket");
    SingleInstance instance(socket);
    QVERIFY(instance.listen());
    MainWindow* w = open(&instance);
    QVERIFY(drop(w, sources({"1.wav", "2.wav", "3.wav"})));
    QTRY_COMPARE(runs("late.log").size(), 1);
    if (request == "close") w->close();
    if (request == "Exit") click("exitAction");
    if (request == "double-click") QTest::mouseDClick(panel(), Qt::LeftButton, {}, {30, 30});
    QVERIFY(!w->isVisible());
    QVERIFY(!batchWindow() || !batchWindow()->isVisible());
    QVERIFY2(FileText(ini()).contains("Parallel=0"), "not saved at once");
    QVERIFY(!finished_);
    SingleInstance second(socket);
    QVERIFY(second.listen());
    releaseTools();
    QTRY_COMPARE_WITH_TIMEOUT(finished_, std::optional<int>(0), kToolMs);
    QCOMPARE(FileText(path("1.wv")), QString("stand-in output"));
    QCOMPARE(QDir(dir_.path()).entryList({".1.wv*"}, QDir::Hidden | QDir::Files), QStringList{});
    QCOMPARE(runs("late.log").size(), 1);
    QCOMPARE(notified_, QStringList{"Conversion finished | 1 file converted after closing; 2 were "
                                    "not started"});
  }

  // The session ends while the start-up's picture error box is open: the program saves its
  // settings and ends at once, without waiting for anybody to close the box.
  void terminationWhileAStartUpBoxIsOpen() {
    QFile bad(path("bad.bmp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is no bitmap");
    bad.close();
    writeIni("Image=" + path("bad.bmp"));
    DesktopDialogs desktop;
    open(nullptr, &desktop);
    QPointer<QMessageBox> box;
    QTRY_VERIFY(box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    QCOMPARE(box->text(), QString("Bitmap image is not valid."));
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_COMPARE(finished_, std::optional<int>(0));
    QVERIFY(FileText(ini()).contains("Parallel=0"));
    QTRY_VERIFY(!box || !box->isVisible());
  }

  // The session ends mid-batch: the running tool is stopped and what it had written goes;
  // nothing is left under the final name or a temporary one.
  void terminationMidBatchLeavesNoHalfFile() {
    blockingEncoder("term.log");
    MainWindow* w = open();
    QVERIFY(drop(w, sources({"1.wav", "2.wav"})));
    QTRY_COMPARE(runs("term.log").size(), 1);
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished_, std::optional<int>(0), kToolMs);
    QVERIFY(!QFileInfo::exists(path("1.wv")));
    QCOMPARE(QDir(dir_.path()).entryList({".1.wv*"}, QDir::Hidden | QDir::Files), QStringList{});
    QCOMPARE(runs("term.log").size(), 1);
    QVERIFY(FileText(ini()).contains("Parallel=0"));
  }

  void menuOpensAtReleaseAndMenuKey() {
    MainWindow* w = open();
    QTest::mouseRelease(panel(), Qt::RightButton, {}, QPoint(40, 70));
    QTRY_VERIFY(w->menu()->isVisible());
    QCOMPARE(w->menu()->pos(), w->mapToGlobal(QPoint(40, 70)));
    w->menu()->close();
    QTest::mouseRelease(panel(), Qt::LeftButton, {}, QPoint(40, 70));
    QVERIFY(!w->menu()->isVisible());
    QTest::keyClick(w, Qt::Key_Menu);
    QTRY_VERIFY(w->menu()->isVisible());
    QCOMPARE(w->menu()->pos(), w->mapToGlobal(QPoint(0, 0)));
    w->menu()->close();
    QTest::keyClick(w, Qt::Key_Menu, Qt::ShiftModifier);
    QVERIFY(!w->menu()->isVisible());
  }

  void programDialogStartsFromTheCurrentTool() {
    open();
    const auto wavpack = resolveProgram("wavpack");
    QVERIFY(wavpack);
    click("setEncoderAction");
    QCOMPARE(dialogs_.calls.size(), std::size_t{1});
    const FileRequest& request = dialogs_.calls[0].request;
    QCOMPARE(dialogs_.calls[0].kind, std::string("file"));
    QCOMPARE(request.objectName, QString("programDialog"));
    QCOMPARE(request.filter, QString("WavPack (wavpack)"));
    QCOMPARE(request.folder, folderPart(*wavpack));
    QCOMPARE(request.name, std::string("wavpack"));
    // OK as it stands: the path where it was found.
    QCOMPARE(options().encoder, *wavpack);

    dialogs_.answers = {std::nullopt};
    click("setDecoderAction");  // cancelled: nothing changes
    QCOMPARE(dialogs_.calls.back().request.filter, QString("WavUnPack (wvunpack)"));
    QCOMPARE(options().decoder, std::string("wvunpack"));
  }

  void programInAFolderThatIsGone_data() {
    QTest::addColumn<QString>("answer");  // empty: OK on what the dialog offers
    QTest::addColumn<QString>("stored");
    QTest::newRow("offered name confirmed") << ""
                                            << "wavpack";
    QTest::newRow("another file chosen") << "@sfx-encoder"
                                         << "@sfx-encoder";
  }
  void programInAFolderThatIsGone() {
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    answer.replace("@", dir_.path() + "/");
    stored.replace("@", dir_.path() + "/");
    writeIni("Encoder=/gone/dir/wavpack");
    open();
    if (!answer.isEmpty()) dialogs_.answers = {bytes(answer)};
    click("setEncoderAction");
    QCOMPARE(dialogs_.calls.size(), std::size_t{1});
    const FileRequest& request = dialogs_.calls[0].request;
    QCOMPARE(request.name, std::string("wavpack"));
    QCOMPARE(request.folder, dialogs_.desktop);
    QCOMPARE(QString::fromStdString(options().encoder), stored);
  }

  void folderBrowser_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("start");   // "desktop": the dialogs' desktop folder
    QTest::addColumn<QString>("answer");  // empty: OK where it started; "cancel"
    QTest::addColumn<QString>("stored");
    QTest::newRow("none set: the desktop") << ""
                                           << "desktop"
                                           << "@chosen"
                                           << "@chosen";
    QTest::newRow("none set, OK at once") << ""
                                          << "desktop"
                                          << ""
                                          << "@desktop";
    QTest::newRow("set: starts there") << "OutputDir=@out"
                                       << "@out"
                                       << "@chosen"
                                       << "@chosen";
    QTest::newRow("cancelled") << "OutputDir=@out"
                               << "@out"
                               << "cancel"
                               << "@out";
  }
  void folderBrowser() {
    QFETCH(QString, settings);
    QFETCH(QString, start);
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    for (QString* text : {&start, &answer, &stored}) text->replace("@", dir_.path() + "/");
    if (start == "desktop") start = QString::fromStdString(dialogs_.desktop);
    writeIni(settings);
    open();
    if (answer == "cancel") dialogs_.answers = {std::nullopt};
    if (!answer.isEmpty() && answer != "cancel") dialogs_.answers = {bytes(answer)};
    click("setOutputFolderAction");
    QCOMPARE(dialogs_.calls.size(), std::size_t{1});
    QCOMPARE(dialogs_.calls[0].kind, std::string("folder"));
    QCOMPARE(QString::fromStdString(dialogs_.calls[0].request.folder), start);
    QCOMPARE(QString::fromStdString(options().outputDir), stored);
    QVERIFY(!item("sourceFolderAction")->isChecked());
    click("sourceFolderAction");
    QVERIFY(options().outputDir.empty() && item("sourceFolderAction")->isChecked());
  }

  void pictureFromTheMenu() {
    open();
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path("red.png")));
    auto choose = [&](const QString& file) {
      dialogs_.answers = {bytes(file)};
      click("selectImageAction");
    };
    choose(path("red.png"));
    const FileRequest& request = dialogs_.calls.back().request;
    QCOMPARE(request.objectName, QString("pictureDialog"));
    QCOMPARE(request.filter, pictureFilter());
    QCOMPARE(label("pictureLabel")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::red));
    QCOMPARE(label("pictureLabel")->pixmap().toImage().pixelColor(24, 10).alpha(), 0);  // centred
    QVERIFY(!item("defaultImageAction")->isChecked());

    // A name with an unknown extension: the path is kept, the picture stays.
    choose(path("notes.xyz"));
    QCOMPARE(dialogs_.calls.back().request.name, bytes(path("red.png")));  // opens on the last
    QCOMPARE(dialogs_.errors.last(), QString("Unknown picture file extension (.xyz)"));
    QCOMPARE(QString::fromStdString(options().image), path("notes.xyz"));
    QCOMPARE(label("pictureLabel")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::red));
    choose(path("missing.bmp"));
    QCOMPARE(dialogs_.errors.last(), "Cannot open file " + path("missing.bmp") + ".");
    QCOMPARE(dialogs_.errors.size(), 2);

    click("defaultImageAction");
    QVERIFY(options().image.empty() && item("defaultImageAction")->isChecked());
    QVERIFY(label("pictureLabel")->pixmap().toImage().pixelColor(24, 24) != QColor(Qt::red));
  }

  void storedPictureThatIsGone() {
    // The icon stays and the path is kept, without a word: the file may come back.
    writeIni("Image=" + path("gone.bmp"));
    MainWindow* w = open();
    QVERIFY(!item("defaultImageAction")->isChecked());
    QVERIFY(label("pictureLabel")->pixmap().toImage().pixelColor(24, 24).alpha() > 0);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialogs_.errors + dialogs_.questions, QStringList{});
    quitAndSave();
    QVERIFY(FileText(ini()).contains("Image=" + path("gone.bmp") + "\n"));
  }

  // What the error box says for each fact the settings and the pictures report; anything else
  // by its own message.
  void errorBoxWords_data() {
    QTest::addColumn<int>("which");  // 0 picture, 1 settings, 2 another error
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("words");
    using K = PictureError::Kind;
    using F = PictureError::Format;
    const auto invalid = [](const char* row, F format, const char* words) {
      QTest::newRow(row) << 0 << int(K::NotValid) << ".x" << int(format) << words;
    };
    invalid("bitmap", F::Bitmap, "Bitmap image is not valid");
    invalid("icon", F::Icon, "Icon image is not valid");
    invalid("metafile", F::Metafile, "Metafile is not valid");
    invalid("png", F::Png, "PNG image is not valid");
    invalid("jpeg", F::Jpeg, "JPEG image is not valid");
    invalid("gif", F::Gif, "GIF image is not valid");
    invalid("svg", F::Svg, "SVG image is not valid");
    QTest::newRow("unknown extension, as written") << 0 << int(K::UnknownExtension) << ".TIFF" << 0
                                                   << "Unknown picture file extension (.TIFF)";
    QTest::newRow("no extension") << 0 << int(K::UnknownExtension) << "" << 0
                                  << "Unknown picture file extension (.)";
    QTest::newRow("trailing dot") << 0 << int(K::UnknownExtension) << "." << 0
                                  << "Unknown picture file extension (.)";
    QTest::newRow("not opened") << 0 << int(K::NotOpened) << ".png" << 0
                                << "Cannot open file /p/caf\u00e9.png";
    QTest::newRow("settings") << 1 << 0 << "" << 0 << "Unable to write to /p/caf\u00e9.png";
    QTest::newRow("another error") << 2 << 0 << "" << 0 << "/p/caf\u00e9.png";
  }
  void errorBoxWords() {
    QFETCH(int, which);
    QFETCH(int, kind);
    QFETCH(QString, extension);
    QFETCH(int, format);
    QFETCH(QString, words);
    const std::string path = "/p/caf\xc3\xa9.png";
    const auto said = [&]() -> QString {
      try {
        if (which == 0) {
          throw PictureError(PictureError::Kind(kind), path, extension.toStdString(),
                             PictureError::Format(format));
        }
        if (which == 1) throw SettingsError(path, EROFS);
        throw std::runtime_error(path);
      } catch (const std::exception& error) {
        return ErrorText::of(error);
      }
    };
    QCOMPARE(said(), words);
  }

  void storedPictureThatFailsToLoad() {
    QFile bad(path("bad.bmp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is no bitmap");
    bad.close();
    writeIni("Image=" + path("bad.bmp"));
    MainWindow* w = open();
    QCOMPARE(dialogs_.errors, QStringList{"Bitmap image is not valid."});
    // The rest of the start-up went on after the box.
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), QPoint(204, 115));
    QCOMPARE(QString::fromStdString(options().image), path("bad.bmp"));
  }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
