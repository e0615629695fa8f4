// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drops that convert nothing, read as whole sequences of what the batch asked the shell and told
// the window: WavPack files checked by the decoder, and ReplayGain added to existing .wv files.
// Neither writes, renames nor trashes anything of its own.
#include <QtTest>

#include "app/translations.h"
#include "engine/batch.h"
#include "model/reason_text.h"
#include "recording_fakes.h"
#include "shell/desktop_notification.h"
#include "wvgain_output.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

struct Rig {
  Log log;
  Options options;
  FakeShell shell{log};
  Batch batch{options, shell};
  BatchRecorder view{log, batch};
  std::map<FileId, std::string> consoles;  // the commands each file's console shows

  Rig() {
    shell.tools.insert("wvgain");
    QObject::connect(&batch, &Batch::toolStarted, &batch,
                     [this](FileId id, const ToolCommand& command) {
                       consoles[id] += "$ " + joined(command) + "\n";
                     });
  }
  void folder(const std::string& path, std::vector<std::string> names) {
    shell.files[path] = {PathInfo::Kind::Folder, 0};
    for (const std::string& name : names) shell.addSources({path + "/" + name});
    shell.folderContents[path] = std::move(names);
  }
  // Everything the batch asked the shell, but the looks at files.
  QStringList take() {
    QStringList kept;
    for (const QString& line : asList(log)) {
      if (line.startsWith("run ") || line.startsWith("rename ") || line.startsWith("trash ") ||
          line.startsWith("remove ") || line.startsWith("stop ") || line.startsWith("mkdir ") ||
          line == "end") {
        kept << line;
      }
    }
    log.clear();
    return kept;
  }
  QStringList states() const { return asList(view.files.stateLines(true)); }
  FileId idOf(const std::string& source) const {
    for (const auto& [id, file] : view.files.rows) {
      if (file.source == source) return id;
    }
    return 0;
  }
  const BatchSummary& summary() const { return view.ends.back(); }
};

}  // namespace

class BatchActionsTest : public QObject {
  Q_OBJECT
 private slots:
  // The English plurals, as the program loads them.
  void initTestCase() { installTranslations(QLocale(QLocale::English)); }
  // A check takes the .wv files given and below the folders given (a .wvc goes along with its
  // .wv, which the decoder reads beside it), each once; a file of another kind given is listed
  // as no WavPack file. The decoder verifies (-v, or -vv for the quick check), one file at a time
  // or one per core, and nothing is written, renamed or trashed, whatever Delete Source says.
  void checkCommands_data() {
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<QString>("verify");
    QTest::newRow("full") << false << false << "-v";
    QTest::newRow("quick") << true << false << "-vv";
    QTest::newRow("parallel") << false << true << "-v";
  }
  void checkCommands() {
    QFETCH(bool, quick);
    QFETCH(bool, parallel);
    QFETCH(QString, verify);
    Rig r;
    r.options.quickCheck = quick;
    r.options.parallel = parallel;
    r.options.deleteSource = true;
    r.options.outputDir = "/out";
    r.shell.processors = 2;
    r.folder("/lib/cd", {"1.wv", "1.wvc", "cover.jpg", "2.wv"});
    r.shell.addSources({"/lib/single.wv", "/lib/song.wav"});
    r.batch.drop({"/lib/cd", "/lib/single.wv", "/lib/song.wav", "/lib/cd/2.wv"}, DropAction::Check);
    const QString v = "[" + verify + "]";
    QStringList expected{"run wvunpack [-q] " + v + " [/lib/cd/1.wv]"};
    if (parallel) expected << "run wvunpack [-q] " + v + " [/lib/cd/2.wv]";
    QCOMPARE(r.take(), expected);
    QCOMPARE(
        r.states(),
        (QStringList{"1.wv: converting", QString("2.wv: ") + (parallel ? "converting" : "waiting"),
                     "single.wv: waiting", "song.wav: skipped: Not a WavPack file"}));
    r.shell.end();
    r.shell.end();
    r.shell.end();
    QCOMPARE(r.take(),
             (parallel ? QStringList{"run wvunpack [-q] " + v + " [/lib/single.wv]", "end"}
                       : QStringList{"run wvunpack [-q] " + v + " [/lib/cd/2.wv]",
                                     "run wvunpack [-q] " + v + " [/lib/single.wv]", "end"}));
    QCOMPARE(r.summary().checked, 3);
    QCOMPARE(r.summary().checkFailed, 0);
    QCOMPARE(r.summary().done, 3);
    QVERIFY(r.summary().notAsAsked.empty());
    for (const auto& [id, file] : r.view.files.rows) {
      QCOMPARE(file.action, DropAction::Check);
      QVERIFY(file.target.empty());
    }
  }

