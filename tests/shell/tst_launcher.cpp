// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher and the desktop shell on real processes: the stand-in tool for chosen behaviour,
// and the real wavpack and wvunpack on real files through the batch.
#include <QtTest>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <map>
#include <optional>

#include "engine/batch.h"
#include "engine/paths.h"
#include "engine/recording_fakes.h"
#include "model/reason_text.h"
#include "shell/desktop_shell.h"
#include "shell/file_services.h"
#include "shell/process_run.h"
#include "shell/tool_process.h"
#include "support/file_contents.h"
#include "support/private_mount.h"
#include "support/wav_writer.h"

using namespace quillmere;
using quillmere::testing::FileBytes;
using quillmere::testing::FileText;

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);
// Real tools on a loaded machine: only a hang should ever reach this.
constexpr int kToolMs = 120000;

std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

void touch(const QString& path) {
  QFile(path).open(QIODevice::WriteOnly);
}

// One tool run through the shell.
struct Run {
  DesktopShell shell;
  std::optional<ToolEnd> end;
  Launch launch;
  QPointer<ProcessRun> run;  // until the shell lets it go, after its end
  QByteArray output;

  explicit Run(std::vector<std::string> args, const QString& program = kStandin)
      : Run(ToolCommand{bytes(program), std::move(args)}) {}
  explicit Run(const ToolCommand& command) {
    run = static_cast<ProcessRun*>(shell.launch(command, launch));
    if (!run) return;
    QObject::connect(run, &ToolRun::outputRead, &shell,
                     [this](const QByteArray& b) { output += b; });
    QObject::connect(run, &ToolRun::finished, &shell, [this](const ToolEnd& e) { end = e; });
  }
  ToolProcess* process() const { return run ? run->process() : nullptr; }
  explicit Run(const QStringList& args, const QString& program = kStandin)
      : Run(toBytes(args), program) {}
  bool wait() {
    return QTest::qWaitFor([this] { return end.has_value(); }, kToolMs);
  }
  static std::vector<std::string> toBytes(const QStringList& args) {
    std::vector<std::string> words;
    for (const QString& a : args) words.push_back(bytes(a));
    return words;
  }
};

// Undoes a private read-only mount when the test ends, whatever ends it.
struct Unmounted final {
  std::string dir;
  ~Unmounted() { testing::Unmount(dir); }
};

// A launch that failed, as the batch's row words it.
QString notStartedText(const QString& program, const Launch& launch) {
  Reason reason = Reason::of(Reason::Kind::NotStarted);
  reason.path = bytes(program);
  reason.error = launch.error;
  return ReasonText::of(reason);
}

// Whether wvunpack finds the file complete and sound.
bool verifies(const QString& wv) {
  QProcess check;
  check.setStandardOutputFile(QProcess::nullDevice());
  check.setStandardErrorFile(QProcess::nullDevice());
  check.start("wvunpack", {"-q", "-v", wv});
  return check.waitForFinished(-1) && check.exitStatus() == QProcess::NormalExit &&
         check.exitCode() == 0;
}

// The engine's batch on the desktop's shell, with every tool it started in view.
struct RealBatch {
  Options options;
  DesktopShell shell;
  Batch batch{options, shell};
  testing::Log log;
  testing::BatchRecorder view{log, batch};
  std::vector<ToolCommand> commands;
  std::vector<ToolEnd> toolEnds;
  FileId lastId = 0;
  QByteArray output;
  QByteArray answer;  // written to the tool when it asks whether to overwrite

  RealBatch() {
    QObject::connect(&batch, &Batch::toolStarted, &shell,
                     [this](FileId id, const ToolCommand& command) {
                       commands.push_back(command);
                       lastId = id;
                     });
    // What the batch publishes of a tool's output; the answer goes back through the batch.
    QObject::connect(&batch, &Batch::toolOutput, &shell, [this](FileId id, const QByteArray& b) {
      output += b;
      if (!answer.isEmpty() && output.contains("(yes/no/all)? ")) {
        batch.sendInput(id, answer);
        answer.clear();
      }
    });
    QObject::connect(&batch, &Batch::toolEnded, &shell,
                     [this](FileId, const ToolEnd& end) { toolEnds.push_back(end); });
  }
  // The running process whose command line names `path`, or 0.
  static pid_t processWriting(const std::string& path) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
      bool number = false;
      const pid_t pid = entry.toInt(&number);
      if (!number) continue;
      QFile cmdline("/proc/" + entry + "/cmdline");
      if (!cmdline.open(QIODevice::ReadOnly)) continue;
      if (cmdline.readAll().split('\0').contains(QByteArray::fromStdString(path))) return pid;
    }
    return 0;
  }
  // Drops the paths and waits for the batch's end.
  bool run(const std::vector<std::string>& paths) {
    const std::size_t before = view.ends.size();
    batch.drop(paths);
    return QTest::qWaitFor([&] { return view.ends.size() > before; }, kToolMs);
  }
  QStringList states() const {
    QStringList out;
    for (const std::string& line : view.files.stateLines(true)) out << QString::fromStdString(line);
    return out;
  }
  // A drop whose tool was not found.
  bool refused() const {
    return std::any_of(log.begin(), log.end(),
                       [](const std::string& line) { return line.starts_with("missing"); });
  }
};

