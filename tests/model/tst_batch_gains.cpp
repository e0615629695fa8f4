// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a batch gained, as its rows, its header, its end notification and the drop window's
// tooltip word it: figures fed to the model as the batch reports them, with a clock of the
// test's own, in the program's English and in another locale's number format.
#include <QTranslator>
#include <QtTest>

#include "model/batch_model.h"
#include "model/gain_text.h"
#include "model/replay_gain_text.h"

using namespace quillmere;

namespace {

BatchFile finished(FileId id, std::uint64_t before, std::uint64_t after, bool encoded = true) {
  BatchFile file;
  file.id = id;
  file.source = encoded ? "/m/" + std::to_string(id) + ".wav" : "/m/" + std::to_string(id) + ".wv";
  file.size = before;
  file.written = after;
  file.encoded = encoded;
  file.elapsedMs = 400;
  file.state = FileState::Done;
  return file;
}

struct Rig {
  qint64 now = 0;
  BatchModel model{nullptr, [this] { return now; }};

  // Starts at 0 ms, ends at `endMs`; each file is added waiting and then finishes as given.
  void run(const std::vector<BatchFile>& files, qint64 endMs) {
    model.batchStarted();
    std::vector<BatchFile> waiting = files;
    for (BatchFile& file : waiting) file.state = FileState::Waiting;
    model.filesAdded(waiting);
    for (const BatchFile& file : files) model.toolStarted(file.id);
    for (const BatchFile& file : files) model.fileChanged(file);
    now = endMs;
    model.batchEnded();
  }
  QString result(int row) const { return model.index(row, 2).data().toString(); }
};

}  // namespace

Q_DECLARE_METATYPE(quillmere::BatchFile)

class BatchGainsTest : public QObject {
  Q_OBJECT
  QTranslator english_;

