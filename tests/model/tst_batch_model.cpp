// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch's model without a window: fed by a real batch on the recording shell, with a clock of
// the test's own.
#include <QtTest>

#include <cerrno>

#include "engine/batch.h"
#include "model/batch_model.h"
#include "recording_fakes.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

struct Rig {
  Log log;
  Options options;
  FakeShell shell{log};
  Batch batch{options, shell};
  qint64 now = 0;
  BatchModel model{nullptr, [this] { return now; }};

  Rig() { model.follow(batch); }

  FileId id(int row) const { return model.at(row).file.id; }
  QString state(int row) const { return model.index(row, 1).data().toString(); }
};

BatchFile File(FileId id, const std::string& source, FileState state = FileState::Waiting) {
  BatchFile file;
  file.id = id;
  file.source = source;
  file.size = 100;
  file.state = state;
  return file;
}

}  // namespace

class BatchModelTest : public QObject {
  Q_OBJECT
 private slots:
  // A row names its file below the folder dropped, and its reasons name the row's own files by
  // their names, in the tools' own words too, where the tool wrote its output under our hidden
  // name: the whole paths are in its tooltip.
  void rowsSayThePathOnce_data() {
    QTest::addColumn<int>("kind");  // a Reason::Kind
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("detail");  // the tool's words
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    using K = Reason::Kind;
    QTest::newRow("its output") << int(K::NoOutput) << "/m/Album/CD1/05 x.wv"
                                << "" << 1 << "Failed: The tool ended without writing 05 x.wv";
    QTest::newRow("elsewhere") << int(K::NoOutput) << "/other/05 x.wv"
                               << "" << 1
                               << "Failed: The tool ended without writing /other/05 x.wv";
    QTest::newRow("its correction file, beside its source")
        << int(K::TargetIsCorrection) << "/m/Album/CD1/05 x.wvc"
        << "" << 1 << "Failed: The output 05 x.wvc would replace the source's correction file";
    QTest::newRow("its source, not trashed")
        << int(K::NotTrashed) << "/m/Album/CD1/05 x.wav"
        << "" << 2
        << "Could not move 05 x.wav to the trash: No such file or directory The file was left "
           "where it is.";
    QTest::newRow("the tool names its source")
        << int(K::ToolFailed) << ""
        << "/m/Album/CD1/05 x.wav is not a recognized file type!" << 1
        << "Failed: Album/CD1/05 x.wav is not a recognized file type!";
    QTest::newRow("the tool names its hidden output, whole and by name")
        << int(K::ToolFailed) << ""
        << "can't write /m/Album/CD1/.05 x.wv.qm-a1B2c3.wv, nor .05 x.wv.qm-a1B2c3.wvc" << 1
        << "Failed: can't write 05 x.wv, nor 05 x.wvc";
    QTest::newRow("the tool names another file, and a name like ours of another")
        << int(K::ToolFailed) << ""
        << "/other/05 x.wav and .05 x.wv.qm-a1B2.wv and .06 x.wv.qm-a1B2c3.wv" << 1
        << "Failed: /other/05 x.wav and .05 x.wv.qm-a1B2.wv and .06 x.wv.qm-a1B2c3.wv";
    QTest::newRow("wvgain names the output")
        << int(K::GainNotWritten) << ""
        << "/m/Album/CD1/05 x.wv: not a valid WavPack file" << 2
        << "No ReplayGain was written: 05 x.wv: not a valid WavPack file";
  }
  void rowsSayThePathOnce() {
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, detail);
    QFETCH(int, column);
    QFETCH(QString, shown);
    BatchModel model;
    model.batchStarted();
    BatchFile file;
    file.id = 1;
    file.source = "/m/Album/CD1/05 x.wav";
    file.target = "/m/Album/CD1/05 x.wv";
    file.subfolder = "Album/CD1";
    file.state = column == 2 ? FileState::Done : FileState::Failed;
    Reason reason = Reason::of(Reason::Kind(kind));
    reason.path = path.toStdString();
    reason.error = detail.isEmpty() ? ENOENT : 0;
    reason.detail = detail.toStdString();
    file.reasons = {reason};
    model.fileChanged(file);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Album/CD1/05 x.wav"));
    QCOMPARE(model.index(0, column).data().toString(), shown);
    QVERIFY(model.index(0, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith("/m/Album/CD1/05 x.wav\n→ /m/Album/CD1/05 x.wv\n"));
    // A file dropped itself is named by its name.
    file.id = 2;
    file.subfolder.clear();
    model.fileChanged(file);
    QCOMPARE(model.index(1, 0).data().toString(), QString("05 x.wav"));
  }