  // A damaged file fails in the decoder's own words; one killed by a signal is not sound
  // either; a file that is no longer there is skipped, and one that does not open fails with
  // the system's words, before any tool. The summary counts the checked and the failed.
  void damagedFiles() {
    Rig r;
    r.shell.addSources({"/m/a.wv", "/m/b.wv", "/m/c.wv", "/m/locked.wv"});
    r.shell.unreadable.insert("/m/locked.wv");
    r.batch.drop({"/m/a.wv", "/m/b.wv", "/m/c.wv", "/m/gone.wv", "/m/locked.wv"},
                 DropAction::Check);
    r.shell.running.front().run->say(
        "\nWVUNPACK  Hybrid Lossless Audio Decompressor\n"
        "ERROR: MD5 signatures should match, but do not!\n");
    r.shell.end(ToolEnd::exit(1));
    r.shell.end();
    r.shell.end(ToolEnd::signal(9));
    const BatchFile a = r.view.files.rows.at(r.idOf("/m/a.wv"));
    QCOMPARE(a.state, FileState::Failed);
    QCOMPARE(a.reasons.front().kind, Reason::Kind::Damaged);
    QCOMPARE(a.reasons.front().detail,
             std::string("ERROR: MD5 signatures should match, but do not!"));
    QVERIFY(!a.reasons.front().outputRemoved);
    QCOMPARE(r.view.files.rows.at(r.idOf("/m/c.wv")).reasons.front().end, ToolEnd::signal(9));
    QCOMPARE(
        r.states(),
        (QStringList{"a.wv: failed: ERROR: MD5 signatures should match, but do not!", "b.wv: done",
                     "c.wv: failed: killed by signal 9", "gone.wv: skipped: The file is not there",
                     "locked.wv: failed: Cannot read the file: "
                     "Permission denied"}));
    QCOMPARE(r.summary().checked, 4);
    QCOMPARE(r.summary().checkFailed, 3);
    QCOMPARE(r.summary().skipped, 1);
    QCOMPARE(r.shell.files.count("/m/a.wv"), std::size_t{1});
    // The notice and the desktop's notification have a check's own heading and counts.
    QCOMPARE(ReasonText::summary(r.summary()).section('\n', 0, 1),
             QString("Check: 4 files checked, 3 failed.\n"
                     "a.wv: ERROR: MD5 signatures should match, but do not!"));
    const BatchDoneTexts told = batchDoneTexts(r.summary());
    QCOMPARE(told.summary + " | " + told.body,
             QString("Check finished with errors | 4 files checked, 3 files failed."));
  }

  // Stop interrupts the decoder and the file is stopped, not damaged; Stop All, as a quit
  // does, starts nothing more; a check waits behind a running conversion as any drop does.
  void stopAndQueue() {
    Rig r;
    r.shell.addSources({"/m/song.wav", "/m/a.wv", "/m/b.wv", "/m/c.wv"});
    r.batch.drop({"/m/song.wav"});
    r.batch.drop({"/m/a.wv", "/m/b.wv", "/m/c.wv"}, DropAction::Check);
    QCOMPARE(r.batch.queuedDrops(), std::size_t{1});
    r.shell.end();
    QCOMPARE(r.take(),
             (QStringList{
                 "run wavpack [-h] [-m] [-y] [/m/song.wav] [-o] [/m/.song.wv.qm-000000.wv]",
                 "rename /m/.song.wv.qm-000000.wv /m/song.wv",
                 "run wvunpack [-q] [-v] [/m/a.wv]",
             }));
    r.batch.stop(r.idOf("/m/a.wv"));
    r.shell.end(ToolEnd::signal(15));
    r.batch.stopAll();
    r.shell.end(ToolEnd::signal(15));
    QCOMPARE(r.take(), (QStringList{"stop /m/a.wv", "run wvunpack [-q] [-v] [/m/b.wv]",
                                    "stop /m/b.wv", "end"}));
    QCOMPARE(r.states(),
             (QStringList{"song.wav: done", "a.wv: stopped: Stopped", "b.wv: stopped: Stopped",
                          "c.wv: stopped: Cancelled before it started"}));
    QCOMPARE(r.summary().checked, 0);
    QCOMPARE(r.summary().stopped, 3);
  }