// Gone, or ended and waiting only for whoever adopted it to reap it.
bool processGone(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  const QByteArray stat = FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype close = stat.lastIndexOf(')');
  return close > 0 && stat.mid(close + 2, 1) == "Z";
}

// Runs a tool to its end; its exit status, -1 when it did not end normally.
int runTool(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
  QProcess tool;
  tool.setStandardErrorFile(QProcess::nullDevice());
  tool.start(program, args);
  if (!tool.waitForFinished(kToolMs) || tool.exitStatus() != QProcess::NormalExit) return -1;
  if (out) *out = tool.readAllStandardOutput();
  return tool.exitCode();
}

// A FLAC of `seconds` of the test WAV, made by the reference encoder; the WAV beside it.
bool makeFlac(const QString& flac, double seconds) {
  const QString wav = flac.left(flac.lastIndexOf('.')) + ".wav";
  return testing::WriteWav(bytes(wav), seconds) &&
         runTool("flac", {"-s", "-f", "-0", wav, "-o", flac}) == 0;
}

// The process group of a running process, from its stat line; -1 when it is gone.
pid_t groupOf(pid_t pid) {
  const QByteArray stat = FileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const qsizetype close = stat.lastIndexOf(')');
  if (close < 0) return -1;
  const QList<QByteArray> fields = stat.mid(close + 2).split(' ');  // state, ppid, pgrp, ...
  return fields.size() > 2 ? fields[2].toInt() : -1;
}

bool hasArg(const ToolCommand& command, const std::string& arg) {
  return std::find(command.args.begin(), command.args.end(), arg) != command.args.end();
}

}  // namespace

class LauncherTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString path(const QString& name) { return dir_.filePath(name); }
  // A fresh folder of the temporary one, for one test's files.
  QString folder(const QString& name) {
    const QString made = path(name);
    QDir().mkpath(made);
    return made;
  }
  QStringList trashed() { return QDir(path("data/Trash/files")).entryList(QDir::Files); }

 private slots:
  void initTestCase() {
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
    // The private mount namespace is the calling thread's: made now, before the batch's pool
    // has threads, it is the one they see too, and a drop's listing finds what is mounted.
    const std::string probe = bytes(folder("probe"));
    const std::string why = testing::MountReadOnly(probe);
    QVERIFY2(why.empty(), why.c_str());
    testing::Unmount(probe);
  }
  void init() {
    // Each test sees only what it put in the trash itself.
    QVERIFY(QDir(path("data/Trash")).removeRecursively());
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
    QVERIFY(run.wait());
    QCOMPARE(*run.end, signalled ? ToolEnd::signal(code) : ToolEnd::exit(code));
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
    QFETCH(QString, program);
    QFETCH(QString, reason);
    QFile plain(path("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\n");
    plain.close();
    program.replace("@", dir_.path() + "/");
    reason.replace("@", dir_.path() + "/");
    if (program.endsWith('/')) program.chop(1), reason.replace("/:", ":");
    Run run(QStringList{}, program);
    QVERIFY(!run.launch.started);
    QCOMPARE(notStartedText(program, run.launch), reason);
    QVERIFY(!run.run);
  }

  // Executable, but no program the system can run: known once the spawn has tried, which is
  // before the launch returns. Nothing runs, so nothing is signalled.
  void refusedProgramIsNotStarted() {
    QFile garbage(path("garbage"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(
        "\x7f"
        "not a program\n");
    garbage.close();
    QVERIFY(garbage.setPermissions(garbage.permissions() | QFile::ExeOwner));
    Run run(QStringList{}, garbage.fileName());
    QVERIFY(!run.launch.started);
    QCOMPARE(run.launch.error, ENOEXEC);
    QCOMPARE(notStartedText(garbage.fileName(), run.launch),
             "Cannot start " + garbage.fileName() + ": Exec format error");
    QVERIFY(!run.run);
  }

  void argumentsArriveUnchanged() {
    // Byte for byte, a name that is not UTF-8 too: no shell, no text conversion between.
    const std::vector<std::string> odd{"it's",  "two words", "$HOME", "a;b|c",
                                       "\"q\"", "",          "-o",    "caf\xe9.wav"};
    std::vector<std::string> args{"--args-to", bytes(path("args.txt"))};
    args.insert(args.end(), odd.begin(), odd.end());
    Run run(args);
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(0));
    std::string expected;
    for (const std::string& a : args) expected += a + "\n";
    QCOMPARE(FileBytes(path("args.txt")), QByteArray::fromStdString(expected));
  }

  void outputAndInputReachTheTool_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("yes") << "yes" << 0;
    QTest::newRow("no") << "no" << 1;
    QTest::newRow("input closed") << "" << 1;  // end of input: the tool gives up on its own
  }
  void outputAndInputReachTheTool() {
    QFETCH(QString, answer);
    QFETCH(int, code);
    Run run(QStringList{"--print", "hello", "--ask", "overwrite a.wv (yes/no/all)? "});
    QVERIFY(run.launch.started);
    // stdout and stderr share one pipe, in the order written; the tool waits for its answer.
    QTRY_COMPARE(run.output, QByteArray("hello\noverwrite a.wv (yes/no/all)? "));
    QVERIFY(!run.end);
    ToolProcess* process = run.process();
    QVERIFY(process && process->isInputOpen());
    if (answer.isEmpty()) {
      process->closeInput();
      QVERIFY(!process->isInputOpen());
    } else {
      process->writeInput(answer.toUtf8() + "\n");
    }
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(code));
  }

  // As from a terminal, whatever the caller's state: no signal blocked, ignored ones still
  // ignored (SIGPIPE: a tool must see EPIPE, not die), a process group of its own, and no
  // descriptor of Quillmere's but the three it was given.
  void toolStartsClean() {
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    QCOMPARE(pthread_sigmask(SIG_BLOCK, &blocked, &previous), 0);
    Run status(QStringList{"/proc/self/status"}, "/bin/cat");
    QVERIFY(status.wait());
    Run descriptors(QStringList{"/proc/self/fd"}, "/bin/ls");
    QVERIFY(descriptors.wait());
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    const auto field = [&](const char* name) {
      const QRegularExpression line(QStringLiteral("^%1:\\s*(\\S+)$").arg(name),
                                    QRegularExpression::MultilineOption);
      return line.match(QString::fromLatin1(status.output)).captured(1);
    };
    QCOMPARE(field("SigBlk"), QStringLiteral("0000000000000000"));
    QVERIFY((field("SigIgn").toULongLong(nullptr, 16) >> (SIGPIPE - 1)) & 1);
    QVERIFY(!field("Pid").isEmpty());
    QCOMPARE(field("NSpgid"), field("Pid"));
    // Descriptors this test itself inherited open across exec pass on, as through any shell;
    // ls adds the folder it reads, at the lowest free number.
    QSet<int> expected{0, 1, 2};
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files)) {
      const int fd = name.toInt();
      if (fd > 2 && ::fcntl(fd, F_GETFD) == 0) expected.insert(fd);
    }
    int folder = 3;
    while (expected.contains(folder)) ++folder;
    expected.insert(folder);
    QSet<int> seen;
    for (const QByteArray& name : descriptors.output.split('\n')) {
      if (!name.isEmpty()) seen.insert(name.toInt());
    }
    QCOMPARE(seen, expected);
  }

  // Started with no standard input and output of its own (closed by whoever started it), the
  // pipes get those numbers: the tool must still read and write the right ends.
  void pipesAmongTheStandardDescriptors() {
    const int savedIn = ::dup(STDIN_FILENO), savedOut = ::dup(STDOUT_FILENO);
    QVERIFY(savedIn >= 0 && savedOut >= 0);
    ::close(STDIN_FILENO);
    ::close(STDOUT_FILENO);
    Run run(QStringList{"--print", "hello", "--ask", "overwrite a.wv (yes/no/all)? "});
    const bool asked =
        QTest::qWaitFor([&] { return run.output.endsWith("? ") || run.end; }, kToolMs);
    if (ToolProcess* process = run.process()) process->writeInput("yes\n");
    const bool ended = run.wait();
    ::dup2(savedIn, STDIN_FILENO);
    ::dup2(savedOut, STDOUT_FILENO);
    ::close(savedIn);
    ::close(savedOut);
    QVERIFY(asked && ended);
    QCOMPARE(run.output, QByteArray("hello\noverwrite a.wv (yes/no/all)? "));
    QCOMPARE(*run.end, ToolEnd::exit(0));
  }

  void endedToolsAreReaped() {
    auto* process = new ToolProcess;
    pid_t pid = -1;
    connect(process, &ToolProcess::started, this, [&pid, process] { pid = process->pid(); });
    QVERIFY(process->start({bytes(kStandin), {"--exit", "0"}}).started);
    QSignalSpy finished(process, &ToolProcess::finished);
    QVERIFY(finished.wait(kToolMs));
    QVERIFY(!process->isRunning());
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid, 0), -1);  // no zombie left behind
    QCOMPARE(errno, ESRCH);
    delete process;
  }

  // The pipes and the pidfd go with the process object, whether the tool ended first or the
  // object went before it had heard of the spawn.
  void noDescriptorOutlivesItsProcess() {
    const auto open = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files); };
    const auto runToItsEnd = [] {
      auto* ended = new ToolProcess;
      QSignalSpy finished(ended, &ToolProcess::finished);
      const bool ran =
          ended->start({bytes(kStandin), {"--exit", "0"}}).started && finished.wait(kToolMs);
      delete ended;
      return ran;
    };
    // The first spawn opens what the launcher keeps for the program's life.
    QVERIFY(runToItsEnd());
    const QStringList before = open();
    QVERIFY(runToItsEnd());
    QCOMPARE(open(), before);
    auto* gone = new ToolProcess;
    QVERIFY(gone->start({bytes(kStandin), {"--exit", "0"}}).started);
    delete gone;
    QCOMPARE(open(), before);
  }

  void eventLoopStaysLiveDuringARun() {
    const QString release = path("live-release");
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    Run run(QStringList{"--wait-for", release});
    QVERIFY(run.launch.started);
    // The tool runs until the test lets it go; the loop goes on meanwhile.
    QTRY_VERIFY(ticks >= 5);
    QVERIFY(!run.end);
    touch(release);
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(0));
  }

  void stopInterruptsTheTool() {
    Run run(QStringList{"--sleep-ms", "60000"});
    QVERIFY(run.launch.started);
    run.run->stop();
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::signal(SIGINT));
  }

  void stopKillsAToolThatIgnoresTheInterrupt() {
    ToolProcess process;
    QByteArray output;
    connect(&process, &ToolProcess::outputRead, [&](const QByteArray& b) { output += b; });
    std::optional<ToolEnd> end;
    connect(&process, &ToolProcess::finished, [&](const ToolEnd& e) { end = e; });
    QVERIFY(process
                .start({bytes(kStandin),
                        {"--ignore-sigint", "--print", "ready", "--sleep-ms", "60000"}})
                .started);
    QTRY_VERIFY(output.contains("ready"));  // the interrupt is ignored from here on
    process.stop(100);
    QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), kToolMs);
    QCOMPARE(*end, ToolEnd::signal(SIGKILL));
  }

  // Stop ends everything in the tool's group after the grace period, whether the tool itself
  // ended at the interrupt or had to be killed too; the tool is reaped either way.
  void stopEndsTheWholeGroup_data() {
    QTest::addColumn<bool>("toolIgnores");
    QTest::newRow("the tool ends at the interrupt") << false;
    QTest::newRow("the tool ignores it too") << true;
  }
  void stopEndsTheWholeGroup() {
    QFETCH(bool, toolIgnores);
    const QString helperFile = path(QStringLiteral("helper-%1").arg(toolIgnores));
    QStringList args{"--helper", helperFile, "--print", "ready", "--sleep-ms", "60000"};
    if (toolIgnores) args.prepend("--ignore-sigint");
    Run run(args);
    QVERIFY(run.launch.started);
    QTRY_VERIFY(run.output.contains("ready"));
    ToolProcess* process = run.process();
    QVERIFY(process);
    const pid_t tool = process->pid();
    const pid_t helper = FileBytes(helperFile).trimmed().toInt();
    QVERIFY(tool > 0 && helper > 0);
    const auto noLeftover = qScopeGuard([helper] { ::kill(helper, SIGKILL); });
    process->stop(200);
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::signal(toolIgnores ? SIGKILL : SIGINT));
    // The helper would sleep for ten minutes.
    QTRY_VERIFY_WITH_TIMEOUT(processGone(helper), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(tool, 0) != 0 && errno == ESRCH, kToolMs);
  }

  // Below the desktop: a lower CPU priority (never a higher one than Quillmere's own) and the
  // lowest best-effort I/O level.
  void toolsRunAtLowPriority() {
    Run run(QStringList{"--priority"});
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(0));
    const int nice = std::max(10, ::getpriority(PRIO_PROCESS, 0));
    QCOMPARE(run.output, QByteArray("nice " + QByteArray::number(nice) + " io 2/7\n"));
  }

  void quittingLeavesTheToolRunning() {
    // Output written after the launcher has gone must neither kill nor stall the tool.
    const QString release = path("quit-release"), done = path("done.txt");
    QProcess quitter;
    quitter.start(LAUNCH_AND_QUIT,
                  {"50", kStandin, "--wait-for", release, "--spam-ms", "200", "--touch", done});
    QVERIFY(quitter.waitForFinished(-1));
    QCOMPARE(quitter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quitter.exitCode(), 0);  // 3: the tool had ended before the quit
    QVERIFY(!QFileInfo::exists(done));
    touch(release);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(done), kToolMs);

    // The same with the real encoder, which starts only once the launcher has gone: its
    // output file is complete.
    const QString wav = path("long.wav"), wv = path("long.wv"), go = path("encode-release");
    QVERIFY(testing::WriteWav(bytes(wav), 10));
    quitter.start(LAUNCH_AND_QUIT,
                  {"50", kStandin, "--wait-for", go, "--exec", "wavpack", "-h", wav, "-o", wv});
    QVERIFY(quitter.waitForFinished(-1));
    QCOMPARE(quitter.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(wv));
    touch(go);
    QTRY_VERIFY_WITH_TIMEOUT(verifies(wv), kToolMs);
  }

  // The FLAC decoder piped into the encoder is one run: one output, one end, and the .wv
  // holds the FLAC's audio and its MD5. What is typed into its console reaches neither tool.
  void flacPipedIntoTheEncoder() {
    const QString here = folder("piped");
    const QString flac = here + "/it's a song.flac", wv = here + "/out.wv";
    QVERIFY(makeFlac(flac, 2));
    Options options;
    EncoderExtras extras;
    extras.verify = true;
    const ToolCommand command = flacEncoderCommand(options, "flac", bytes(flac), bytes(wv), extras);
    Run run(command);
    QVERIFY(run.launch.started);
    QVERIFY(!run.run->isInputOpen());
    run.run->writeInput("yes\n-\n");
    run.run->closeInput();
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(0));
    QVERIFY2(run.output.contains("created (and verified)"), run.output.constData());

    QByteArray flacMd5, wvInfo;
    QCOMPARE(runTool("metaflac", {"--show-md5sum", flac}, &flacMd5), 0);
    QCOMPARE(runTool("wvunpack", {"-f", wv}, &wvInfo), 0);
    QCOMPARE(wvInfo.split(';').value(6), flacMd5.trimmed());
    QCOMPARE(runTool("wvunpack", {"-q", "-y", wv, "-o", here + "/restored.wav"}), 0);
    QByteArray decoded;
    QCOMPARE(runTool("flac", {"-d", "-c", "-s", flac}, &decoded), 0);
    QVERIFY(!decoded.isEmpty());
    QVERIFY(FileBytes(here + "/restored.wav") == decoded);
  }

  // The run fails when its feeder does, even when the encoder took what it got for a whole
  // file; a feeder that cannot start is refused as a tool is.
  void failingFeeder_data() {
    QTest::addColumn<QString>("feeder");
    QTest::addColumn<QStringList>("feederArgs");  // @: the test's folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");  // in the run's output
    // Both tools give up: the decoder at the cut, the encoder short of samples.
    QTest::newRow("truncated FLAC")
        << "flac" << QStringList{"-d", "-c", "-s", "@/cut.flac"} << 1 << "ERROR during decoding";
    // A whole stream, then a failure: the encoder alone would call that a success.
    QTest::newRow("fails after a whole stream")
        << "/bin/sh" << QStringList{"-c", "cat \"$0\"; echo broken >&2; exit 3", "@/cut.wav"} << 3
        << "broken";
    QTest::newRow("decoder not started")
        << "@/plain" << QStringList{} << -1 << "Cannot start @/plain: Permission denied";
  }
  void failingFeeder() {
    QFETCH(QString, feeder);
    QFETCH(QStringList, feederArgs);
    QFETCH(int, code);
    QFETCH(QString, said);
    const QString here = folder("feeder " + QString(QTest::currentDataTag()));
    feeder.replace("@", here);
    said.replace("@", here);
    feederArgs.replaceInStrings("@", here);
    QVERIFY(makeFlac(here + "/cut.flac", 3));
    QFile cut(here + "/cut.flac");
    QVERIFY(cut.resize(cut.size() / 2));
    QFile plain(here + "/plain");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString wv = here + "/out.wv";
    ToolCommand command = encoderCommand(Options{}, "-", bytes(wv));
    command.feeder = FeederCommand{bytes(feeder), Run::toBytes(feederArgs)};
    Run run(command);
    if (code < 0) {
      QVERIFY(!run.launch.started);
      QVERIFY(run.launch.feeder);
      QCOMPARE(notStartedText(feeder, run.launch), said);
      return;
    }
    QVERIFY(run.launch.started);
    QVERIFY(run.wait());
    QCOMPARE(*run.end, ToolEnd::exit(code));
    QVERIFY2(run.output.contains(said.toUtf8()), run.output.constData());
  }

  // Stop reaches both tools through their one group; the feeder is in the encoder's group,
  // and both are gone at the run's end. The encoder removes its partial output itself.
  void stopEndsTheDecoderAndTheEncoder() {
    const QString here = folder("stop piped");
    const QString flac = here + "/long.flac", wv = here + "/long.wv";
    QVERIFY(makeFlac(flac, 60));
    Options options;
    // Slow overall, so the decoder waits on a full pipe meanwhile, but in short blocks: the
    // encoder notices the interrupt between blocks, well within the stop's grace under load.
    options.mode = "-hhx3";
    Run run(flacEncoderCommand(options, "flac", bytes(flac), bytes(wv)));
    QVERIFY(run.launch.started);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(wv).size() > 0, kToolMs);
    ToolProcess* process = run.process();
    QVERIFY(process);
    const pid_t encoder = process->pid(), decoder = process->feederPid();
    QVERIFY(encoder > 0 && decoder > 0);
    QCOMPARE(groupOf(decoder), encoder);
    QCOMPARE(groupOf(encoder), encoder);
    run.run->stop();
    QVERIFY(run.wait());
    // The decoder dies of the interrupt, the encoder catches it and gives up.
    QCOMPARE(*run.end, ToolEnd::signal(SIGINT));
    QVERIFY(processGone(decoder));
    QVERIFY(!QFileInfo::exists(wv));
    // The encoder, the group's leader, is reaped once the group's kill is done.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(encoder, 0) != 0 && errno == ESRCH, kToolMs);
  }

  // Quitting leaves both running, still piped: the .wv is finished and sound.
  void quittingLeavesThePipeRunning() {
    const QString here = folder("quit piped");
    const QString flac = here + "/a.flac", wv = here + "/a.wv", go = here + "/release";
    QVERIFY(makeFlac(flac, 5));
    QProcess quitter;
    quitter.start(LAUNCH_AND_QUIT,
                  {"50", "--feed", kStandin, "--wait-for", go, "--exec", "flac", "-d", "-c", "-s",
                   flac, "--", "wavpack", "-h", "-m", "-", "-o", wv});
    QVERIFY(quitter.waitForFinished(-1));
    QCOMPARE(quitter.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quitter.exitCode(), 0);  // 3: the tools had ended before the quit
    QVERIFY(!QFileInfo::exists(wv) || !verifies(wv));
    touch(go);
    QTRY_VERIFY_WITH_TIMEOUT(verifies(wv), kToolMs);
  }

  void realToolsRoundTrip() {
    const QString wav = folder("trip") + "/round trip.wav", wv = path("trip/round trip.wv");
    QVERIFY(testing::WriteWav(bytes(wav), 1.5));
    RealBatch rig;
    QVERIFY(rig.run({bytes(wav)}));
    QCOMPARE(rig.states(), QStringList{"round trip.wav: done"});
    QVERIFY(QFileInfo::exists(wv));
    rig.options.outputDir = bytes(path("trip/restored"));
    QVERIFY(rig.run({bytes(wv)}));
    QCOMPARE(rig.states(), QStringList{"round trip.wv: done"});
    QVERIFY(!rig.refused());
    QVERIFY(!FileBytes(wav).isEmpty());
    QVERIFY(FileBytes(wav) == FileBytes(path("trip/restored/round trip.wav")));

    // The target exists now: the batch asks before any tool runs, a "no" skips the file, the
    // source stays even with Delete Source on, and the existing output is left as it was.
    const QByteArray before = FileBytes(wv);
    rig.options.outputDir.clear();
    rig.options.deleteSource = true;
    const std::size_t started = rig.commands.size();
    connect(&rig.batch, &Batch::overwriteAsked, &rig.batch,
            [&rig](FileId id) { rig.batch.answerOverwrite(id, OverwriteAnswer::No); });
    QVERIFY(rig.run({bytes(wav)}));
    QCOMPARE(rig.commands.size(), started);
    QCOMPARE(rig.states(), QStringList{"round trip.wav: skipped: The output exists: " + wv});
    QVERIFY(QFileInfo::exists(wav));
    QVERIFY(FileBytes(wv) == before);
    QVERIFY(trashed().isEmpty());
  }

  void interruptedEncode_data() {
    QTest::addColumn<bool>("kill");
    QTest::addColumn<QString>("state");
    // WavPack catches the interrupt, removes its partial output itself and exits 1.
    QTest::newRow("stopped") << false << "long.wav: stopped: Stopped";
    QTest::newRow("killed") << true
                            << "long.wav: failed: The tool failed: killed by signal 9; the "
                               "unfinished output was removed";
  }
  void interruptedEncode() {
    QFETCH(bool, kill);
    QFETCH(QString, state);
    const QString here = folder(QTest::currentDataTag());
    const QString wav = here + "/long.wav", wv = here + "/long.wv";
    QVERIFY(testing::WriteWav(bytes(wav), 60));
    RealBatch rig;
    // Slow, a minute of sound takes long to encode, in blocks that are each quick: WavPack
    // looks for the interrupt between blocks and must end within the stop's grace on a busy
    // machine too.
    rig.options.mode = "-hhx3";
    rig.batch.drop({bytes(wav)});
    // Under way, under the batch's temporary name.
    const auto written = [&wv] {
      const auto found = leftovers(bytes(wv));
      return !found.empty() && QFileInfo(QString::fromStdString(found.front())).size() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(written(), kToolMs);
    QVERIFY(!QFileInfo::exists(wv));
    const pid_t encoder = RealBatch::processWriting(leftovers(bytes(wv)).front());
    QVERIFY(encoder > 0);
    if (kill) {
      QCOMPARE(::kill(encoder, SIGKILL), 0);
    } else {
      rig.batch.stop(rig.lastId);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.view.ends.size(), std::size_t{1}, kToolMs);
    QCOMPARE(rig.states(), QStringList{state});
    QCOMPARE(rig.toolEnds.size(), std::size_t{1});
    QCOMPARE(rig.toolEnds[0].kind, kill ? ToolEnd::Kind::Signalled : ToolEnd::Kind::Exited);
    QVERIFY(!QFileInfo::exists(wv));
    QVERIFY(leftovers(bytes(wv)).empty());
    QVERIFY(QFileInfo::exists(wav));
  }

  // A new take saved over the source while it is encoded: with Delete Source on, the new file
  // stays where it is, the verified output of the old one is kept, and the row says why.
  void replacedSourceStays() {
    const QString here = folder("replaced");
    const QString wav = here + "/take.wav", wv = here + "/take.wv";
    QVERIFY(testing::WriteWav(bytes(wav), 3));
    QVERIFY(testing::WriteWav(bytes(here + "/new take.wav"), 1));
    const QByteArray newTake = FileBytes(here + "/new take.wav");
    RealBatch rig;
    rig.options.mode = "-hhx6";  // slow enough to be seen running, then held
    rig.options.deleteSource = true;
    rig.batch.drop({bytes(wav)});
    // The encoder is held while the new take is saved over its source, so that the save comes
    // while it runs however fast the machine is.
    pid_t encoder = 0;
    QTRY_VERIFY_WITH_TIMEOUT((encoder = RealBatch::processWriting(bytes(wav))) != 0, kToolMs);
    QCOMPARE(::kill(encoder, SIGSTOP), 0);
    QCOMPARE(::rename(QFile::encodeName(here + "/new take.wav").constData(),
                      QFile::encodeName(wav).constData()),
             0);
    QCOMPARE(::kill(encoder, SIGCONT), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rig.view.ends.size(), std::size_t{1}, kToolMs);
    QCOMPARE(rig.states(),
             QStringList{"take.wav: done: The source changed while it was being converted: it "
                         "was kept"});
    QVERIFY(FileBytes(wav) == newTake);
    QVERIFY(trashed().isEmpty());
    QVERIFY(FileBytes(wv).startsWith("wvpk"));
    QCOMPARE(rig.view.ends.back().notAsAsked.size(), std::size_t{1});
  }

  void encoderThatWritesNothing() {
    const QString wav = folder("true") + "/a.wav";
    QVERIFY(testing::WriteWav(bytes(wav), 0.3));
    RealBatch rig;
    rig.options.encoder = "/bin/true";
    rig.options.deleteSource = true;
    QVERIFY(rig.run({bytes(wav)}));
    QCOMPARE(rig.commands.size(), std::size_t{1});
    QCOMPARE(rig.toolEnds, std::vector<ToolEnd>{ToolEnd::exit(0)});
    QCOMPARE(rig.states(),
             QStringList{"a.wav: failed: The tool ended without writing " + path("true/a.wv")});
    QVERIFY(!QFileInfo::exists(path("true/a.wv")));
    QVERIFY(QFileInfo::exists(wav));
    QVERIFY(trashed().isEmpty());
  }

  void fifoIsNeverHandedToTheTool() {
    const QString here = folder("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(here + "/fifo.wav").constData(), 0644), 0);
    QVERIFY(testing::WriteWav(bytes(here + "/a.wav"), 0.3));
    RealBatch rig;
    QVERIFY(rig.run({bytes(here + "/fifo.wav"), bytes(here + "/a.wav")}));
    QCOMPARE(rig.states(),
             (QStringList{"fifo.wav: skipped: Not a regular file (a folder, FIFO, device or "
                          "socket)",
                          "a.wav: done"}));
    QCOMPARE(rig.commands.size(), std::size_t{1});
    QVERIFY(isTemporaryOf(rig.commands[0].args.back(), bytes(here + "/a.wv")));
  }

  void brokenWavPackFile_data() {
    QTest::addColumn<bool>("truncate");  // else damaged in the middle
    QTest::addColumn<bool>("existing");  // the target WAV is there before, and is kept
    QTest::newRow("damaged in the middle") << false << false;
    QTest::newRow("truncated") << true << false;
    QTest::newRow("existing target") << false << true;
  }
  void brokenWavPackFile() {
    QFETCH(bool, truncate);
    QFETCH(bool, existing);
    const QString here = folder(QString("broken %1").arg(QTest::currentDataTag()));
    const QString wav = here + "/a.wav", wv = here + "/a.wv";
    QVERIFY(testing::WriteWav(bytes(wav), 3));
    QCOMPARE(QProcess::execute("wavpack", {"-q", "-h", wav, "-o", wv}), 0);
    QVERIFY(QFile::remove(wav));
    QFile file(wv);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (truncate) {
      QVERIFY(file.resize(file.size() / 2));
    } else {
      QVERIFY(file.seek(file.size() / 2));
      file.write(QByteArray(4000, '\xaa'));
    }
    file.close();
    const QByteArray old = "an older file of the same name";
    if (existing) {
      QFile previous(wav);
      QVERIFY(previous.open(QIODevice::WriteOnly));
      previous.write(old);
    }
    RealBatch rig;
    // Told to replace the existing target: the failed restore still leaves it as it was.
    connect(&rig.batch, &Batch::overwriteAsked, &rig.batch,
            [&rig](FileId id) { rig.batch.answerOverwrite(id, OverwriteAnswer::Yes); });
    QVERIFY(rig.run({bytes(wv)}));
    QCOMPARE(rig.toolEnds, std::vector<ToolEnd>{ToolEnd::exit(1)});
    // In the decoder's own words ("file is missing 88200 samples!"), not its exit status.
    const QString state = rig.states().value(0);
    QVERIFY2(state.startsWith("a.wv: failed: ") && !state.contains("exit status"),
             qPrintable(state));
    QVERIFY(leftovers(bytes(wav)).empty());
    if (existing) {
      QCOMPARE(FileBytes(wav), old);
    } else {
      QVERIFY(!QFileInfo::exists(wav));
    }
    QVERIFY(QFileInfo::exists(wv));
  }

  void deleteSourceVerifiesThenTrashes() {
    const QString wav = folder("trash") + "/trash me.wav", wv = path("trash/trash me.wv");
    QVERIFY(testing::WriteWav(bytes(wav), 0.5));
    const QByteArray original = FileBytes(wav);
    RealBatch rig;
    rig.options.deleteSource = true;
    QVERIFY(rig.run({bytes(wav)}));
    QCOMPARE(rig.commands.size(), std::size_t{1});
    QVERIFY(hasArg(rig.commands[0], "-v"));
    QCOMPARE(rig.states(), QStringList{"trash me.wav: done"});
    QVERIFY(!QFileInfo::exists(wav));
    QCOMPARE(trashed(), QStringList{"trash me.wav"});
    QVERIFY(FileBytes(path("data/Trash/files/trash me.wav")) == original);
    QVERIFY(QFileInfo::exists(path("data/Trash/info/trash me.wav.trashinfo")));
    QVERIFY(verifies(wv));
  }

  void readOnlyOutputFolder() {
    const QString here = folder("ro"), out = folder("ro/out");
    const QString wav = here + "/a.wav";
    QVERIFY(testing::WriteWav(bytes(wav), 0.3));
    const std::string why = testing::MountReadOnly(bytes(out));
    QVERIFY2(why.empty(), why.c_str());
    const Unmounted unmount{bytes(out)};
    RealBatch rig;
    rig.options.outputDir = bytes(out);
    rig.options.deleteSource = true;
    QVERIFY(rig.run({bytes(wav)}));
    // No file can be made there: no tool starts, and the system says why.
    QCOMPARE(rig.commands.size(), std::size_t{0});
    QCOMPARE(rig.states(),
             QStringList{"a.wav: failed: Cannot write in " + out + ": Read-only file system"});
    QVERIFY(QFileInfo::exists(wav));
    QVERIFY(trashed().isEmpty());
    QVERIFY(QDir(out).isEmpty());
  }

  // A source on a file system that has no trash for it: the file is done, the source stays,
  // and the row says why in words, not the system's "Operation not supported".
  void sourceWithoutATrash() {
    const QString in = folder("notrash"), out = folder("notrash-out");
    const QString wav = in + "/a.wav";
    const std::string why = testing::MountReadOnly(
        bytes(in), [&](const std::string&) { testing::WriteWav(bytes(wav), 0.3); });
    QVERIFY2(why.empty(), why.c_str());
    const Unmounted unmount{bytes(in)};
    RealBatch rig;
    rig.options.outputDir = bytes(out);
    rig.options.deleteSource = true;
    QVERIFY(rig.run({bytes(wav)}));
    QCOMPARE(rig.states(), QStringList{"a.wav: done: Could not move " + wav +
                                       " to the trash: no trash can be used on its file "
                                       "system\nThe file was left where it is."});
    QVERIFY(QFileInfo::exists(wav));
    QVERIFY(verifies(out + "/a.wv"));
  }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
