// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start of the program: its command line, and the one running instance that later starts
// hand their files to, in one process and across real processes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

// Starts a program with exactly these argument bytes (QProcess would re-encode them as text),
// its output into a file when one is named, so that the test needs no pipe for it.
pid_t spawn(const QList<QByteArray>& arguments, const QString& output = {}) {
  std::vector<QByteArray> copies(arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.isEmpty()) {
    posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(output).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// A peer that runs until it is killed, and what it has printed.
class Peer final {
 public:
  Peer(const QList<QByteArray>& arguments, const QString& output)
      : output_(output), pid_(spawn(arguments, output)) {}
  ~Peer() {
    if (pid_ > 0 && ::kill(pid_, SIGKILL) == 0) ::waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ > 0; }
  QList<QByteArray> lines(const QByteArray& start) const {
    QFile file(output_);
    QList<QByteArray> found;
    if (!file.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.startsWith(start)) found << line.mid(start.size());
    }
    return found;
  }

 private:
  QString output_;
  pid_t pid_;
};

// The unprivileged user that plays another user of the machine, by way of setpriv.
const QList<QByteArray> kAsNobody{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                  "--clear-groups"};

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

  // The runtime folder holds the socket only while it is this user's and closed to others;
  // otherwise another user could put a socket of theirs in its place.
  void runtimeFolderMustBePrivate_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("used");
    QTest::newRow("0700, own") << 0700 << false << true;
    QTest::newRow("0750") << 0750 << false << false;
    QTest::newRow("0777") << 0777 << false << false;
    QTest::newRow("1777") << 01777 << false << false;
    QTest::newRow("0700, another user's") << 0700 << true << false;
  }
  void runtimeFolderMustBePrivate() {
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, used);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });
    QTemporaryDir runtime;
    const QByteArray folder = QFile::encodeName(runtime.path());
    QCOMPARE(chmod(folder.constData(), mode_t(mode)), 0);
    if (otherOwner && chown(folder.constData(), 65534, 65534) != 0) {
      QSKIP("cannot give a folder to another user here");
    }
    qputenv("XDG_RUNTIME_DIR", folder);
    const QString name = SingleInstance::defaultName();
    const QString fallback = "/tmp/quillmere-" + QString::number(geteuid()) + "/";
    QVERIFY2(name.startsWith(used ? runtime.path() + "/" : fallback), qPrintable(name));
  }

  // Only this user's own processes are heard, and this user's files go to no one else's
  // socket: another user plays both sides, once as a sender and once as a fake instance.
  void otherUsersAreRefused() {
    if (geteuid() != 0) QSKIP("playing another user needs root (setpriv)");
    QTemporaryDir open;
    QVERIFY(chmod(QFile::encodeName(open.path()).constData(), 0777) == 0);
    const QString name = open.filePath("s.socket");
    {
      SingleInstance mine(name);
      QVERIFY(mine.listen());
      QVERIFY(chmod(QFile::encodeName(name).constData(), 0777) == 0);
      QSignalSpy received(&mine, &SingleInstance::filesReceived);
      Child sender(spawn(kAsNobody +
                         QList<QByteArray>{INSTANCE_PEER, "send", name.toUtf8(), "/m/theirs.wav"}));
      QTRY_VERIFY_WITH_TIMEOUT(sender.ended(), 30000);
      QCOMPARE(sender.exitCode(), 3);
      QCOMPARE(received.size(), 0);
      Handover own(name, {"/m/mine.wav"});  // the instance still serves its user
      QTRY_COMPARE(own.result(), 1);
      QCOMPARE(received.size(), 1);
    }
    Peer fake(kAsNobody + QList<QByteArray>{INSTANCE_PEER, "listen", name.toUtf8()},
              open.filePath("fake.out"));
    QVERIFY(fake.started());
    QTRY_COMPARE_WITH_TIMEOUT(fake.lines("listening").size(), 1, 30000);
    SingleInstance second(name);
    QVERIFY(!second.handToRunning({"/m/secret.wav"}));
    QCOMPARE(fake.lines("received").size(), 0);
  }

  // Connections that say nothing are held only up to a bound, the oldest let go first, and a
  // real hand-over still gets through while they wait.
  void idleConnectionsAreBounded() {
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    Peer crowd({INSTANCE_PEER, "idle", name.toUtf8(), "200"}, dir_.filePath("idle.out"));
    QVERIFY(crowd.started());
    QTRY_COMPARE_WITH_TIMEOUT(crowd.lines("connected ").size(), 1, 30000);
    // Sooner than a connection's own idle time (30 s) would end any of them.
    QTRY_VERIFY_WITH_TIMEOUT(crowd.lines("closed ").size() >= 200 - 32, 20000);
    Handover real(name, {"/m/a.wav"});
    QTRY_COMPARE(real.result(), 1);
    QCOMPARE(received.size(), 1);
  }

  // What peers may make this instance hold is bounded: one message past its own bound, and
  // many messages that each stay below it but together would not.
  void bufferedBytesAreBounded_data() {
    QTest::addColumn<int>("connections");
    QTest::addColumn<qint64>("sent");   // on each
    QTest::addColumn<qint64>("claim");  // the path's length the message claims
    QTest::addColumn<int>("closed");    // at least
    constexpr qint64 MiB = 1024 * 1024;
    QTest::newRow("one message of 200 MiB") << 1 << 40 * MiB << 200 * MiB << 1;
    QTest::newRow("six of 20 MiB") << 6 << 20 * MiB << 30 * MiB << 3;
  }
  void bufferedBytesAreBounded() {
    QFETCH(int, connections);
    QFETCH(qint64, sent);
    QFETCH(qint64, claim);
    QFETCH(int, closed);
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    Peer flood({INSTANCE_PEER, "flood", name.toUtf8(), QByteArray::number(connections),
                QByteArray::number(sent), QByteArray::number(claim)},
               dir_.filePath("flood.out"));
    QVERIFY(flood.started());
    // Sooner than a connection's own idle time (30 s) would end any of them.
    QTRY_VERIFY_WITH_TIMEOUT(flood.lines("closed ").size() >= closed, 20000);
    // Each was let go by the time it passed the bound of one message (a read's worth more).
    for (const QByteArray& after : flood.lines("closed ")) {
      QVERIFY2(after.toLongLong() <= 33 * 1024 * 1024, after.constData());
    }
    Handover real(name, {"/m/a.wav"});
    QTRY_COMPARE(real.result(), 1);
    QCOMPARE(received.size(), 1);
  }

  // Out of descriptors, the instance makes room and goes on listening: the next start's files
  // still arrive, and no second instance could take the name meanwhile.
  void keepsListeningWhenDescriptorsRunOut() {
    const QString name = newSocket();
    SingleInstance first(name);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    // A hand-over and a broken peer first: the undefined-behaviour checker verifies each kind
    // of call once, through a pipe, which it cannot make once the descriptors have run out.
    {
      Handover warm(name, {"/m/early.wav"});
      QTRY_COMPARE(warm.result(), 1);
      QLocalSocket junk;
      junk.connectToServer(name);
      QVERIFY(junk.waitForConnected(5000));
      junk.write("junk");
      QTRY_COMPARE(junk.state(), QLocalSocket::UnconnectedState);
    }
    // The peer connects at once; this instance accepts only once the event loop runs, by
    // then with few descriptors left: the limit leaves six numbers free.
    Peer crowd({INSTANCE_PEER, "idle", name.toUtf8(), "20"}, dir_.filePath("crowd.out"));
    QVERIFY(crowd.started());
    QSet<int> open;
    for (const QString& fd : QDir("/proc/self/fd").entryList(QDir::Files)) open << fd.toInt();
    int limit = 0;
    for (int free = 0; free < 6; ++limit) free += open.contains(limit) ? 0 : 1;
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit tight = before;
    tight.rlim_cur = rlim_t(limit);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &before); });
    QTRY_COMPARE_WITH_TIMEOUT(crowd.lines("connected ").size(), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(crowd.lines("closed ").size() >= 14, 30000);
    Child next(spawn({INSTANCE_PEER, "hand", name.toUtf8(), "/m/late.wav"}));
    QTRY_VERIFY_WITH_TIMEOUT(next.ended(), 30000);
    QCOMPARE(next.exitCode(), 0);
    QCOMPARE(received.size(), 2);
    QVERIFY(QFileInfo::exists(name));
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
