// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the batch does besides running a tool: a source's tags into its .wv, a cue sheet out of
// one, the tagged file checked before its source goes to the trash, the encoder's threads and a
// finished file's figures; read as whole sequences of what the batch asked the shell for.
#include <QtTest>

#include "engine/batch.h"
#include "recording_fakes.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

struct Rig {
  Log log;
  Options options;
  FakeShell shell{log};
  Batch batch{options, shell};
  BatchRecorder view{log, batch};

  Rig() { shell.logMetadata = true; }
  void drop(const std::vector<std::string>& paths, std::uint64_t size = 1000) {
    shell.addSources(paths, size);
    batch.drop(paths);
  }
  // The log from the first tool's start on.
  QStringList take() {
    QStringList taken = asList(log);
    log.clear();
    while (!taken.isEmpty() && !taken.front().startsWith("run")) taken.removeFirst();
    return taken;
  }
  QStringList states() const { return asList(view.states()); }
  const BatchFile& only() const { return view.files.rows.begin()->second; }
};

TagWrite carried(bool tags, bool cue, bool cover) {
  return TagWrite{TagWrite::Failure::None, Carried{tags, cue, cover}};
}

}  // namespace

Q_DECLARE_METATYPE(TagWrite)
Q_DECLARE_METATYPE(CueSheetRestore)

class BatchMetadataTest : public QObject {
  Q_OBJECT
 private slots:
  // After the encoder's success and before the file is done: a failure to tag fails the file
  // and takes its output, a tag that would lose items is left alone and said.
  void tagsAfterTheEncoder_data() {
    QTest::addColumn<TagWrite>("write");
    QTest::addColumn<QStringList>("after");  // what follows the carry
    QTest::addColumn<QString>("state");
    QTest::newRow("nothing to carry")
        << TagWrite{} << QStringList{"rename /m/.a.wv.qm-000000.wv /m/a.wv"} << "/m/a.wav: done";
    QTest::newRow("tags, cue sheet, cover")
        << carried(true, true, true) << QStringList{"rename /m/.a.wv.qm-000000.wv /m/a.wv"}
        << "/m/a.wav: done";
    QTest::newRow("not taken for WavPack")
        << TagWrite{TagWrite::Failure::NotWavPack, {}}
        << QStringList{"remove /m/.a.wv.qm-000000.wv"}
        << "/m/a.wav: failed: The tags could not be added: the tag library does not read "
           "/m/a.wv as a WavPack file; the output was removed";
    QTest::newRow("save failed")
        << TagWrite{TagWrite::Failure::SaveFailed, {}}
        << QStringList{"remove /m/.a.wv.qm-000000.wv"}
        << "/m/a.wav: failed: The tags could not be written to /m/a.wv; the output was removed";
    QTest::newRow("would drop items")
        << TagWrite{TagWrite::Failure::WouldDropItems, {}}
        << QStringList{"rename /m/.a.wv.qm-000000.wv /m/a.wv"}
        << "/m/a.wav: done: The source's tags were not added: the file's own tags hold items "
           "that would be lost";
    // Said in the row, and so in the end notice's list of what did not go as asked.
    QTest::newRow("source's tags and cue sheet not read")
        << TagWrite{TagWrite::Failure::None,
                    Carried{false, false, true},
                    {Unread{Unread::Kind::Tags, "ID3v2"},
                     Unread{Unread::Kind::CueSheet, "/m/a.cue"}}}
        << QStringList{"rename /m/.a.wv.qm-000000.wv /m/a.wv"}
        << "/m/a.wav: done: Tags not read: the tag library rejects the source's ID3v2 data\nThe "
           "cue sheet /m/a.cue was not carried: it is not text";
  }
  void tagsAfterTheEncoder() {
    QFETCH(TagWrite, write);
    QFETCH(QStringList, after);
    QFETCH(QString, state);
    Rig r;
    r.shell.tagWrites["/m/a.wav"] = write;
    r.drop({"/m/a.wav"});
    r.shell.end();
    const QStringList expected =
        QStringList{"run wavpack [-h] [-m] [-y] [/m/a.wav] [-o] [/m/.a.wv.qm-000000.wv]",
                    "carry /m/a.wav -> /m/.a.wv.qm-000000.wv"} +
        after + QStringList{"idle", "end"};
    QCOMPARE(r.take(), expected);
    QCOMPARE(r.states(), QStringList{state});
    QCOMPARE(r.only().carried, write.carried);
  }

