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
    QStringList taken = asList(log);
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
  QStringList states() const { return asList(view.states()); }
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
    QCOMPARE(r.take(),
             (QStringList{"present wavpack", "open", "busy",
                          run("[-h] [-m] [-y] [/m/song.wav] [-o] [/m/.song.wv.qm-000000.wv]")}));
    QCOMPARE(r.states(), QStringList{"/m/song.wav: converting"});
    r.shell.end();
    // Written beside it under a name of the batch's, and named only once it is whole.
    QCOMPARE(r.take(), (QStringList{"rename /m/.song.wv.qm-000000.wv /m/song.wv", "idle", "end"}));
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.states(), QStringList{"/m/song.wav: done"});
    QCOMPARE(r.view.ends.back().done, 1);
    QCOMPARE(r.shell.files.count("/m/.song.wv.qm-000000.wv"), std::size_t{0});
  }

  // The batch asks whether to replace an existing output, once per file or once for all, and
  // the tool only ever writes a file of the batch's own (-y). No keeps the existing file.
  void existingOutputsAskTheUser_data() {
    QTest::addColumn<QList<int>>("answers");  // OverwriteAnswer, given to the file shown first
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("runs");
    const QString kept = ": skipped: The output exists: /m/%1.wv";
    QTest::newRow("yes to all") << QList<int>{int(OverwriteAnswer::YesToAll)}
                                << QStringList{"1.wav: done", "2.wav: done", "3.wav: done",
                                               "4.wav: done", "5.wav: done"}
                                << 5;
    QTest::newRow("no to all") << QList<int>{int(OverwriteAnswer::NoToAll)}
                               << QStringList{"1.wav" + kept.arg(1), "2.wav" + kept.arg(2),
                                              "3.wav" + kept.arg(3), "4.wav" + kept.arg(4),
                                              "5.wav" + kept.arg(5)}
                               << 0;
    QTest::newRow("no, yes, then no to all")
        << QList<int>{int(OverwriteAnswer::No), int(OverwriteAnswer::Yes),
                      int(OverwriteAnswer::NoToAll)}
        << QStringList{"1.wav" + kept.arg(1), "2.wav: done", "3.wav" + kept.arg(3),
                       "4.wav" + kept.arg(4), "5.wav" + kept.arg(5)}
        << 1;
  }
  void existingOutputsAskTheUser() {
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, states);
    QFETCH(int, runs);
    Rig r;
    std::vector<std::string> sources;
    for (int i = 1; i <= 5; ++i) {
      sources.push_back("/m/" + std::to_string(i) + ".wav");
      r.shell.files["/m/" + std::to_string(i) + ".wv"] = {PathInfo::Kind::Regular, 77};
    }
    std::vector<FileId> asked;
    connect(&r.batch, &Batch::overwriteAsked, &r.batch, [&](FileId id) { asked.push_back(id); });
    r.drop(sources);
    // Every file asks; none has started a tool.
    QCOMPARE(asked.size(), std::size_t{5});
    QCOMPARE(r.take({"run"}), QStringList{});
    QCOMPARE(r.states().first(), "/m/1.wav: asking");
    for (int answer : answers) {
      const auto first =
          std::find_if(r.view.files.order.begin(), r.view.files.order.end(),
                       [&](FileId id) { return r.view.files.rows[id].state == FileState::Asking; });
      QVERIFY(first != r.view.files.order.end());
      r.batch.answerOverwrite(*first, OverwriteAnswer(answer));
      r.endAll();
    }
    QCOMPARE(asList(r.view.files.stateLines(true)), states);
    QCOMPARE(r.take({"run"}).size(), runs);
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.view.ends.size(), std::size_t{1});
    QCOMPARE(r.view.ends.back().failed, 0);
    QCOMPARE(ReasonText::summary(r.view.ends.back()), QString());
    // Kept files are untouched; replaced ones are the tool's.
    for (int i = 1; i <= 5; ++i) {
      const bool replaced = states[i - 1].endsWith("done");
      QCOMPARE(r.shell.files["/m/" + std::to_string(i) + ".wv"].size,
               std::uint64_t(replaced ? 100 : 77));
    }
  }

  // A window may answer from within the question's own signal: the batch goes on, and ends
  // once, after every file.
  void anAnswerGivenAtOnce() {
    Rig r;
    r.shell.files["/m/1.wv"] = {PathInfo::Kind::Regular, 77};
    r.shell.files["/m/3.wv"] = {PathInfo::Kind::Regular, 77};
    connect(&r.batch, &Batch::overwriteAsked, &r.batch,
            [&r](FileId id) { r.batch.answerOverwrite(id, OverwriteAnswer::No); });
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    r.endAll();
    QCOMPARE(r.states(),
             (QStringList{"/m/1.wav: skipped: The output exists: /m/1.wv", "/m/2.wav: done",
                          "/m/3.wav: skipped: The output exists: /m/3.wv"}));
    QCOMPARE(r.view.ends.size(), std::size_t{1});
    r.shell.files["/m/4.wv"] = {PathInfo::Kind::Regular, 77};
    r.drop({"/m/4.wav"});  // nothing but a question: the batch ends within the drop
    QCOMPARE(r.view.ends.size(), std::size_t{2});
    QCOMPARE(r.take({"idle"}), (QStringList{"idle", "idle"}));
    // Yes at once: the file runs.
    disconnect(&r.batch, &Batch::overwriteAsked, &r.batch, nullptr);
    connect(&r.batch, &Batch::overwriteAsked, &r.batch,
            [&r](FileId id) { r.batch.answerOverwrite(id, OverwriteAnswer::Yes); });
    r.drop({"/m/4.wav"});
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/4.wav] [-o] [/m/.4.wv.qm-000000.wv]")});
    r.endAll();
    QCOMPARE(r.states(), QStringList{"/m/4.wav: done"});
  }

  // An answer "all" holds for the batch's later drops too, and a new batch asks again.
  void anAllAnswerHoldsForTheBatch() {
    Rig r;
    r.shell.files["/m/1.wv"] = {PathInfo::Kind::Regular, 77};
    r.shell.files["/m/2.wv"] = {PathInfo::Kind::Regular, 77};
    r.shell.files["/m/3.wv"] = {PathInfo::Kind::Regular, 77};
    r.drop({"/m/1.wav"});
    r.drop({"/m/2.wav"});
    r.batch.answerOverwrite(r.view.files.order[0], OverwriteAnswer::YesToAll);
    r.endAll();
    QCOMPARE(r.states(), (QStringList{"/m/1.wav: done", "/m/2.wav: done"}));
    r.drop({"/m/3.wav"});
    QCOMPARE(r.states(), QStringList{"/m/3.wav: asking"});
    r.batch.stop(r.view.files.order[0]);  // a file that asks can be stopped
    QCOMPARE(r.states(), QStringList{"/m/3.wav: stopped: Cancelled before it started"});
    QVERIFY(!r.batch.isRunning());
  }

  // Whatever ended the tool, nothing half-written takes the output's name, and what an
  // earlier run left of this target goes before the tool starts; a leftover is never a source.
  void unfinishedOutputsNeverTakeTheName() {
    Rig r;
    r.shell.files["/m/.a.wv.qm-x7Y2zq.wv"] = {PathInfo::Kind::Regular, 5000};
    r.shell.files["/m/.a.wv.qm-x7Y2zq.wvc"] = {PathInfo::Kind::Regular, 900};
    r.shell.files["/m/.b.wv.qm-x7Y2zq.wv"] = {PathInfo::Kind::Regular, 5000};  // not a's
    r.options.mode = "-b256";
    r.options.restoreFile = true;
    r.drop({"/m/a.wav", "/m/.z.wv.qm-abcdef.wv"});
    QCOMPARE(r.take({"remove", "run"}),
             (QStringList{"remove /m/.a.wv.qm-x7Y2zq.wv", "remove /m/.a.wv.qm-x7Y2zq.wvc",
                          "run wavpack [-b256] [-c] [-m] [-y] [/m/a.wav] [-o] "
                          "[/m/.a.wv.qm-000000.wv]"}));
    r.shell.end(ToolEnd::signal(9));
    QCOMPARE(r.take({"remove", "rename"}),
             (QStringList{"remove /m/.a.wv.qm-000000.wv", "remove /m/.a.wv.qm-000000.wvc"}));
    QCOMPARE(r.shell.files.count("/m/a.wv"), std::size_t{0});
    QCOMPARE(r.shell.files.count("/m/.b.wv.qm-x7Y2zq.wv"), std::size_t{1});
    QCOMPARE(r.states().last(),
             "/m/.z.wv.qm-abcdef.wv: skipped: An unfinished output of an earlier run, not a "
             "source");

    // Done: the correction file takes its name first, so a .wv never lacks its .wvc.
    r.drop({"/m/a.wav"});
    r.shell.end();
    QCOMPARE(r.take({"rename"}), (QStringList{"rename /m/.a.wv.qm-000000.wvc /m/a.wvc",
                                              "rename /m/.a.wv.qm-000000.wv /m/a.wv"}));
  }

  void outputsThatCannotBeWrittenOrNamedFail() {
    Rig r;
    r.shell.unwritable.insert("/ro");
    r.shell.unrenamable.insert("/m/b.wv");
    r.drop({"/ro/a.wav", "/m/b.wav"});
    r.endAll();
    QCOMPARE(r.take({"remove", "rename", "run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]"),
                          "rename /m/.b.wv.qm-000000.wv /m/b.wv", "remove /m/.b.wv.qm-000000.wv"}));
    QCOMPARE(r.states(),
             (QStringList{"/ro/a.wav: failed: Cannot write in /ro: Permission denied",
                          "/m/b.wav: failed: The finished output could not be named /m/b.wv: Is "
                          "a directory"}));
  }

  // One target however it is spelled: a folder through a link, or "..", is the same folder.
  void oneTargetHoweverSpelled() {
    Rig r;
    r.options.parallel = true;
    r.shell.processors = 4;
    r.shell.folderAliases["/m/alias"] = "/m/in";
    r.shell.folderAliases["/m/in/../in"] = "/m/in";
    r.drop({"/m/in/x.wav", "/m/alias/x.aif", "/m/in/../in/x.w64", "/m/in/y.wav"});
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/in/x.wav] [-o] [/m/in/.x.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/in/y.wav] [-o] [/m/in/.y.wv.qm-000000.wv]")}));
    r.shell.endTarget("/m/in/x.wv");
    // The next of them finds the first one's output there, and asks.
    QCOMPARE(r.states()[1], "/m/alias/x.aif: asking");
    QCOMPARE(r.states()[2], "/m/in/../in/x.w64: waiting");
  }

  // The restored format's extension comes from the file: it may name the source itself or
  // its correction file, which the restore would destroy.
  void aTargetIsNeverItsSource() {
    Rig r;
    r.shell.wavPacks["/m/song.wv"] = {"wv", false};
    r.shell.wavPacks["/m/hyb.wv"] = {"wvc", true};
    r.shell.addSources({"/m/hyb.wvc"});
    r.options.deleteSource = true;
    r.drop({"/m/song.wv", "/m/hyb.wv"});
    QCOMPARE(r.take({"run", "trash", "remove"}), QStringList{});
    QCOMPARE(r.states(),
             (QStringList{"/m/song.wv: failed: The output /m/song.wv would replace its own source",
                          "/m/hyb.wv: failed: The output /m/hyb.wvc would replace the source's "
                          "correction file"}));
  }

  // A failed file's reason is the tool's own last word, cleaned of its progress and banner;
  // the exit status only when it said nothing; an unreadable source fails before any tool.
  void reasonsInTheToolsWords_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    const QByteArray banner =
        "\n WAVPACK  Hybrid Lossless Audio Compressor  linux-gnu Version 5.6.0\n"
        " Copyright (c) 1998 - 2022 David Bryant.  All Rights Reserved.\n\n";
    QTest::newRow("over its progress")
        << QString("/m/a.wav")
        << banner +
               "creating /m/.a.wv.qm-000000.wv,\r/m/a.wav is not a valid .WAV file!"
               "          \n"
        << 1 << "/m/a.wav is not a valid .WAV file!";
    QTest::newRow("after some percent")
        << QString("/m/a.wav")
        << banner + "creating x,  75% done...\rcouldn't read all samples\x1b[0m   \n"
        << 1 << "couldn't read all samples";
    QTest::newRow("crlf line") << QString("/m/a.wav") << QByteArray("can't open file a.wav!\r\n")
                               << 1 << "can't open file a.wav!";
    QTest::newRow("no words") << QString("/m/a.wav") << banner + "creating x,  10% done..." << 1
                              << "The tool failed: exit status 1";
    QTest::newRow("killed, so its words are not why")
        << QString("/m/a.wav") << QByteArray("something went fine\n") << -9
        << "The tool failed: killed by signal 9";
    // The decoder names its source when it gives up; the encoder then only says its input was
    // short, which is not why.
    QTest::newRow("the FLAC decoder's words over the encoder's")
        << QString("/m/a.flac")
        << banner +
               "creating /m/.a.wv.qm-000000.wv,a.flac: *** Got error code 0:LOST_SYNC\n\n"
               "a.flac: ERROR during decoding\n          state = END_OF_STREAM\n"
               "   0% done...couldn't read all samples; specify '-i' to ignore length in header\n"
        << 1 << "a.flac: ERROR during decoding";
  }
  void reasonsInTheToolsWords() {
    QFETCH(QString, source);
    QFETCH(QByteArray, output);
    QFETCH(int, code);
    QFETCH(QString, reason);
    Rig r;
    r.drop({source.toStdString()});
    FakeRun* run = r.shell.running.front().run;
    // In pieces, as a pipe delivers it.
    for (qsizetype at = 0; at < output.size(); at += 7) run->say(output.mid(at, 7));
    r.shell.end(code < 0 ? ToolEnd::signal(-code) : ToolEnd::exit(code),
                FakeShell::Writes::Nothing);
    QCOMPARE(r.states(), QStringList{source + ": failed: " + reason});
    QCOMPARE(ReasonText::summary(r.view.ends.back()),
             "Encoding failed!\n" + source.mid(3) + ": " + reason);
  }

  // The batch reads its tool's output and publishes it (the text, the percentage, a question),
  // and an answer reaches the tool only through it, and only while the tool runs with its input
  // open.
  void toolOutputAndInputGoThroughTheBatch() {
    Rig r;
    QByteArrayList text;
    std::vector<int> percents;
    std::vector<bool> waiting;
    connect(&r.batch, &Batch::toolOutput, &r.batch,
            [&](FileId, const QByteArray& bytes) { text << bytes; });
    connect(&r.batch, &Batch::fileProgress, &r.batch,
            [&](FileId, int percent) { percents.push_back(percent); });
    connect(&r.batch, &Batch::toolWaiting, &r.batch,
            [&](FileId, bool asks) { waiting.push_back(asks); });
    r.drop({"/m/a.wav"});
    const FileId id = r.view.files.order.front();
    FakeRun* run = r.shell.running.front().run;
    run->say("creating a.wv,  40% ");
    run->say("done...\r");
    run->say("creating a.wv,  70% done...\r");
    run->say("overwrite a.wv (yes/no/all)? ");
    QCOMPARE(text.join(), QByteArray("creating a.wv,  40% done...\rcreating a.wv,  70% done...\r"
                                     "overwrite a.wv (yes/no/all)? "));
    QCOMPARE(percents, (std::vector<int>{40, 70}));  // a figure split between reads too
    QTRY_COMPARE(waiting, std::vector<bool>{true});
    QVERIFY(r.batch.acceptsInput(id));
    r.batch.sendInput(id, "yes\n");
    QCOMPARE(waiting, (std::vector<bool>{true, false}));
    QVERIFY(r.take().contains("input yes\n"));
    r.batch.closeInput(id);
    QVERIFY(!run->inputOpen);
    QVERIFY(!r.batch.acceptsInput(id));
    r.batch.sendInput(id, "no\n");
    r.batch.sendInput(id + 1, "no\n");  // no such file
    QCOMPARE(r.take({"input"}), QStringList{});
    r.shell.end();
    QVERIFY(!r.batch.acceptsInput(id));
  }

  void unreadableSourceFailsBeforeAnyTool() {
    Rig r;
    r.shell.unreadable.insert("/m/locked.wav");
    r.drop({"/m/locked.wav"});
    QCOMPARE(r.take({"run", "remove"}), QStringList{});
    QCOMPARE(r.states(), QStringList{"/m/locked.wav: failed: Cannot read the file: Permission "
                                     "denied"});
  }

  // What did not go as the user asked is told at the end, though the files are done.
  void notAsAskedIsToldAtTheEnd() {
    Rig r;
    r.options.deleteSource = true;
    r.shell.untrashable.insert("/tmpfs/a.wv");
    r.shell.wavPacks["/tmpfs/a.wv"] = {"wav", false};
    r.shell.wavPacks["/m/h.wv"] = {"wav", true};  // no .wvc beside it
    r.drop({"/tmpfs/a.wv", "/m/h.wv", "/m/ok.wv"});
    r.endAll();
    const BatchSummary& summary = r.view.ends.back();
    QCOMPARE(summary.done, 3);
    QCOMPARE(summary.notAsAsked.size(), std::size_t{2});
    QCOMPARE(ReasonText::summary(summary),
             "Not as you asked:\n"
             "a.wv: Could not move /tmpfs/a.wv to the trash: Read-only file system\n"
             "The file was left where it is.\n"
             "h.wv: Restored without its correction file (.wvc), so not lossless: the source "
             "was kept");
    // Without Delete Source a lossy restore is told too.
    r.options.deleteSource = false;
    r.shell.wavPacks["/m/h2.wv"] = {"wav", true};
    r.drop({"/m/h2.wv"});
    r.endAll();
    QCOMPARE(ReasonText::summary(r.view.ends.back()),
             "Not as you asked:\nh2.wv: Restored without its correction file (.wvc), so not "
             "lossless");
  }

  // Each file goes to its own tool by its own kind; a dropped file that no tool reads is listed
  // as skipped, and a drop of nothing convertible does nothing.
  void eachFileByItsOwnKind_data() {
    QTest::addColumn<QStringList>("drop");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("wav then txt: the txt goes to no tool")
        << QStringList{"/m/A.WAV", "/m/b.txt"}
        << QStringList{run("[-h] [-m] [-y] [/m/A.WAV] [-o] [/m/.A.wv.qm-000000.wv]")};
    QTest::newRow("wv then wav: each by its own tool")
        << QStringList{"/m/x.wv", "/m/y.wav"}
        << QStringList{"run wvunpack [-m] [-y] [/m/x.wv] [-o] [/m/.x.wav.qm-000000.wav]",
                       run("[-h] [-m] [-y] [/m/y.wav] [-o] [/m/.y.wv.qm-000000.wv]")};
    QTest::newRow("upper-case WV decodes")
        << QStringList{"/m/X.WV"}
        << QStringList{"run wvunpack [-m] [-y] [/m/X.WV] [-o] [/m/.X.wav.qm-000000.wav]"};
    QTest::newRow("txt first: the wav still encodes")
        << QStringList{"/m/notes.txt", "/m/a.wav"}
        << QStringList{run("[-h] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]")};
    QTest::newRow("no extension does nothing") << QStringList{"/m/README"} << QStringList{};
    QTest::newRow("every input format encodes")
        << QStringList{"/m/a.AIFF", "/m/b.aif", "/m/c.caf", "/m/d.w64", "/m/e.dsf", "/m/f.dff"}
        << QStringList{run("[-h] [-m] [-y] [/m/a.AIFF] [-o] [/m/.a.wv.qm-000000.wv]"),
                       run("[-h] [-m] [-y] [/m/b.aif] [-o] [/m/.b.wv.qm-000000.wv]"),
                       run("[-h] [-m] [-y] [/m/c.caf] [-o] [/m/.c.wv.qm-000000.wv]"),
                       run("[-h] [-m] [-y] [/m/d.w64] [-o] [/m/.d.wv.qm-000000.wv]"),
                       run("[-h] [-m] [-y] [/m/e.dsf] [-o] [/m/.e.wv.qm-000000.wv]"),
                       run("[-h] [-m] [-y] [/m/f.dff] [-o] [/m/.f.wv.qm-000000.wv]")};
  }
  void eachFileByItsOwnKind() {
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
    QCOMPARE(r.take({"run"}),
             (QStringList{"run wvunpack [-m] [-y] [/m/a.wv] [-o] [/m/.a.aif.qm-000000.aif]",
                          "run wvunpack [-m] [-y] [/m/b.wv] [-o] [/m/.b.dsf.qm-000000.dsf]",
                          "run wvunpack [-m] [-y] [/m/c.wv] [-o] [/m/.c.wav.qm-000000.wav]"}));
  }

  // The window asks about Delete Source before it hands a drop over: the batch asks nothing
  // and takes the option as it is.
  void deleteSourceVerifiesThenTrashes() {
    Rig r;
    r.options.deleteSource = true;
    r.drop({"/m/d.wav"});
    r.shell.end();
    QCOMPARE(
        r.take(),
        (QStringList{"present wavpack", "open", "busy",
                     run("[-h] [-v] [-m] [-y] [/m/d.wav] [-o] [/m/.d.wv.qm-000000.wv]"),
                     "rename /m/.d.wv.qm-000000.wv /m/d.wv", "trash /m/d.wav", "idle", "end"}));
    QVERIFY(r.options.deleteSource);
  }

  // A source replaced while its tool ran (a new take saved over it) is not what was converted:
  // it is never trashed and its tags are not read; its output is kept only if it was read back.
  void replacedSourceIsKept_data() {
    QTest::addColumn<bool>("deleteSource");
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<QString>("state");
    QTest::newRow("verified: done, the source kept")
        << true << QStringList{"rename /m/.d.wv.qm-000000.wv /m/d.wv", "idle", "end"}
        << "/m/d.wav: done: The source changed while it was being converted: it was kept";
    QTest::newRow("not verified: failed, the output removed")
        << false << QStringList{"remove /m/.d.wv.qm-000000.wv", "idle", "end"}
        << "/m/d.wav: failed: The source changed while it was being converted: it was kept";
  }
  void replacedSourceIsKept() {
    QFETCH(bool, deleteSource);
    QFETCH(QStringList, transcript);
    QFETCH(QString, state);
    Rig r;
    r.options.deleteSource = deleteSource;
    r.shell.logMetadata = true;
    r.drop({"/m/d.wav"});
    QVERIFY(r.take({"run"}).size() == 1);
    // Another file of the same name and size moved over it: only its inode tells.
    PathInfo replaced = r.shell.files.at("/m/d.wav");
    replaced.inode += 1;
    r.shell.files["/m/d.wav"] = replaced;
    r.shell.end();
    QCOMPARE(r.take(), transcript);
    QCOMPARE(r.states(), QStringList{state});
    QCOMPARE(r.view.ends.back().done + r.view.ends.back().failed, 1);
  }

  // Changed after its tags were read, while the tagged file was checked: still never trashed.
  void sourceChangedBeforeTheTrashIsKept() {
    Rig r;
    r.options.deleteSource = true;
    TagWrite carried;
    carried.carried.tags = true;
    r.shell.tagWrites["/m/d.wav"] = carried;
    r.drop({"/m/d.wav"});
    r.shell.end();  // the encoder; the tagged file's check starts
    r.shell.files["/m/d.wav"].modifiedNs += 1;
    r.shell.end();
    QVERIFY(!r.take({"trash"}).size());
    QCOMPARE(r.states(),
             QStringList{"/m/d.wav: done: The source changed while it was being converted: it "
                         "was kept"});
    QVERIFY(r.shell.files.count("/m/d.wv"));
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

  // --- FLAC sources ---

  // A FLAC is decoded straight into the encoder, one tool to the batch, and its audio is proven
  // to be in the .wv before its tags are carried and its source may go.
  void flacIsPipedIntoTheEncoderAndProven() {
    Rig r;
    r.options.deleteSource = true;
    r.shell.logMetadata = true;
    r.drop({"/m/a.flac"});
    r.shell.end();
    QCOMPARE(
        r.take(),
        (QStringList{"present wavpack", "open", "busy", "present flac",
                     "run flac -d -c -s /m/a.flac | wavpack [-h] [-v] [-m] [-y] [-] [-o] "
                     "[/m/.a.wv.qm-000000.wv]",
                     "prove /m/a.flac -> /m/.a.wv.qm-000000.wv",
                     "carry /m/a.flac -> /m/.a.wv.qm-000000.wv",
                     "rename /m/.a.wv.qm-000000.wv /m/a.wv", "trash /m/a.flac", "idle", "end"}));
    QCOMPARE(r.states(), QStringList{"/m/a.flac: done"});
  }

  // A .wv that is not shown to hold the FLAC's audio fails: nothing is tagged, renamed or
  // trashed, and the output goes.
  void anUnprovenCopyFails_data() {
    QTest::addColumn<int>("proof");  // LosslessProof
    QTest::addColumn<QString>("reason");
    QTest::newRow("md5") << int(LosslessProof::Md5Differs)
                         << "The MD5 stored in the .wv is not the FLAC's; the output was removed";
    QTest::newRow("length") << int(LosslessProof::SamplesDiffer)
                            << "The .wv does not hold as many samples as the FLAC; the output "
                               "was removed";
    QTest::newRow("unreadable") << int(LosslessProof::Unreadable)
                                << "The .wv could not be compared with the FLAC; the output was "
                                   "removed";
  }
  void anUnprovenCopyFails() {
    QFETCH(int, proof);
    QFETCH(QString, reason);
    Rig r;
    r.options.deleteSource = true;
    r.shell.logMetadata = true;
    r.shell.flacProofs["/m/a.flac"] = LosslessProof(proof);
    r.drop({"/m/a.flac"});
    r.take();
    r.shell.end();
    QCOMPARE(r.take(), (QStringList{"prove /m/a.flac -> /m/.a.wv.qm-000000.wv",
                                    "remove /m/.a.wv.qm-000000.wv", "idle", "end"}));
    QCOMPARE(r.states(), QStringList{"/m/a.flac: failed: " + reason});
    QCOMPARE(r.shell.files.count("/m/a.flac"), std::size_t{1});
  }

  // Without an MD5 in the FLAC, the agreeing lengths are the proof, and the row says so.
  void aFlacWithoutMd5IsProvenByItsLength() {
    Rig r;
    r.options.deleteSource = true;
    r.shell.flacProofs["/m/a.flac"] = LosslessProof::NoSourceMd5;
    r.drop({"/m/a.flac"});
    r.shell.end();
    QCOMPARE(r.take({"trash"}), QStringList{"trash /m/a.flac"});
    QCOMPARE(r.states(), QStringList{"/m/a.flac: done: no MD5 in the source"});
  }

  // Without Debian's flac, FLAC files are skipped and the rest go on; the end says why once.
  void aMissingFlacDecoderIsSaidOnce() {
    Rig r;
    r.shell.tools.erase("flac");
    r.drop({"/m/a.flac", "/m/b.wav", "/m/c.FLAC"});
    r.endAll();
    QCOMPARE(r.take({"present", "run"}),
             (QStringList{"present wavpack", "present flac",
                          run("[-h] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]")}));
    const QString why = "FLAC files need the flac decoder: install the flac package";
    QCOMPARE(r.states(), (QStringList{"/m/a.flac: skipped: " + why, "/m/b.wav: done",
                                      "/m/c.FLAC: skipped: " + why}));
    QCOMPARE(ReasonText::summary(r.view.ends.back()), why);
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
    const QString removed = "remove /m/.a.wv.qm-000000.wv";
    QTest::newRow("not started") << false << 0 << 0 << int(W::Nothing) << QStringList{removed}
                                 << "/m/a.wav: failed: Cannot start /opt/wavpack: No such file or "
                                    "directory";
    QTest::newRow("exit 1, partial output")
        << true << 0 << 1 << int(W::Output) << QStringList{removed}
        << "/m/a.wav: failed: The tool failed: exit status 1; the unfinished output was removed";
    QTest::newRow("killed, partial output")
        << true << 1 << 9 << int(W::Output) << QStringList{removed}
        << "/m/a.wav: failed: The tool failed: killed by signal 9; the unfinished output was "
           "removed";
    QTest::newRow("exit 0, no output")
        << true << 0 << 0 << int(W::Nothing) << QStringList{removed}
        << "/m/a.wav: failed: The tool ended without writing /m/a.wv";
    QTest::newRow("exit 0, empty output")
        << true << 0 << 0 << int(W::Empty) << QStringList{removed}
        << "/m/a.wav: failed: The tool ended without writing /m/a.wv";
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
        QStringList{
            "run /opt/wavpack [-h] [-v] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]"} +
        afterRun +
        QStringList{
            "run /opt/wavpack [-h] [-v] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]"} +
        (started ? QStringList{} : QStringList{"remove /m/.b.wv.qm-000000.wv"});
    QCOMPARE(r.take({"run", "remove", "trash", "missing"}), expected);
    QCOMPARE(r.states().first(), state);
    r.endAll();
    QCOMPARE(r.view.ends.back().failed, state.contains("failed") ? (started ? 1 : 2) : 0);
  }

  // Told to replace it, the tool still writes a file of the batch's: when it fails, the
  // existing output is as it was.
  void aFailedReplacementKeepsTheExistingOutput() {
    Rig r;
    r.shell.files["/m/a.wv"] = {PathInfo::Kind::Regular, 77};
    r.drop({"/m/a.wav"});
    r.batch.answerOverwrite(r.view.files.order[0], OverwriteAnswer::Yes);
    r.shell.end(ToolEnd::exit(1));
    QCOMPARE(r.take({"remove", "rename"}), QStringList{"remove /m/.a.wv.qm-000000.wv"});
    QCOMPARE(r.shell.files["/m/a.wv"].size, std::uint64_t{77});
    QCOMPARE(r.states(), QStringList{"/m/a.wav: failed: The tool failed: exit status 1; the "
                                     "unfinished output was removed"});
  }

  void restoreFileMustBeWrittenToo() {
    Rig r;
    r.options.mode = "-b256";
    r.options.restoreFile = true;
    r.drop({"/m/a.wav"});
    const FakeShell::Run run = r.shell.running.front();
    r.shell.running.clear();
    r.shell.files["/m/.a.wv.qm-000000.wv"] = {PathInfo::Kind::Regular, 10};
    run.run->end(ToolEnd::exit(0));
    QCOMPARE(r.states(), QStringList{"/m/a.wav: failed: The tool ended without writing "
                                     "/m/a.wvc; the unfinished output was removed"});
    QCOMPARE(r.take({"remove", "rename"}), QStringList{"remove /m/.a.wv.qm-000000.wv"});
    QCOMPARE(r.shell.files.count("/m/a.wv"), std::size_t{0});
  }

  void summaryTexts_data() {
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << true << "";
    const QString why = ": exit status 1";
    QTest::newRow("one encode") << 1 << true << "Encoding failed!\n0.wav" + why;
    QTest::newRow("one decode") << 1 << false << "Decoding failed!\n0.wav" + why;
    QTest::newRow("three") << 3 << true
                           << "3 files failed:\n0.wav" + why + "\n1.wav" + why + "\n2.wav" + why;
    QString twelve = "12 files failed:";
    for (int i = 0; i < 10; ++i) twelve += "\n" + QString::number(i) + ".wav" + why;
    QTest::newRow("twelve") << 12 << true << twelve + "\nand 2 more";
  }
  void summaryTexts() {
    QFETCH(int, failed);
    QFETCH(bool, encoded);
    QFETCH(QString, text);
    BatchSummary summary;
    summary.failed = failed;
    summary.encoded = encoded;
    for (int i = 0; i < failed; ++i) {
      summary.failures.push_back("/m/" + std::to_string(i) + ".wav");
      // As a tool gives it.
      Reason reason = Reason::of(Reason::Kind::ToolFailed);
      reason.end = ToolEnd::exit(1);
      reason.detail = "exit status 1";
      summary.failureReasons.push_back(reason);
    }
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
    QCOMPARE(r.take(), (QStringList{"rename /m/.2.wv.qm-000000.wv /m/2.wv", "idle", "end"}));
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
                 run("[-h] [-e] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]"),
                 "mkdir /out",
                 "run wavpack [-b320] [-j0] [-m] [-y] [/m/2.wav] [-o] [/out/.2.wv.qm-000000.wv]",
                 "run /elsewhere/wavpack [-b320] [-j0] [-m] [-y] [/m/3.wav] [-o] "
                 "[/out/.3.wv.qm-000000.wv]",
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
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]")});
    QVERIFY(r.options.selfExtracting);  // kept for an encoder that has it
    // Made without it, and the batch says so as a fact of its end, once.
    r.endAll();
    QCOMPARE(r.view.ends.size(), std::size_t{1});
    QVERIFY(r.view.ends.back().withoutSelfExtraction);
    QCOMPARE(r.view.ends.back().done, 1);
    // The next batch, on an encoder that offers it, has nothing to say.
    r.shell.withoutSelfExtracting.clear();
    r.drop({"/m/2.wav"});
    r.endAll();
    QCOMPARE(r.view.ends.size(), std::size_t{2});
    QVERIFY(!r.view.ends.back().withoutSelfExtraction);
  }

  // The encoder may take seconds to tell what it takes: the file waits for its answer.
  void selfExtractingWaitsForTheEncodersAnswer() {
    Rig r;
    r.options.selfExtracting = true;
    r.shell.holdOffers = true;
    r.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    // Asked for the first file only: the others wait behind it.
    QCOMPARE(r.take({"asked", "run"}), QStringList{"asked wavpack -e"});
    QVERIFY(r.batch.isRunning());
    r.shell.answerOffers();
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-e] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]")});
    r.endAll();
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-e] [-m] [-y] [/m/2.wav] [-o] [/m/.2.wv.qm-000000.wv]"),
                          run("[-h] [-e] [-m] [-y] [/m/3.wav] [-o] [/m/.3.wv.qm-000000.wv]")}));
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
    QCOMPARE(
        seen,
        (QStringList{
            "present wavpack", "open",
            run("[-h] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]"),
            run("[-h] [-m] [-y] [/m/2.wav] [-o] [/m/.2.wv.qm-000000.wv]"), "present wvunpack",
            "run wvunpack [-m] [-y] [/m/9.wv] [-o] [/m/.9.wav.qm-000000.wav]", "present wavpack",
            run("[-h] [-m] [-y] [/m/8.wav] [-o] [/m/.8.wv.qm-000000.wv]"), "end"}));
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
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]")});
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
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/4.wav] [-o] [/m/.4.wv.qm-000000.wv]")}));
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
    QCOMPARE(r.take().last(), run("[-h] [-v] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]"));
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
    QCOMPARE(log.back(),
             run("[-h] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]").toStdString());
  }

  // --- what is never handed to a tool ---

  void wavPackFilesAreNeverCompressedAgain() {
    Rig r;
    r.options.mode = "-b256";
    r.options.deleteSource = true;
    r.drop({"/m/new.wav", "/m/master.wv", "/m/master.WVC", "/m/notes.txt"});
    r.endAll();
    // The .wv beside the WAV is restored, never compressed again; its correction file alone is
    // no source.
    QCOMPARE(r.take({"run"}), (QStringList{"run wavpack [-b256] [-v] [-m] [-y] [/m/new.wav] [-o] "
                                           "[/m/.new.wv.qm-000000.wv]",
                                           "run wvunpack [-m] [-y] [/m/master.wv] [-o] "
                                           "[/m/.master.wav.qm-000000.wav]"}));
    QCOMPARE(
        r.states().mid(2),
        (QStringList{"/m/master.WVC: skipped: Already a WavPack file: compressing it again could "
                     "only lose quality",
                     "/m/notes.txt: skipped: Not a kind of file that Quillmere compresses or "
                     "restores"}));
    QCOMPARE(r.view.ends.back().skipped, 2);
  }

  // A drop of both kinds with one tool missing: that kind's files are skipped, the rest go on.
  void aMixedDropWithOneToolMissing() {
    Rig r;
    r.shell.tools.erase("wvunpack");
    r.drop({"/m/a.wav", "/m/b.wv"});
    r.endAll();
    QCOMPARE(r.take({"present", "missing", "run"}),
             (QStringList{"present wavpack", "present wvunpack", "missing decoder",
                          run("[-h] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]")}));
    QCOMPARE(r.states(),
             (QStringList{"/m/a.wav: done", "/m/b.wv: skipped: The decoder was not found"}));
  }

  void onlyRegularFilesAreSources() {
    Rig r;
    r.shell.files["/m/fifo.wav"] = {PathInfo::Kind::Other, 0};
    r.shell.files["/m/dev.wav"] = {PathInfo::Kind::Other, 0};
    r.drop({"/m/a.wav", "/m/fifo.wav", "/m/gone.wav", "/m/dev.wav", "/m/b.wav"});
    r.shell.files.erase("/m/gone.wav");
    r.batch.drop({"/m/gone.wav"});  // a drop of only a vanished file
    r.endAll();
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]")}));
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
    r.shell.addSources({"/in/Album/CD1/01.wav", "/in/Album/CD1/old.wv", "/in/Album/CD2/01.aif",
                        "/in/Album/top.wav"});
    r.shell.addSources({"/in/x.txt"});
    r.batch.drop({"/in/Album/", "/in/x.txt"});
    r.endAll();
    QCOMPARE(
        r.take({"run", "mkdir"}),
        (QStringList{
            "mkdir /out/Album/CD1",
            run("[-h] [-m] [-y] [/in/Album/CD1/01.wav] [-o] "
                "[/out/Album/CD1/.01.wv.qm-000000.wv]"),
            "run wvunpack [-m] [-y] [/in/Album/CD1/old.wv] [-o] "
            "[/out/Album/CD1/.old.wav.qm-000000.wav]",
            "mkdir /out/Album/CD2",
            run("[-h] [-m] [-y] [/in/Album/CD2/01.aif] [-o] [/out/Album/CD2/.01.wv.qm-000000.wv]"),
            "mkdir /out/Album",
            run("[-h] [-m] [-y] [/in/Album/top.wav] [-o] [/out/Album/.top.wv.qm-000000.wv]"),
        }));
    // A dropped file that no tool reads is listed, and goes to none.
    QCOMPARE(r.states().last(),
             "/in/x.txt: skipped: Not a kind of file that Quillmere compresses or restores");
  }

  // A library's files reach the list whole and in order, however many slices they come in,
  // and each keeps its own names though they share their folders.
  void aLibraryIsListedWhole() {
    Rig r;
    r.shell.files["/in/Lib"] = {PathInfo::Kind::Folder, 0};
    std::vector<std::string> relative, sources;
    const std::size_t count = 2 * Batch::kFilesAddedAtOnce + 1;
    for (std::size_t i = 0; i < count; ++i) {
      relative.push_back((i < count / 2 ? "A/" : "B/") + std::to_string(1000 + i) + ".wav");
      sources.push_back("/in/Lib/" + relative.back());
    }
    r.shell.folderContents["/in/Lib"] = relative;
    r.shell.addSources(sources);
    r.batch.drop({"/in/Lib"});
    r.endAll();
    QCOMPARE(r.view.files.order.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      const BatchFile& file = r.view.files.rows.at(r.view.files.order[i]);
      QCOMPARE(file.source, sources[i]);
      QCOMPARE(file.target, sources[i].substr(0, sources[i].size() - 3) + "wv");
      QCOMPARE(file.state, FileState::Done);
    }
  }

  // A library's listing comes in slices: its first files are listed and start while the rest
  // are looked at, and the drop ends only after its last slice. A drop made meanwhile waits
  // behind it, however soon its own listing is in; a kind first met in a later slice has its
  // tool looked for then, and its absence is told once.
  void aListingIsTakenSliceBySlice() {
    Rig r;
    r.shell.holdSlices = true;
    r.shell.listingSlice = 2;
    r.shell.tools.erase("wvunpack");
    r.shell.addFolders({{"/in/A", {"1.wav", "2.wav"}}, {"/in/B", {"3.wv", "4.wav", "5.wv"}}});
    r.batch.drop({"/in/A", "/in/B"});
    QCOMPARE(r.shell.heldSlices.size(), std::size_t{3});  // A, B, and the end
    r.shell.releaseSlice();
    QCOMPARE(r.take({"open", "run", "missing"}),
             (QStringList{"open", run("[-h] [-m] [-y] [/in/A/1.wav] [-o] "
                                      "[/in/A/.1.wv.qm-000000.wv]")}));
    QCOMPARE(r.view.looking, std::vector<bool>{true});

    r.drop({"/m/9.wav"});
    r.shell.releaseSlice(2);  // the later drop's whole listing
    r.endAll();
    QCOMPARE(r.states(), (QStringList{"/in/A/1.wav: done", "/in/A/2.wav: done"}));
    QVERIFY(r.batch.isRunning());
    QVERIFY(r.view.ends.empty());
    r.take();

    r.shell.releaseSlice();
    QCOMPARE(r.take({"missing", "run"}),
             (QStringList{"missing decoder", run("[-h] [-m] [-y] [/in/B/4.wav] [-o] "
                                                 "[/in/B/.4.wv.qm-000000.wv]")}));
    r.endAll();
    r.take();
    r.shell.releaseSlice();
    QCOMPARE(r.view.looking, (std::vector<bool>{true, false}));
    r.endAll();
    QCOMPARE(r.take({"missing", "run", "end"}),
             (QStringList{run("[-h] [-m] [-y] [/m/9.wav] [-o] [/m/.9.wv.qm-000000.wv]"), "end"}));
    QCOMPARE(r.states(),
             (QStringList{"/in/A/1.wav: done", "/in/A/2.wav: done",
                          "/in/B/3.wv: skipped: The decoder was not found", "/in/B/4.wav: done",
                          "/in/B/5.wv: skipped: The decoder was not found", "/m/9.wav: done"}));
    QCOMPARE(r.view.ends.size(), std::size_t{1});
  }

  // A library none of whose files has its tool opens no window, however it is sliced: the
  // missing tool is told once, at the end of its listing.
  void aLibraryWithoutItsToolIsRefusedWhole() {
    Rig r;
    r.shell.holdSlices = true;
    r.shell.listingSlice = 1;
    r.shell.tools.erase("wavpack");
    r.shell.addFolders({{"/in/A", {"1.wav"}}, {"/in/B", {"2.wav"}}});
    r.batch.drop({"/in/A", "/in/B"});
    r.shell.releaseSlice();
    r.shell.releaseSlice();
    QVERIFY(r.batch.isRunning());
    r.shell.releaseSlice();
    QCOMPARE(r.take({"open", "missing", "end"}), QStringList{kEncoderMissing});
    QCOMPARE(r.states(), QStringList{});
    QVERIFY(!r.batch.isRunning());
  }

  // Cancel while a library is still being looked at: what it has listed stops, the rest of
  // it is never taken, and the batch ends.
  void cancelWhileListing() {
    Rig r;
    r.shell.holdSlices = true;
    r.shell.listingSlice = 1;
    r.shell.addFolders({{"/in/A", {"1.wav", "2.wav"}}, {"/in/B", {"3.wav"}}});
    r.batch.drop({"/in/A", "/in/B"});
    r.shell.releaseSlice();
    r.batch.cancel();
    QCOMPARE(r.view.looking, (std::vector<bool>{true, false}));
    r.endAll();
    while (!r.shell.heldSlices.empty()) r.shell.releaseSlice();
    QCOMPARE(r.states(), (QStringList{"/in/A/1.wav: done",
                                      "/in/A/2.wav: stopped: Cancelled before it started"}));
    QCOMPARE(r.view.ends.size(), std::size_t{1});
    QVERIFY(!r.batch.isRunning());
  }

  void aFolderOfBothKindsGoesEachToItsTool() {
    Rig r;
    r.shell.files["/in/a"] = {PathInfo::Kind::Folder, 0};
    r.shell.folderContents["/in/a"] = {"notes.txt", "x.wv", "y.wav", "z.wv"};
    r.shell.addSources({"/in/a/x.wv", "/in/a/y.wav", "/in/a/z.wv"});
    r.batch.drop({"/in/a"});
    r.endAll();
    // No output folder: beside the sources.
    QCOMPARE(
        r.take({"run"}),
        (QStringList{"run wvunpack [-m] [-y] [/in/a/x.wv] [-o] [/in/a/.x.wav.qm-000000.wav]",
                     run("[-h] [-m] [-y] [/in/a/y.wav] [-o] [/in/a/.y.wv.qm-000000.wv]"),
                     "run wvunpack [-m] [-y] [/in/a/z.wv] [-o] [/in/a/.z.wav.qm-000000.wav]"}));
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
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/1.wav] [-o] [/m/.1.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/2.wav] [-o] [/m/.2.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/3.wav] [-o] [/m/.3.wv.qm-000000.wv]")}));
    r.shell.endTarget("/m/2.wv");  // files end in any order; the next waiting one starts
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/4.wav] [-o] [/m/.4.wv.qm-000000.wv]")});
    // Turned off mid-batch: applies from the next file that starts.
    r.options.parallel = false;
    r.shell.end();
    r.shell.end();
    QCOMPARE(r.take({"run"}), QStringList{});
    r.shell.end();
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/5.wav] [-o] [/m/.5.wv.qm-000000.wv]")});
    r.shell.end();
    QVERIFY(!r.batch.isRunning());
    QCOMPARE(r.view.ends.back().done, 5);
  }

  void sameTargetNeverRunsTwiceAtOnce() {
    Rig r;
    r.options.parallel = true;
    r.drop({"/m/song.wav", "/m/song.WAV", "/m/other.wav"});
    // The second makes the same target: the third starts in its place.
    QCOMPARE(r.take({"run"}),
             (QStringList{run("[-h] [-m] [-y] [/m/song.wav] [-o] [/m/.song.wv.qm-000000.wv]"),
                          run("[-h] [-m] [-y] [/m/other.wav] [-o] [/m/.other.wv.qm-000000.wv]")}));
    r.shell.endTarget("/m/other.wv");
    QCOMPARE(r.take({"run"}), QStringList{});
    r.shell.endTarget("/m/song.wv");
    // It meets the first one's output, and asks; replacing it, it fails: the output stays.
    QCOMPARE(r.states()[1], "/m/song.WAV: asking");
    r.batch.answerOverwrite(r.view.files.order[1], OverwriteAnswer::Yes);
    QCOMPARE(r.take({"run"}),
             QStringList{run("[-h] [-m] [-y] [/m/song.WAV] [-o] [/m/.song.wv.qm-000000.wv]")});
    r.shell.end(ToolEnd::exit(1));
    QCOMPARE(r.take({"remove", "rename"}), QStringList{"remove /m/.song.wv.qm-000000.wv"});
    QCOMPARE(r.shell.files["/m/song.wv"].size, std::uint64_t{100});
  }

  // One at a time, the next tool starts as soon as the last one has ended well, before that
  // file's output takes its name; a file of the same target waits for the name all the same.
  void theNextToolStartsBeforeTheLastOutputIsInPlace() {
    Rig r;
    r.drop({"/m/song.wav", "/m/song.WAV", "/m/other.wav"});
    r.take();
    r.shell.end();
    QCOMPARE(r.take({"run", "rename"}),
             (QStringList{run("[-h] [-m] [-y] [/m/other.wav] [-o] [/m/.other.wv.qm-000000.wv]"),
                          "rename /m/.song.wv.qm-000000.wv /m/song.wv"}));
    r.shell.end();
    QCOMPARE(r.take({"run", "rename"}),
             QStringList{"rename /m/.other.wv.qm-000000.wv /m/other.wv"});
    QCOMPARE(r.states(),
             (QStringList{"/m/song.wav: done", "/m/song.WAV: asking", "/m/other.wav: done"}));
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
             (QStringList{"remove /m/.1.wv.qm-000000.wv",
                          run("[-h] [-v] [-m] [-y] [/m/3.wav] [-o] [/m/.3.wv.qm-000000.wv]")}));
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
