// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReplayGain with the real tools: tones made by sox, compressed by wavpack (Album tags through
// its -w), grouped from what the tag library reads back, measured and written by wvgain through
// the desktop shell, each file then checked by wvunpack.
#include <QtTest>

#include <taglib/apetag.h>
#include <taglib/wavpackfile.h>

#include <map>
#include <optional>

#include "engine/batch.h"
#include "engine/replay_gain.h"
#include "engine/replay_gain_step.h"
#include "model/reason_text.h"
#include "model/replay_gain_text.h"
#include "shell/desktop_shell.h"
#include "support/private_mount.h"
#include "tags/replay_gain_tags.h"

using namespace quillmere;

namespace {

constexpr int kToolMs = 120000;

std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Runs a tool to its end; its stdout and stderr together in `output`.
bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  const bool ok = process.waitForFinished(kToolMs) &&
                  process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  const QByteArray said = process.readAll();
  if (output) *output = said;
  if (!ok) qWarning().noquote() << program << args.join(' ') << "failed:" << said;
  return ok;
}

// A second of a sine tone at `rate`, `volume` of full scale, as a .wv with `album` (if any).
bool makeTrack(const QString& wv, int rate, double volume, int frequency,
               const QString& album = {}) {
  const QString wav = wv.chopped(3) + ".wav";
  if (!run("sox", {"-n", "-r", QString::number(rate), "-b", "16", "-c", "2", wav, "synth", "1",
                   "sine", QString::number(frequency), "vol", QString::number(volume)})) {
    return false;
  }
  QStringList args{"-q", "-y"};
  if (!album.isEmpty())
    args << "-w"
         << "Album=" + album;
  args << wav << "-o" << wv;
  return run("wavpack", args) && QFile::remove(wav);
}

// The values of a .wv as wvgain itself shows them (-s), one "name = value" each.
QStringList shownByWvgain(const QString& wv) {
  QByteArray output;
  if (!run("wvgain", {"-s", wv}, &output)) return {"wvgain -s failed"};
  QStringList lines;
  for (const QByteArray& line : output.split('\n')) {
    if (line.startsWith("replaygain_")) lines << QString::fromUtf8(line.trimmed());
  }
  return lines;
}

// The names of a .wv's REPLAYGAIN_* items, in capitals, as its APEv2 tag holds them.
QStringList gainItemsOf(const QString& wv) {
  TagLib::WavPack::File file(QFile::encodeName(wv).constData(), false);
  QStringList names;
  if (!file.isValid() || !file.APETag()) return names;
  for (const auto& [key, item] : file.APETag()->itemListMap()) {
    const QString name = QString::fromStdString(key.to8Bit(true));
    if (name.startsWith("REPLAYGAIN_")) names << name;
  }
  names.sort();
  return names;
}

}  // namespace

class ReplayGainToolsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  DesktopShell shell_;
  Options options_;

  QString path(const QString& name) const { return dir_.filePath(name); }

  // The files of `paths` as the grouping sees them, read back by the tag library.
  std::vector<GainFile> filesOf(const QStringList& paths) {
    std::vector<GainFile> files;
    for (const QString& p : paths) {
      const StoredGain stored = shell_.storedGain(bytes(p));
      files.push_back({bytes(p), stored.album, stored.sampleRate});
    }
    return files;
  }

  // Runs every group of `paths` to its end, one after the other; the outcomes by path.
  std::map<std::string, GainOutcome> measure(const QStringList& paths,
                                             ReplayGain mode = ReplayGain::TrackAndAlbum) {
    std::map<std::string, GainOutcome> outcomes;
    for (const GainGroup& group : gainGroups(filesOf(paths), mode)) {
      ReplayGainStep step(options_, shell_, group, true);
      bool ended = false;
      connect(&step, &ReplayGainStep::finished, this, [&](const std::vector<GainOutcome>& got) {
        for (const GainOutcome& outcome : got) outcomes[outcome.path] = outcome;
        ended = true;
      });
      step.start();
      if (!QTest::qWaitFor([&] { return ended; }, kToolMs)) qWarning() << "wvgain never ended";
    }
    return outcomes;
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir(dir_.path()).mkpath("tagged"));
    QVERIFY(QDir(dir_.path()).mkpath("plain"));
    // One album at two rates, and a track without its tag beside it.
    QVERIFY(makeTrack(path("tagged/a.wv"), 44100, 0.5, 440, "Mixed Rates"));
    QVERIFY(makeTrack(path("tagged/b.wv"), 44100, 0.2, 880, "Mixed Rates"));
    QVERIFY(makeTrack(path("tagged/c.wv"), 48000, 0.9, 300, "Mixed Rates"));
    QVERIFY(makeTrack(path("tagged/bonus.wv"), 44100, 0.3, 660));
    // A folder without tags: one album.
    QVERIFY(makeTrack(path("plain/x.wv"), 44100, 0.1, 500));
    QVERIFY(makeTrack(path("plain/y.wv"), 44100, 0.6, 700));
  }

  // What the tag library reads back of items that other scanners and taggers wrote.
  void storedValues_data() {
    QTest::addColumn<QStringList>("items");  // wavpack -w NAME=VALUE
    QTest::addColumn<QString>("stored");     // "album | track gain, peak | album gain, peak"
    QTest::newRow("none") << QStringList() << "- | - - | - -";
    QTest::newRow("another scanner's, in capitals, with a plus")
        << QStringList{"REPLAYGAIN_TRACK_GAIN=+1.50 dB", "REPLAYGAIN_TRACK_PEAK=0.25",
                       "Replaygain_Album_Gain=-2 dB", "replaygain_album_peak=1.02"}
        << "- | 1.5 0.25 | -2 1.02";
    QTest::newRow("a value that is no number is none")
        << QStringList{"replaygain_track_gain=loud", "replaygain_track_peak=0.5"}
        << "- | - 0.5 | - -";
    QTest::newRow("an Album of blanks is none") << QStringList{"Album=   "} << "- | - - | - -";
    QTest::newRow("an Album's blanks trimmed")
        << QStringList{"Album=  Blue Train "} << "Blue Train | - - | - -";
  }
  void storedValues() {
    QFETCH(QStringList, items);
    QFETCH(QString, stored);
    const QString wav = path("items.wav"), wv = path("items.wv");
    QVERIFY(run("sox",
                {"-n", "-r", "44100", "-b", "16", "-c", "1", wav, "synth", "0.1", "sine", "440"}));
    QStringList args{"-q", "-y"};
    for (const QString& item : items) args << "-w" << item;
    QVERIFY(run("wavpack", args << wav << "-o" << wv));
    const StoredGain got = readStoredGain(bytes(wv));
    const auto number = [](const std::optional<double>& v) {
      return v ? QString::number(*v) : QString("-");
    };
    QVERIFY(got.readable);
    QCOMPARE(got.sampleRate, 44100);
    QCOMPARE(QString::fromStdString(got.album.value_or("-")) + " | " + number(got.gain.trackGain) +
                 " " + number(got.gain.trackPeak) + " | " + number(got.gain.albumGain) + " " +
                 number(got.gain.albumPeak),
             stored);
  }

  // A FLAC that another scanner gave its gain, converted by the batch: with ReplayGain on, the
  // .wv holds wvgain's values only, never the source's album gain beside a new track gain; Off,
  // the source's values come along with its other tags, the audio being the same.
  void sourceGainOfAFlac_data() {
    QTest::addColumn<ReplayGain>("mode");
    QTest::newRow("off") << ReplayGain::Off;
    QTest::newRow("track") << ReplayGain::Track;
  }
  void sourceGainOfAFlac() {
    QFETCH(ReplayGain, mode);
    const QString folder = path(QString("flac-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString wav = folder + "/song.wav";
    const QString flac = folder + "/song.flac";
    QVERIFY(run("sox", {"-n", "-r", "44100", "-b", "16", "-c", "2", wav, "synth", "1", "sine",
                        "440", "vol", "0.5"}));
    QVERIFY(run("flac", {"-s", "-o", flac, wav}) && QFile::remove(wav));
    QVERIFY(
        run("metaflac",
            {"--set-tag=ALBUM=Old Scans", "--set-tag=REPLAYGAIN_TRACK_GAIN=+9.99 dB",
             "--set-tag=REPLAYGAIN_TRACK_PEAK=0.123456", "--set-tag=replaygain_album_gain=+8.88 dB",
             "--set-tag=REPLAYGAIN_ALBUM_PEAK=0.654321",
             "--set-tag=REPLAYGAIN_REFERENCE_LOUDNESS=89.0 dB", flac}));
    Options options;
    options.replayGain = mode;
    Batch batch(options, shell_);
    std::optional<BatchSummary> summary;
    connect(&batch, &Batch::ended, this, [&](const BatchSummary& ended) { summary = ended; });
    batch.drop({bytes(flac)});
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), kToolMs);
    QCOMPARE(summary->done, 1);
    const QString wv = folder + "/song.wv";
    const StoredGain stored = readStoredGain(bytes(wv));
    QCOMPARE(stored.album, std::optional<std::string>("Old Scans"));
    if (mode == ReplayGain::Off) {
      QCOMPARE(stored.gain, (GainValues{9.99, 0.123456, 8.88, 0.654321}));
      QCOMPARE(gainItemsOf(wv), (QStringList{"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK",
                                             "REPLAYGAIN_REFERENCE_LOUDNESS",
                                             "REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
      return;
    }
    QVERIFY(stored.gain.hasTrack());
    QVERIFY(stored.gain.trackGain != 9.99);
    QCOMPARE(shownByWvgain(wv).first(),
             QString::asprintf("replaygain_track_gain = %+.2f dB", *stored.gain.trackGain));
    QVERIFY(!stored.gain.albumGain && !stored.gain.albumPeak);
    // wvgain's own track gain and peak, nothing of the source's besides.
    QCOMPARE(gainItemsOf(wv), (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
  }

  void albumsAsPeopleKeepThem() {
    const QStringList paths{path("tagged/a.wv"),     path("tagged/b.wv"), path("tagged/c.wv"),
                            path("tagged/bonus.wv"), path("plain/x.wv"),  path("plain/y.wv")};
    const std::vector<GainGroup> groups = gainGroups(filesOf(paths), ReplayGain::TrackAndAlbum);
    QCOMPARE(groups.size(), std::size_t{4});
    QVERIFY((groups[0] == GainGroup{GainGroup::Kind::Album, {bytes(paths[0]), bytes(paths[1])}}));
    QVERIFY((groups[1] == GainGroup{GainGroup::Kind::Album, {bytes(paths[2])}}));
    QVERIFY((groups[2] == GainGroup{GainGroup::Kind::Untagged, {bytes(paths[3])}}));
    QVERIFY((groups[3] == GainGroup{GainGroup::Kind::Album, {bytes(paths[4]), bytes(paths[5])}}));

    std::map<std::string, GainOutcome> got = measure(paths);
    QCOMPARE(got.size(), std::size_t(paths.size()));
    for (const QString& p : paths) {
      const GainOutcome& outcome = got[bytes(p)];
      QVERIFY2(!outcome.failure, qPrintable(p + ": " + ReasonText::of(*outcome.failure)));
      QVERIFY2(outcome.gain.hasTrack(), qPrintable(p));
      // What the step says the file holds is what the tag library and wvgain itself read.
      const StoredGain stored = readStoredGain(bytes(p));
      QCOMPARE(trackOf(stored), trackOf(outcome.gain));
      QCOMPARE(shownByWvgain(p).first(),
               QString::asprintf("replaygain_track_gain = %+.2f dB", *outcome.gain.trackGain));
    }
    const auto album = [&](const QString& name) { return got[bytes(path(name))].gain.albumGain; };
    // One album gain for the album's tracks of one rate; another for its other rate.
    QVERIFY(album("tagged/a.wv"));
    QCOMPARE(album("tagged/b.wv"), album("tagged/a.wv"));
    QVERIFY(album("tagged/c.wv"));
    QCOMPARE(album("tagged/c.wv"), got[bytes(path("tagged/c.wv"))].gain.trackGain);
    QVERIFY(album("tagged/c.wv") != album("tagged/a.wv"));
    QCOMPARE(album("plain/y.wv"), album("plain/x.wv"));
    QVERIFY(album("plain/x.wv"));
    // The untagged track has its own gain, no album's, and its row says why.
    const GainOutcome& bonus = got[bytes(path("tagged/bonus.wv"))];
    QVERIFY(!bonus.gain.albumGain);
    QCOMPARE(ReasonText::of(bonus.notes),
             QString("No album gain: it has no Album tag, while other files in its folder do"));
    // Nothing else of the files changed: the Album tag is still there.
    QCOMPARE(readStoredGain(bytes(path("tagged/a.wv"))).album,
             std::optional<std::string>("Mixed Rates"));
    // The row's words: "−8.8 dB, peak 0.50 · album −8.8 dB, peak 0.50".
    QVERIFY(ReplayGainText::of(got[bytes(path("tagged/a.wv"))].gain).contains(" · album "));
  }

  // A new track joins an album that has its gain: wvgain -a -n would abort with exit status 0
  // and write nothing, which the read-back catches; the step measures the album again instead.
  void newTrackJoinsAnAlbum() {
    const QStringList before{path("plain/x.wv"), path("plain/y.wv")};
    measure(before);
    const std::optional<double> oldAlbum = readStoredGain(bytes(before[0])).gain.albumGain;
    QVERIFY(oldAlbum);
    QVERIFY(makeTrack(path("plain/z.wv"), 44100, 0.95, 900));
    const QStringList all = before + QStringList{path("plain/z.wv")};

    QByteArray output;
    QVERIFY(run("wvgain", QStringList{"-a", "-n"} + all, &output));  // exit status 0
    GainReport report({bytes(all[0]), bytes(all[1]), bytes(all[2])});
    report.feed(output.toStdString());
    report.finish();
    QVERIFY2(QString::fromStdString(report.lastError()).contains("already present"),
             output.constData());
    QVERIFY(!readStoredGain(bytes(all[2])).gain.hasTrack());

    std::map<std::string, GainOutcome> got = measure(all);
    for (const QString& p : all) QVERIFY2(got[bytes(p)].gain.hasAlbum(), qPrintable(p));
    const std::optional<double> newAlbum = got[bytes(all[0])].gain.albumGain;
    QCOMPARE(got[bytes(all[1])].gain.albumGain, newAlbum);
    QCOMPARE(got[bytes(all[2])].gain.albumGain, newAlbum);
    // The loud new track changes the album's loudness, and so the old tracks' album gain.
    QVERIFY(newAlbum != oldAlbum);
    QCOMPARE(readStoredGain(bytes(all[0])).gain.albumGain, newAlbum);
  }

  // "Add ReplayGain..." on a folder, through the batch: every .wv done, checked by the real
  // decoder, its gain in its record and in its tags; the broken file is never handed to wvgain.
  void addedToAFolder() {
    QVERIFY(QDir(dir_.path()).mkpath("again"));
    QVERIFY(makeTrack(path("again/1.wv"), 44100, 0.4, 440, "Again"));
    QVERIFY(makeTrack(path("again/2.wv"), 44100, 0.7, 550, "Again"));
    QFile bad(path("again/broken.wv"));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a WavPack file") > 0);
    bad.close();
    Batch batch(options_, shell_);
    std::map<std::string, BatchFile> rows;
    std::optional<BatchSummary> summary;
    connect(&batch, &Batch::filesAdded, this, [&](const std::vector<BatchFile>& files) {
      for (const BatchFile& file : files) rows[file.source] = file;
    });
    connect(&batch, &Batch::fileChanged, this,
            [&](const BatchFile& file) { rows[file.source] = file; });
    connect(&batch, &Batch::ended, this, [&](const BatchSummary& ended) { summary = ended; });
    batch.drop({bytes(path("again"))}, DropAction::AddReplayGain);
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), kToolMs);
    QCOMPARE(summary->done, 2);
    QCOMPARE(summary->skipped, 1);
    QCOMPARE(summary->failed, 0);
    QCOMPARE(summary->gained, 2);
    const BatchFile& one = rows[bytes(path("again/1.wv"))];
    const BatchFile& two = rows[bytes(path("again/2.wv"))];
    QVERIFY(one.replayGain.hasAlbum() && two.replayGain.hasAlbum());
    QCOMPARE(one.replayGain.albumGain, two.replayGain.albumGain);
    QCOMPARE(readStoredGain(bytes(path("again/2.wv"))).gain, two.replayGain);
    QCOMPARE(ReasonText::of(rows[bytes(path("again/broken.wv"))].reasons),
             QString("Not a WavPack file"));
    // Nothing was made beside them.
    QCOMPARE(QDir(path("again")).entryList(QDir::Files | QDir::Hidden).size(), 3);
  }

  // wvgain is the encoder's sibling: an encoder set as a path finds it in its folder, and only
  // there.
  void foundBesideTheEncoder() {
    QVERIFY(QDir(dir_.path()).mkpath("tools") && QDir(dir_.path()).mkpath("empty"));
    const QString real = QStandardPaths::findExecutable("wvgain");
    QVERIFY(!real.isEmpty());
    QVERIFY(QFile::link(real, path("tools/wvgain")));
    QVERIFY(makeTrack(path("tools/t.wv"), 44100, 0.5, 440));
    const auto once = [&](const QString& encoder) {
      Options options;
      options.encoder = bytes(encoder);
      ReplayGainStep step(options, shell_, {GainGroup::Kind::Tracks, {bytes(path("tools/t.wv"))}},
                          false);
      std::vector<GainOutcome> got;
      connect(&step, &ReplayGainStep::finished, this,
              [&](const std::vector<GainOutcome>& outcomes) { got = outcomes; });
      step.start();
      if (!QTest::qWaitFor([&] { return !got.empty(); }, kToolMs)) return GainOutcome{};
      return got.front();
    };
    const GainOutcome none = once(path("empty/wavpack"));
    QVERIFY(!none.gain.hasTrack());
    QVERIFY2(ReasonText::of(none.notes).startsWith("No ReplayGain was written: "),
             qPrintable(ReasonText::of(none.notes)));
    QVERIFY(!readStoredGain(bytes(path("tools/t.wv"))).gain.hasTrack());
    QVERIFY(once(path("tools/wavpack")).gain.hasTrack());
  }

  // A file that cannot be measured stops its album's write: each row says which and why.
  void albumWithABrokenFile() {
    QVERIFY(QDir(dir_.path()).mkpath("broken"));
    QVERIFY(makeTrack(path("broken/good.wv"), 44100, 0.5, 440));
    QFile bad(path("broken/bad.wv"));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a WavPack file") > 0);
    bad.close();
    GainGroup group{GainGroup::Kind::Album,
                    {bytes(path("broken/good.wv")), bytes(path("broken/bad.wv"))}};
    std::vector<GainOutcome> got;
    ReplayGainStep step(options_, shell_, group, false);
    connect(&step, &ReplayGainStep::finished, this,
            [&](const std::vector<GainOutcome>& outcomes) { got = outcomes; });
    step.start();
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), std::size_t{2}, kToolMs);
    QVERIFY(!got[0].gain.hasTrack() && !got[1].gain.hasTrack());
    QCOMPARE(ReasonText::of(got[0].notes),
             QString("No ReplayGain was written: wvgain gave up the album at bad.wv: not "
                     "compatible with this version of WavPack file!"));
    QCOMPARE(ReasonText::of(got[1].notes),
             QString("No ReplayGain was written: not compatible with this version of WavPack "
                     "file!"));
    QVERIFY(!readStoredGain(bytes(path("broken/good.wv"))).gain.hasTrack());
  }

  // Printed, then not written: on a read-only file system wvgain measures and cannot write.
  void readOnlyFiles() {
    const QString ro = path("ro");
    QVERIFY(QDir(dir_.path()).mkpath("ro"));
    const std::string why = testing::MountReadOnly(bytes(ro), [](const std::string& dir) {
      makeTrack(QFile::decodeName(QByteArray::fromStdString(dir + "/r.wv")), 44100, 0.5, 440);
    });
    QVERIFY2(why.empty(), why.c_str());
    struct Unmount {
      std::string dir;
      ~Unmount() { testing::Unmount(dir); }
    } unmount{bytes(ro)};
    std::map<std::string, GainOutcome> got = measure({ro + "/r.wv"});
    const GainOutcome& outcome = got[bytes(ro + "/r.wv")];
    QVERIFY(!outcome.gain.hasTrack());
    QVERIFY(!outcome.failure);  // the file is as it was, and passes its check
    QCOMPARE(ReasonText::of(outcome.notes),
             QString("No ReplayGain was written: can't open file for editing"));
  }

 private:
  static GainValues trackOf(const StoredGain& stored) { return trackOf(stored.gain); }
  static GainValues trackOf(const GainValues& gain) {
    return {gain.trackGain, gain.trackPeak, {}, {}};
  }
};

QTEST_GUILESS_MAIN(ReplayGainToolsTest)
#include "tst_replay_gain_tools.moc"