  // A failed tool and a self-extracting output are never tagged.
  void nothingTaggedWithoutAWavPackFile() {
    Rig r;
    r.drop({"/m/a.wav"});
    r.shell.end(ToolEnd::exit(1));
    QVERIFY(!r.take().join('\n').contains("carry"));
    r.options.selfExtracting = true;
    r.drop({"/m/b.wav"});
    r.shell.end();
    QCOMPARE(r.take(),
             (QStringList{"run wavpack [-h] [-e] [-m] [-y] [/m/b.wav] [-o] [/m/.b.wv.qm-000000.wv]",
                          "rename /m/.b.wv.qm-000000.wv /m/b.wv", "idle", "end"}));
  }

  // TagLib changes the file after the encoder's -v: a source that goes to the trash waits for a
  // quick check of the tagged file, and stays when the check fails.
  void taggedFileCheckedBeforeTheTrash_data() {
    QTest::addColumn<TagWrite>("write");
    QTest::addColumn<int>("check");  // the check's exit status; -1 no check
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("state");
    QTest::newRow("untouched: no check")
        << TagWrite{} << -1 << QStringList{"rename /m/.d.wv.qm-000000.wv /m/d.wv", "trash /m/d.wav"}
        << "/m/d.wav: done";
    QTest::newRow("tagged, check passes")
        << carried(true, false, false) << 0
        << QStringList{"run wvunpack [-vv] [/m/.d.wv.qm-000000.wv]",
                       "rename /m/.d.wv.qm-000000.wv /m/d.wv", "trash /m/d.wav"}
        << "/m/d.wav: done";
    QTest::newRow("tagged, check fails")
        << carried(true, false, false) << 1
        << QStringList{"run wvunpack [-vv] [/m/.d.wv.qm-000000.wv]", "remove /m/.d.wv.qm-000000.wv"}
        << "/m/d.wav: failed: The file did not pass its check after its tags were written: exit "
           "status 1; the output was removed";
  }
  void taggedFileCheckedBeforeTheTrash() {
    QFETCH(TagWrite, write);
    QFETCH(int, check);
    QFETCH(QStringList, after);
    QFETCH(QString, state);
    Rig r;
    r.options.deleteSource = true;
    r.shell.tagWrites["/m/d.wav"] = write;
    r.drop({"/m/d.wav"});
    r.shell.end();
    if (check >= 0) {
      QVERIFY(r.batch.isRunning());
      QCOMPARE(r.batch.runningCount(), std::size_t{1});  // the check keeps the file's slot
      r.shell.end(ToolEnd::exit(check));
    }
    const QStringList expected =
        QStringList{"run wavpack [-h] [-v] [-m] [-y] [/m/d.wav] [-o] [/m/.d.wv.qm-000000.wv]",
                    "carry /m/d.wav -> /m/.d.wv.qm-000000.wv"} +
        after + QStringList{"idle", "end"};
    QCOMPARE(r.take(), expected);
    QCOMPARE(r.states(), QStringList{state});
  }

  // After the decoder's success, before the .wv goes to the trash; the cue sheet takes the
  // restored file's final name.
  void cueSheetAfterTheDecoder_data() {
    QTest::addColumn<CueSheetRestore>("cue");
    QTest::addColumn<bool>("carried");
    QTest::addColumn<QString>("state");
    using O = CueSheetRestore::Outcome;
    QTest::newRow("none") << CueSheetRestore{} << false << "/m/a.wv: done";
    QTest::newRow("written") << CueSheetRestore{O::Written, "/m/a.cue", 0} << true
                             << "/m/a.wv: done";
    QTest::newRow("kept") << CueSheetRestore{O::KeptExisting, "/m/a.cue", 0} << false
                          << "/m/a.wv: done: The cue sheet was not written: /m/a.cue exists and "
                             "was kept";
    QTest::newRow("write failed")
        << CueSheetRestore{O::WriteFailed, "/m/a.cue", ENOSPC} << false
        << "/m/a.wv: done: Could not write the cue sheet /m/a.cue: No space left on device";
  }
  void cueSheetAfterTheDecoder() {
    QFETCH(CueSheetRestore, cue);
    QFETCH(bool, carried);
    QFETCH(QString, state);
    Rig r;
    r.options.deleteSource = true;
    r.shell.cueSheets["/m/a.wv"] = cue;
    r.drop({"/m/a.wv"});
    r.shell.end();
    QCOMPARE(r.take(),
             (QStringList{"run wvunpack [-m] [-y] [/m/a.wv] [-o] [/m/.a.wav.qm-000000.wav]",
                          "cue /m/a.wv -> /m/a.wav", "rename /m/.a.wav.qm-000000.wav /m/a.wav",
                          "trash /m/a.wv", "idle", "end"}));
    QCOMPARE(r.states(), QStringList{state});
    QCOMPARE(r.only().carried.cueSheet, carried);
  }

