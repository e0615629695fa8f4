// The start of the program: its command line, and the one running instance that later starts
// hand their files to, in one process and across real processes.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <thread>

#include "app/command_line_files.h"
#include "app/single_instance.h"
#include "version.h"

extern char** environ;

using namespace quillmere;

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

QByteArray bytes(const std::string& s) {
  return QByteArray(s.data(), qsizetype(s.size()));
}
QList<QByteArray> bytes(const std::vector<std::string>& v) {
  QList<QByteArray> list;
  for (const auto& s : v) list << bytes(s);
  return list;
}
std::vector<std::string> strings(const QList<QByteArray>& list) {
  std::vector<std::string> v;
  for (const auto& b : list) v.emplace_back(b.constData(), std::size_t(b.size()));
  return v;
}

// Hands files over from a thread of its own: the hand-over waits for the running instance's
// answer, which needs this thread's event loop.
class Handover final {
 public:
  Handover(const QString& name, std::vector<std::string> files)
      : thread_([this, name, files = std::move(files)] {
          SingleInstance second(name);
          result_ = second.handToRunning(files, 30000) ? 1 : 0;
        }) {}
  ~Handover() { thread_.join(); }
  int result() const { return result_; }  // -1 while running, then 1: taken, 0: not taken

 private:
  std::atomic<int> result_{-1};
  std::thread thread_;
};