  // "Add ReplayGain...": files and folders as given; only .wv files measured, an album per
  // folder, each file checked with -vv after the write; wvgain's output in the console of each
  // of its files; what is not measured says why. Nothing is renamed, removed or trashed, and an
  // output folder has nothing to do with it.
  void addGainToFilesAndFolders() {
    Rig r;
    r.options.deleteSource = true;
    r.options.outputDir = "/out";
    r.folder("/m/cd", {"1.wv", "1.wvc", "cover.jpg", "2.wv", "bad.wv"});
    r.shell.addSources({"/m/single.wv", "/m/notes.txt"});
    r.shell.storedGains["/m/cd/1.wv"] = holding(0, 0);
    r.shell.storedGains["/m/cd/1.wv"].gain = {};
    r.shell.storedGains["/m/cd/2.wv"] = r.shell.storedGains["/m/cd/1.wv"];
    r.shell.storedGains["/x/single.wv"] = r.shell.storedGains["/m/cd/1.wv"];
    r.folder("/x", {"single.wv"});
    r.batch.drop({"/m/cd", "/x/single.wv", "/m/notes.txt", "/m/gone.wv"},
                 DropAction::AddReplayGain);
    QCOMPARE(
        r.states(),
        (QStringList{"1.wv: converting", "2.wv: converting", "bad.wv: skipped: Not a WavPack file",
                     "single.wv: converting", "notes.txt: skipped: Not a WavPack file",
                     "gone.wv: skipped: The file is not there"}));
    r.shell.running.front().run->say(kBanner + measuring("/m/cd/1.wv", "-1.00", "0.5") +
                                     measuring("/m/cd/2.wv", "-3.00", "0.9") +
                                     albumResults("-2.50", "0.9") + appended("/m/cd/1.wv", 4) +
                                     appended("/m/cd/2.wv", 4));
    r.shell.storedGains["/m/cd/1.wv"].gain = {-1.0, 0.5, -2.5, 0.9};
    r.shell.storedGains["/m/cd/2.wv"].gain = {-3.0, 0.9, -2.5, 0.9};
    r.shell.end(ToolEnd::exit(0), FakeShell::Writes::Nothing);
    r.shell.end(ToolEnd::exit(0), FakeShell::Writes::Nothing);
    r.shell.end(ToolEnd::exit(1), FakeShell::Writes::Nothing);
    // The next album starts once the first has been checked.
    r.shell.running.front().run->say(
        kBanner + "\rreplaygain_track_gain = -4.00 dB\n\rreplaygain_track_peak = 1.0\n");
    r.shell.storedGains["/x/single.wv"].gain = {-4.0, 1.0, -4.0, 1.0};
    r.shell.end(ToolEnd::exit(0), FakeShell::Writes::Nothing);
    r.shell.end(ToolEnd::exit(0), FakeShell::Writes::Nothing);
    QCOMPARE(r.take(), (QStringList{
                           "run wvgain [-a] [/m/cd/1.wv] [/m/cd/2.wv]",
                           "run wvunpack [-vv] [/m/cd/1.wv]",
                           "run wvunpack [-vv] [/m/cd/2.wv]",
                           "run wvgain [-a] [/x/single.wv]",
                           "run wvunpack [-vv] [/x/single.wv]",
                           "end",
                       }));
    QCOMPARE(
        r.consoles.at(r.idOf("/m/cd/2.wv")),
        std::string("$ wvgain [-a] [/m/cd/1.wv] [/m/cd/2.wv]\n$ wvunpack [-vv] [/m/cd/2.wv]\n"));
    QCOMPARE(r.states(), (QStringList{"1.wv: done",
                                      "2.wv: failed: The file did not pass its check after its "
                                      "ReplayGain was written: exit status 1",
                                      "bad.wv: skipped: Not a WavPack file", "single.wv: done",
                                      "notes.txt: skipped: Not a WavPack file",
                                      "gone.wv: skipped: The file is not there"}));
    QCOMPARE(r.view.files.rows.at(r.idOf("/m/cd/1.wv")).replayGain,
             (GainValues{-1.0, 0.5, -2.5, 0.9}));
    QCOMPARE(r.view.files.rows.at(r.idOf("/x/single.wv")).replayGain,
             (GainValues{-4.0, 1.0, -4.0, 1.0}));
    QCOMPARE(r.summary().done, 2);
    QCOMPARE(r.summary().failed, 1);
    QCOMPARE(r.summary().skipped, 3);
    QCOMPARE(r.summary().gained, 3);
    QCOMPARE(r.summary().gainFailed, 1);
    QCOMPARE(r.shell.files.count("/m/cd/2.wv"), std::size_t{1});
    QCOMPARE(ReasonText::summary(r.summary()).section('\n', 0, 0),
             QString("ReplayGain: 2 files given ReplayGain, 1 failed."));
    const BatchDoneTexts told = batchDoneTexts(r.summary());
    QCOMPARE(told.summary + " | " + told.body,
             QString("ReplayGain added with errors | 2 files given ReplayGain, 1 file failed."));
  }

