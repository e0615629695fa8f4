// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch's ReplayGain stage, read as whole sequences of what the batch asked the shell and
// told the window: albums wait for their last track, and nothing takes its name before its
// gain is written and checked.
#include <QtTest>

#include "engine/batch.h"
#include "recording_fakes.h"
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
  std::map<FileId, std::string> consoles;  // what each file's console shows

  Rig() {
    options.replayGain = ReplayGain::TrackAndAlbum;
    shell.tools.insert("wvgain");
    QObject::connect(&batch, &Batch::toolStarted, &batch,
                     [this](FileId id, const ToolCommand& command) {
                       consoles[id] += "$ " + command.program + "\n";
                     });
    QObject::connect(
        &batch, &Batch::toolOutput, &batch,
        [this](FileId id, const QByteArray& bytes) { consoles[id] += bytes.toStdString(); });
    QObject::connect(&batch, &Batch::toolEnded, &batch, [this](FileId id, const ToolEnd& end) {
      consoles[id] += "[end " + std::to_string(end.code) + "]\n";
    });
  }
  void drop(const std::vector<std::string>& paths) {
    shell.addSources(paths);
    batch.drop(paths);
  }
  // Only the launches, renames, trash requests and the end.
  QStringList take() {
    QStringList kept;
    for (const QString& line : asList(log)) {
      if (line.startsWith("run ") || line.startsWith("rename ") || line.startsWith("trash ") ||
          line.startsWith("stop ") || line == "end") {
        kept << line;
      }
    }
    log.clear();
    return kept;
  }
  QStringList states() const { return asList(view.states()); }
  // A temporary made by the encoder, as the tag library would read it.
  void tagged(const std::string& temporary, std::optional<std::string> album, int rate = 44100) {
    StoredGain stored;
    stored.readable = true;
    stored.album = std::move(album);
    stored.sampleRate = rate;
    shell.storedGains[temporary] = stored;
  }
  // wvgain writes what it prints into each file, as the real one does.
  void gainWritten(const std::string& path, double gain, double peak,
                   std::optional<double> albumGain = {}, std::optional<double> albumPeak = {}) {
    StoredGain& stored = shell.storedGains[path];
    stored.gain = {gain, peak, albumGain, albumPeak};
  }
  void say(const QByteArray& bytes) { shell.running.front().run->say(bytes); }
  FileId idOf(const std::string& source) const {
    for (const auto& [id, file] : view.files.rows) {
      if (file.source == source) return id;
    }
    return 0;
  }
};

const std::string kA1 = "/a/.1.wv.qm-000000.wv";
const std::string kA2 = "/a/.2.wv.qm-000000.wv";
const std::string kB3 = "/b/.3.wv.qm-000000.wv";

}  // namespace

class BatchGainTest : public QObject {
  Q_OBJECT
 private slots:
  // An album's folder may get tracks from a later slice of the drop's listing (two dropped
  // folders of one name, one output folder): it is measured only once the listing is whole.
  void anAlbumWaitsForTheWholeListing() {
    Rig r;
    r.options.outputDir = "/out";
    r.shell.holdSlices = true;
    r.shell.listingSlice = 1;
    r.shell.addFolders({{"/x/a", {"1.wav"}}, {"/y/a", {"2.wav"}}});
    r.shell.files["/out"] = r.shell.files["/out/a"] = {PathInfo::Kind::Folder, 0};
    const std::string t1 = "/out/a/.1.wv.qm-000000.wv", t2 = "/out/a/.2.wv.qm-000000.wv";
    r.tagged(t1, "Live");
    r.tagged(t2, "Live");
    r.batch.drop({"/x/a", "/y/a"});
    r.shell.releaseSlice();
    r.shell.end();
    r.shell.releaseSlice();
    r.shell.end();
    QCOMPARE(r.take().filter("run wvgain"), QStringList{});
    r.shell.releaseSlice();
    QCOMPARE(r.take().filter("run wvgain"),
             QStringList{"run wvgain [-a] [" + QString::fromStdString(t1) + "] [" +
                         QString::fromStdString(t2) + "]"});
  }

