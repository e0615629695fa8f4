// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drop dispatch and batches, read as whole sequences of what the batch asked the shell and the
// window for.
#include <QtTest>

#include "engine/batch.h"
#include "recording_fakes.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

constexpr char kEncoderMissing[] = "missing encoder";

QStringList toList(const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& s : lines) list << QString::fromStdString(s);
  return list;
}

struct Rig {
  Log log;
  Options options;
  FakeShell shell{log};
  Batch batch{options, shell};
  BatchRecorder view{log, batch};

  // Drops paths that exist as regular files unless the test made them something else.
  void drop(const std::vector<std::string>& paths) {
    shell.addSources(paths);
    batch.drop(paths);
  }
  QStringList take() {
    QStringList taken = toList(log);
    log.clear();
    return taken;
  }
  // Only the lines that start with one of `prefixes`.
  QStringList take(const QStringList& prefixes) {
    QStringList kept;
    for (const QString& line : take()) {
      for (const QString& p : prefixes) {
        if (line.startsWith(p)) {
          kept << line;
          break;
        }
      }
    }
    return kept;
  }
  QStringList states() const { return toList(view.states()); }
  void endAll() {
    while (!shell.running.empty()) shell.end();
  }
};

QString run(const QString& args) {
  return "run wavpack " + args;
}

}  // namespace

