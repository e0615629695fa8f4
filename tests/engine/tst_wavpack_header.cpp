// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The .wv header reader against files made by the real tools: sox for the PCM containers,
// small writers here for the DSD ones (sox writes neither), wavpack to compress them, and
// wvunpack as the judge of what each file restores to.
#include <QtTest>

#include "engine/wavpack_header.h"
#include "support/file_contents.h"
#include "support/wav_writer.h"

using namespace quillmere;

namespace {

void put(QByteArray& out, quint64 value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out.append(char((value >> shift) & 0xff));
  }
}

// Sony DSF: stereo 1-bit DSD64, four 4096-byte blocks per channel of DSD silence.
QByteArray dsfFile() {
  constexpr quint64 kBlock = 4096, kBlocks = 4, kChannels = 2;
  const QByteArray data(int(kBlock * kBlocks * kChannels), char(0x69));
  QByteArray fmt("fmt ");
  put(fmt, 52, 8, false);
  for (quint64 v : {1, 0, 2, 2, 2822400, 1}) put(fmt, v, 4, false);
  put(fmt, kBlock * kBlocks * 8, 8, false);  // samples per channel
  put(fmt, kBlock, 4, false);
  put(fmt, 0, 4, false);
  QByteArray body("data");
  put(body, 12 + data.size(), 8, false);
  body += data;
  QByteArray file("DSD ");
  put(file, 28, 8, false);
  put(file, 28 + fmt.size() + body.size(), 8, false);
  put(file, 0, 8, false);
  return file + fmt + body;
}

QByteArray iffChunk(const char* id, const QByteArray& data) {
  QByteArray chunk(id);
  put(chunk, data.size(), 8, true);
  chunk += data;
  if (data.size() % 2) chunk.append('\0');
  return chunk;
}

// Philips DSDIFF: the version, sample rate, channels and "not compressed" properties and the
// interleaved DSD data.
QByteArray dffFile() {
  QByteArray version, rate, channels;
  put(version, 0x01050000, 4, true);
  put(rate, 2822400, 4, true);
  put(channels, 2, 2, true);
  channels += "SLFTSRGT";
  const QByteArray properties = "SND " + iffChunk("FS  ", rate) + iffChunk("CHNL", channels) +
                                iffChunk("CMPR", QByteArray("DSD \x0enot compressed"));
  return iffChunk("FRM8", "DSD " + iffChunk("FVER", version) + iffChunk("PROP", properties) +
                              iffChunk("DSD ", QByteArray(16384, char(0x69))));
}

// Runs a tool to its end; true when it exited with 0, its stdout in `out`.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning().noquote() << program << args.join(' ')
                         << "failed:" << process.readAllStandardError();
    return false;
  }
  if (out) *out = process.readAllStandardOutput();
  return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's length and MD5 as the walk over its bytes finds them.
WavPackAudio audioOf(const QByteArray& file) {
  return readWavPackAudio([&file](std::uint64_t offset, std::size_t size) {
    if (offset >= std::uint64_t(file.size())) return std::string();
    return file.mid(qsizetype(offset), qsizetype(size)).toStdString();
  });
}

WavPackInfo infoOf(const QByteArray& head) {
  return readWavPackInfo(std::string_view(head.constData(), std::size_t(head.size())));
}

}  // namespace

class WavPackHeaderTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QString path(const QString& name) const { return dir_.filePath(name); }

  // Makes `source` from the WAV in whatever container its extension says.
  bool makeSource(const QString& source) {
    const QString wav = path("tone.wav");
    if (!QFile::exists(wav) && !testing::WriteWav(wav.toStdString(), 0.3)) return false;
    if (source.endsWith(".dsf")) return writeFile(path(source), dsfFile());
    if (source.endsWith(".dff")) return writeFile(path(source), dffFile());
    if (source.endsWith(".wav")) return QFile::copy(wav, path(source));
    return run("sox", {wav, path(source)});
  }

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void realFiles_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("hybrid");
    QTest::newRow("wav") << "a.wav" << QStringList() << "wav" << false;
    QTest::newRow("aif") << "b.aif" << QStringList() << "aif" << false;
    QTest::newRow("aiff keeps its own spelling") << "c.aiff" << QStringList() << "aiff" << false;
    QTest::newRow("caf") << "d.caf" << QStringList() << "caf" << false;
    QTest::newRow("w64") << "e.w64" << QStringList() << "w64" << false;
    QTest::newRow("dsf") << "f.dsf" << QStringList() << "dsf" << false;
    QTest::newRow("dff") << "g.dff" << QStringList() << "dff" << false;
    QTest::newRow("hybrid lossy wav") << "h.wav" << QStringList{"-b256"} << "wav" << true;
    QTest::newRow("hybrid with correction file")
        << "i.wav" << QStringList{"-b256", "-c"} << "wav" << true;
    QTest::newRow("hybrid lossy caf") << "j.caf" << QStringList{"-b256"} << "caf" << true;
    QTest::newRow("high, extra, md5 aif")
        << "k.aif" << QStringList{"-hh", "-x3", "-m"} << "aif" << false;
  }
  void realFiles() {
    QFETCH(QString, source);
    QFETCH(QStringList, options);
    QFETCH(QString, extension);
    QFETCH(bool, hybrid);
    QVERIFY(makeSource(source));
    const QString stem = QFileInfo(source).completeBaseName();
    const QString wv = path(stem + ".wv");
    QVERIFY(
        run("wavpack", QStringList{"-q", "-y"} + options + QStringList{path(source), "-o", wv}));

    const WavPackInfo info = infoOf(testing::FileBytes(wv).left(int(kWavPackHeadSize)));
    QCOMPARE(QString::fromStdString(info.extension), extension);
    QCOMPARE(info.hybrid, hybrid);

    // wvunpack's own word: the extension it reports, and its "hybrid" mode bit (0x4); the
    // correction file is moved away so that the mode is the .wv's alone.
    if (QFile::exists(path(stem + ".wvc"))) {
      QVERIFY(QFile::rename(path(stem + ".wvc"), path(stem + ".wvc.away")));
    }
    QByteArray summary, format;
    QVERIFY(run("wvunpack", {"-ss", wv}, &summary));
    QVERIFY2(summary.contains("with '" + extension.toUtf8() + "' extension"), summary);
    QVERIFY(run("wvunpack", {"-f", wv}, &format));
    const QList<QByteArray> fields = format.trimmed().split(';');
    QVERIFY(fields.size() >= 9);
    bool ok = false;
    const qulonglong mode = fields.at(8).toULongLong(&ok, 16);
    QVERIFY(ok);
    QCOMPARE((mode & 0x4) != 0, hybrid);
    if (QFile::exists(path(stem + ".wvc.away"))) {
      QVERIFY(QFile::rename(path(stem + ".wvc.away"), path(stem + ".wvc")));
    }

    // Restored into a folder, wvunpack names the file with exactly that extension.
    const QString out = path("out-" + stem);
    QVERIFY(QDir().mkpath(out));
    QVERIFY(run("wvunpack", {"-q", "-y", wv, "-o", out + "/"}));
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{stem + "." + extension});
  }

  // The length and the stored MD5 against the decoder's own machine-readable summary (-f:
  // rate;bits;...;samples;md5;...), for files with and without an MD5, several blocks to a
  // frame, a correction file, a stream piped in, and a large tag after the last block.
  void storedAudio_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("md5");
    QTest::newRow("md5") << "stereo" << QStringList{"-m"} << true;
    QTest::newRow("no md5") << "stereo" << QStringList{} << false;
    QTest::newRow("six channels, high") << "six" << QStringList{"-hh", "-m"} << true;
    QTest::newRow("hybrid with correction file")
        << "stereo" << QStringList{"-b256", "-c", "-m"} << true;
    QTest::newRow("piped in") << "pipe" << QStringList{"-m"} << true;
    QTest::newRow("a cover tag after the blocks") << "tag" << QStringList{"-m"} << true;
  }
  void storedAudio() {
    QFETCH(QString, shape);
    QFETCH(QStringList, options);
    QFETCH(bool, md5);
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '-');
    const QString wav = path(tag + ".wav"), wv = path(tag + ".wv");
    if (shape == "six") {
      QVERIFY(run("sox",
                  {"-n", "-c", "6", "-r", "48000", "-b", "24", wav, "synth", "2", "sine", "300"}));
    } else {
      QVERIFY(testing::WriteWav(wav.toStdString(), 2.5, 3));
    }
    QStringList args = QStringList{"-q", "-y"} + options;
    if (shape == "tag") {
      QVERIFY(writeFile(path("cover.jpg"), "\xff\xd8\xff" + QByteArray(300000, 'c')));
      args << "--write-binary-tag"
           << "Cover Art (Front)=@" + path("cover.jpg");
    }
    if (shape == "pipe") {
      QProcess sh;
      sh.start("/bin/sh",
               {"-c", "cat \"$0\" | wavpack " + args.join(' ') + " - -o \"$1\"", wav, wv});
      QVERIFY(sh.waitForFinished(60000) && sh.exitCode() == 0);
    } else {
      QVERIFY(run("wavpack", args + QStringList{wav, "-o", wv}));
    }
    QByteArray summary;
    QVERIFY(run("wvunpack", {"-f", wv}, &summary));
    const QList<QByteArray> fields = summary.trimmed().split(';');
    QVERIFY(fields.size() > 6);
    const WavPackAudio audio = audioOf(testing::FileBytes(wv));
    QVERIFY(audio.samples);
    QCOMPARE(*audio.samples, fields[5].toULongLong());
    QCOMPARE(audio.md5.has_value(), md5);
    QCOMPARE(QByteArray::fromStdString(audio.md5.value_or("")), fields[6]);
  }

  // Cut short or not WavPack at all: what is there is told, nothing is made up.
  void storedAudioOfBrokenFiles() {
    const QString wav = path("broken-audio.wav"), wv = path("broken-audio.wv");
    QVERIFY(testing::WriteWav(wav.toStdString(), 2));
    QVERIFY(run("wavpack", {"-q", "-y", "-m", wav, "-o", wv}));
    const QByteArray whole = testing::FileBytes(wv);
    QVERIFY(audioOf(whole).md5);
    // Without its last block the MD5 is gone; the first block still tells the length.
    const WavPackAudio cut = audioOf(whole.left(whole.size() - 40));
    QVERIFY(!cut.md5);
    QCOMPARE(cut.samples, audioOf(whole).samples);
    QCOMPARE(audioOf(QByteArray()), WavPackAudio{});
    QCOMPARE(audioOf(testing::FileBytes(wav)), WavPackAudio{});
  }

  void damagedInput_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("hybrid");
    QTest::newRow("empty") << "empty"
                           << "wav" << false;
    QTest::newRow("block header cut") << "cut:20"
                                      << "wav" << false;
    QTest::newRow("cut inside the extension") << "cut:36"
                                              << "wav" << true;
    QTest::newRow("cut after the extension") << "cut:38"
                                             << "aif" << true;
    QTest::newRow("cut after the header") << "cut:32"
                                          << "wav" << true;
    QTest::newRow("junk in front") << "prefix"
                                   << "aif" << true;
    QTest::newRow("a plain wav") << "wav"
                                 << "wav" << false;
    QTest::newRow("random bytes") << "random"
                                  << "wav" << false;
    QTest::newRow("unknown stream version") << "version"
                                            << "wav" << false;
    QTest::newRow("odd block size") << "oddsize"
                                    << "wav" << false;
    QTest::newRow("extension with a slash") << "slash"
                                            << "aif" << true;
    QTest::newRow("huge sub-block size") << "hugesub"
                                         << "wav" << true;
  }
  void damagedInput() {
    QFETCH(QString, damage);
    QFETCH(QString, extension);
    QFETCH(bool, hybrid);
    // A lossy AIFF-born file: both facts differ from the defaults, so a damaged head that
    // still yields one of them shows it was read, and one that yields defaults shows it was not.
    const QString wv = path("damaged.wv");
    if (!QFile::exists(wv)) {
      QVERIFY(makeSource("damaged.aif"));
      QVERIFY(run("wavpack", {"-q", "-y", "-b256", path("damaged.aif"), "-o", wv}));
    }
    QByteArray bytes = testing::FileBytes(wv);
    // The writer puts the extension first: id 0x68 (0x28 with odd size), two words, "aif\0".
    QCOMPARE(bytes.mid(32, 6), QByteArray("\x68\x02"
                                          "aif\0",
                                          6));
    if (damage == "empty") {
      bytes.clear();
    } else if (damage.startsWith("cut:")) {
      bytes.truncate(damage.mid(4).toInt());
    } else if (damage == "prefix") {
      bytes.prepend(QByteArray("ID3junk wvpk not a block ") + QByteArray(300, '\xff'));
    } else if (damage == "wav") {
      QVERIFY(testing::WriteWav(path("plain.wav").toStdString(), 0.1));
      bytes = testing::FileBytes(path("plain.wav"));
    } else if (damage == "random") {
      QRandomGenerator random(7);
      bytes.resize(4096);
      for (char& c : bytes) c = char(random.bounded(256));
      bytes.replace(0, 4, "wvpk");
    } else if (damage == "version" || damage == "oddsize" || damage == "next") {
      const int firstBlock = 8 + qFromLittleEndian<quint32>(bytes.constData() + 4);
      QVERIFY(firstBlock < bytes.size());
      if (damage == "oddsize") {
        bytes[4] = char(bytes[4] | 1);
      } else {
        bytes[8] = char(0x20);
      }
      if (damage != "next") bytes.truncate(firstBlock);
    } else if (damage == "slash") {
      bytes[35] = '/';
      // With the extension unusable the "new config" file format (5: AIFF) decides.
    } else if (damage == "hugesub") {
      // The extension sub-block claims more than the block holds: reading stops there.
      bytes[32] = char(0x28 | 0x80);
      bytes[33] = bytes[34] = bytes[35] = char(0xff);
    }
    const WavPackInfo info = infoOf(bytes.left(int(kWavPackHeadSize)));
    QCOMPARE(QString::fromStdString(info.extension), extension);
    QCOMPARE(info.hybrid, hybrid);
  }
};

QTEST_GUILESS_MAIN(WavPackHeaderTest)
#include "tst_wavpack_header.moc"
