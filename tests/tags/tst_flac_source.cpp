// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// FLAC sources with the real tools: files made and tagged by flac and metaflac, piped through
// the decoder into the real encoder; their STREAMINFO against the .wv's stored audio, and their
// tags, cover and cue sheet carried into the .wv and read back by the real decoder.
#include <QtTest>

#include "engine/command_line.h"
#include "engine/lossless_proof.h"
#include "shell/desktop_shell.h"
#include "support/file_contents.h"
#include "support/wav_writer.h"
#include "tags/flac_source.h"
#include "tags/source_metadata.h"
#include "tags/wavpack_tags.h"

using namespace quillmere;

namespace {

constexpr int kToolMs = 120000;

// Runs a tool to its end: its stdout when it exited 0, else nothing.
std::optional<QByteArray> run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  process.closeWriteChannel();
  if (!process.waitForFinished(kToolMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning().noquote() << program << args.join(' ')
                         << "failed:" << process.readAllStandardError();
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The program's own piped command, run by a shell here only to set the file up.
bool encodePiped(const QString& flac, const QString& wv, bool md5 = true) {
  Options options;
  options.storeMd5 = md5;
  const ToolCommand command = flacEncoderCommand(options, "flac", bytes(flac), bytes(wv));
  return run("/bin/sh", {"-c", QString::fromStdString(shellQuoted(command))}).has_value();
}

}  // namespace

class FlacSourceTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

  // A FLAC of the test WAV, or of sox's tone in `soxFormat` ("-b 8 -c 1").
  bool makeFlac(const QString& flac, const QString& soxFormat = {}, int seed = 1,
                double seconds = 1.5) {
    const QString wav = flac + ".wav";
    const bool made = soxFormat.isEmpty()
                          ? testing::WriteWav(bytes(wav), seconds, seed)
                          : run("sox", QStringList{"-n"} + soxFormat.split(' ') +
                                           QStringList{wav, "synth", "1", "sine", "500"})
                                .has_value();
    return made && run("flac", {"-s", "-f", wav, "-o", flac}).has_value();
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void streamInfo() {
    const QString flac = path("info.flac");
    QVERIFY(makeFlac(flac));
    const auto audio = readFlacAudio(bytes(flac));
    QVERIFY(audio);
    QCOMPARE(QByteArray::fromStdString(audio->md5.value_or("")),
             run("metaflac", {"--show-md5sum", flac}).value_or("").trimmed());
    QCOMPARE(QByteArray::number(audio->samples),
             run("metaflac", {"--show-total-samples", flac}).value_or("").trimmed());
    QCOMPARE(audio->bitsPerSample, 16);
    QVERIFY(!readFlacAudio(bytes(flac + ".wav")));
    QVERIFY(!readFlacAudio(bytes(path("missing.flac"))));
  }

  // The proof on real files, each .wv made the program's way from its FLAC.
  void proof_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("format");  // sox's, empty for the 16-bit test WAV
    QTest::addColumn<int>("proof");
    QTest::newRow("16 bits") << ""
                             << "" << int(LosslessProof::Md5Equal);
    QTest::newRow("24 bits, six channels") << ""
                                           << "-b 24 -c 6 -r 48000" << int(LosslessProof::Md5Equal);
    // FLAC's MD5 is of signed bytes, the WAV stream's of unsigned ones.
    QTest::newRow("8 bits") << ""
                            << "-b 8 -c 1" << int(LosslessProof::Md5NotComparable);
    QTest::newRow("no MD5 in the FLAC") << "zero md5"
                                        << "" << int(LosslessProof::NoSourceMd5);
    QTest::newRow("no MD5 stored") << "no -m"
                                   << "" << int(LosslessProof::NoStoredMd5);
    QTest::newRow("another FLAC's audio") << "other"
                                          << "" << int(LosslessProof::Md5Differs);
    QTest::newRow("another length") << "longer"
                                    << "" << int(LosslessProof::SamplesDiffer);
    QTest::newRow("no FLAC") << "not flac"
                             << "" << int(LosslessProof::Unreadable);
  }
  void proof() {
    QFETCH(QString, damage);
    QFETCH(QString, format);
    QFETCH(int, proof);
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '-');
    const QString flac = path(tag + ".flac"), wv = path(tag + ".wv");
    QVERIFY(makeFlac(flac, format));
    QVERIFY(encodePiped(flac, wv, damage != "no -m"));
    if (damage == "zero md5") {
      // STREAMINFO's MD5 is its last 16 bytes, after "fLaC", the block header and 18 bytes.
      QFile file(flac);
      QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(4 + 4 + 18));
      QCOMPARE(file.write(QByteArray(16, '\0')), 16);
    } else if (damage == "other") {
      QVERIFY(makeFlac(flac, format, 2));
    } else if (damage == "longer") {
      QVERIFY(testing::WriteWav(bytes(flac + ".wav"), 2));
      QVERIFY(run("flac", {"-s", "-f", flac + ".wav", "-o", flac}));
    } else if (damage == "not flac") {
      QVERIFY(QFile::remove(flac) && QFile::copy(flac + ".wav", flac));
    }
    DesktopShell shell;
    QCOMPARE(int(shell.proveFlacCopy(bytes(flac), bytes(wv))), proof);
    QCOMPARE(proves(LosslessProof(proof)), proof <= int(LosslessProof::Md5NotComparable));
  }

  // metaflac's tags, cover and cue sheet, through the real encoder into the .wv's APEv2 tag.
  void musicIsCarried() {
    const QString flac = path("tagged.flac"), wv = path("tagged.wv");
    QVERIFY(makeFlac(flac));
    QVERIFY(run("convert", {"-size", "8x8", "xc:red", path("front.png")}));
    QVERIFY(run("convert", {"-size", "4x4", "xc:blue", path("back.png")}));
    const QByteArray cue = "FILE \"tagged.flac\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    QFile cueFile(path("cue.txt"));
    QVERIFY(cueFile.open(QIODevice::WriteOnly) && cueFile.write(cue) == cue.size());
    cueFile.close();
    QVERIFY(run("metaflac",
                {"--set-tag=ARTIST=Ané Artist", "--set-tag=TITLE=A Title",
                 "--set-tag=ALBUM=An Album", "--set-tag=TRACKNUMBER=3", "--set-tag=TRACKTOTAL=12",
                 "--set-tag=DATE=1999", "--set-tag=GENRE=Folk", "--set-tag=DISCNUMBER=2",
                 "--set-tag=ALBUMARTIST=Various", "--set-tag=COMMENT=said", "--set-tag=MOOD=calm",
                 "--set-tag=MOOD=bright", "--set-tag-from-file=CUESHEET=" + path("cue.txt"),
                 "--import-picture-from=4||||" + path("back.png"),
                 "--import-picture-from=3||||" + path("front.png"), flac}));
    QVERIFY(encodePiped(flac, wv));
    const TagWrite written = carryMetadata(bytes(flac), bytes(wv));
    QVERIFY(written.ok());
    QCOMPARE(written.carried, (Carried{true, true, true}));

    const auto field = [&](const QString& name) {
      return run("wvunpack", {"-q", "-x", name, wv}).value_or("<failed>");
    };
    QCOMPARE(field("Artist"), QByteArray("Ané Artist"));
    QCOMPARE(field("Title"), QByteArray("A Title"));
    QCOMPARE(field("Album"), QByteArray("An Album"));
    QCOMPARE(field("Track"), QByteArray("3/12"));
    QCOMPARE(field("Year"), QByteArray("1999"));
    QCOMPARE(field("Genre"), QByteArray("Folk"));
    QCOMPARE(field("Disc"), QByteArray("2"));
    QCOMPARE(field("Album Artist"), QByteArray("Various"));
    QCOMPARE(field("Comment"), QByteArray("said"));
    QCOMPARE(field("Cuesheet"), cue);
    // The front cover, not the back one, and no field of the totals or pictures as text.
    // (the decoder prints a binary item's data without its name)
    QCOMPARE(field("Cover Art (Front)"), testing::FileBytes(path("front.png")));
    const QByteArray summary = run("wvunpack", {"-ss", wv}).value_or("");
    // Another field by its own name, both values kept (the decoder shows them as "a\\b").
    QVERIFY2(summary.contains("\nMOOD:              calm\\bright\n"), summary.constData());
    for (const char* absent : {"TRACKTOTAL", "CUESHEET", "METADATA_BLOCK_PICTURE"}) {
      QVERIFY2(!summary.contains(absent), summary.constData());
    }
    // The audio is the FLAC's.
    QCOMPARE(int(DesktopShell().proveFlacCopy(bytes(flac), bytes(wv))),
             int(LosslessProof::Md5Equal));
  }

  // A CUESHEET block as metaflac imports a cue sheet: the text metaflac exports, with the
  // file's own name. A CD's positions are in frames (a length of whole CD frames), others in
  // samples.
  void cueSheetBlock_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QByteArray>("index");
    QTest::newRow("CD") << 2.0 << QByteArray("INDEX 01 00:01:07\n");
    QTest::newRow("not a CD") << 1.5 << QByteArray("INDEX 01 48216\n");
  }
  void cueSheetBlock() {
    QFETCH(double, seconds);
    QFETCH(QByteArray, index);
    const QString folder = path(QString("block ") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString flac = folder + "/cd image.flac";
    QVERIFY(makeFlac(flac, {}, 1, seconds));
    QFile cue(folder + "/import.txt");
    QVERIFY(cue.open(QIODevice::WriteOnly));
    cue.write(
        "CATALOG 1234567890123\nFILE \"x.wav\" WAVE\n  TRACK 01 AUDIO\n    ISRC "
        "USRC17607839\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    FLAGS PRE\n    INDEX 00 "
        "00:00:50\n    INDEX 01 00:01:07\n");
    cue.close();
    QVERIFY(run("metaflac", {"--import-cuesheet-from=" + cue.fileName(), flac}));
    QByteArray exported = run("metaflac", {"--export-cuesheet-to=-", flac}).value_or("<failed>");
    QVERIFY2(exported.contains(index), exported.constData());
    exported.replace(QFile::encodeName(flac), "cd image.flac");
    const SourceMetadata metadata = readSourceMetadata(bytes(flac));
    QCOMPARE(QByteArray::fromStdString(metadata.cueSheet.value_or("")), exported);
  }

  // A FLAC without tags carries nothing; a cue sheet beside it still comes along.
  void untaggedFlac() {
    QVERIFY(QDir().mkpath(path("plain")));  // no cover of the other tests' beside it
    const QString flac = path("plain/plain.flac");
    QVERIFY(makeFlac(flac));
    QVERIFY(readSourceMetadata(bytes(flac)).empty());
    QFile beside(path("plain/plain.cue"));
    QVERIFY(beside.open(QIODevice::WriteOnly) && beside.write("FILE \"plain.flac\" WAVE\n") > 0);
    beside.close();
    QCOMPARE(readSourceMetadata(bytes(flac)).cueSheet.value_or(""),
             std::string("FILE \"plain.flac\" WAVE\n"));
  }
};

QTEST_GUILESS_MAIN(FlacSourceTest)
#include "tst_flac_source.moc"
