// Drop dispatch and batches, read as whole sequences of what the batch asked the shell and the
// window for.
#include <QtTest>

#include "engine/batch.h"
#include "recording_fakes.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

constexpr char kWarning[] =
    "box Warning - Source Files Will Be Deleted | Do you want to turn off the\nDelete Source "
    "option before\nproceeding? | yes-no-cancel | question";
constexpr char kEncoderMissing[] =
    "box Encoder Not Available | WavPack Encoder not found. Please use: \nOptions/Programs/Set "
    "Encoder...\nto set the location of wavpack | ok | information";

QStringList Q(const Log& log) {
  QStringList list;
  for (const auto& s : log) list << QString::fromStdString(s);
  return list;
}

struct Rig {
  Log log;
  Options options;
  FakeShell shell{log};
  FakeView view{log};
  Converter converter{options, shell, view};

  QStringList Take() {
    QStringList taken = Q(log);
    log.clear();
    return taken;
  }
};

QString Run(const QString& args) {
  return "run wavpack " + args;
}

}  // namespace

class BatchTest : public QObject {
  Q_OBJECT
 private slots:
  void workedExample() {
    Rig r;
    r.converter.fdFilesDrop({"/m/song.wav"});
    QVERIFY(r.converter.Running());
    QCOMPARE(r.Take(),
             (QStringList{"present wavpack", "busy", Run("[-h] [/m/song.wav] [-o] [/m/song.wv]")}));
    r.shell.End();
    QCOMPARE(r.Take(), QStringList{"idle"});
    QVERIFY(!r.converter.Running());
    QCOMPARE(r.converter.FileIndex(), std::size_t{1});
  }