  // Two folders: the first one's album is measured as soon as its last track is finished and
  // takes the free slot before the next file starts; nothing is renamed or trashed before its
  // gain is written and checked; wvgain's output is in the consoles of all its files.
  void albumsPerFolder() {
    Rig r;
    r.options.deleteSource = true;
    r.tagged(kA1, "Live");
    r.tagged(kA2, "Live");
    r.tagged(kB3, std::nullopt);
    r.drop({"/a/1.wav", "/a/2.wav", "/b/3.wav"});
    r.shell.end();
    r.shell.end();
    QCOMPARE(
        r.take(),
        (QStringList{
            "run wavpack [-h] [-v] [-m] [-y] [/a/1.wav] [-o] [" + QString::fromStdString(kA1) + "]",
            "run wavpack [-h] [-v] [-m] [-y] [/a/2.wav] [-o] [" + QString::fromStdString(kA2) + "]",
            "run wvgain [-a] [" + QString::fromStdString(kA1) + "] [" +
                QString::fromStdString(kA2) + "]",
        }));
    QCOMPARE(r.states(),
             (QStringList{"/a/1.wav: converting", "/a/2.wav: converting", "/b/3.wav: waiting"}));
    const QByteArray a1 = QByteArray::fromStdString(kA1);
    const QByteArray a2 = QByteArray::fromStdString(kA2);
    r.say(kBanner + measuring(a1, "-6.40", "0.980000") + measuring(a2, "-7.50", "1.000000") +
          albumResults("-7.10", "1.000000") + appended(a1, 4) + appended(a2, 4));
    r.gainWritten(kA1, -6.40, 0.98, -7.10, 1.0);
    r.gainWritten(kA2, -7.50, 1.0, -7.10, 1.0);
    r.shell.end();  // wvgain
    r.shell.end();  // the check of 1
    r.shell.end();  // the check of 2
    QCOMPARE(r.take(), (QStringList{
                           "run wvunpack [-vv] [" + QString::fromStdString(kA1) + "]",
                           "run wvunpack [-vv] [" + QString::fromStdString(kA2) + "]",
                           "rename " + QString::fromStdString(kA1) + " /a/1.wv",
                           "trash /a/1.wav",
                           "rename " + QString::fromStdString(kA2) + " /a/2.wv",
                           "trash /a/2.wav",
                           "run wavpack [-h] [-v] [-m] [-y] [/b/3.wav] [-o] [" +
                               QString::fromStdString(kB3) + "]",
                       }));
    const BatchFile one = r.view.files.rows.at(r.idOf("/a/1.wav"));
    QCOMPARE(one.replayGain, (GainValues{-6.40, 0.98, -7.10, 1.0}));
    QVERIFY(one.reasons.empty());
    const std::string& console = r.consoles.at(r.idOf("/a/2.wav"));
    QVERIFY(console.find("$ wvgain") != std::string::npos);
    QVERIFY(console.find("album results:") != std::string::npos);
    QVERIFY(console.find("$ wvunpack") != std::string::npos);

    // The folder alone is the album where no file has an Album tag.
    r.shell.end();
    QCOMPARE(r.take(), QStringList{"run wvgain [-a] [" + QString::fromStdString(kB3) + "]"});
    r.say(kBanner + measuring(QByteArray::fromStdString(kB3), "-3.00", "0.500000") +
          appended(QByteArray::fromStdString(kB3), 4));
    r.gainWritten(kB3, -3.0, 0.5, -3.0, 0.5);
    r.shell.end();
    r.shell.end();
    QCOMPARE(r.take(), (QStringList{"run wvunpack [-vv] [" + QString::fromStdString(kB3) + "]",
                                    "rename " + QString::fromStdString(kB3) + " /b/3.wv",
                                    "trash /b/3.wav", "end"}));
    QCOMPARE(r.view.ends.back().done, 3);
    QVERIFY(r.view.ends.back().notAsAsked.empty());
  }

  // An album waits for the files that go to its folder now, wherever they come from: with an
  // output folder, dropped files of two source folders are one album; a file not yet started
  // that the options, changed meanwhile, send elsewhere no longer holds back the album it
  // would have joined.
  void albumWaitsWhereOutputsGo() {
    Rig flat;
    flat.options.outputDir = "/out";
    flat.drop({"/a/1.wav", "/b/2.wav"});
    flat.shell.end();
    QVERIFY(!flat.take().join('\n').contains("wvgain"));
    flat.shell.end();
    QCOMPARE(flat.take().filter("wvgain"),
             QStringList{"run wvgain [-a] [/out/.1.wv.qm-000000.wv] [/out/.2.wv.qm-000000.wv]"});

    Rig moved;
    moved.drop({"/a/1.wav", "/b/2.wav", "/a/3.wav"});
    moved.shell.end();
    QVERIFY(!moved.take().join('\n').contains("wvgain"));
    moved.options.outputDir = "/out";
    moved.shell.end();
    // The first album found takes the one slot; the other waits for it.
    QCOMPARE(moved.take(), QStringList{"run wvgain [-a] [" + QString::fromStdString(kA1) + "]"});
    moved.shell.end();
    moved.shell.end();  // its check
    QCOMPARE(moved.take().filter("wvgain"), QStringList{"run wvgain [-a] [/b/.2.wv.qm-000000.wv]"});
  }