  // Each file weighs its size; a running one counts with its share done; skipped files are no
  // work at all.
  void progressIsWeightedBySize() {
    Rig r;
    r.shell.addSources({"/m/a.wav"}, 100);
    r.shell.addSources({"/m/b.wav"}, 300);
    r.shell.addSources({"/m/c.wav"}, 600);
    r.shell.addSources({"/m/notes.txt"}, 5000);
    r.batch.drop({"/m/a.wav", "/m/notes.txt", "/m/b.wav", "/m/c.wav"});
    QCOMPARE(r.model.rowCount(), 4);
    QCOMPARE(r.state(1), "Skipped: Not a kind of file that Quillmere compresses or restores");
    QCOMPARE(r.model.totals().fraction, 0.0);
    r.model.setProgress(r.id(0), 50);
    QCOMPARE(r.state(0), "Converting 50%");
    QCOMPARE(r.model.totals().fraction, 0.05);
    r.shell.end();
    QCOMPARE(r.model.totals().fraction, 0.1);
    r.model.setProgress(r.id(2), 50);
    QCOMPARE(r.model.totals().fraction, 0.25);
    r.shell.end(ToolEnd::exit(1));
    QCOMPARE(r.state(2),
             "Failed: The tool failed: exit status 1; the unfinished output was removed");
    const BatchModel::Totals totals = r.model.totals();
    QCOMPARE(totals.fraction, 0.4);
    QCOMPARE(totals.files, 4);
    QCOMPARE(totals.done, 1);
    QCOMPARE(totals.failed, 1);
    QCOMPARE(totals.skipped, 1);
    QVERIFY(r.model.hasOpenFiles());
    r.shell.end();
    QCOMPARE(r.model.totals().fraction, 1.0);
    QVERIFY(r.model.hasEnded() && !r.model.hasOpenFiles());
  }

  // From the first tool's start, by the work done so far; none too early, none at the end.
  void timeLeft() {
    Rig r;
    r.now = 5000;
    r.shell.addSources({"/m/a.wav", "/m/b.wav", "/m/c.wav", "/m/d.wav"}, 100);
    r.batch.drop({"/m/a.wav", "/m/b.wav", "/m/c.wav", "/m/d.wav"});
    QCOMPARE(r.model.secondsLeft(), std::nullopt);
    r.now = 6000;
    r.model.setProgress(r.id(0), 2);  // half a percent of the batch: too soon to tell
    QCOMPARE(r.model.secondsLeft(), std::nullopt);
    r.now = 15000;
    r.shell.end();  // a quarter in ten seconds
    QCOMPARE(r.model.secondsLeft(), std::optional<double>(30.0));
    r.now = 25000;
    r.model.setProgress(r.id(1), 100);  // half in twenty
    QCOMPARE(r.model.secondsLeft(), std::optional<double>(20.0));
    r.batch.cancel();
    r.shell.end();
    QVERIFY(r.model.hasEnded());
    QCOMPARE(r.model.secondsLeft(), std::nullopt);
  }

  // The batch's own question about an existing output stops the clock as a tool's does.
  void timeLeftPausesForTheBatchsQuestion() {
    qint64 now = 0;
    BatchModel model(nullptr, [&now] { return now; });
    model.batchStarted();
    model.filesAdded({File(1, "/m/a.wav"), File(2, "/m/b.wav")});
    model.toolStarted(1);
    now = 10000;
    model.fileChanged(File(1, "/m/a.wav", FileState::Done));  // half in ten seconds
    QCOMPARE(model.secondsLeft(), std::optional<double>(10.0));
    model.fileChanged(File(2, "/m/b.wav", FileState::Asking));
    QCOMPARE(model.totals().asking, 1);
    now = 70000;  // a minute at the question
    QCOMPARE(model.secondsLeft(), std::optional<double>(10.0));
    model.fileChanged(File(2, "/m/b.wav", FileState::Converting));
    QCOMPARE(model.totals().asking, 0);
    now = 80000;
    QCOMPARE(model.secondsLeft(), std::optional<double>(20.0));
  }

  // A library's rows come with its listing's slices, and the model says it is still looking
  // until the last one.
  void rowsComeAsTheListingDoes() {
    Rig r;
    r.shell.holdSlices = true;
    r.shell.listingSlice = 1;
    r.shell.addFolders({{"/in/A", {"1.wav"}}, {"/in/B", {"2.wav"}}});
    r.batch.drop({"/in/A", "/in/B"});
    r.shell.releaseSlice();
    QCOMPARE(r.model.rowCount(), 1);
    QVERIFY(r.model.isLooking());
    r.shell.releaseSlice();
    QCOMPARE(r.model.rowCount(), 2);
    QVERIFY(r.model.isLooking());
    r.shell.releaseSlice();
    QVERIFY(!r.model.isLooking());
  }

