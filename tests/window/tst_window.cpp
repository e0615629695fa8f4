// The drop window through its real widgets, menu and dialogs, with the real tools behind it.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "shell/desktop_shell.h"
#include "support/file_contents.h"
#include "support/modal_pilot.h"
#include "support/wav_writer.h"
#include "window/file_drop.h"
#include "window/main_window.h"

using namespace quillmere;
using quillmere::testing::FileBytes;
using quillmere::testing::FileText;
using quillmere::testing::ModalPilot;

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);

QByteArray UriList(const QStringList& paths) {
  QByteArray list;
  for (const QString& path : paths) {
    list += "file://" + QFile::encodeName(path).toPercentEncoding("/") + "\r\n";
  }
  return list;
}

// What a file manager's drag delivers, as events on the window.
bool Drop(QWidget* target, const QStringList& paths, QPoint at = {60, 60}) {
  QMimeData mime;
  mime.setData("text/uri-list", UriList(paths));
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

// The menu as a tree: one line an item, "-" per level, with its kind.
void Dump(const QMenu* menu, const QString& indent, QStringList& out) {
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
    if (a->menu()) Dump(a->menu(), indent + "- ", out);
  }
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::unique_ptr<DesktopShell> shell_;
  Options options_;
  std::unique_ptr<TfrmMain> window_;

  QString Path(const QString& name) const { return dir_.filePath(name); }
  QString Ini() const { return Path("Quillmere.ini"); }
  TfrmMain* Open() {
    window_ = std::make_unique<TfrmMain>(options_, *shell_, Ini().toStdString());
    window_->show();
    return window_.get();
  }
  QAction* Item(const char* name) { return window_->findChild<QAction*>(name); }
  void Click(const char* name) {
    QAction* item = Item(name);
    QVERIFY2(item, name);
    item->trigger();
  }
  QLabel* Label(const char* name) { return window_->findChild<QLabel*>(name); }
  QWidget* Panel() { return window_->findChild<QWidget*>("pnlMain"); }
  QStringList Checked() {
    QStringList names;
    for (QAction* a : window_->findChildren<QAction*>()) {
      if (a->isChecked() && !a->objectName().isEmpty()) names << a->objectName();
    }
    names.sort();
    return names;
  }
  bool WaitIdle(int ms = 20000) {
    QTest::qWait(30);
    QElapsedTimer t;
    t.start();
    while (window_->converter().Running() && t.elapsed() < ms) QTest::qWait(10);
    return !window_->converter().Running();
  }

 private slots:
  void initTestCase() {
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
    shell_ = std::make_unique<DesktopShell>(ConsoleWindows());
  }
  void init() {
    QFile::remove(Ini());
    options_ = Options{};
  }
  void cleanup() {
    window_.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isWindow() && w->isVisible()) w->close();
    }
  }

  void fileDropReceiver() {
    QWidget target;
    {
      TFileDrop fd;
      fd.SetEnableDrop(true);  // no control yet: ignored
      QVERIFY(!fd.EnableDrop());
      fd.SetDropControl(&target);
      QVERIFY(fd.EnableDrop() && target.acceptDrops());

      // No handler: the list is filled all the same, byte for byte and in order.
      const QString longName = dir_.filePath(QString(140, 'n') + ".wav");
      const QByteArray latin1 = QFile::encodeName(dir_.path()) + "/caf\xe9.wav";
      QMimeData mime;
      mime.setData("text/uri-list", "# a comment\r\n" + UriList({longName}) + "file://" +
                                        latin1.toPercentEncoding("/") + "\r\n" +
                                        "file://elsewhere.example/remote.wav\r\n" +
                                        "file://localhost/tmp/b%20c.wav\r\n");
      // As a drag delivers it: an enter makes the widget the target, then the drop.
      QDragEnterEvent enter(QPoint(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QDropEvent drop(QPointF(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&target, &enter);
      QVERIFY(enter.isAccepted());
      QApplication::sendEvent(&target, &drop);
      QVERIFY(drop.isAccepted());
      QCOMPARE(fd.FileCount(), 3);
      QCOMPARE(fd.Files()[0], QFile::encodeName(longName).toStdString());
      QCOMPARE(fd.Files()[1], latin1.toStdString());
      QCOMPARE(fd.Files()[2], std::string("/tmp/b c.wav"));
      QCOMPARE(fd.DropPoint(), QPoint(7, 9));

      int fired = 0;
      fd.OnDrop = [&](TFileDrop* sender) {
        QCOMPARE(sender, &fd);
        ++fired;
      };
      QApplication::sendEvent(&target, &enter);
      QApplication::sendEvent(&target, &drop);
      QCOMPARE(fired, 1);

      // Released, the widget has its own handling back and takes no drops; twice is harmless.
      fd.SetDropControl(nullptr);
      fd.SetDropControl(nullptr);
      QVERIFY(!target.acceptDrops() && !fd.EnableDrop());
      QDragEnterEvent refused(QPoint(7, 9), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&target, &refused);
      QVERIFY(!refused.isAccepted());
      QCOMPARE(fired, 1);
      fd.SetDropControl(&target);
    }
    // Destroyed while bound: dropping is off again.
    QVERIFY(!target.acceptDrops());
  }

  void firstStart() {
    TfrmMain* w = Open();
    QCOMPARE(w->pos(), QPoint(204, 115));
    QCOMPARE(w->size(), QSize(119, 119));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(Checked(), (QStringList{"pmDefaultImage", "pmHigh", "pmSourceDir", "pmStayOnTop"}));
    QVERIFY(!Item("pmCancel")->isVisible());
    QCOMPARE(Label("lbl1")->text(), QString("Drop Files Here"));
    QCOMPARE(Label("lbl2")->text(), QString("WavPack"));
    QCOMPARE(Label("lbl1")->geometry(), QRect(1, 9, 117, 16));
    QCOMPARE(Label("img1")->geometry(), QRect(35, 33, 48, 48));
    QCOMPARE(Label("lbl2")->geometry(), QRect(1, 89, 117, 13));
    QVERIFY(Label("lbl1")->font().bold());
    QCOMPARE(Label("lbl1")->font().pixelSize(), 13);
    QCOMPARE(Label("lbl1")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // The built-in picture is there, centred.
    const QImage picture = Label("img1")->pixmap().toImage();
    QVERIFY(picture.pixelColor(24, 24).alpha() > 0);
    QCOMPARE(picture.pixelColor(2, 2).alpha(), 0);
  }

  void menuLayout() {
    Open();
    QStringList tree;
    Dump(window_->menu(), "", tree);
    QCOMPARE(tree, (QStringList{
                       "pmCancel \"Cancel\" command",
                       "pmPreset \"Lossless Modes\" submenu",
                       "- pmHigh \"High\" radio",
                       "- pmFast \"Fast\" radio",
                       "pmLossy \"Lossy Modes\" submenu",
                       "- pm256 \"256 kbps\" radio",
                       "- pm320 \"320 kbps\" radio",
                       "- pm384 \"384 kbps\" radio",
                       "- pm448 \"448 kbps\" radio",
                       "- pm512 \"512 kbps\" radio",
                       "- N1 \"-\" separator",
                       "- pmDisableJS \"Disable Joint Stereo\" check",
                       "- pmRestore \"Create Restore File\" check",
                       "pmOptions \"Options\" submenu",
                       "- pmSFX \"Self Extracting\" check",
                       "- pmMode \"Mode\" submenu",
                       "- - pmStayOnTop \"Stay On Top\" check",
                       "- - pmMinimizeDOS \"Minimize DOS Window\" check",
                       "- - pmDeleteSource \"Delete Source Files\" check",
                       "- pmOutput \"Output\" submenu",
                       "- - pmSetOutputDirectory \"Set Output Directory...\" command",
                       "- - pmSourceDir \"Use Default Directory\" radio",
                       "- pmPrograms \"Programs\" submenu",
                       "- - pmSetEncoder \"Set Encoder...\" command",
                       "- - pmSetDecoder \"Set Decoder...\" command",
                       "- pmImage \"Image\" submenu",
                       "- - pmSelectImage \"Select New Image...\" command",
                       "- - pmDefaultImage \"Use Default Image\" radio",
                       "pmAbout \"About\" command",
                       "pmExit \"Exit\" command",
                   }));
  }

  void menuCommands_data() {
    QTest::addColumn<QString>("settings");  // the file's Options section before the start
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("checked");
    const QStringList base{"pmDefaultImage", "pmSourceDir", "pmStayOnTop"};
    auto with = [&](QStringList extra) {
      extra += base;
      extra.sort();
      return extra;
    };
    QTest::newRow("448 then High")
        << "" << QStringList{"pm448", "pmHigh"} << "-h" << with({"pmHigh"});
    QTest::newRow("320 keeps Restore")
        << "" << QStringList{"pmRestore", "pm320"} << "-b320" << with({"pm320", "pmRestore"});
    QTest::newRow("Fast clears Restore and its mark")
        << "" << QStringList{"pmRestore", "pmDisableJS", "pm320", "pmFast"} << "-f"
        << with({"pmFast"});
    QTest::newRow("unknown mode checks none") << "Mode=-H" << QStringList{} << "-H" << base;
    QTest::newRow("unknown mode until a choice")
        << "Mode=-H" << QStringList{"pm512"} << "-b512" << with({"pm512"});
    QTest::newRow("stored mode") << "Mode=-b384" << QStringList{} << "-b384" << with({"pm384"});
    QTest::newRow("switches flip")
        << "" << QStringList{"pmSFX", "pmMinimizeDOS", "pmDeleteSource", "pmDisableJS"} << "-h"
        << with({"pmHigh", "pmSFX", "pmMinimizeDOS", "pmDeleteSource", "pmDisableJS"});
    QTest::newRow("switch twice") << "" << QStringList{"pmSFX", "pmSFX"} << "-h"
                                  << with({"pmHigh"});
    QTest::newRow("default directory clears the folder")
        << "OutputDir=/tmp/out" << QStringList{"pmSourceDir"} << "-h" << with({"pmHigh"});
    QTest::newRow("stored folder unchecks default")
        << "OutputDir=/tmp/out" << QStringList{} << "-h"
        << QStringList{"pmDefaultImage", "pmHigh", "pmStayOnTop"};
  }
  void menuCommands() {
    QFETCH(QString, settings);
    QFETCH(QStringList, clicks);
    QFETCH(QString, mode);
    QFETCH(QStringList, checked);
    QFile ini(Ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\n" + settings + "\n").toUtf8());
    ini.close();
    Open();
    for (const QString& name : clicks) Click(name.toLatin1().constData());
    QCOMPARE(QString::fromStdString(options_.mode), mode);
    QCOMPARE(Checked(), checked);
    // Flags follow the marks they drive.
    QCOMPARE(options_.restoreFile, Item("pmRestore")->isChecked());
    QCOMPARE(options_.disableJointStereo, Item("pmDisableJS")->isChecked());
    QCOMPARE(options_.outputDir.empty(), Item("pmSourceDir")->isChecked());
  }

  void stayOnTopTwice() {
    TfrmMain* w = Open();
    Click("pmStayOnTop");
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!options_.stayOnTop && !Item("pmStayOnTop")->isChecked());
    QVERIFY(w->isVisible());
    Click("pmStayOnTop");
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(options_.stayOnTop && Item("pmStayOnTop")->isChecked());
    QCOMPARE(w->pos(), QPoint(204, 115));
  }

  void dropConvertsWithTheRealTools() {
    TfrmMain* w = Open();
    QDir().mkpath(Path("in"));
    const QString a = Path("in/f\xc3\xbcnf song.wav"), b = Path("in/B.WAV");
    QVERIFY(testing::WriteWav(a.toStdString(), 0.5, 1));
    QVERIFY(testing::WriteWav(b.toStdString(), 0.5, 2));
    QVERIFY(Drop(w, {a, b}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Path("in/B.wv")), 20000);
    QVERIFY(WaitIdle());
    QVERIFY(QFileInfo::exists(Path("in/f\xc3\xbcnf song.wv")));
    options_.outputDir = Path("back").toStdString();
    QVERIFY(Drop(w, {Path("in/f\xc3\xbcnf song.wv"), Path("in/B.wv")}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Path("back/B.wav")), 20000);
    QVERIFY(WaitIdle());
    QVERIFY(!FileBytes(a).isEmpty());
    QVERIFY(FileBytes(Path("back/f\xc3\xbcnf song.wav")) == FileBytes(a));
    QVERIFY(FileBytes(Path("back/B.wav")) == FileBytes(b));
  }

  void dragsWithoutLocalFilesAreRefused() {
    TfrmMain* w = Open();
    QMimeData mime;
    mime.setData("text/uri-list", "https://example.org/a.wav\r\n");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QVERIFY(!enter.isAccepted());
  }

  void deleteSourceWarning() {
    options_.deleteSource = true;
    QFile ini(Ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nDeleteSource=1\n");
    ini.close();
    TfrmMain* w = Open();
    ModalPilot pilot;
    const QString warning =
        "Warning - Source Files Will Be Deleted | Do you want to turn off the\nDelete Source "
        "option before\nproceeding?";
    const QString a = Path("w/a.wav");
    QDir().mkpath(Path("w"));
    QVERIFY(testing::WriteWav(a.toStdString(), 0.3));

    // Cancel: nothing happens.
    pilot.buttons = {QMessageBox::Cancel};
    QVERIFY(Drop(w, {a}));
    QTRY_COMPARE(pilot.seen, QStringList{warning});
    QTest::qWait(100);
    QVERIFY(!QFileInfo::exists(Path("w/a.wv")));
    QVERIFY(options_.deleteSource);

    // No: converted, and the source goes to the trash.
    pilot.buttons = {QMessageBox::No};
    QVERIFY(Drop(w, {a}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Path("w/a.wv")), 20000);
    QVERIFY(WaitIdle());
    QTRY_VERIFY(!QFileInfo::exists(a));
    QVERIFY(QFileInfo::exists(Path("data/Trash/files/a.wav")));

    // Yes: the option and its mark go off, and the source stays.
    QVERIFY(QFile::rename(Path("w/a.wv"), Path("w/b.wv")));
    pilot.buttons = {QMessageBox::Yes};
    QVERIFY(Drop(w, {Path("w/b.wv")}));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(Path("w/b.wav")), 20000);
    QVERIFY(WaitIdle());
    QVERIFY(QFileInfo::exists(Path("w/b.wv")));
    QVERIFY(!options_.deleteSource);
    QVERIFY(!Item("pmDeleteSource")->isChecked());
    QCOMPARE(pilot.seen, (QStringList{warning, warning, warning}));
  }

  void cancelDuringABatch() {
    options_.encoder = kStandin.toStdString();
    QFile ini(Ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\nEncoder=" + kStandin + "\nMode=--sleep-ms 300 --log-to " +
               Path("runs.log") + "\n")
                  .toUtf8());
    ini.close();
    TfrmMain* w = Open();
    QVERIFY(Drop(w, {Path("1.wav"), Path("2.wav"), Path("3.wav")}));
    QTRY_VERIFY(Item("pmCancel")->isVisible());
    Click("pmCancel");
    QCOMPARE(Label("lbl1")->text(), QString("Cancel"));
    QVERIFY(WaitIdle());
    QCOMPARE(Label("lbl1")->text(), QString("Drop Files Here"));
    QVERIFY(!Item("pmCancel")->isVisible());
    QVERIFY(Label("img1")->isVisible());
    QCOMPARE(FileText(Path("runs.log")).count('\n'), 1);
  }

  void dropDuringABatchWaits() {
    QFile ini(Ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\nEncoder=" + kStandin + "\nMode=--sleep-ms 200 --log-to " +
               Path("queue.log") + "\n")
                  .toUtf8());
    ini.close();
    TfrmMain* w = Open();
    QVERIFY(Drop(w, {Path("1.wav"), Path("2.wav")}));
    QTRY_VERIFY(w->converter().Running());
    QVERIFY(Drop(w, {Path("3.wav")}));
    QTRY_COMPARE(w->converter().QueuedDrops(), std::size_t{1});
    QVERIFY(WaitIdle());
    const QStringList runs = FileText(Path("queue.log")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(runs.size(), 3);
    QVERIFY(runs[0].contains("1.wav") && runs[1].contains("2.wav") && runs[2].contains("3.wav"));
  }

  void settingsSurviveARestart() {
    TfrmMain* w = Open();
    Click("pm448");
    Click("pmDisableJS");
    Click("pmMinimizeDOS");
    Click("pmStayOnTop");
    w->move(-40, 32);
    window_.reset();  // destroying the window saves
    QCOMPARE(FileText(Ini()),
             QString("[Options]\nLeft=-40\nTop=32\nEncoder=wavpack\nDecoder=wvunpack\nImage=\n"
                     "OutputDir=\nMode=-b448\nStayOnTop=0\nMinimize=1\nDeleteSource=0\nSFX=0\n"
                     "Restore=0\nDisableJS=1\n"));
    options_ = Options{};
    w = Open();
    QCOMPARE(w->pos(), QPoint(-40, 32));
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(Checked(), (QStringList{"pm448", "pmDefaultImage", "pmDisableJS", "pmMinimizeDOS",
                                     "pmSourceDir"}));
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
    TfrmMain* w = Open();
    const auto mods = Qt::KeyboardModifiers(modifiers);
    const auto held = Qt::MouseButtons(buttons);
    const Qt::MouseButton first = (held & Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)),
                      first, held, mods);
    QApplication::sendEvent(Panel(), &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 75), w->mapToGlobal(QPointF(60, 75)),
                     Qt::NoButton, held, mods);
    QApplication::sendEvent(Panel(), &move);
    QCOMPARE(w->pos(), moves ? QPoint(214, 140) : QPoint(204, 115));
  }

  void doubleClickAndCloseEndTheProgram() {
    TfrmMain* w = Open();
    QSignalSpy quit(w, &TfrmMain::quitRequested);
    QTest::mouseDClick(Panel(), Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(quit.size(), 1);
    QVERIFY(w->converter().Cancelled());
    w->close();
    QCOMPARE(quit.size(), 2);
    Click("pmExit");
    QCOMPARE(quit.size(), 3);
  }

  void menuOpensAtReleaseAndMenuKey() {
    TfrmMain* w = Open();
    QTest::mouseRelease(Panel(), Qt::RightButton, {}, QPoint(40, 70));
    QTRY_VERIFY(w->menu()->isVisible());
    QCOMPARE(w->menu()->pos(), w->mapToGlobal(QPoint(40, 70)));
    w->menu()->close();
    QTest::mouseRelease(Panel(), Qt::LeftButton, {}, QPoint(40, 70));
    QVERIFY(!w->menu()->isVisible());
    QTest::keyClick(w, Qt::Key_Menu);
    QTRY_VERIFY(w->menu()->isVisible());
    QCOMPARE(w->menu()->pos(), w->mapToGlobal(QPoint(0, 0)));
    w->menu()->close();
    QTest::keyClick(w, Qt::Key_Menu, Qt::ShiftModifier);
    QVERIFY(!w->menu()->isVisible());
  }

  void programDialogStartsFromTheCurrentTool() {
    Open();
    ModalPilot pilot;
    QString shownName, shownDir;
    pilot.dialogs = {[&](QFileDialog* d) {
      shownName = d->selectedFiles().value(0);
      shownDir = d->directory().path();
      return true;  // OK as it stands
    }};
    Click("pmSetEncoder");
    QCOMPARE(shownName, QString("/usr/bin/wavpack"));
    QCOMPARE(shownDir, QString("/usr/bin"));
    QCOMPARE(QString::fromStdString(options_.encoder), QString("/usr/bin/wavpack"));
    pilot.dialogs = {[](QFileDialog*) { return false; }};
    Click("pmSetDecoder");  // cancelled: nothing changes
    QCOMPARE(QString::fromStdString(options_.decoder), QString("wvunpack"));
  }

  void outputFolderFromThePicker() {
    Open();
    ModalPilot pilot;
    QDir().mkpath(Path("chosen"));
    pilot.dialogs = {[&](QFileDialog* d) {
      d->setDirectory(Path("chosen"));
      return true;
    }};
    Click("pmSetOutputDirectory");
    QCOMPARE(pilot.seen, QStringList{"dialog Please specify a directory"});
    QCOMPARE(QString::fromStdString(options_.outputDir), Path("chosen"));
    QVERIFY(!Item("pmSourceDir")->isChecked());
    Click("pmSourceDir");
    QVERIFY(options_.outputDir.empty() && Item("pmSourceDir")->isChecked());
  }

  void pictureFromTheMenu() {
    Open();
    ModalPilot pilot;
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(Path("red.png")));
    auto choose = [&](const QString& file) {
      pilot.dialogs = {[file](QFileDialog* d) {
        d->selectFile(file);
        return true;
      }};
      Click("pmSelectImage");
    };
    choose(Path("red.png"));
    QCOMPARE(Label("img1")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::red));
    QCOMPARE(Label("img1")->pixmap().toImage().pixelColor(24, 10).alpha(), 0);  // centred
    QVERIFY(!Item("pmDefaultImage")->isChecked());

    // A name with an unknown extension: the path is kept, the picture stays.
    choose(Path("notes.xyz"));
    QCOMPARE(pilot.seen.last(), QString("Quillmere | Unknown picture file extension (.xyz)"));
    QCOMPARE(QString::fromStdString(options_.image), Path("notes.xyz"));
    QCOMPARE(Label("img1")->pixmap().toImage().pixelColor(24, 24), QColor(Qt::red));
    choose(Path("missing.bmp"));
    QCOMPARE(pilot.seen.last(), "Quillmere | Cannot open file " + Path("missing.bmp") + ".");

    Click("pmDefaultImage");
    QVERIFY(options_.image.empty() && Item("pmDefaultImage")->isChecked());
    QVERIFY(Label("img1")->pixmap().toImage().pixelColor(24, 24) != QColor(Qt::red));
  }

  void storedPictureAtStart() {
    // Gone: the icon stays and the path is kept.
    QFile ini(Ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\nImage=" + Path("gone.bmp") + "\n").toUtf8());
    ini.close();
    Open();
    QVERIFY(!Item("pmDefaultImage")->isChecked());
    window_.reset();
    QVERIFY(FileText(Ini()).contains("Image=" + Path("gone.bmp") + "\n"));

    // Present but broken: the error box, and the start-up steps after it are skipped.
    QFile bad(Path("bad.bmp"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("BM this is no bitmap");
    bad.close();
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\nImage=" + Path("bad.bmp") + "\n").toUtf8());
    ini.close();
    ModalPilot pilot;
    TfrmMain* w = Open();
    QCOMPARE(pilot.seen, QStringList{"Quillmere | Bitmap image is not valid."});
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
  }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