 private slots:
  void initTestCase() {
    // The program's English plural forms ("1 file", "2 files").
    QVERIFY(english_.load(QLocale(QLocale::English), "quillmere", "_", ":/i18n"));
    QCoreApplication::installTranslator(&english_);
  }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // Only finished files count; the time is the batch's own, first start to end, not the sum
  // of its files' times.
  void batchSum_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("restores");
    QTest::addColumn<QString>("sum");
    QTest::newRow("compressed") << "C" << false
                                << "3 files · 28.8 MB → 9.9 MB · 66% smaller · 1.6 s";
    QTest::newRow("German numbers")
        << "de_DE" << false << "3 files · 28,8 MB → 9,9 MB · 66% smaller · 1,6 s";
    QTest::newRow("one restored among them") << "C" << true << "3 files · 29.4 MB written · 1.6 s";
  }
  void batchSum() {
    QFETCH(QString, locale);
    QFETCH(bool, restores);
    QFETCH(QString, sum);
    QLocale::setDefault(QLocale(locale));
    Rig r;
    std::vector<BatchFile> files{
        finished(1, 9'600'000, 3'300'000), finished(2, 9'600'000, 3'300'000),
        finished(3, 9'600'000, restores ? 22'800'000 : 3'300'000, !restores)};
    BatchFile failed = finished(4, 50'000'000, 0);
    failed.state = FileState::Failed;
    BatchFile skipped = finished(5, 70'000'000, 0);
    skipped.state = FileState::Skipped;
    files.push_back(failed);
    files.push_back(skipped);
    r.run(files, 1600);
    QCOMPARE(r.model.gains().files, 3);
    QCOMPARE(GainText::of(r.model.gains()), sum);
    // Later ticks do not move an ended batch's time.
    r.now = 99'000;
    QCOMPARE(GainText::of(r.model.gains()), sum);
  }

  void oneFileAndNone() {
    Rig r;
    r.run({finished(1, 1'000'000, 400'000)}, 260);
    QCOMPARE(GainText::of(r.model.gains()), "1 file · 1.0 MB → 400.0 kB · 60% smaller · 0.3 s");
    BatchFile failed = finished(2, 1000, 0);
    failed.state = FileState::Failed;
    r.run({failed}, 100);
    QCOMPARE(GainText::of(r.model.gains()), QString());
  }

  // A finished row: sizes, share, lossless or lossy, time, what came along, and what else
  // happened to it.
  void rowResult_data() {
    QTest::addColumn<BatchFile>("file");
    QTest::addColumn<QString>("result");
    BatchFile plain = finished(1, 9'600'000, 3'300'000);
    QTest::newRow("compressed") << plain << "9.6 MB → 3.3 MB · 66% smaller · lossless · 0.4 s";
    BatchFile carried = plain;
    carried.carried = {true, true, true};
    QTest::newRow("carried everything")
        << carried << "9.6 MB → 3.3 MB · 66% smaller · lossless · 0.4 s · tags, cue sheet, cover";
    BatchFile cover = plain;
    cover.carried = {true, false, true};
    cover.lossless = false;
    QTest::newRow("lossy, tags and cover")
        << cover << "9.6 MB → 3.3 MB · 66% smaller · lossy · 0.4 s · tags, cover";
    QTest::newRow("grew") << finished(1, 1000, 1100)
                          << "1.0 kB → 1.1 kB · 10% larger · lossless · 0.4 s";
    BatchFile restored = finished(1, 3'300'000, 9'600'000, false);
    restored.carried.cueSheet = true;
    QTest::newRow("restored") << restored << "9.6 MB written · lossless · 0.4 s · cue sheet";
    BatchFile kept = finished(1, 3'300'000, 9'600'000, false);
    Reason note = Reason::of(Reason::Kind::CueSheetKept);
    note.path = "/m/1.cue";
    kept.reasons = {note};
    QTest::newRow("cue sheet kept")
        << kept
        << "9.6 MB written · lossless · 0.4 s · The cue sheet was not written: 1.cue exists "
           "and was kept";
    BatchFile track = plain;
    track.replayGain = {-6.44, 0.9812, {}, {}};
    QTest::newRow("track gain")
        << track << "9.6 MB → 3.3 MB · 66% smaller · lossless · 0.4 s · \u22126.4 dB, peak 0.98";
    BatchFile album = track;
    album.replayGain.albumGain = -7.06;
    album.replayGain.albumPeak = 1.0;
    QTest::newRow("album gain on an album's row")
        << album
        << "9.6 MB → 3.3 MB · 66% smaller · lossless · 0.4 s · \u22126.4 dB, peak 0.98 · album "
           "\u22127.1 dB, peak 1.00";
    BatchFile unwritten = plain;
    Reason why = Reason::of(Reason::Kind::GainNotWritten);
    why.detail = "can't open file for editing";
    unwritten.reasons = {why};
    QTest::newRow("gain not written")
        << unwritten
        << "9.6 MB → 3.3 MB · 66% smaller · lossless · 0.4 s · No ReplayGain was written: can't "
           "open file for editing";
    BatchFile failed = plain;
    failed.state = FileState::Failed;
    QTest::newRow("failed: none") << failed << QString();
  }
  // A tenth of a dB with a true minus sign, a plus for a gain up, none for none; peaks to a
  // hundredth; in the user's number format.
  void replayGainWords_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("peak");
    QTest::addColumn<QString>("words");
    QTest::newRow("down") << "C" << -6.44 << 0.9812 << "\u22126.4 dB, peak 0.98";
    QTest::newRow("up") << "C" << 25.21 << 0.01004 << "+25.2 dB, peak 0.01";
    QTest::newRow("rounds to none") << "C" << -0.04 << 1.0 << "0.0 dB, peak 1.00";
    QTest::newRow("a lossy file's peak above full scale")
        << "C" << -12.0 << 1.0471 << "\u221212.0 dB, peak 1.05";
    QTest::newRow("German numbers") << "de_DE" << -6.44 << 0.9812 << "\u22126,4 dB, peak 0,98";
  }
  void replayGainWords() {
    QFETCH(QString, locale);
    QFETCH(double, gain);
    QFETCH(double, peak);
    QFETCH(QString, words);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(ReplayGainText::of({gain, peak, {}, {}}), words);
    // No track gain, no words, whatever the album's.
    QCOMPARE(ReplayGainText::of({{}, peak, gain, peak}), QString());
  }

  void rowResult() {
    QFETCH(BatchFile, file);
    QFETCH(QString, result);
    Rig r;
    r.run({file}, 1000);
    QCOMPARE(r.result(0), result);
    QCOMPARE(r.model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Result");
  }
};

QTEST_GUILESS_MAIN(BatchGainsTest)
#include "tst_batch_gains.moc"