// Starts a program with exactly these argument bytes (QProcess would re-encode them as text).
pid_t spawn(const QList<QByteArray>& arguments) {
  std::vector<QByteArray> copies(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// A spawned process's end, polled without blocking (QTRY_* evaluates its condition more than
// once, so the reaped status is kept).
class Child final {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  bool ended() {
    int status = 0;
    if (code_ == -1 && waitpid(pid_, &status, WNOHANG) == pid_) {
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    return code_ != -1;
  }
  int exitCode() const { return code_; }

 private:
  pid_t pid_;
  int code_ = -1;
};

}  // namespace

class InstanceTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  int sockets_ = 0;
  QString newSocket() { return dir_.filePath(QString("s%1.socket").arg(++sockets_)); }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    qRegisterMetaType<std::vector<std::string>>();
  }

  void commandLine_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QList<QByteArray>>("files");
    const QByteArray here = QDir(dir_.path()).canonicalPath().toUtf8();
    QTest::newRow("none") << QList<QByteArray>{} << QList<QByteArray>{};
    QTest::newRow("absolute kept")
        << QList<QByteArray>{"/m/a.wav", "/m/b dir"} << QList<QByteArray>{"/m/a.wav", "/m/b dir"};
    QTest::newRow("relative made absolute")
        << QList<QByteArray>{"a.wav", "sub/b.wv"}
        << QList<QByteArray>{here + "/a.wav", here + "/sub/b.wv"};
    QTest::newRow("dot parts and extra slashes dropped")
        << QList<QByteArray>{"./a//b/./c.wav", ".", "/m/d/"}
        << QList<QByteArray>{here + "/a/b/c.wav", here, "/m/d"};
    QTest::newRow("dot-dot kept") << QList<QByteArray>{"../x.wav"}
                                  << QList<QByteArray>{here + "/../x.wav"};
    QTest::newRow("not UTF-8 bytes intact")
        << QList<QByteArray>{"caf\xe9.wav", "/m/\xff\xfe.wv"}
        << QList<QByteArray>{here + "/caf\xe9.wav", "/m/\xff\xfe.wv"};
    QTest::newRow("after -- everything is a path")
        << QList<QByteArray>{"a.wav", "--", "--help", "-x.wav"}
        << QList<QByteArray>{here + "/a.wav", here + "/--help", here + "/-x.wav"};
    QTest::newRow("lone dash is a path")
        << QList<QByteArray>{"-"} << QList<QByteArray>{here + "/-"};
    QTest::newRow("empty argument skipped")
        << QList<QByteArray>{"", "a.wav"} << QList<QByteArray>{here + "/a.wav"};
  }
  void commandLine() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QList<QByteArray>, files);
    QVERIFY(QDir::setCurrent(dir_.path()));
    arguments.prepend("quillmere");
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const CommandLine line = parseCommandLine(int(arguments.size()), argv.data());
    QVERIFY(!line.exit);
    QCOMPARE(bytes(line.files), files);
  }

  // Help, version and errors, as a real start prints them.
  void printedAnswers_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("version") << "--version" << 0 << QString("Quillmere %1\n").arg(kVersion) << "";
    QTest::newRow("help") << "--help" << 0 << "Usage: "
                          << "";
    QTest::newRow("short help") << "-h" << 0 << "--version"
                                << "";
    QTest::newRow("unknown option") << "--frobnicate" << 1 << ""
                                    << "frobnicate";
  }
  void printedAnswers() {
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess peer;
    // No instance runs on this socket: an answer printed here comes before any hand-over.
    peer.start(INSTANCE_PEER, {"hand", newSocket(), "a.wav", option});
    QVERIFY(peer.waitForFinished(30000));
    QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer.exitCode(), exitCode);
    const QString stdOut = QString::fromUtf8(peer.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(peer.readAllStandardError());
    if (option == "--version") {
      QCOMPARE(stdOut, out);
    } else if (out.isEmpty()) {
      QCOMPARE(stdOut, QString());
    } else {
      QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    }
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), qPrintable(stdErr));
  }

  void handOver_data() {
    QTest::addColumn<QList<QByteArray>>("files");
    QTest::newRow("come forward") << QList<QByteArray>{};
    QTest::newRow("plain") << QList<QByteArray>{"/m/a.wav", "/m/b.wv"};
    QTest::newRow("not UTF-8") << QList<QByteArray>{"/m/caf\xe9.wav", "/m/\xff\xfe\x80.wv"};
    QTest::newRow("blanks, new lines, empty")
        << QList<QByteArray>{"/m/a b\nc.wav", "", "/m/tab\there.wav"};
    QList<QByteArray> many;
    for (int i = 0; i < 2000; ++i) many << "/music/long folder name/track " + QByteArray::number(i);
    QTest::newRow("two thousand") << many;
  }
  void handOver() {
    QFETCH(QList<QByteArray>, files);
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    Handover second(name, strings(files));
    QTRY_COMPARE(second.result(), 1);
    QCOMPARE(received.size(), 1);
    QCOMPARE(bytes(received.at(0).at(0).value<std::vector<std::string>>()), files);
  }

  void secondInstanceDoesNotListen() {
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    SingleInstance second(name);
    QVERIFY(!second.listen());
    // The first still serves.
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    Handover third(name, {"/m/x.wav"});
    QTRY_COMPARE(third.result(), 1);
    QCOMPARE(received.size(), 1);
  }

  void nothingRunning() {
    SingleInstance alone(newSocket());
    QVERIFY(!alone.handToRunning({"/m/a.wav"}));
  }

  void brokenPeerIsDropped() {
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    QLocalSocket junk;
    junk.connectToServer(name);
    QVERIFY(junk.waitForConnected(5000));
    junk.write("GET / HTTP/1.0\r\n\r\n");
    QTRY_COMPARE(junk.state(), QLocalSocket::UnconnectedState);
    Handover good(name, {"/m/a.wav"});
    QTRY_COMPARE(good.result(), 1);
    QCOMPARE(received.size(), 1);
  }

  // A real second start: its own process, argv bytes that are not UTF-8, a relative path.
  void secondProcess_data() {
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QList<QByteArray>>("files");
    const QByteArray here = QDir(dir_.path()).canonicalPath().toUtf8();
    QTest::newRow("files") << QList<QByteArray>{"/m/caf\xe9.wav", "rel/\xff.wv"}
                           << QList<QByteArray>{"/m/caf\xe9.wav", here + "/rel/\xff.wv"};
    QTest::newRow("no files: come forward") << QList<QByteArray>{} << QList<QByteArray>{};
  }
  void secondProcess() {
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QList<QByteArray>, files);
    QVERIFY(QDir::setCurrent(dir_.path()));
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    const pid_t pid = spawn(QList<QByteArray>{INSTANCE_PEER, "hand", name.toUtf8()} + arguments);
    QVERIFY(pid > 0);
    Child child(pid);
    QTRY_VERIFY_WITH_TIMEOUT(child.ended(), 30000);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(received.size(), 1);
    QCOMPARE(bytes(received.at(0).at(0).value<std::vector<std::string>>()), files);
  }

  // An instance killed outright leaves its socket file; the next start must take over.
  void staleSocket() {
    const QString name = newSocket();
    QProcess crashed;
    crashed.start(INSTANCE_PEER, {"listen", name});
    QTRY_VERIFY_WITH_TIMEOUT(crashed.canReadLine(), 30000);
    QCOMPARE(crashed.readLine(), QByteArray("listening\n"));
    {
      Handover before(name, {"/m/a.wav"});
      QTRY_COMPARE(before.result(), 1);
    }
    crashed.kill();
    QVERIFY(crashed.waitForFinished(30000));
    QVERIFY2(QFileInfo::exists(name), "the killed instance left no socket: nothing stale to test");
    SingleInstance next(name);
    QVERIFY(!next.handToRunning({"/m/b.wav"}));
    QVERIFY(next.listen());
    QSignalSpy received(&next, &SingleInstance::filesReceived);
    Handover after(name, {"/m/c.wav"});
    QTRY_COMPARE(after.result(), 1);
    QCOMPARE(bytes(received.at(0).at(0).value<std::vector<std::string>>()),
             QList<QByteArray>{"/m/c.wav"});
  }

  void defaultName_data() {
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QString>("file");
    QTest::newRow("wayland first")
        << QByteArray("wayland-1") << QByteArray(":0") << "quillmere-wayland-1.socket";
    QTest::newRow("x display") << QByteArray() << QByteArray(":1.0") << "quillmere-_1.0.socket";
    QTest::newRow("slashes and odd bytes")
        << QByteArray("/run/w\xff-0") << QByteArray() << "quillmere-_run_w_-0.socket";
    QTest::newRow("none") << QByteArray() << QByteArray() << "quillmere-none.socket";
  }
  void defaultName() {
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x);
    QFETCH(QString, file);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"),
                     oldWayland = qgetenv("WAYLAND_DISPLAY"), oldX = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&] {
      qputenv("XDG_RUNTIME_DIR", oldRuntime);
      qputenv("WAYLAND_DISPLAY", oldWayland);
      qputenv("DISPLAY", oldX);
    });
    qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    qputenv("WAYLAND_DISPLAY", wayland);
    qputenv("DISPLAY", x);
    QCOMPARE(SingleInstance::defaultName(), dir_.path() + "/" + file);
  }

  // Without a runtime folder the socket goes into a folder under /tmp that only this user may
  // enter; one that others could enter is refused rather than used.
  void fallbackFolder() {
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray folder = "/tmp/quillmere-" + QByteArray::number(geteuid());
    const QString name = SingleInstance::defaultName();
    QVERIFY2(name.startsWith(QString::fromUtf8(folder) + "/quillmere-"), qPrintable(name));
    struct stat st {};
    QCOMPARE(lstat(folder.constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(chmod(folder.constData(), 0755), 0);
    const QString refused = SingleInstance::defaultName();
    QCOMPARE(chmod(folder.constData(), 0700), 0);
    QCOMPARE(refused, QString());
    QVERIFY(!SingleInstance(refused).listen());
  }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