  // A drop that joins a running batch adds its rows behind the others, in one insertion; the
  // next batch starts with none of them.
  void dropJoiningARunningBatch() {
    Rig r;
    QSignalSpy inserted(&r.model, &QAbstractItemModel::rowsInserted);
    r.shell.addSources({"/m/1.wav", "/m/2.wav", "/m/x.wv", "/m/y.wv"});
    r.batch.drop({"/m/1.wav", "/m/2.wav"});
    r.batch.drop({"/m/x.wv", "/m/y.wv"});
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted[1].at(1).toInt(), 2);
    QCOMPARE(inserted[1].at(2).toInt(), 3);
    QStringList rows;
    for (int row = 0; row < r.model.rowCount(); ++row) {
      rows << r.model.index(row, 0).data().toString() + " " + r.state(row);
    }
    QCOMPARE(rows,
             (QStringList{"1.wav Converting", "2.wav Waiting", "x.wv Waiting", "y.wv Waiting"}));
    while (!r.shell.running.empty()) r.shell.end();
    QCOMPARE(r.model.totals().done, 4);
    QVERIFY(r.model.hasEnded());
    QVERIFY(r.model.index(2, 0)
                .data(Qt::ToolTipRole)
                .toString()
                .startsWith("/m/x.wv\n→ /m/x.wav\nDone"));

    r.batch.drop({"/m/1.wav"});
    QCOMPARE(r.model.rowCount(), 1);
    QVERIFY(!r.model.hasEnded());
  }

  // Changes reach views once per publish, one signal per changed row.
  void changesArePublishedTogether() {
    Rig r;
    r.options.parallel = true;
    r.shell.addSources({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    r.batch.drop({"/m/1.wav", "/m/2.wav", "/m/3.wav"});
    r.model.publishChanges();
    QSignalSpy changed(&r.model, &QAbstractItemModel::dataChanged);
    r.model.setProgress(r.id(0), 10);
    r.model.setProgress(r.id(0), 20);
    r.model.setProgress(r.id(1), 10);
    QCOMPARE(changed.size(), 0);
    r.model.publishChanges();
    QCOMPARE(changed.size(), 2);
  }

  // A drop's rows take the room they need, however many slices they come in (a folder is
  // listed in slices, each told as coming on its own): grown as one vector they were copied at
  // each slice, the old rows and the new held at once, and up to half as much again left
  // unused. Each row is found by its file; released after the batch, they give back all of it.
  void rowsTakeTheirRoomAndGiveItBack_data() {
    QTest::addColumn<int>("folders");  // each listed as a slice of its own; none: files dropped
    QTest::newRow("files, at once") << 0;
    QTest::newRow("folders, in slices") << 7;
  }
  void rowsTakeTheirRoomAndGiveItBack() {
    QFETCH(int, folders);
    Rig r;
    const int count = int(2 * Batch::kFilesAddedAtOnce + 1);
    std::vector<std::string> paths;
    std::vector<QString> shown;
    if (folders == 0) {
      for (int i = 0; i < count; ++i) {
        paths.push_back("/m/" + std::to_string(i) + ".wav");
        shown.push_back(QString("%1.wav").arg(i));
      }
      r.shell.addSources(paths);
    } else {
      r.shell.listingSlice = std::size_t(count / folders);
      for (int f = 0; f < folders; ++f) {
        const std::string folder = "/m/d" + std::to_string(f);
        std::vector<std::string> names;
        for (int i = 0; i * folders < count; ++i) {
          names.push_back(std::to_string(i) + ".wav");
          shown.push_back(QString("d%1/%2.wav").arg(f).arg(i));
        }
        r.shell.addFolders({{folder, names}});
        paths.push_back(folder);
      }
    }
    QSignalSpy coming(&r.batch, &Batch::filesComing);
    r.batch.drop(paths);
    QCOMPARE(coming.size(), std::max(folders, 1));
    const int rows = int(shown.size());
    QCOMPARE(r.model.rowCount(), rows);
    QVERIFY(r.model.rowRoom() >= std::size_t(rows));
    QVERIFY(r.model.rowRoom() < std::size_t(rows) + BatchModel::kRowsPerBlock);
    for (const int row : {0, 1, int(BatchModel::kRowsPerBlock), rows - 1}) {
      QCOMPARE(r.model.rowOf(r.id(row)), row);
      QCOMPARE(r.model.data(r.model.index(row, 0), Qt::DisplayRole).toString(), shown[row]);
    }
    r.model.release();
    QCOMPARE(r.model.rowCount(), 0);
    QCOMPARE(r.model.rowRoom(), std::size_t{0});
  }

  // Rows fed by hand in no order of their ids are found by them all the same.
  void rowsAreFoundByIdsInAnyOrder() {
    BatchModel model;
    model.filesAdded({File(5, "/m/a.wav"), File(7, "/m/b.wav")});
    model.filesAdded({File(3, "/m/c.wav")});
    model.filesAdded({File(9, "/m/d.wav")});
    QCOMPARE(model.rowOf(5), 0);
    QCOMPARE(model.rowOf(7), 1);
    QCOMPARE(model.rowOf(3), 2);
    QCOMPARE(model.rowOf(9), 3);
    QCOMPARE(model.rowOf(4), -1);
    model.fileChanged(File(3, "/m/c.wav", FileState::Done));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.at(2).file.state, FileState::Done);
    model.release();
    model.filesAdded({File(2, "/m/e.wav"), File(4, "/m/f.wav")});
    QCOMPARE(model.rowOf(4), 1);
    QCOMPARE(model.rowOf(5), -1);
  }
};

QTEST_GUILESS_MAIN(BatchModelTest)
#include "tst_batch_model.moc"