  void firstFileDecides_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("wav then txt encode") << QStringList{"/m/A.WAV", "/m/b.txt"}
                                         << QStringList{Run("[-h] [/m/A.WAV] [-o] [/m/A.wv]"),
                                                        Run("[-h] [/m/b.txt] [-o] [/m/b.wv]")};
    QTest::newRow("wv then wav decode") << QStringList{"/m/x.wv", "/m/y.wav"}
                                        << QStringList{"run wvunpack [/m/x.wv] [-o] [/m/x.wav]",
                                                       "run wvunpack [/m/y.wav] [-o] [/m/y.wwav]"};
    QTest::newRow("upper-case WV decodes")
        << QStringList{"/m/X.WV"} << QStringList{"run wvunpack [/m/X.WV] [-o] [/m/X.wav]"};
    QTest::newRow("txt first does nothing")
        << QStringList{"/m/notes.txt", "/m/a.wav"} << QStringList{};
    QTest::newRow("no extension does nothing") << QStringList{"/m/README"} << QStringList{};
  }
  void firstFileDecides() {
    QFETCH(QStringList, drop);
    QFETCH(QStringList, runs);
    Rig r;
    std::vector<std::string> files;
    for (const QString& f : drop) files.push_back(f.toStdString());
    r.converter.fdFilesDrop(files);
    QStringList seen;
    for (;;) {
      for (const QString& line : r.Take()) {
        if (line.startsWith("run")) seen << line;
      }
      if (r.shell.running.empty()) break;
      r.shell.End();
    }
    QCOMPARE(seen, runs);
    QVERIFY(!r.converter.Running());
  }

  void warningComesFirstEvenForIgnoredDrops() {
    Rig r;
    r.options.deleteSource = true;
    r.view.answers = {Answer::No};
    r.converter.fdFilesDrop({"/m/notes.txt"});
    QCOMPARE(r.Take(), QStringList{kWarning});
  }

  void warningAnswers() {
    // Cancel: nothing happens and the batch state keeps what it had.
    Rig r;
    r.converter.fdFilesDrop({"/m/a.wav", "/m/b.wav"});
    r.shell.End();
    r.converter.Cancel();
    r.shell.End();
    QCOMPARE(r.converter.FileIndex(), std::size_t{2});
    QVERIFY(r.converter.Cancelled());
    r.Take();
    r.options.deleteSource = true;
    r.view.answers = {Answer::Cancel};
    r.converter.fdFilesDrop({"/m/c.wav"});
    QCOMPARE(r.Take(), QStringList{kWarning});
    QCOMPARE(r.converter.FileIndex(), std::size_t{2});
    QVERIFY(r.converter.Cancelled());
    QVERIFY(r.options.deleteSource);

    // Yes: the option goes off and the source stays.
    r.view.answers = {Answer::Yes};
    r.converter.fdFilesDrop({"/m/c.wav"});
    QVERIFY(!r.options.deleteSource);
    QVERIFY(!r.converter.Cancelled());
    r.shell.End();
    QCOMPARE(r.Take(), (QStringList{kWarning, "present wavpack", "busy",
                                    Run("[-h] [/m/c.wav] [-o] [/m/c.wv]"), "idle"}));

    // No: the option stays on and the converted source goes to the trash.
    r.options.deleteSource = true;
    r.view.answers = {Answer::No};
    r.converter.fdFilesDrop({"/m/d.wav"});
    r.shell.End();
    QCOMPARE(r.Take(),
             (QStringList{kWarning, "present wavpack", "busy",
                          Run("[-h] [/m/d.wav] [-o] [/m/d.wv]"), "idle", "trash /m/d.wav"}));
    QVERIFY(r.options.deleteSource);
  }

  void missingToolIsReportedOncePerBatch() {
    Rig r;
    r.shell.tools.clear();
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    QCOMPARE(r.Take(), (QStringList{"present wavpack", kEncoderMissing}));
    QVERIFY(!r.converter.Running());
    r.converter.fdFilesDrop({"/m/1.wv"});
    const QStringList decode = r.Take();
    QCOMPARE(decode.size(), 2);
    QVERIFY(decode[1].startsWith("box Decoder Not Available | WavPack Decoder not found."));
  }

  void failedFilesKeepTheirSources_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("exitKind");  // 0 exit status, 1 signal
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("afterRun");
    QTest::newRow("not started") << false << 0 << 0
                                 << QStringList{"error No such file or directory",
                                                "notice Encoding failed!", "idle"};
    QTest::newRow("exit 1") << true << 0 << 1 << QStringList{"notice Encoding failed!", "idle"};
    QTest::newRow("killed") << true << 1 << 9 << QStringList{"notice Encoding failed!", "idle"};
    QTest::newRow("exit 0") << true << 0 << 0 << QStringList{"idle", "trash /m/a.wav"};
  }
  void failedFilesKeepTheirSources() {
    QFETCH(bool, started);
    QFETCH(int, exitKind);
    QFETCH(int, code);
    QFETCH(QStringList, afterRun);
    Rig r;
    r.options.deleteSource = true;
    r.view.answers = {Answer::No};
    r.options.encoder = "/opt/wavpack";
    r.shell.tools.insert("/opt/wavpack");
    if (!started) r.shell.unstartable.insert("/opt/wavpack");
    r.converter.fdFilesDrop({"/m/a.wav", "/m/b.wav"});
    if (started) r.shell.End(exitKind == 0 ? ToolEnd::Exit(code) : ToolEnd::Signal(code));
    QStringList log = r.Take();
    const QStringList expected = QStringList{kWarning, "present /opt/wavpack", "busy",
                                             "run /opt/wavpack [-h] [/m/a.wav] [-o] [/m/a.wv]"} +
                                 afterRun;
    // The batch goes on with the next file either way.
    QCOMPARE(log.mid(0, expected.size()), expected);
    QCOMPARE(log.mid(expected.size(), 2),
             (QStringList{"busy", "run /opt/wavpack [-h] [/m/b.wav] [-o] [/m/b.wv]"}));
  }

  void decodeFailureSaysDecoding() {
    Rig r;
    r.converter.fdFilesDrop({"/m/a.wv"});
    r.shell.End(ToolEnd::Exit(1));
    QVERIFY(r.Take().contains("notice Decoding failed!"));
  }

  void cancelDuringSecondOfFive() {
    Rig r;
    r.options.deleteSource = true;
    r.view.answers = {Answer::No};
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    r.shell.End();
    r.Take();
    r.converter.Cancel();  // while 2.wav is being converted
    QCOMPARE(r.shell.running.size(), std::size_t{1});
    r.shell.End();
    // The second file finishes, its source stays, and nothing more runs.
    QCOMPARE(r.Take(), QStringList{"idle"});
    QVERIFY(r.shell.running.empty());
    QVERIFY(!r.converter.Running());
    QCOMPARE(r.converter.FileIndex(), std::size_t{2});
  }

  void optionsAreReadForEveryFile() {
    Rig r;
    r.options.selfExtracting = true;
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    // Between files the user changes the mode, turns a switch off and sets a folder.
    r.options.mode = "-b320";
    r.options.selfExtracting = false;
    r.options.disableJointStereo = true;
    r.options.outputDir = "/out";
    r.options.minimize = true;
    r.shell.End();
    r.options.encoder = "/elsewhere/wavpack";  // the path is read at every launch
    r.shell.folders.insert("/out");
    r.shell.End();
    r.shell.End();
    QStringList launches;
    for (const QString& line : r.Take()) {
      if (line.startsWith("run") || line.startsWith("mkdir")) launches << line;
    }
    QCOMPARE(launches, (QStringList{
                           Run("[-h] [-e] [/m/1.wav] [-o] [/m/1.wv]"),
                           "mkdir /out",
                           "run-min wavpack [-b320] [-j0] [/m/2.wav] [-o] [/out/2.wv]",
                           "run-min /elsewhere/wavpack [-b320] [-j0] [/m/3.wav] [-o] [/out/3.wv]",
                       }));
  }

  void outputFolderThatCannotBeCreatedEndsTheBatch() {
    Rig r;
    r.options.outputDir = "rel/out";
    r.shell.uncreatable.insert("rel/out");
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav"});
    QCOMPARE(r.Take(), (QStringList{"present wavpack", "busy", "mkdir rel/out", "idle",
                                    "error Unable to create directory"}));
    QVERIFY(!r.converter.Running());
  }

  void dropDuringBatchWaitsItsTurn() {
    Rig r;
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav"});
    r.options.deleteSource = true;
    r.view.answers = {Answer::Yes};
    r.converter.fdFilesDrop({"/m/9.wv"});  // the warning comes at once, the batch later
    QCOMPARE(r.converter.QueuedDrops(), std::size_t{1});
    QCOMPARE(r.converter.FileIndex(), std::size_t{0});
    r.converter.fdFilesDrop({"/m/notes.txt"});
    r.converter.fdFilesDrop({"/m/8.wav"});
    r.shell.End();
    r.shell.End();
    r.shell.End();
    r.shell.End();
    QStringList seen;
    for (const QString& line : r.Take()) {
      if (line.startsWith("run") || line.startsWith("box")) seen << line.section(" |", 0, 0);
    }
    QCOMPARE(seen, (QStringList{Run("[-h] [/m/1.wav] [-o] [/m/1.wv]"),
                                "box Warning - Source Files Will Be Deleted",
                                Run("[-h] [/m/2.wav] [-o] [/m/2.wv]"),
                                "run wvunpack [/m/9.wv] [-o] [/m/9.wav]",
                                Run("[-h] [/m/8.wav] [-o] [/m/8.wv]")}));
    QVERIFY(!r.converter.Running());
  }

  void cancelForgetsWaitingDrops() {
    Rig r;
    r.converter.fdFilesDrop({"/m/1.wav", "/m/2.wav"});
    r.converter.fdFilesDrop({"/m/3.wav"});
    r.converter.Cancel();
    QCOMPARE(r.converter.QueuedDrops(), std::size_t{0});
    // A drop made after Cancel, while the current file still converts, is a new request.
    r.converter.fdFilesDrop({"/m/4.wav"});
    r.shell.End();
    r.shell.End();
    QVERIFY(r.shell.running.empty());
    QStringList runs;
    for (const QString& line : r.Take()) {
      if (line.startsWith("run")) runs << line;
    }
    QCOMPARE(runs, (QStringList{Run("[-h] [/m/1.wav] [-o] [/m/1.wv]"),
                                Run("[-h] [/m/4.wav] [-o] [/m/4.wv]")}));
  }

  void trashFailureIsReported() {
    Rig r;
    r.options.deleteSource = true;
    r.view.answers = {Answer::No};
    r.shell.untrashable.insert("/ro/a.wav");
    r.converter.fdFilesDrop({"/ro/a.wav", "/m/b.wav"});
    r.shell.End();
    const QStringList log = r.Take();
    QVERIFY(
        log.contains("notice Could not move /ro/a.wav to the trash: Read-only file "
                     "system\nThe file was left where it is."));
    QCOMPARE(log.last(), Run("[-h] [/m/b.wav] [-o] [/m/b.wv]"));
  }

  void endAfterConverterIsGoneIsIgnored() {
    Log log;
    Options options;
    FakeShell shell{log};
    FakeView view{log};
    {
      Converter converter{options, shell, view};
      converter.fdFilesDrop({"/m/a.wav"});
    }
    shell.End();  // must not touch the destroyed converter
    QCOMPARE(log.back(), Run("[-h] [/m/a.wav] [-o] [/m/a.wv]").toStdString());
  }
};

QTEST_GUILESS_MAIN(BatchTest)
#include "tst_batch.moc"
