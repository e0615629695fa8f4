// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// `quillmere --check` as a script runs it: the real program without a display, on .wv files
// that the real encoder wrote, some of them damaged here.
#include <QtTest>

#include "support/file_contents.h"
#include "support/wav_writer.h"

namespace {

// The longest wait for one run of the program, in milliseconds (120 s); a run that outlasts it
// counts as unfinished.
constexpr int kToolMs = 120000;

// `code` stays -1 when the program did not finish in time or did not exit normally, so every
// comparison against 0, 1 or 2 then fails.
struct Checked {
  int code = -1;
  QString out, err;
};

// The program with no display of any kind: a check must need none.
Checked check(const QStringList& args) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With these three removed, Qt finds no display to use, so a check that tried to open one would
  // fail here even on a desktop.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(name);
  }
  program.setProcessEnvironment(environment);
  program.start(QUILLMERE, args);
  Checked checked;
  // `waitForFinished` is false on timeout or when the program never started; then, as after a
  // crash, `out` and `err` stay empty and `code` stays -1.
  if (!program.waitForFinished(kToolMs) || program.exitStatus() != QProcess::NormalExit) {
    return checked;
  }
  checked.code = program.exitCode();
  checked.out = QString::fromUtf8(program.readAllStandardOutput());
  checked.err = QString::fromUtf8(program.readAllStandardError());
  return checked;
}

// Runs the real encoder quietly (`-q`), overwriting any earlier output (`-y`), with the row's
// options before the input; true only for exit code 0.
bool encode(const QString& wav, const QStringList& options, const QString& wv) {
  return QProcess::execute("wavpack",
                           QStringList{"-q", "-y"} + options + QStringList{wav, "-o", wv}) == 0;
}

// Every file below the folder with its bytes and its modification time.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString& folder) {
  QMap<QString, QPair<QByteArray, QDateTime>> files;
  // `Hidden` takes in `.hidden.wv` too, so a change to a skipped file would also show in the
  // comparison.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[path] = {quillmere::testing::FileBytes(path), it.fileInfo().lastModified()};
  }
  return files;
}

// Overwrites 16 bytes in the middle with 'X': for a 1000-byte file, bytes 500 to 515. A failed
// check returns from this helper only, and the test is marked failed.
void damage(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.seek(file.size() / 2));
  QCOMPARE(file.write(QByteArray(16, 'X')), 16);
}

}  // namespace

class LibraryCheckTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

 private slots:
  // Runs once before every test; all of them copy from or read this library.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // A small library: two albums, a hybrid file with its correction file, a hidden file and a
    // WAV, which are not checked.
    QVERIFY(QDir().mkpath(path("library/one")) && QDir().mkpath(path("library/two")));
    QVERIFY(quillmere::testing::WriteWav(path("tone.wav").toStdString(), 2));
    QVERIFY(encode(path("tone.wav"), {"-m"}, path("library/one/a.wv")));
    QVERIFY(encode(path("tone.wav"), {"-h", "-m"}, path("library/one/b.wv")));
    // `-b256 -c` makes a hybrid file at that bitrate with its `c.wvc` correction file beside it.
    QVERIFY(encode(path("tone.wav"), {"-b256", "-c", "-m"}, path("library/two/c.wv")));
    // Expected to be skipped: the output below lists only a, b and c.
    QVERIFY(QFile::copy(path("library/one/a.wv"), path("library/two/.hidden.wv")));
    QVERIFY(QFile::copy(path("tone.wav"), path("library/two/tone.wav")));
  }

  void soundLibrary_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("full") << QStringList{};
    QTest::newRow("quick") << QStringList{"--quick"};
  }
  void soundLibrary() {
    QFETCH(QStringList, options);
    const auto before = snapshot(path("library"));
    const Checked checked = check(QStringList{"--check"} + options + QStringList{path("library")});
    QCOMPARE(checked.code, 0);
    QCOMPARE(checked.out, path("library/one/a.wv") + ": sound\n" + path("library/one/b.wv") +
                              ": sound\n" + path("library/two/c.wv") +
                              ": sound\nChecked: 3, failed: 0\n");
    // Equal maps mean the same paths with the same bytes and modification times, so the check
    // wrote nothing.
    QCOMPARE(snapshot(path("library")), before);
  }

  // A damaged block in the middle of the audio, or of the correction file: named, in the
  // decoder's own words, and the exit status says so; nothing is changed.
  void damagedFile_data() {
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("words");
    QTest::newRow("full") << "one/b.wv" << QStringList{}
                          << "damaged: missing data or crc errors detected in ";
    QTest::newRow("quick") << "one/b.wv" << QStringList{"--quick"} << "damaged: quick verify: ";
    QTest::newRow("correction file") << "two/c.wvc" << QStringList{} << "damaged: ";
  }
  void damagedFile() {
    QFETCH(QString, damaged);
    QFETCH(QStringList, options);
    QFETCH(QString, words);
    // A folder per data row, e.g. "damaged quick", so no row sees another's damaged copy.
    const QString library = path("damaged " + QString(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(library));
    // The names starting with 'c' come from folder two; the others come from folder one.
    for (const QString name : {"a.wv", "b.wv", "c.wv", "c.wvc"}) {
      const QString from = name.startsWith('c') ? "library/two/" : "library/one/";
      QVERIFY(QFile::copy(path(from + name), library + "/" + name));
    }
    // Only the file name counts: "two/c.wvc" damages `<library>/c.wvc`.
    damage(library + "/" + QFileInfo(damaged).fileName());
    const auto before = snapshot(library);
    // `completeBaseName` of "c.wvc" is "c", so the report is expected under `c.wv` even when only
    // its correction file is damaged.
    const QString wv = library + "/" + QFileInfo(damaged).completeBaseName() + ".wv";
    const Checked checked = check(QStringList{"--check"} + options + QStringList{library});
    QCOMPARE(checked.code, 1);
    const QStringList lines = checked.out.split('\n', Qt::SkipEmptyParts);
    // Three files plus the summary line.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.contains(library + "/a.wv: sound"), qPrintable(checked.out));
    const QStringList named = lines.filter(wv + ": ");
    QCOMPARE(named.size(), 1);
    // ": damaged: " is 11 characters long, so the line must carry the decoder's own words after
    // it.
    QVERIFY2(named[0].startsWith(wv + ": " + words) && named[0].size() > wv.size() + 11,
             qPrintable(named[0]));
    QCOMPARE(lines.last(), QString("Checked: 3, failed: 1"));
    QCOMPARE(snapshot(library), before);
  }

  // Files given one by one: in the order given.
  void filesGiven() {
    // Given c before a, and reported in that same order rather than sorted.
    const Checked checked = check({"--check", path("library/two/c.wv"), path("library/one/a.wv")});
    QCOMPARE(checked.code, 0);
    QCOMPARE(checked.out, path("library/two/c.wv") + ": sound\n" + path("library/one/a.wv") +
                              ": sound\nChecked: 2, failed: 0\n");
  }

  void badUse_data() {
    QTest::addColumn<QStringList>("args");  // @: the test's folder
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing to check") << QStringList{"--check"} << "needs a file or folder";
    QTest::newRow("missing path") << QStringList{"--check", "@/library", "@/nowhere"}
                                  << "@/nowhere: No such file or directory";
    QTest::newRow("not a WavPack file")
        << QStringList{"--check", "@/tone.wav"} << "@/tone.wav: not a WavPack file (.wv)";
    QTest::newRow("unknown option")
        << QStringList{"--check", "--fast", "@/library"} << "Unknown option 'fast'";
  }
  void badUse() {
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    // Every "@" in any argument becomes the temporary folder's path.
    args.replaceInStrings("@", dir_.path());
    said.replace("@", dir_.path());
    const Checked checked = check(args);
    // Status 2 for misuse, apart from 1 for a damaged file; nothing reaches standard output.
    QCOMPARE(checked.code, 2);
    QVERIFY2(checked.err.contains(said), qPrintable(checked.err));
    QVERIFY(checked.out.isEmpty());
  }
};

// A `QCoreApplication`, so the test itself needs no display either.
QTEST_GUILESS_MAIN(LibraryCheckTest)
#include "tst_library_check.moc"