  // A folder that comes in slices is still one album: wvgain waits for the listing's last
  // slice, and a file given again in a later slice is measured once.
  void addGainWaitsForTheWholeListing() {
    Rig r;
    r.shell.holdSlices = true;
    r.shell.listingSlice = 1;
    r.folder("/m/cd", {"1.wv", "2.wv"});
    r.shell.storedGains["/m/cd/1.wv"] = holding(0, 0);
    r.shell.storedGains["/m/cd/1.wv"].gain = {};
    r.shell.storedGains["/m/cd/2.wv"] = r.shell.storedGains["/m/cd/1.wv"];
    r.batch.drop({"/m/cd", "/m/cd/1.wv"}, DropAction::AddReplayGain);
    QVERIFY(r.shell.heldSlices.size() >= 2);
    while (r.shell.heldSlices.size() > 1) r.shell.releaseSlice();
    QCOMPARE(r.take().filter("run wvgain"), QStringList{});
    r.shell.releaseSlice();
    QCOMPARE(r.take().filter("run wvgain"),
             QStringList{"run wvgain [-a] [/m/cd/1.wv] [/m/cd/2.wv]"});
    QCOMPARE(r.states(), (QStringList{"1.wv: converting", "2.wv: converting"}));
  }

  // The mode is the ReplayGain option's; with the option off, track and album.
  void addGainMode_data() {
    QTest::addColumn<ReplayGain>("option");
    QTest::addColumn<QString>("command");
    QTest::newRow("off") << ReplayGain::Off << "run wvgain [-a] [/m/a.wv] [/m/b.wv]";
    QTest::newRow("track") << ReplayGain::Track << "run wvgain [/m/a.wv] [/m/b.wv]";
    QTest::newRow("album") << ReplayGain::TrackAndAlbum << "run wvgain [-a] [/m/a.wv] [/m/b.wv]";
  }
  void addGainMode() {
    QFETCH(ReplayGain, option);
    QFETCH(QString, command);
    Rig r;
    r.options.replayGain = option;
    r.shell.addSources({"/m/a.wv", "/m/b.wv"});
    r.shell.storedGains["/m/a.wv"] = holding(0, 0);
    r.shell.storedGains["/m/b.wv"] = holding(0, 0);
    r.batch.drop({"/m/a.wv", "/m/b.wv"}, DropAction::AddReplayGain);
    QCOMPARE(r.take(), QStringList{command});
  }

  // Cancel (and so a quit) lets the running wvgain finish its album, but no album that has not
  // begun starts; Stop on a file stops the album it is measured with.
  void addGainCancelledAndStopped() {
    Rig r;
    r.shell.addSources({"/m/a/1.wv", "/m/b/1.wv", "/m/c/1.wv"});
    for (const char* path : {"/m/a/1.wv", "/m/b/1.wv", "/m/c/1.wv"}) {
      r.shell.storedGains[path] = holding(0, 0);
    }
    r.options.replayGain = ReplayGain::Track;
    r.batch.drop({"/m/a/1.wv", "/m/b/1.wv"}, DropAction::AddReplayGain);
    r.batch.drop({"/m/c/1.wv"}, DropAction::AddReplayGain);
    r.batch.cancel();
    QCOMPARE(r.view.ends.size(), std::size_t{0});  // the running wvgain goes on
    QCOMPARE(r.states(), (QStringList{"1.wv: converting", "1.wv: stopped: Stopped",
                                      "1.wv: stopped: Cancelled before it started"}));
    r.batch.stop(r.idOf("/m/a/1.wv"));
    r.shell.end(ToolEnd::signal(2), FakeShell::Writes::Nothing);
    QCOMPARE(r.take(), (QStringList{"run wvgain [/m/a/1.wv]", "stop /m/a/1.wv", "end"}));
    QCOMPARE(r.summary().stopped, 3);
    QCOMPARE(r.summary().gained, 0);
  }
};

QTEST_GUILESS_MAIN(BatchActionsTest)
#include "tst_batch_actions.moc"