  // A track that failed to convert does not hold its album back; a file whose check after the
  // write fails is failed as a whole (outputs removed, source kept); a missing wvgain leaves
  // each file converted with its note, told at the end as not done as asked.
  void failures() {
    Rig r;
    r.options.deleteSource = true;
    r.tagged(kA1, "Live");
    r.tagged(kA2, "Live");
    r.drop({"/a/0.wav", "/a/1.wav", "/a/2.wav"});
    r.shell.end(ToolEnd::exit(1), FakeShell::Writes::Nothing);
    r.shell.end();
    r.shell.end();
    const QByteArray a1 = QByteArray::fromStdString(kA1);
    const QByteArray a2 = QByteArray::fromStdString(kA2);
    r.log.clear();
    r.say(kBanner + measuring(a1, "-6.40", "0.980000") + measuring(a2, "-7.50", "1.000000") +
          albumResults("-7.10", "1.000000") + appended(a1, 4) + appended(a2, 4));
    r.gainWritten(kA1, -6.40, 0.98, -7.10, 1.0);
    r.gainWritten(kA2, -7.50, 1.0, -7.10, 1.0);
    r.shell.end();
    r.shell.end(ToolEnd::exit(1));  // the check of 1
    r.shell.end();
    QCOMPARE(r.take(), (QStringList{
                           "run wvunpack [-vv] [" + QString::fromStdString(kA1) + "]",
                           "run wvunpack [-vv] [" + QString::fromStdString(kA2) + "]",
                           "rename " + QString::fromStdString(kA2) + " /a/2.wv",
                           "trash /a/2.wav",
                           "end",
                       }));
    QCOMPARE(r.view.ends.back().failed, 2);
    QCOMPARE(r.view.files.rows.at(r.idOf("/a/1.wav")).reasons.front().kind,
             Reason::Kind::GainNotVerified);
    QVERIFY(r.view.files.rows.at(r.idOf("/a/1.wav")).reasons.front().outputRemoved);
    QCOMPARE(r.shell.files.count(kA1), std::size_t{0});
    QCOMPARE(r.shell.files.count("/a/1.wav"), std::size_t{1});

    Rig missing;
    missing.shell.unstartable.insert("wvgain");
    missing.drop({"/a/1.wav"});
    missing.shell.end();
    QCOMPARE(missing.take(),
             (QStringList{
                 "run wavpack [-h] [-m] [-y] [/a/1.wav] [-o] [" + QString::fromStdString(kA1) + "]",
                 "run wvgain [-a] [" + QString::fromStdString(kA1) + "]",
                 "rename " + QString::fromStdString(kA1) + " /a/1.wv",
                 "end",
             }));
    QCOMPARE(missing.view.ends.back().done, 1);
    QCOMPARE(missing.view.ends.back().notAsAsked.size(), std::size_t{1});
    QCOMPARE(missing.view.ends.back().notAsAsked.front().reason.kind, Reason::Kind::GainNotWritten);
  }

  // Stopping one file stops its album's step: none of the album's files keeps an output whose
  // gain was cut short, and every source stays; a file still waiting for its album stops alone.
  void stop() {
    Rig r;
    r.tagged(kA1, "Live");
    r.tagged(kA2, "Live");
    r.tagged("/a/.3.wv.qm-000000.wv", "Live");
    r.drop({"/a/1.wav", "/a/2.wav", "/a/3.wav"});
    r.shell.end();
    r.batch.stop(r.idOf("/a/1.wav"));  // waits for its album
    QCOMPARE(r.states(),
             (QStringList{"/a/1.wav: stopped: Stopped; the unfinished output was removed",
                          "/a/2.wav: converting", "/a/3.wav: waiting"}));
    r.shell.end();
    r.shell.end();
    r.log.clear();
    r.batch.stop(r.idOf("/a/2.wav"));
    QCOMPARE(r.take(), QStringList{"stop /a/3.wv"});
    r.shell.end(ToolEnd::signal(15));
    QCOMPARE(r.take(), QStringList{"end"});
    QCOMPARE(r.view.ends.back().stopped, 3);
    QCOMPARE(r.shell.files.count("/a/2.wv"), std::size_t{0});
    QCOMPARE(r.shell.files.count("/a/3.wv"), std::size_t{0});
  }
};

QTEST_GUILESS_MAIN(BatchGainTest)
#include "tst_batch_gain.moc"
