// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tagged WAV with its cue sheet and cover, compressed and restored by the real tools through
// the program: what reaches the .wv (read back with the decoder), what comes back beside the
// restored file, what the rows and the drop window say was gained; a damaged .wv refused; and
// the encoder's threads where its help lists them (the stand-in).
#include <unistd.h>
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <memory>
#include <optional>

#include "app/session.h"
#include "app/translations.h"
#include "engine/batch.h"
#include "engine/command_line.h"
#include "model/batch_model.h"
#include "shell/desktop_notification.h"
#include "support/fake_dialogs.h"
#include "support/file_contents.h"
#include "support/private_mount.h"
#include "support/wav_writer.h"
#include "tags/tagged_files.h"
#include "window/main_window.h"

using namespace quillmere;
using quillmere::testing::FakeDialogs;
using quillmere::testing::FileBytes;
using quillmere::testing::FileText;

namespace {

const QString kStandin = QStringLiteral(STANDIN_TOOL);
constexpr int kToolMs = 120000;  // real tools on a loaded machine: only a hang reaches this

std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The decoder's summary with tags ("-ss"), or one tag item ("-x NAME").
QString decoderSays(const QStringList& args) {
  QProcess tool;
  tool.start("wvunpack", args);
  if (!tool.waitForFinished(kToolMs)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// A tool's standard output; none when it failed.
std::optional<QByteArray> toolSays(const QString& program, const QStringList& args) {
  QProcess tool;
  tool.start(program, args);
  if (!tool.waitForFinished(kToolMs) || tool.exitStatus() != QProcess::NormalExit ||
      tool.exitCode() != 0) {
    return std::nullopt;
  }
  return tool.readAllStandardOutput();
}

bool write(const QString& path, const QByteArray& data) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A tone made by sox; with `album`, the WAV's INFO list names it, as a tagger would.
bool soxTone(const QString& path, int rate, const char* volume, const std::string& album = {}) {
  QProcess sox;
  sox.start("sox", {"-n", "-r", QString::number(rate), "-c", "2", "-b", "16", path, "synth", "1",
                    "sine", "440", "vol", volume});
  if (!sox.waitForFinished(kToolMs) || sox.exitCode() != 0) return false;
  if (album.empty()) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
  QByteArray wav = file.readAll() + QByteArray::fromStdString(testing::InfoList({{"IPRD", album}}));
  const quint32 size = quint32(wav.size() - 8);
  for (int i = 0; i < 4; ++i) wav[4 + i] = char((size >> (8 * i)) & 0xFF);
  return file.seek(0) && file.write(wav) == wav.size();
}

}  // namespace

class MusicBatchTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  FakeDialogs dialogs_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  std::vector<BatchSummary> ends_;
  QStringList results_;  // the rows' result column as the last batch ended

  QString path(const QString& name) const { return dir_.filePath(name); }
  void open(const QString& options = {}) {
    QFile ini(path("Quillmere.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Options]\n" + options + "\n").toUtf8());
    ini.close();
    window_.reset();
    session_ = std::make_unique<Session>(bytes(ini.fileName()));
    session_->load();
    window_ = std::make_unique<MainWindow>(*session_, dialogs_);
    connect(&session_->batch(), &Batch::ended, this, [this](const BatchSummary& summary) {
      // Taken at the end: a batch that went well lets its rows go soon after.
      results_.clear();
      for (int row = 0; row < model().rowCount(); ++row) {
        results_ << model().index(row, 2).data().toString();
      }
      ends_.push_back(summary);
    });
    window_->show();
  }
  // Drops the files as the window hands them over, and waits for the batch's end.
  void convert(const QStringList& files) {
    std::vector<std::string> paths;
    for (const QString& file : files) paths.push_back(bytes(file));
    const std::size_t before = ends_.size();
    window_->convert(paths);
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), before + 1, kToolMs);
  }
  const BatchModel& model() { return session_->model(); }
  QString panelTip() { return window_->findChild<QWidget*>("dropPanel")->toolTip(); }

 private slots:
  void initTestCase() { installTranslations(QLocale(QLocale::English)); }  // as the program does
  void init() { ends_.clear(); }
  void cleanup() {
    // The end notice of a batch that failed is a window of its own.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isWindow() && w->isVisible() && w != window_.get()) w->close();
    }
    window_.reset();
    session_.reset();
  }

  void tagsCueSheetAndCoverThereAndBack() {
    QVERIFY(QDir().mkpath(path("album")));
    const QString wav = path("album/01 Intro.wav");
    QVERIFY(testing::WriteWavWith(bytes(wav), {testing::InfoList({{"INAM", "Intro"},
                                                                  {"IART", "The Band"},
                                                                  {"IPRD", "First Album"},
                                                                  {"ICRD", "1999"},
                                                                  {"IPRT", "1"},
                                                                  {"IGNR", "Rock"},
                                                                  {"ICMT", "@/etc/passwd"}})}));
    const QByteArray cue = "FILE \"01 Intro.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
    QVERIFY(write(path("album/01 Intro.cue"), cue));
    const QByteArray jpeg =
        QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(300, 'j') + QByteArray("\xFF\xD9", 2);
    QVERIFY(write(path("album/cover.jpg"), jpeg));
    const QByteArray original = FileBytes(wav);

    open();
    convert({wav});
    QCOMPARE(ends_.back().done, 1);
    const QString wv = path("album/01 Intro.wv");
    const QString summary = decoderSays({"-ss", wv});
    for (const char* item : {"Title:", "Artist:", "Album:", "Year:", "Track:", "Genre:",
                             "Cuesheet:", "Cover Art (Front):"}) {
      QVERIFY2(summary.contains(item), item);
    }
    QCOMPARE(decoderSays({"-q", "-x", "Title", wv}), "Intro");
    QCOMPARE(decoderSays({"-q", "-x", "Artist", wv}), "The Band");
    // A value that begins with '@' is text, not a file to embed.
    QCOMPARE(decoderSays({"-q", "-x", "Comment", wv}), "@/etc/passwd");
    QCOMPARE(decoderSays({"-q", "-x", "Cuesheet", wv}).toUtf8(), cue.trimmed());
    // The row and the drop window say what was gained and carried.
    const QString result = results_.value(0);
    QVERIFY2(QRegularExpression("^[0-9.]+ kB → [0-9.]+ kB · [0-9]+% smaller · lossless · [0-9.]+ s "
                                "· tags, cue sheet, cover$")
                 .match(result)
                 .hasMatch(),
             qPrintable(result));
    QVERIFY2(QRegularExpression("^1 file · [0-9.]+ kB → [0-9.]+ kB · [0-9]+% smaller · [0-9.]+ s$")
                 .match(panelTip())
                 .hasMatch(),
             qPrintable(panelTip()));
    // The end notification, when it is sent, says the same below its counts.
    QCOMPARE(batchDoneTexts(1, 0, panelTip()).body,
             "1 file converted, 0 files failed.\n" + panelTip());

    // Back, into a folder of its own: the same bytes, and the cue sheet beside them.
    session_->options().outputDir = bytes(path("back"));
    convert({wv});
    QCOMPARE(ends_.back().done, 1);
    QVERIFY(FileBytes(path("back/01 Intro.wav")) == original);
    QVERIFY(FileBytes(path("back/01 Intro.cue")) == cue);
    QVERIFY2(results_.value(0).endsWith("· cue sheet"), qPrintable(results_.value(0)));
    QVERIFY(panelTip().contains(" written · "));

    // Again: the cue sheet there is kept, and the row says so.
    QVERIFY(write(path("back/01 Intro.cue"), "mine"));
    QVERIFY(QFile::remove(path("back/01 Intro.wav")));
    convert({wv});
    QCOMPARE(FileBytes(path("back/01 Intro.cue")), QByteArray("mine"));
    QVERIFY2(results_.value(0).contains("was kept"), qPrintable(results_.value(0)));
  }

  // A tagged FLAC with a front cover, made and tagged by flac and metaflac: the .wv holds its
  // audio (its stored MD5 is the FLAC's), its tags as APEv2 items and its cover, and the FLAC
  // goes to the trash only after that; restored, the audio is the FLAC's own.
  void aTaggedFlacBecomesAWavPackFileWithItsMd5() {
    QVERIFY(QDir().mkpath(path("flac")));
    qputenv("XDG_DATA_HOME", path("data").toUtf8());  // its trash, not the machine's
    const QString wav = path("flac/take.wav");
    QVERIFY(testing::WriteWav(bytes(wav), 1.5));
    const QString flac = path("flac/take.flac");
    QVERIFY(toolSays("flac", {"-s", "-f", wav, "-o", flac}));
    QVERIFY(QFile::remove(wav));
    const QString cover = path("flac/front.png");
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(cover));
    QVERIFY(toolSays("metaflac", {"--set-tag=ARTIST=The Band", "--set-tag=TITLE=Take One",
                                  "--set-tag=ALBUM=Live", "--set-tag=TRACKNUMBER=3",
                                  "--import-picture-from=3||||" + cover, flac}));
    const QString md5 =
        QString::fromLatin1(toolSays("metaflac", {"--show-md5sum", flac}).value_or("")).trimmed();
    QCOMPARE(md5.size(), 32);
    const QByteArray audio = toolSays("flac", {"-d", "-c", "-s", flac}).value_or("");
    QVERIFY(!audio.isEmpty());

    open("DeleteSource=1");
    dialogs_.replies.push_back(Answer::No);  // keep Delete Source on
    convert({flac});
    QCOMPARE(ends_.back().done, 1);
    QVERIFY(!QFile::exists(flac));  // trashed, after the proof
    QVERIFY(QFile::exists(path("data/Trash/files/take.flac")));
    const QString wv = path("flac/take.wv");
    const QString summary = decoderSays({"-ss", wv});
    QVERIFY2(summary.contains(md5), qPrintable(summary));
    QCOMPARE(decoderSays({"-q", "-x", "Artist", wv}), "The Band");
    QCOMPARE(decoderSays({"-q", "-x", "Title", wv}), "Take One");
    QCOMPARE(decoderSays({"-q", "-x", "Album", wv}), "Live");
    QCOMPARE(decoderSays({"-q", "-x", "Track", wv}), "3");
    QVERIFY2(summary.contains("Cover Art (Front):"), qPrintable(summary));

    session_->options().deleteSource = false;
    session_->options().outputDir = bytes(path("flac/back"));
    convert({wv});
    QCOMPARE(ends_.back().done, 1);
    QVERIFY(FileBytes(path("flac/back/take.wav")) == audio);
  }

  // A .wv and a WAV in one drop go each to its own tool: the first restored byte for byte, the
  // second compressed into a .wv that passes the decoder's full check.
  void aWavPackAndAWavInOneDrop() {
    QVERIFY(QDir().mkpath(path("mixed")));
    const QString first = path("mixed/first.wav");
    QVERIFY(testing::WriteWav(bytes(first), 1.0, 2));
    const QByteArray original = FileBytes(first);
    QVERIFY(toolSays("wavpack", {"-q", "-y", first, "-o", path("mixed/first.wv")}));
    QVERIFY(QFile::remove(first));
    const QString second = path("mixed/second.wav");
    QVERIFY(testing::WriteWav(bytes(second), 1.0, 3));

    open();
    convert({path("mixed/first.wv"), second});
    QCOMPARE(ends_.back().done, 2);
    QVERIFY(FileBytes(first) == original);
    QVERIFY(toolSays("wvunpack", {"-q", "-v", path("mixed/second.wv")}));
  }

  // An output folder with room for the audio but not for the tags (a 1 MB cover, a cue sheet):
  // the file fails, its output goes, and its source stays although Delete Source is on.
  void tagsThatDoNotFitFailTheFile() {
    QVERIFY(QDir().mkpath(path("full/in")));
    const QString wav = path("full/in/song.wav");
    QVERIFY(testing::WriteWavWith(bytes(wav), {testing::InfoList({{"INAM", "Song"}})}));
    QVERIFY(write(path("full/in/song.cue"), "FILE \"song.wav\" WAVE\n  TRACK 01 AUDIO\n"));
    QVERIFY(write(path("full/in/cover.jpg"),
                  QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(1024 * 1024 - 4, 'j')));
    const QString out = path("full/out");
    QVERIFY(QDir().mkpath(out));
    const std::string why = testing::MountSmall(bytes(out), "512k");
    if (!why.empty()) QSKIP(("no private mount here: " + why).c_str());
    open("DeleteSource=1");
    session_->options().outputDir = bytes(out);
    const std::size_t before = ends_.size();
    session_->batch().drop({bytes(wav)});
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), before + 1, kToolMs);
    const QStringList left =
        QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    testing::Unmount(bytes(out));
    QCOMPARE(ends_.back().failed, 1);
    QVERIFY(QFileInfo::exists(wav));
    QCOMPARE(left, QStringList{});
    // The row names its own output by its name; the tooltip says where it is.
    QCOMPARE(model().index(0, 1).data().toString(),
             QString("Failed: The tags could not be written to song.wv; the output was removed"));
  }

  // The stored MD5 is checked: a damaged .wv is refused, its output removed, its source kept
  // even with Delete Source on.
  void damagedWavPackRefused() {
    const QString wav = path("damaged.wav");
    QVERIFY(testing::WriteWav(bytes(wav), 1.0, 3));
    open("Mode=-h");
    convert({wav});
    const QString wv = path("damaged.wv");
    QVERIFY(QFile::remove(wav));
    QByteArray data = FileBytes(wv);
    QVERIFY(data.size() > 20000);
    for (int i = 0; i < 64; ++i) data[data.size() / 2 + i] = char(data[data.size() / 2 + i] ^ 0x5a);
    QVERIFY(write(wv, data));
    session_->options().deleteSource = true;  // the window's question is not this test's
    const std::size_t before = ends_.size();
    session_->batch().drop({bytes(wv)});
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), before + 1, kToolMs);
    QCOMPARE(ends_.back().failed, 1);
    QVERIFY(!QFileInfo::exists(wav));
    QVERIFY(FileBytes(wv) == data);
    QVERIFY(panelTip().isEmpty());  // nothing was gained
  }

  // "Check Files..." from the menu, with the real decoder: a sound file and a damaged one are
  // rows of the batch, the damaged one in the decoder's own words; no file changes, none is
  // added, and the quick check reads the blocks' checksums (-vv) instead.
  void checkFilesFromTheMenu_data() {
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("verify");
    QTest::newRow("full") << ""
                          << "-v";
    QTest::newRow("quick") << "QuickCheck=1"
                           << "-vv";
  }
  void checkFilesFromTheMenu() {
    QFETCH(QString, options);
    QFETCH(QString, verify);
    QVERIFY(QDir().mkpath(path("check")));
    const QString sound = path("check/sound.wv"), damaged = path("check/damaged.wv");
    QVERIFY(testing::WriteWav(bytes(path("check/tone.wav")), 1.0, 3));
    for (const QString& wv : {sound, damaged}) {
      QVERIFY(toolSays("wavpack", {"-q", "-y", "-m", path("check/tone.wav"), "-o", wv}));
    }
    QVERIFY(QFile::remove(path("check/tone.wav")));
    QByteArray data = FileBytes(damaged);
    for (int i = 0; i < 64; ++i) data[data.size() / 2 + i] = char(data[data.size() / 2 + i] ^ 0x5a);
    QVERIFY(write(damaged, data));
    const QByteArray soundBytes = FileBytes(sound);
    open(options);
    QStringList commands;
    connect(&session_->batch(), &Batch::toolStarted, this, [&](FileId, const ToolCommand& command) {
      commands << QString::fromStdString(shellQuoted(command));
    });
    dialogs_.fileLists.push_back({bytes(sound), bytes(damaged)});
    window_->menu()->findChild<QAction*>("checkFilesAction")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_.back().checked, 2);
    QCOMPARE(ends_.back().checkFailed, 1);
    QCOMPARE(commands.size(), 2);
    QVERIFY2(commands.front().startsWith("wvunpack -q " + verify + " "),
             qPrintable(commands.front()));
    QCOMPARE(model().rowCount(), 2);
    QCOMPARE(model().index(0, 1).data().toString(), QString("Sound"));
    const QString said = model().index(1, 1).data().toString();
    QVERIFY2(said.startsWith("Damaged: ") && said.size() > 12, qPrintable(said));
    QCOMPARE(FileBytes(sound), soundBytes);
    QCOMPARE(FileBytes(damaged), data);
    QCOMPARE(QDir(path("check")).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  // "Add ReplayGain to Folder..." from the menu, with the real wvgain: the folder's .wv files
  // are one album (no Album tag), each gets its track gain and the album's, read back from the
  // files; nothing else is written beside them.
  void addReplayGainToAFolderFromTheMenu() {
    QVERIFY(QDir().mkpath(path("addgain")));
    for (const char* name : {"1", "2"}) {
      const QString wav = path(QString("addgain/%1.wav").arg(name));
      QVERIFY(soxTone(wav, 44100, name[0] == '1' ? "0.6" : "0.2"));
      QVERIFY(
          toolSays("wavpack", {"-q", "-y", wav, "-o", path(QString("addgain/%1.wv").arg(name))}));
      QVERIFY(QFile::remove(wav));
    }
    open();  // ReplayGain off: the command measures track and album
    dialogs_.answers.push_back(bytes(path("addgain")));
    window_->menu()->findChild<QAction*>("addReplayGainToFolderAction")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ends_.size(), std::size_t{1}, kToolMs);
    QCOMPARE(ends_.back().done, 2);
    QCOMPARE(ends_.back().gained, 2);
    QVERIFY(ends_.back().notAsAsked.empty());
    const auto item = [](const QString& wv, const char* name) {
      return decoderSays({"-q", "-x", name, wv});
    };
    const QString one = path("addgain/1.wv"), two = path("addgain/2.wv");
    QVERIFY(item(one, "replaygain_track_gain").endsWith(" dB"));
    QVERIFY(item(one, "replaygain_track_gain") != item(two, "replaygain_track_gain"));
    QVERIFY(!item(one, "replaygain_album_gain").isEmpty());
    QCOMPARE(item(one, "replaygain_album_gain"), item(two, "replaygain_album_gain"));
    for (const QString& result : results_) {
      QVERIFY2(result.contains(" dB, peak ") && result.contains("album "), qPrintable(result));
    }
    QCOMPARE(QDir(path("addgain")).entryList(QDir::Files | QDir::Hidden).size(), 2);
  }

  // Where the encoder's help lists --threads, a file of a batch that runs one at a time gets
  // every core; where it does not, no such switch is passed.
  // Track and album gain by the real wvgain through the whole program: an album is the files of
  // a folder sharing an Album tag, never across sample rates; the folder alone where none has
  // one. The values are read back from the files, and the rows show them.
  void replayGainForTwoAlbums() {
    QVERIFY(QDir().mkpath(path("gain/tagged")) && QDir().mkpath(path("gain/plain")));
    QVERIFY(soxTone(path("gain/tagged/1.wav"), 44100, "0.5", "Live"));
    QVERIFY(soxTone(path("gain/tagged/2.wav"), 44100, "0.1", "Live"));
    QVERIFY(soxTone(path("gain/tagged/3.wav"), 48000, "0.3", "Live"));
    QVERIFY(soxTone(path("gain/plain/4.wav"), 44100, "0.8"));
    QVERIFY(soxTone(path("gain/plain/5.wav"), 44100, "0.2"));
    open("ReplayGain=2");
    convert({path("gain/tagged/1.wav"), path("gain/tagged/2.wav"), path("gain/tagged/3.wav"),
             path("gain/plain/4.wav"), path("gain/plain/5.wav")});
    QCOMPARE(ends_.back().done, 5);
    QVERIFY(ends_.back().notAsAsked.empty());
    const auto item = [](const QString& wv, const char* name) {
      return decoderSays({"-q", "-x", name, wv});
    };
    const QString one = path("gain/tagged/1.wv"), two = path("gain/tagged/2.wv");
    const QString three = path("gain/tagged/3.wv");
    const QString four = path("gain/plain/4.wv"), five = path("gain/plain/5.wv");
    for (const QString& wv : {one, two, three, four, five}) {
      QVERIFY2(item(wv, "replaygain_track_gain").endsWith(" dB"), qPrintable(wv));
      QVERIFY2(!item(wv, "replaygain_album_gain").isEmpty(), qPrintable(wv));
    }
    QVERIFY(item(one, "replaygain_track_gain") != item(two, "replaygain_track_gain"));
    QCOMPARE(item(one, "replaygain_album_gain"), item(two, "replaygain_album_gain"));
    QCOMPARE(item(four, "replaygain_album_gain"), item(five, "replaygain_album_gain"));
    // Of another rate: an album of its own, whose gain is its track's.
    QCOMPARE(item(three, "replaygain_album_gain"), item(three, "replaygain_track_gain"));
    QVERIFY(item(three, "replaygain_album_gain") != item(one, "replaygain_album_gain"));
    QCOMPARE(results_.size(), 5);
    for (const QString& result : results_) {
      QVERIFY2(result.contains(" dB, peak ") && result.contains("album "), qPrintable(result));
    }
    QVERIFY(QFile::exists(path("gain/tagged/1.wav")));  // no Delete Source: kept
  }

  void threadsWhereTheEncoderHasThem_data() {
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("passed");
    QTest::newRow("listed") << "    --threads[=n]   use n threads" << true;
    QTest::newRow("not listed") << "    -h   high quality" << false;
  }
  void threadsWhereTheEncoderHasThem() {
    QFETCH(QString, help);
    QFETCH(bool, passed);
    qputenv("STANDIN_HELP", help.toUtf8());
    // A copy per row: the encoder's answer is kept for its path.
    const QString encoder = path(QString("encoder-%1").arg(passed));
    QVERIFY(QFile::copy(kStandin, encoder));
    QVERIFY(QFile::setPermissions(encoder, QFile::permissions(kStandin)));
    const QString args = path(QString("args-%1").arg(passed));
    open("Encoder=" + encoder + "\nMode=--args-to " + args + " --write-output");
    const QString source = path(QString("t%1.wav").arg(passed));
    QVERIFY(write(source, "x"));
    convert({source});
    qunsetenv("STANDIN_HELP");
    QCOMPARE(ends_.back().done, 1);
    const QStringList seen = FileText(args).split('\n', Qt::SkipEmptyParts);
    const QString expected = "--threads=" + QString::number(::sysconf(_SC_NPROCESSORS_ONLN));
    QCOMPARE(seen.contains(expected), passed);
    QVERIFY(std::none_of(seen.begin(), seen.end(), [&](const QString& a) {
      return a.startsWith("--threads") && a != expected;
    }));
  }
};

QTEST_MAIN(MusicBatchTest)
#include "tst_music_batch.moc"