  // Where the encoder takes --threads: the cores the files running at once leave, one each in
  // a parallel batch that keeps every core busy. Where it does not, nothing changes.
  void threads_data() {
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("parallel");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("files");
    QTest::addColumn<QStringList>("threads");  // of each file, in the order started
    QTest::newRow("not offered") << false << true << 4 << 2 << QStringList{"", ""};
    QTest::newRow("one at a time")
        << true << false << 4 << 2 << QStringList{"--threads=4", "--threads=4"};
    QTest::newRow("parallel, more files than cores")
        << true << true << 2 << 3 << QStringList{"--threads=1", "--threads=1", "--threads=1"};
    QTest::newRow("parallel, fewer files than cores")
        << true << true << 4 << 2 << QStringList{"--threads=2", "--threads=2"};
    QTest::newRow("parallel, the last file alone")
        << true << true << 4 << 1 << QStringList{"--threads=4"};
  }
  void threads() {
    QFETCH(bool, offered);
    QFETCH(bool, parallel);
    QFETCH(int, cores);
    QFETCH(int, files);
    QFETCH(QStringList, threads);
    Rig r;
    if (offered) r.shell.withThreads.insert("wavpack");
    r.options.parallel = parallel;
    r.shell.processors = cores;
    std::vector<std::string> paths;
    for (int i = 0; i < files; ++i) paths.push_back("/m/" + std::to_string(i) + ".wav");
    r.drop(paths);
    while (!r.shell.running.empty()) r.shell.end();
    QStringList seen;
    for (const QString& line : r.take()) {
      if (!line.startsWith("run")) continue;
      const QStringList words = line.split(' ');
      const auto found = std::find_if(words.begin(), words.end(),
                                      [](const QString& w) { return w.startsWith("[--threads"); });
      seen << (found == words.end() ? QString() : found->mid(1, found->size() - 2));
      // After the mode's switches, before the overwrite answer, the source, -o and the target.
      if (found != words.end()) QCOMPARE(std::distance(found, words.end()), qsizetype(5));
    }
    QCOMPARE(seen, threads);
  }

  // The figures of a finished file: the bytes of every output, and whether they hold all of the
  // audio.
  void figures_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("restoreFile");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<quint64>("written");
    QTest::addColumn<bool>("lossless");
    QTest::newRow("lossless") << "-h" << false << "/m/a.wav" << false << quint64(100) << true;
    QTest::newRow("hybrid alone is lossy")
        << "-b320" << false << "/m/a.wav" << false << quint64(100) << false;
    QTest::newRow("hybrid among other letters")
        << "-hb4x3" << false << "/m/a.wav" << false << quint64(100) << false;
    QTest::newRow("hybrid with its correction file")
        << "-b320" << true << "/m/a.wav" << false << quint64(200) << true;
    QTest::newRow("restore") << "-b320" << false << "/m/a.wv" << false << quint64(100) << true;
    // The tags grew the .wv after its tool's end: the bytes are those under its final name.
    QTest::newRow("tags carried") << "-h" << false << "/m/a.wav" << true << quint64(128) << true;
  }
  void figures() {
    QFETCH(QString, mode);
    QFETCH(bool, restoreFile);
    QFETCH(QString, source);
    QFETCH(bool, tagged);
    QFETCH(quint64, written);
    QFETCH(bool, lossless);
    Rig r;
    r.options.mode = mode.toStdString();
    r.options.restoreFile = restoreFile;
    if (tagged) {
      r.shell.tagWrites[source.toStdString()] = carried(true, false, false);
      r.shell.tagBytes = 28;
    }
    r.drop({source.toStdString()}, 1000);
    r.shell.end();
    const BatchFile& file = r.only();
    QCOMPARE(file.state, FileState::Done);
    QCOMPARE(file.size, std::uint64_t{1000});
    QCOMPARE(file.written, written);
    QCOMPARE(file.lossless, lossless);
    QCOMPARE(file.encoded, source.endsWith(".wav"));
    QVERIFY(file.elapsedMs >= 0);
  }
};

QTEST_GUILESS_MAIN(BatchMetadataTest)
#include "tst_batch_metadata.moc"