class BatchTest : public QObject {
  Q_OBJECT
 private slots:
  void workedExample() {
    Rig r;
    r.drop({"/m/song.wav"});
    QVERIFY(r.batch.isRunning());
    QCOMPARE(r.take(), (QStringList{"present wavpack", "open", "busy",
                                    run("[-h] [-m] [/m/song.wav] [-o] [/m/song.wv]")}));
    QCOMPARE(r.states(), QStringList{"/m/song.wav: converting"});
    r.shell.end();
    QCOMPARE(r.take(), (QStringList{"idle", "end"}));
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.states(), QStringList{"/m/song.wav: done"});
    QCOMPARE(r.view.ends.back().done, 1);
  }

  void firstFileDecides_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("wav then txt encode") << QStringList{"/m/A.WAV", "/m/b.txt"}
                                         << QStringList{run("[-h] [-m] [/m/A.WAV] [-o] [/m/A.wv]"),
                                                        run("[-h] [-m] [/m/b.txt] [-o] [/m/b.wv]")};
    QTest::newRow("wv then wav decode")
        << QStringList{"/m/x.wv", "/m/y.wav"}
        << QStringList{"run wvunpack [-m] [/m/x.wv] [-o] [/m/x.wav]",
                       "run wvunpack [-m] [/m/y.wav] [-o] [/m/y.wwav]"};
    QTest::newRow("upper-case WV decodes")
        << QStringList{"/m/X.WV"} << QStringList{"run wvunpack [-m] [/m/X.WV] [-o] [/m/X.wav]"};
    QTest::newRow("txt first does nothing")
        << QStringList{"/m/notes.txt", "/m/a.wav"} << QStringList{};
    QTest::newRow("no extension does nothing") << QStringList{"/m/README"} << QStringList{};
    QTest::newRow("every input format encodes")
        << QStringList{"/m/a.AIFF", "/m/b.aif", "/m/c.caf", "/m/d.w64", "/m/e.dsf", "/m/f.dff"}
        << QStringList{run("[-h] [-m] [/m/a.AIFF] [-o] [/m/a.wv]"),
                       run("[-h] [-m] [/m/b.aif] [-o] [/m/b.wv]"),
                       run("[-h] [-m] [/m/c.caf] [-o] [/m/c.wv]"),
                       run("[-h] [-m] [/m/d.w64] [-o] [/m/d.wv]"),
                       run("[-h] [-m] [/m/e.dsf] [-o] [/m/e.wv]"),
                       run("[-h] [-m] [/m/f.dff] [-o] [/m/f.wv]")};
  }
  void firstFileDecides() {
    QFETCH(QStringList, drop);
    QFETCH(QStringList, runs);
    Rig r;
    std::vector<std::string> files;
    for (const QString& f : drop) files.push_back(f.toStdString());
    r.drop(files);
    r.endAll();
    QCOMPARE(r.take({"run"}), runs);
    QVERIFY(!r.batch.isRunning());
  }

  void restoresToTheStoredFormat() {
    Rig r;
    r.shell.wavPacks["/m/a.wv"] = {"aif", false};
    r.shell.wavPacks["/m/b.wv"] = {"dsf", false};
    r.drop({"/m/a.wv", "/m/b.wv", "/m/c.wv"});
    r.endAll();
    QCOMPARE(r.take({"run"}), (QStringList{"run wvunpack [-m] [/m/a.wv] [-o] [/m/a.aif]",
                                           "run wvunpack [-m] [/m/b.wv] [-o] [/m/b.dsf]",
                                           "run wvunpack [-m] [/m/c.wv] [-o] [/m/c.wav]"}));
  }

  // The window asks about Delete Source before it hands a drop over: the batch asks nothing
  // and takes the option as it is.
  void deleteSourceVerifiesThenTrashes() {
    Rig r;
    r.options.deleteSource = true;
    r.drop({"/m/d.wav"});
    r.shell.end();
    QCOMPARE(r.take(), (QStringList{"present wavpack", "open", "busy",
                                    run("[-h] [-v] [-m] [/m/d.wav] [-o] [/m/d.wv]"),
                                    "trash /m/d.wav", "idle", "end"}));
    QVERIFY(r.options.deleteSource);
  }

  void missingToolIsReportedOncePerBatch() {
    Rig r;
    r.shell.tools.clear();
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    QCOMPARE(r.take(), (QStringList{"present wavpack", kEncoderMissing}));
    QVERIFY(!r.batch.isRunning());
    r.drop({"/m/1.wv"});
    const QStringList decode = r.take();
    QCOMPARE(decode.size(), 2);
    QCOMPARE(decode[1], "missing decoder");
  }

  // A failed file keeps its source, leaves no output of its own behind, and never holds the
  // batch: the next file starts at once and one notice sums up at the end.
  void failedFilesKeepTheirSources_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("exitKind");  // 0 exit status, 1 signal
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("afterRun");
    QTest::addColumn<QString>("state");
    using W = FakeShell::Writes;
    QTest::newRow("not started") << false << 0 << 0 << int(W::Nothing) << QStringList{}
                                 << "/m/a.wav: failed: No such file or directory";
    QTest::newRow("exit 1, partial output")
        << true << 0 << 1 << int(W::Output) << QStringList{"remove /m/a.wv"}
        << "/m/a.wav: failed: The tool failed: exit status 1; the unfinished output was removed";
    QTest::newRow("killed, partial output")
        << true << 1 << 9 << int(W::Output) << QStringList{"remove /m/a.wv"}
        << "/m/a.wav: failed: The tool failed: killed by signal 9; the unfinished output was "
           "removed";
    QTest::newRow("exit 0, no output")
        << true << 0 << 0 << int(W::Nothing) << QStringList{}
        << "/m/a.wav: failed: The tool ended without writing /m/a.wv";
    QTest::newRow("exit 0, empty output")
        << true << 0 << 0 << int(W::Empty) << QStringList{"remove /m/a.wv"}
        << "/m/a.wav: failed: The tool ended without writing /m/a.wv; the unfinished output "
           "was removed";
    QTest::newRow("exit 0, output")
        << true << 0 << 0 << int(W::Output) << QStringList{"trash /m/a.wav"} << "/m/a.wav: done";
  }
  void failedFilesKeepTheirSources() {
    QFETCH(bool, started);
    QFETCH(int, exitKind);
    QFETCH(int, code);
    QFETCH(int, writes);
    QFETCH(QStringList, afterRun);
    QFETCH(QString, state);
    Rig r;
    r.options.deleteSource = true;
    r.options.encoder = "/opt/wavpack";
    r.shell.tools.insert("/opt/wavpack");
    if (!started) r.shell.unstartable.insert("/opt/wavpack");
    r.drop({"/m/a.wav", "/m/b.wav"});
    if (started) {
      r.shell.end(exitKind == 0 ? ToolEnd::exit(code) : ToolEnd::signal(code),
                  FakeShell::Writes(writes));
    }
    const QStringList expected =
        QStringList{"run /opt/wavpack [-h] [-v] [-m] [/m/a.wav] [-o] [/m/a.wv]"} + afterRun +
        QStringList{"run /opt/wavpack [-h] [-v] [-m] [/m/b.wav] [-o] [/m/b.wv]"};
    QCOMPARE(r.take({"run", "remove", "trash", "missing"}), expected);
    QCOMPARE(r.states().first(), state);
    r.endAll();
    QCOMPARE(r.view.ends.back().failed, state.contains("failed") ? (started ? 1 : 2) : 0);
  }

  void anOutputThatWasThereIsNeverTouched() {
    Rig r;
    r.shell.files["/m/a.wv"] = {PathInfo::Kind::Regular, 77};  // the user answers "no"
    r.drop({"/m/a.wav"});
    r.shell.end(ToolEnd::exit(1), FakeShell::Writes::Nothing);
    QCOMPARE(r.take({"remove"}), QStringList{});
    QCOMPARE(r.shell.files["/m/a.wv"].size, std::uint64_t{77});
    QCOMPARE(r.states(), QStringList{"/m/a.wav: failed: The tool failed: exit status 1"});
  }

  void restoreFileMustBeWrittenToo() {
    Rig r;
    r.options.mode = "-b256";
    r.options.restoreFile = true;
    r.drop({"/m/a.wav"});
    r.shell.files.erase("/m/a.wvc");
    const FakeShell::Run run = r.shell.running.front();
    r.shell.running.clear();
    r.shell.files["/m/a.wv"] = {PathInfo::Kind::Regular, 10};
    run.run->end(ToolEnd::exit(0));
    QCOMPARE(r.states(), QStringList{"/m/a.wav: failed: The tool ended without writing "
                                     "/m/a.wvc; the unfinished output was removed"});
    QCOMPARE(r.take({"remove"}), QStringList{"remove /m/a.wv"});
  }

  void summaryTexts_data() {
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << true << "";
    QTest::newRow("one encode") << 1 << true << "Encoding failed!";
    QTest::newRow("one decode") << 1 << false << "Decoding failed!";
    QTest::newRow("three") << 3 << true << "3 files failed:\n0.wav\n1.wav\n2.wav";
    QTest::newRow("twelve") << 12 << true
                            << "12 files failed:\n0.wav\n1.wav\n2.wav\n3.wav\n4.wav\n5.wav\n"
                               "6.wav\n7.wav\n8.wav\n9.wav\nand 2 more";
  }
  void summaryTexts() {
    QFETCH(int, failed);
    QFETCH(bool, encoded);
    QFETCH(QString, text);
    BatchSummary summary;
    summary.failed = failed;
    summary.encoded = encoded;
    for (int i = 0; i < failed; ++i) summary.failures.push_back("/m/" + std::to_string(i) + ".wav");
    QCOMPARE(ReasonText::summary(summary), text);
  }

  void cancelDuringSecondOfFive() {
    Rig r;
    r.options.deleteSource = true;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    r.shell.end();
    r.take();
    r.batch.cancel();  // while 2.wav is being converted
    QCOMPARE(r.shell.running.size(), std::size_t{1});
    r.shell.end();
    // The second file finishes, its source stays, and nothing more runs.
    QCOMPARE(r.take(), (QStringList{"idle", "end"}));
    QVERIFY(r.shell.running.empty());
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: done", "/m/2.wav: done",
                                      "/m/3.wav: stopped: Cancelled before it started",
                                      "/m/4.wav: stopped: Cancelled before it started",
                                      "/m/5.wav: stopped: Cancelled before it started"}));
  }

  void optionsAreReadForEveryFile() {
    Rig r;
    r.options.selfExtracting = true;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    // Between files the user changes the mode, turns a switch off and sets a folder.
    r.options.mode = "-b320";
    r.options.selfExtracting = false;
    r.options.disableJointStereo = true;
    r.options.outputDir = "/out";
    r.shell.end();
    r.options.encoder = "/elsewhere/wavpack";  // the path is read at every launch
    r.shell.end();
    r.shell.end();
    QCOMPARE(r.take({"run", "mkdir"}),
             (QStringList{
                 run("[-h] [-e] [-m] [/m/1.wav] [-o] [/m/1.wv]"),
                 "mkdir /out",
                 "run wavpack [-b320] [-j0] [-m] [/m/2.wav] [-o] [/out/2.wv]",
                 "run /elsewhere/wavpack [-b320] [-j0] [-m] [/m/3.wav] [-o] [/out/3.wv]",
             }));
  }

  void minimizedWindowWhenAsked() {
    Rig r;
    r.options.minimize = true;
    r.drop({"/m/1.wav"});
    QVERIFY(r.take().contains("open minimized"));
  }

  void selfExtractingOnlyWhereTheEncoderOffersIt() {
    Rig r;
    r.options.selfExtracting = true;
    r.shell.withoutSelfExtracting.insert("wavpack");
    r.drop({"/m/1.wav"});
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-m] [/m/1.wav] [-o] [/m/1.wv]")});
    QVERIFY(r.options.selfExtracting);  // kept for an encoder that has it
  }

  // The encoder may take seconds to tell what it takes: the file waits for its answer.
  void selfExtractingWaitsForTheEncodersAnswer() {
    Rig r;
    r.options.selfExtracting = true;
    r.shell.holdOffers = true;
    r.drop({"/m/1.wav"});
    QCOMPARE(r.take({"asked", "run"}), QStringList{"asked wavpack -e"});
    QVERIFY(r.batch.isRunning());
    r.shell.answerOffers();
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-e] [-m] [/m/1.wav] [-o] [/m/1.wv]")});
    r.shell.end();
    QVERIFY(!r.batch.isRunning());
  }

  void outputFolderThatCannotBeCreatedFailsItsFiles() {
    Rig r;
    r.options.outputDir = "rel/out";
    r.shell.uncreatable.insert("rel/out");
    r.drop({"/m/1.wav", "/m/2.wav"});
    QCOMPARE(r.take({"mkdir", "run", "end"}),
             (QStringList{"mkdir rel/out", "mkdir rel/out", "end"}));
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: failed: Unable to create directory",
                                      "/m/2.wav: failed: Unable to create directory"}));
    QVERIFY(!r.batch.isRunning());
  }

  void dropDuringBatchJoinsTheList() {
    Rig r;
    r.drop({"/m/1.wav", "/m/2.wav"});
    r.drop({"/m/9.wv"});
    QCOMPARE(r.batch.queuedDrops(), std::size_t{1});
    r.drop({"/m/notes.txt"});
    r.drop({"/m/8.wav"});
    // The window lists the waiting drops' files at once.
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: converting", "/m/2.wav: waiting",
                                      "/m/9.wv: waiting", "/m/8.wav: waiting"}));
    r.endAll();
    QStringList seen;
    for (const QString& line : r.take({"run", "missing", "present", "open", "end"})) {
      seen << line.section(" |", 0, 0);
    }
    QCOMPARE(seen,
             (QStringList{"present wavpack", "open", run("[-h] [-m] [/m/1.wav] [-o] [/m/1.wv]"),
                          run("[-h] [-m] [/m/2.wav] [-o] [/m/2.wv]"), "present wvunpack",
                          "run wvunpack [-m] [/m/9.wv] [-o] [/m/9.wav]", "present wavpack",
                          run("[-h] [-m] [/m/8.wav] [-o] [/m/8.wv]"), "end"}));
    QCOMPARE(r.view.ends.size(), std::size_t{1});
    QCOMPARE(r.view.ends.back().done, 4);
  }

  // Drops are looked at away from the event loop, and their answers may come in any order:
  // they are taken in the order they were made, and one cancelled meanwhile never is.
  void dropsAreTakenInTheirOrder() {
    Rig r;
    r.shell.holdListings = true;
    r.drop({"/m/1.wav"});
    r.drop({"/m/9.wv"});
    QVERIFY(r.batch.isRunning());  // being looked at counts, for Cancel and for quitting
    r.shell.heldListings[1]();
    QCOMPARE(r.states(), QStringList{});
    r.shell.heldListings[0]();
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: converting", "/m/9.wv: waiting"}));

    r.drop({"/m/2.wav"});
    r.batch.cancel();
    r.shell.heldListings[2]();
    r.endAll();
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-m] [/m/1.wav] [-o] [/m/1.wv]")});
    QCOMPARE(r.states().size(), 2);
    QVERIFY(!r.batch.isRunning());
  }

  void queuedDropWhoseToolIsGoneIsSkipped() {
    Rig r;
    r.drop({"/m/1.wav"});
    r.drop({"/m/9.wv"});
    r.shell.tools.erase("wvunpack");
    r.endAll();
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: done",
                                      "/m/9.wv: skipped: The decoder was not "
                                      "found"}));
    QVERIFY(!r.batch.isRunning());
  }

  void cancelForgetsWaitingDrops() {
    Rig r;
    r.drop({"/m/1.wav", "/m/2.wav"});
    r.drop({"/m/3.wav"});
    r.batch.cancel();
    QCOMPARE(r.batch.queuedDrops(), std::size_t{0});
    // A drop made after Cancel, while the current file still converts, is a new request.
    r.drop({"/m/4.wav"});
    r.endAll();
    QCOMPARE(r.take({"run"}), (QStringList{run("[-h] [-m] [/m/1.wav] [-o] [/m/1.wv]"),
                                           run("[-h] [-m] [/m/4.wav] [-o] [/m/4.wv]")}));
  }

  void trashFailureIsReported() {
    Rig r;
    r.options.deleteSource = true;
    r.shell.untrashable.insert("/ro/a.wav");
    r.drop({"/ro/a.wav", "/m/b.wav"});
    r.shell.end();
    QCOMPARE(r.states().first(),
             "/ro/a.wav: done: Could not move /ro/a.wav to the trash: Read-only file "
             "system\nThe file was left where it is.");
    QCOMPARE(r.take().last(), run("[-h] [-v] [-m] [/m/b.wav] [-o] [/m/b.wv]"));
  }

  void endAfterBatchIsGoneIsIgnored() {
    Log log;
    Options options;
    FakeShell shell{log};
    shell.addSources({"/m/a.wav"});
    {
      Batch batch{options, shell};
      batch.drop({"/m/a.wav"});
    }
    shell.end();  // must not touch the destroyed batch
    QCOMPARE(log.back(), run("[-h] [-m] [/m/a.wav] [-o] [/m/a.wv]").toStdString());
  }

  // --- what is never handed to a tool ---

  void wavPackFilesAreNeverCompressedAgain() {
    Rig r;
    r.options.mode = "-b256";
    r.options.deleteSource = true;
    r.drop({"/m/new.wav", "/m/master.wv", "/m/master.WVC"});
    r.endAll();
    QCOMPARE(r.take({"run", "trash"}),
             (QStringList{"run wavpack [-b256] [-v] [-m] [/m/new.wav] [-o] "
                          "[/m/new.wv]",
                          "trash /m/new.wav"}));
    QCOMPARE(
        r.states().mid(1),
        (QStringList{"/m/master.wv: skipped: Already a WavPack file: compressing it again could "
                     "only lose quality",
                     "/m/master.WVC: skipped: Already a WavPack file: compressing it again could "
                     "only lose quality"}));
    QCOMPARE(r.view.ends.back().skipped, 2);
  }

  void onlyRegularFilesAreSources() {
    Rig r;
    r.shell.files["/m/fifo.wav"] = {PathInfo::Kind::Other, 0};
    r.shell.files["/m/dev.wav"] = {PathInfo::Kind::Other, 0};
    r.drop({"/m/a.wav", "/m/fifo.wav", "/m/gone.wav", "/m/dev.wav", "/m/b.wav"});
    r.shell.files.erase("/m/gone.wav");
    r.batch.drop({"/m/gone.wav"});  // a drop of only a vanished file
    r.endAll();
    QCOMPARE(r.take({"run"}), (QStringList{run("[-h] [-m] [/m/a.wav] [-o] [/m/a.wv]"),
                                           run("[-h] [-m] [/m/b.wav] [-o] [/m/b.wv]")}));
    QCOMPARE(r.states().mid(1, 3),
             (QStringList{"/m/fifo.wav: skipped: Not a regular file (a folder, FIFO, device or "
                          "socket)",
                          "/m/gone.wav: skipped: The file is not there",
                          "/m/dev.wav: skipped: Not a regular file (a folder, FIFO, device or "
                          "socket)"}));
  }

  // --- folders ---

  void droppedFoldersAreWalked() {
    Rig r;
    r.options.outputDir = "/out";
    r.shell.files["/in/Album"] = {PathInfo::Kind::Folder, 0};
    r.shell.folderContents["/in/Album"] = {"CD1/01.wav", "CD1/cover.jpg", "CD1/old.wv",
                                           "CD2/01.aif", "notes.txt",     "top.wav"};
    r.shell.addSources({"/in/Album/CD1/01.wav", "/in/Album/CD2/01.aif", "/in/Album/top.wav"});
    r.shell.addSources({"/in/x.txt"});
    r.batch.drop({"/in/Album/", "/in/x.txt"});
    r.endAll();
    QCOMPARE(r.take({"run", "mkdir"}),
             (QStringList{"mkdir /out/Album/CD1",
                          run("[-h] [-m] [/in/Album/CD1/01.wav] [-o] "
                              "[/out/Album/CD1/01.wv]"),
                          "mkdir /out/Album/CD2",
                          run("[-h] [-m] [/in/Album/CD2/01.aif] [-o] [/out/Album/CD2/01.wv]"),
                          "mkdir /out/Album",
                          run("[-h] [-m] [/in/Album/top.wav] [-o] [/out/Album/top.wv]"),
                          "mkdir /out", run("[-h] [-m] [/in/x.txt] [-o] [/out/x.wv]")}));
  }

  void folderOnlyDropTakesItsKindFromTheFirstInput() {
    Rig r;
    r.shell.files["/in/a"] = {PathInfo::Kind::Folder, 0};
    r.shell.folderContents["/in/a"] = {"notes.txt", "x.wv", "y.wav", "z.wv"};
    r.shell.addSources({"/in/a/x.wv", "/in/a/y.wav", "/in/a/z.wv"});
    r.batch.drop({"/in/a"});
    r.endAll();
    // No output folder: beside the sources.
    QCOMPARE(r.take({"run"}), (QStringList{"run wvunpack [-m] [/in/a/x.wv] [-o] [/in/a/x.wav]",
                                           "run wvunpack [-m] [/in/a/z.wv] [-o] [/in/a/z.wav]"}));
  }

  void emptyFolderDoesNothing() {
    Rig r;
    r.shell.files["/in/empty"] = {PathInfo::Kind::Folder, 0};
    r.batch.drop({"/in/empty"});
    QCOMPARE(r.take(), QStringList{});
  }

  // --- parallel conversions ---

  void parallelRunsOneFilePerCoreInOrder() {
    Rig r;
    r.options.parallel = true;
    r.shell.processors = 3;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    QCOMPARE(r.batch.runningCount(), std::size_t{3});
    QCOMPARE(r.take({"run"}), (QStringList{run("[-h] [-m] [/m/1.wav] [-o] [/m/1.wv]"),
                                           run("[-h] [-m] [/m/2.wav] [-o] [/m/2.wv]"),
                                           run("[-h] [-m] [/m/3.wav] [-o] [/m/3.wv]")}));
    r.shell.endTarget("/m/2.wv");  // files end in any order; the next waiting one starts
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-m] [/m/4.wav] [-o] [/m/4.wv]")});
    // Turned off mid-batch: applies from the next file that starts.
    r.options.parallel = false;
    r.shell.end();
    r.shell.end();
    QCOMPARE(r.take({"run"}), QStringList{});
    r.shell.end();
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-m] [/m/5.wav] [-o] [/m/5.wv]")});
    r.shell.end();
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.view.ends.back().done, 5);
  }

  void sameTargetNeverRunsTwiceAtOnce() {
    Rig r;
    r.options.parallel = true;
    r.drop({"/m/song.wav", "/m/song.WAV", "/m/other.wav"});
    // The second makes the same target: the third starts in its place.
    QCOMPARE(r.take({"run"}), (QStringList{run("[-h] [-m] [/m/song.wav] [-o] [/m/song.wv]"),
                                           run("[-h] [-m] [/m/other.wav] [-o] [/m/other.wv]")}));
    r.shell.endTarget("/m/other.wv");
    QCOMPARE(r.take({"run"}), QStringList{});
    r.shell.endTarget("/m/song.wv");
    QCOMPARE(r.take({"run"}), QStringList{run("[-h] [-m] [/m/song.WAV] [-o] [/m/song.wv]")});
    // It met an existing target: when it fails, the first file's output stays.
    r.shell.end(ToolEnd::exit(1));
    QCOMPARE(r.take({"remove"}), QStringList{});
  }

  void parallelTrashesEachSourceAfterItsOwnSuccess() {
    Rig r;
    r.options.parallel = true;
    r.options.deleteSource = true;
    r.drop({"/m/1.wav", "/m/2.wav"});
    r.shell.endTarget("/m/2.wv");
    QCOMPARE(r.take({"trash"}), QStringList{"trash /m/2.wav"});
    r.shell.endTarget("/m/1.wv", ToolEnd::exit(1));
    QCOMPARE(r.take({"trash"}), QStringList{});
    QCOMPARE(r.view.ends.back().failed, 1);
  }

  void cancelWithTwoRunning() {
    Rig r;
    r.options.parallel = true;
    r.options.deleteSource = true;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    r.batch.cancel();
    r.shell.end();
    QVERIFY(r.batch.isRunning());
    r.shell.end();
    // Both finish; no source goes to the trash after Cancel and nothing more starts.
    QCOMPARE(r.take({"run", "trash", "end"}).mid(2), QStringList{"end"});
    QCOMPARE(r.states().last(), "/m/3.wav: stopped: Cancelled before it started");
  }

  // --- stopping ---

  void stopOneFileAndStopAll() {
    Rig r;
    r.options.parallel = true;
    r.options.deleteSource = true;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav", "/m/4.wav", "/m/5.wav"});
    const FileId first = r.view.files.order[0];
    const FileId fourth = r.view.files.order[3];
    r.batch.stop(fourth);  // waiting: never starts
    r.batch.stop(first);
    QCOMPARE(r.take({"stop"}), QStringList{"stop /m/1.wv"});
    r.shell.end(ToolEnd::signal(2));  // WavPack left part of its output
    QCOMPARE(r.take({"remove", "trash", "run"}),
             (QStringList{"remove /m/1.wv", run("[-h] [-v] [-m] [/m/3.wav] [-o] [/m/3.wv]")}));
    r.batch.stopAll();
    QCOMPARE(r.take({"stop"}), (QStringList{"stop /m/2.wv", "stop /m/3.wv"}));
    while (!r.shell.running.empty()) r.shell.end(ToolEnd::signal(2));
    QCOMPARE(r.states(),
             (QStringList{"/m/1.wav: stopped: Stopped; the unfinished output was removed",
                          "/m/2.wav: stopped: Stopped; the unfinished output was removed",
                          "/m/3.wav: stopped: Stopped; the unfinished output was removed",
                          "/m/4.wav: stopped: Cancelled before it started",
                          "/m/5.wav: stopped: Cancelled before it started"}));
    QCOMPARE(r.take({"trash"}), QStringList{});
    QVERIFY(!r.batch.isRunning());
  }

  void aStopTooLateKeepsTheFinishedOutput() {
    Rig r;
    r.options.deleteSource = true;
    r.drop({"/m/1.wav"});
    r.batch.stop(r.view.files.order[0]);
    r.shell.end();  // it had finished before the interrupt reached it
    QCOMPARE(r.take({"remove", "trash"}), QStringList{});
    QCOMPARE(r.states(), QStringList{"/m/1.wav: done"});
  }

  // --- correction files ---

  void correctionFilesTravelWithTheirWavPack() {
    Rig r;
    r.options.deleteSource = true;
    r.shell.wavPacks["/m/a.wv"] = {"wav", true};
    r.shell.wavPacks["/m/b.wv"] = {"wav", true};
    r.shell.addSources({"/m/a.wvc"});
    r.drop({"/m/a.wv", "/m/b.wv"});  // b has no .wvc: lossy
    r.endAll();
    QCOMPARE(r.take({"trash"}), (QStringList{"trash /m/a.wv", "trash /m/a.wvc"}));
    QCOMPARE(r.states(), (QStringList{"/m/a.wv: done",
                                      "/m/b.wv: done (lossy): Restored without its correction "
                                      "file (.wvc), so not lossless: the source was kept"}));
  }
};

QTEST_GUILESS_MAIN(BatchTest)
#include "tst_batch.moc"
