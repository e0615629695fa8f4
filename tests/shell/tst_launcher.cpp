// The launcher and its console window on real processes: the stand-in tool for chosen
// behaviour, and the real wavpack and wvunpack.
#include <QtTest>

#include <signal.h>

#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "engine/batch.h"
#include "shell/console_window.h"
#include "shell/desktop_shell.h"
#include "shell/tool_process.h"
#include "support/file_contents.h"
#include "support/wav_writer.h"

using namespace quillmere;
using quillmere::testing::FileBytes;
using quillmere::testing::FileText;

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);

QList<ConsoleWindow*> Consoles() {
  QList<ConsoleWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* console = qobject_cast<ConsoleWindow*>(w); console && console->isVisible()) {
      found << console;
    }
  }
  return found;
}

// One tool run through the shell, with its console.
struct Run {
  DesktopShell shell{ConsoleWindows()};
  std::optional<ToolEnd> end;
  Launch launch;

  explicit Run(const QStringList& args, bool minimize = false, QString program = kStandin) {
    ToolCommand command{program.toStdString(), {}};
    for (const QString& a : args) command.args.push_back(a.toStdString());
    launch = shell.ExecApp(command, minimize, [this](const ToolEnd& e) { end = e; });
  }
  bool Wait(int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!end && t.elapsed() < ms) QTest::qWait(5);
    QTest::qWait(20);  // let a console that closes itself go
    return end.has_value();
  }
};

// Whether wvunpack finds the file complete and sound.
bool Verifies(const QString& wv) {
  QProcess check;
  check.setStandardOutputFile(QProcess::nullDevice());
  check.setStandardErrorFile(QProcess::nullDevice());
  check.start("wvunpack", {"-qvv", wv});
  return check.waitForFinished(10000) && check.exitStatus() == QProcess::NormalExit &&
         check.exitCode() == 0;
}

class NoticeView final : public BatchView {
 public:
  QStringList log;
  void SetBusy() override {}
  void SetIdle() override {}
  Answer MessageBox(const std::string& text, const std::string&, Buttons, Icon) override {
    log << "box " + QString::fromStdString(text);
    return Answer::No;
  }
  void ShowNotice(const std::string& text) override { log << QString::fromStdString(text); }
  void ShowError(const std::string& text) override { log << QString::fromStdString(text); }
};

}  // namespace

class LauncherTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString Path(const QString& name) { return dir_.filePath(name); }

 private slots:
  void initTestCase() {
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
  }
  void cleanup() {
    for (ConsoleWindow* c : Consoles()) c->close();
    QTest::qWait(10);
  }

  void endings_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("signalled");
    QTest::addColumn<int>("code");
    QTest::newRow("exit 0") << QStringList{"--exit", "0"} << false << 0;
    QTest::newRow("exit 1") << QStringList{"--print", "x", "--exit", "1"} << false << 1;
    QTest::newRow("exit 255") << QStringList{"--exit", "255"} << false << 255;
    QTest::newRow("killed") << QStringList{"--signal", "9"} << true << 9;
    QTest::newRow("terminated") << QStringList{"--signal", "15"} << true << 15;
  }
  void endings() {
    QFETCH(QStringList, args);
    QFETCH(bool, signalled);
    QFETCH(int, code);
    Run run(args);
    QVERIFY(run.launch.started);
    QVERIFY(run.Wait());
    QCOMPARE(*run.end, signalled ? ToolEnd::signal(code) : ToolEnd::exit(code));
    // A success closes its console; a failure keeps it open with the status.
    const auto consoles = Consoles();
    QCOMPARE(consoles.size(), run.end->ok() ? 0 : 1);
    if (!run.end->ok()) {
      QVERIFY2(consoles[0]->Status()->text().contains(QString::number(code)),
               qPrintable(consoles[0]->Status()->text()));
    }
  }

  void notStarted_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("reason");
    QTest::newRow("bare name not on PATH") << "no-such-tool-q"
                                           << "Cannot start no-such-tool-q: not found on PATH";
    QTest::newRow("missing path") << "/nonexistent/wavpack"
                                  << "Cannot start /nonexistent/wavpack: No such file or directory";
    QTest::newRow("not executable") << "@plain"
                                    << "Cannot start @plain: Permission denied";
    QTest::newRow("folder") << "@"
                            << "Cannot start @: No such file or directory";
  }
  void notStarted() {
    std::ofstream(Path("plain").toStdString()) << "#!/bin/sh\n";
    QFETCH(QString, program);
    QFETCH(QString, reason);
    program.replace("@", dir_.path() + "/");
    reason.replace("@", dir_.path() + "/");
    if (program.endsWith('/')) program.chop(1), reason.replace("/:", ":");
    Run run({}, false, program);
    QVERIFY(!run.launch.started);
    QCOMPARE(QString::fromStdString(run.launch.reason), reason);
    QVERIFY(Consoles().isEmpty());
  }

  void argumentsArriveUnchanged() {
    const QStringList odd{"it's", "two words", "$HOME", "a;b|c", "\"q\"", "", "-o"};
    Run run(QStringList{"--args-to", Path("args.txt")} + odd);
    QVERIFY(run.Wait());
    QCOMPARE(FileText(Path("args.txt")),
             (QStringList{"--args-to", Path("args.txt")} + odd).join('\n') + '\n');
  }

  void consoleShowsOutputAsATerminalWould() {
    Run run({"--print", "hello", "--progress", "--stderr", "bye\n", "--exit", "3"});
    QVERIFY(run.Wait());
    const auto consoles = Consoles();
    QCOMPARE(consoles.size(), 1);
    ConsoleWindow* console = consoles[0];
    QCOMPARE(console->OutputText(), QString("hello\ncreated out.wv in 0.10 secs          \nbye\n"));
    QCOMPARE(console->ProgressValue(), 100);
    QVERIFY(console->windowTitle().startsWith(kStandin + " --print hello --progress --stderr "));
    QVERIFY(console->Status()->text().contains("exit status 3"));
  }

  void answersReachTheTool_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("yes") << "yes" << 0;
    QTest::newRow("no") << "no" << 1;
  }
  void answersReachTheTool() {
    QFETCH(QString, answer);
    QFETCH(int, code);
    Run run({"--ask", "overwrite /m/a.wv (yes/no/all)? ", "--exit", "0"}, /*minimize=*/true);
    QTRY_COMPARE(Consoles().size(), 1);
    ConsoleWindow* console = Consoles()[0];
    QVERIFY(console->windowState() & Qt::WindowMinimized);
    // The question ends mid-line and the tool waits: the console comes forward.
    QTRY_VERIFY(!(console->windowState() & Qt::WindowMinimized));
    QCOMPARE(console->OutputText(), QString("overwrite /m/a.wv (yes/no/all)? "));
    console->Input()->setText(answer);
    QTest::keyClick(console->Input(), Qt::Key_Return);
    QVERIFY(run.Wait());
    QCOMPARE(*run.end, ToolEnd::exit(code));
  }

  void progressDoesNotCallTheConsoleForward() {
    Run run({"--stderr", " 40% done...", "--sleep-ms", "700"}, /*minimize=*/true);
    QTRY_COMPARE(Consoles().size(), 1);
    QTest::qWait(ConsoleWindow::kQuestionDelayMs * 2);
    QVERIFY(Consoles()[0]->windowState() & Qt::WindowMinimized);
    QVERIFY(run.Wait());
  }

  void closingTheConsoleEndsInputNotTheTool() {
    Run run({"--ask", "overwrite? ", "--exit", "0"});
    QTRY_COMPARE(Consoles().size(), 1);
    Consoles()[0]->close();
    QVERIFY(run.Wait());
    QCOMPARE(*run.end, ToolEnd::exit(1));  // end of input: the tool gave up on its own
  }

  void minimizeIsHonoured() {
    for (bool minimize : {false, true}) {
      Run run({"--sleep-ms", "200"}, minimize);
      QTRY_COMPARE(Consoles().size(), 1);
      QCOMPARE(bool(Consoles()[0]->windowState() & Qt::WindowMinimized), minimize);
      QVERIFY(run.Wait());
    }
  }

  void endedToolsAreReaped() {
    auto* process = new ToolProcess;
    QVERIFY(process->start({kStandin.toStdString(), {"--exit", "0"}}).started);
    const pid_t pid = process->pid();
    QSignalSpy finished(process, &ToolProcess::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(::kill(pid, 0), -1);  // no zombie left behind
    QCOMPARE(errno, ESRCH);
    delete process;
  }

  void eventLoopStaysLiveDuringARun() {
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    Run run({"--sleep-ms", "400"});
    QVERIFY(run.Wait());
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
  }

  void quittingLeavesTheToolRunning() {
    // Output written after the launcher has gone must neither kill nor stall the tool.
    const QString done = Path("done.txt");
    QProcess quitter;
    quitter.start(LAUNCH_AND_QUIT, {"150", kStandin, "--spam-ms", "600", "--touch", done});
    QVERIFY(quitter.waitForFinished(5000));
    QCOMPARE(quitter.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(done));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), 5000);

    // The same with the real encoder: its output file is complete.
    const QString wav = Path("long.wav"), wv = Path("long.wv");
    QVERIFY(testing::WriteWav(wav.toStdString(), 30));
    quitter.start(LAUNCH_AND_QUIT, {"30", "wavpack", "-hhx4", wav, "-o", wv});
    QVERIFY(quitter.waitForFinished(5000));
    QCOMPARE(quitter.exitCode(), 0);
    QVERIFY(!Verifies(wv));  // still being written
    QTRY_VERIFY_WITH_TIMEOUT(Verifies(wv), 30000);
  }

  void realToolsRoundTrip() {
    const QString wav = Path("round trip.wav");
    QVERIFY(testing::WriteWav(wav.toStdString(), 1.5));
    Options options;
    NoticeView view;
    DesktopShell shell{ConsoleWindows()};
    Converter converter(options, shell, view);
    converter.fdFilesDrop({wav.toStdString()});
    QTRY_VERIFY_WITH_TIMEOUT(!converter.Running(), 20000);
    QVERIFY(QFileInfo::exists(Path("round trip.wv")));
    options.outputDir = Path("restored").toStdString();
    converter.fdFilesDrop({Path("round trip.wv").toStdString()});
    QTRY_VERIFY_WITH_TIMEOUT(!converter.Running(), 20000);
    QCOMPARE(view.log, QStringList{});
    QVERIFY(!FileBytes(wav).isEmpty());
    QVERIFY(FileBytes(wav) == FileBytes(Path("restored/round trip.wav")));

    // The target exists now: the encoder asks, a "no" fails the file and the source stays.
    options.outputDir.clear();
    options.deleteSource = true;
    converter.fdFilesDrop({wav.toStdString()});
    QTRY_COMPARE(Consoles().size(), 1);
    ConsoleWindow* console = Consoles()[0];
    QTRY_VERIFY(console->OutputText().contains("(yes/no/all)? "));
    console->Input()->setText("no");
    QTest::keyClick(console->Input(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!converter.Running(), 20000);
    QCOMPARE(view.log, (QStringList{"box Do you want to turn off the\nDelete Source option "
                                    "before\nproceeding?",
                                    "Encoding failed!"}));
    QVERIFY(QFileInfo::exists(wav));
  }
};

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
