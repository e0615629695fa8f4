// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tags, cue sheets and covers carried from real sources into .wv files that the real encoder
// made, read back with the real decoder; the MD5 check of a restore.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <taglib/apetag.h>
#include <taglib/wavpackfile.h>

#include "engine/command_line.h"
#include "support/file_contents.h"
#include "support/private_mount.h"
#include "support/wav_writer.h"
#include "tagged_files.h"
#include "tags/source_metadata.h"
#include "tags/tag_chunks.h"
#include "tags/text_encoding.h"
#include "tags/wavpack_tags.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs one tool to its end and keeps its stdout and stderr apart, so a test can compare the
// printed value alone. Each argument goes through QFile::decodeName, so a path passes to the
// process in the file system's encoding of names. The program name is taken as UTF-8. The
// 120-second wait is the same limit as kToolMs in the ReplayGain tests.
ToolRun runTool(const ToolCommand& command) {
  QProcess process;
  QStringList args;
  for (const std::string& arg : command.args) args << QFile::decodeName(arg.c_str());
  process.start(QString::fromStdString(command.program), args);
  process.closeWriteChannel();  // a question from the tool is answered "no"
  ToolRun run;
  // If the tool has not finished in time, the result keeps exitCode -1 and empty output, and
  // nothing is read from the process.
  if (!process.waitForFinished(120000)) return run;
  // A crash also gives -1. Callers that need a clean run compare with 0; md5OnRestore checks `> 0`
  // to tell a refusal from a crash or a timeout.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// One item of the .wv's APEv2 tag as the decoder prints it.
QByteArray wvField(const std::string& wv, const std::string& name) {
  // wvunpack -x prints one item's value to stdout, which is all that is kept. Whatever the tool
  // says on stderr is dropped.
  return runTool({"wvunpack", {"-q", "-x", name, wv}}).out;
}
QByteArray summary(const std::string& wv) {
  // The -ss summary is searched as text: itemCount reads its item count, and cueSheetAndCover
  // reads the binary item's type.
  return runTool({"wvunpack", {"-ss", wv}}).out;
}
// Returns 0 when the summary has no "APEv2 tag items:" label, which is how a .wv without a tag
// shows up. Text that is not a number after the label also gives 0, because toInt fails that way.
int itemCount(const std::string& wv) {
  const QByteArray text = summary(wv);
  const qsizetype at = text.indexOf("APEv2 tag items:");
  if (at < 0) return 0;
  // 16 is the length of the label "APEv2 tag items:", so `from` points just past its colon.
  const qsizetype from = at + 16;
  // If the count is on the summary's last line with no newline, indexOf gives -1. The negative
  // length then makes mid take the rest of the text.
  return text.mid(from, text.indexOf('\n', from) - from).trimmed().toInt();
}

// Reads the whole file. The std::string path is decoded as the file system encodes names, matching
// how runTool passes paths.
QByteArray bytes(const std::string& path) {
  return FileBytes(QFile::decodeName(path.c_str()));
}
// Reports true only when the file opened, was truncated for writing, and every byte of `data` went
// in.
bool writeBytes(const std::string& path, const QByteArray& data) {
  QFile file(QFile::decodeName(path.c_str()));
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Turns "NAME=VALUE" rows into Fields pairs, splitting at the first '='. Values built with an
// explicit length, such as the COMM and TXXX rows, keep their zero bytes, because QByteArray::mid
// and toStdString both carry them.
Fields fields(const QByteArrayList& list) {
  Fields out;
  for (const QByteArray& entry : list) {
    const int eq = entry.indexOf('=');
    out.emplace_back(entry.left(eq).toStdString(), entry.mid(eq + 1).toStdString());
  }
  return out;
}

// LC_ALL for the life of one test, as the user's session would set it.
class Locale final {
 public:
  // Keeps the LC_ALL value seen at construction and puts it back in the destructor. When two
  // Locale objects share a scope, as in cueSheetRoundTrip, the later one is destroyed first, so
  // the earlier session locale comes back before the original one.
  explicit Locale(const QByteArray& name) : before_(qgetenv("LC_ALL")) { qputenv("LC_ALL", name); }
  ~Locale() { qputenv("LC_ALL", before_); }

 private:
  QByteArray before_;
};

const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + QByteArray(300, 'j');
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + QByteArray(200, 'p');
// A minimal cue sheet with CRLF line ends. Tests compare it as stored, and the decoder's printout
// is compared with the CRLFs turned into LF.
const QByteArray kCue = "FILE \"song.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n    INDEX 01 00:00:00\r\n";

}  // namespace

// Tests tag carrying, cue sheets and covers, source tag reading, text decoding and the MD5 restore
// check against the real encoder and decoder. Everything lives under one temporary directory that
// QTemporaryDir removes with the test object.
class TagsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  // Counts the folders handed out so far. Every slot and every data row calls folder() once, so no
  // two runs share files.
  int serial_ = 0;

  // A fresh folder for each test and row.
  std::string folder() {
    // The pre-increment makes the first folder "1". The result of mkpath is not checked here; a
    // later write into the folder fails instead.
    const QString path = dir_.filePath(QString::number(++serial_));
    QDir().mkpath(path);
    return path.toStdString();
  }
  // The real encoder with the program's own command line for the default options (MD5 on).
  static bool encode(const std::string& source, const std::string& wv, Options options = {}) {
    // Builds the argument list with encoderCommand, the same call the program uses, so these tests
    // run the exact command line that users get for `options`. stderr is logged only on failure.
    const ToolRun run = runTool(encoderCommand(options, source, wv));
    if (run.exitCode != 0) qWarning() << run.err;
    return run.exitCode == 0;
  }
  // dir/song.wv, made from a plain WAV with kCue beside it; empty when that failed.
  static std::string wavPackWithCueSheet(const std::string& dir) {
    // Each step runs only if the one before it succeeded, through && short-circuiting. The last
    // condition also requires that carryMetadata reports the cue sheet as carried, so a non-empty
    // result is a .wv that holds kCue.
    const std::string source = dir + "/song.wav", wv = dir + "/song.wv";
    const bool made = WriteWavWith(source, {}) && writeBytes(dir + "/song.cue", kCue) &&
                      encode(source, wv) && carryMetadata(source, wv).carried.cueSheet;
    return made ? wv : std::string();
  }
  static ToolRun decode(const std::string& wv, const std::string& target) {
    // Uses the program's decoder command with default Options, so a restore also runs whatever
    // checks that command line asks for, such as the MD5 check tested below.
    return runTool(decoderCommand(Options{}, wv, target));
  }

 private slots:
  void carriesTags_data() {
    QTest::addColumn<QString>("kind");      // wav, aiff or dsf
    QTest::addColumn<QByteArray>("chunk");  // the WAV's ID3 chunk's ID
    QTest::addColumn<QByteArrayList>("info");
    QTest::addColumn<QByteArrayList>("id3");
    QTest::addColumn<QByteArrayList>("items");  // as the decoder reads them back
    const QByteArrayList id3 = {"TIT2=\xC3\x85ngstr\xC3\xB6m",
                                "TPE1=The Artist",
                                "TALB=The Album",
                                "TDRC=2019-05-01",
                                "TRCK=3/12",
                                "TCON=Rock",
                                QByteArray("COMM=eng\0a comment", 18),
                                "TPE2=Various",
                                "TPOS=1/2",
                                "TCOM=Someone",
                                QByteArray("TXXX=REPLAYGAIN_TRACK_GAIN\0-3.20 dB", 35),
                                "TENC=not carried: it names the source's encoder"};
    // The APEv2 items expected from `id3`: eleven items for twelve frames. Order does not matter,
    // because each item is looked up by name and only the total is counted.
    const QByteArrayList id3Items = {"Title=\xC3\x85ngstr\xC3\xB6m",
                                     "Artist=The Artist",
                                     "Album=The Album",
                                     "Year=2019-05-01",
                                     "Track=3/12",
                                     "Genre=Rock",
                                     "Comment=a comment",
                                     "Album Artist=Various",
                                     "Composer=Someone",
                                     "Disc=1/2",
                                     "REPLAYGAIN_TRACK_GAIN=-3.20 dB"};
    // Nine INFO fields give eight items. ISFT is expected to be left out, and the item count
    // catches it if it is not.
    QTest::newRow("wav LIST/INFO")
        << "wav" << QByteArray()
        << QByteArrayList{"INAM=Info Title", "IART=Info Artist", "IPRD=Info Album",
                          "ICRD=2001",       "IPRT=7",           "IGNR=Jazz",
                          "ICMT=ripped",     "ICOP=(c) me",      "ISFT=not carried"}
        << QByteArrayList{}
        << QByteArrayList{
               "Title=Info Title", "Artist=Info Artist", "Album=Info Album", "Year=2001",
               "Track=7",          "Genre=Jazz",         "Comment=ripped",   "Copyright=(c) me"};
    // A title that is not valid UTF-8 is expected back as UTF-8 text in the .wv, read as
    // Windows-1252 per the row's name.
    QTest::newRow("wav INFO in Windows-1252")
        << "wav" << QByteArray() << QByteArrayList{"INAM=Caf\xE9 \x93live\x94"} << QByteArrayList{}
        << QByteArrayList{"Title=Caf\xC3\xA9 \xE2\x80\x9Clive\xE2\x80\x9D"};
    // The ID3 chunk's ID is given in lower case here and in upper case in the next row; both are
    // expected to be found.
    QTest::newRow("wav id3 chunk")
        << "wav" << QByteArray("id3 ") << QByteArrayList{} << id3 << id3Items;
    QTest::newRow("wav ID3 chunk") << "wav" << QByteArray("ID3 ") << QByteArrayList{}
                                   << QByteArrayList{"TIT2=Upper"} << QByteArrayList{"Title=Upper"};
    // ID3 and INFO name the same title. The ID3 title is kept, and INFO still supplies the artist
    // that ID3 lacks.
    QTest::newRow("wav ID3 wins, INFO fills in")
        << "wav" << QByteArray("id3 ") << QByteArrayList{"INAM=From INFO", "IART=Info Artist"}
        << QByteArrayList{"TIT2=From ID3"}
        << QByteArrayList{"Title=From ID3", "Artist=Info Artist"};
    QTest::newRow("aiff ID3") << "aiff" << QByteArray() << QByteArrayList{} << id3 << id3Items;
    QTest::newRow("dsf ID3") << "dsf" << QByteArray() << QByteArrayList{} << id3 << id3Items;
    QTest::newRow("wav without chunks")
        << "wav" << QByteArray() << QByteArrayList{} << QByteArrayList{} << QByteArrayList{};
  }
  void carriesTags() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, chunk);
    QFETCH(QByteArrayList, info);
    QFETCH(QByteArrayList, id3);
    QFETCH(QByteArrayList, items);
    const std::string dir = folder();
    const std::string source = dir + "/song." + kind.toStdString();
    // An empty std::string means "no ID3 tag". WriteAiffWith and AppendDsfMetadata get it as it
    // is, and WAV rows only add a chunk when it is non-empty.
    const std::string tag = id3.isEmpty() ? std::string() : Id3v2Tag(fields(id3));
    if (kind == "wav") {
      std::vector<std::string> chunks;
      if (!info.isEmpty()) chunks.push_back(InfoList(fields(info)));
      // The `chunk` column chooses the RIFF ID the ID3 tag is stored under. Only WAV rows use it.
      if (!tag.empty()) chunks.push_back(RiffChunk(chunk.toStdString(), tag));
      QVERIFY(WriteWavWith(source, chunks));
    } else if (kind == "aiff") {
      QVERIFY(WriteAiffWith(source, tag));
    } else {
      // MAKE_DSF is a helper program given to the build. A non-zero exit here means there is no
      // DSF to tag, so the row stops.
      QCOMPARE(QProcess::execute(MAKE_DSF, {QString::fromStdString(source), "2"}), 0);
      QVERIFY(AppendDsfMetadata(source, tag));
    }
    const std::string wv = dir + "/song.wv";
    QVERIFY(encode(source, wv));
    // Snapshot of the encoder's output before tagging, used to prove that tagging only appends.
    const QByteArray encoded = bytes(wv);

    const TagWrite written = carryMetadata(source, wv);
    QVERIFY(written.ok());
    QCOMPARE(written.carried, (Carried{!items.isEmpty(), false, false}));
    for (const QByteArray& item : items) {
      const int eq = item.indexOf('=');
      // Split at the first '=' so names with spaces, such as "Album Artist", and values holding
      // '=' stay whole.
      QCOMPARE(wvField(wv, item.left(eq).toStdString()), item.mid(eq + 1));
    }
    QCOMPARE(itemCount(wv), int(items.size()));
    // The tag follows the audio: the encoder's blocks are all still there, unchanged.
    QVERIFY(bytes(wv).startsWith(encoded));
    if (items.isEmpty()) QCOMPARE(bytes(wv), encoded);

    // The restore gives back the source byte for byte, its tag chunks included.
    const std::string restored = dir + "/restored." + kind.toStdString();
    QCOMPARE(decode(wv, restored).exitCode, 0);
    // The source is rebuilt from the .wv alone, so it must have stored the source's header and tag
    // chunks along with the audio.
    QCOMPARE(bytes(restored), bytes(source));
  }

  // A file is left to the tag library unless its chunks plainly hold no tag: a tag in an odd
  // place is still found and read, and whatever is not a whole file is the library's to judge.
  void whereTagsCanBe_data() {
    QTest::addColumn<QString>("kind");           // wav, aiff or rf64 (a WAV of another header)
    QTest::addColumn<QByteArrayList>("chunks");  // after the audio, as they are
    QTest::addColumn<bool>("may");
    QTest::addColumn<QByteArray>("title");  // what is read as its title
    // RiffChunk builds a well-formed chunk. Rows that need a malformed one spell its bytes out
    // instead, as `unpadded` does.
    const auto chunk = [](const std::string& id, const std::string& payload) {
      return QByteArray::fromStdString(RiffChunk(id, payload));
    };
    const QByteArray info = QByteArray::fromStdString(InfoList({{"INAM", "Info"}}));
    const QByteArray id3 = chunk("id3 ", Id3v2Tag({{"TIT2", "Tagged"}}));
    // A JUNK chunk whose size field says 3, holding three bytes and no pad byte after its odd
    // size.
    const QByteArray unpadded("JUNK\3\0\0\0abc", 11);
    // `may` is mayHoldTags' answer. Only "plainly no tag" gives false, and the rows that hold a
    // real tag are also read for their title.
    QTest::newRow("plain") << "wav" << QByteArrayList{} << false << QByteArray();
    QTest::newRow("chunks of no tag")
        << "wav" << QByteArrayList{chunk("JUNK", std::string(10, '\0')), chunk("bext", "abcde")}
        << false << QByteArray();
    QTest::newRow("INFO") << "wav" << QByteArrayList{info} << true << QByteArray("Info");
    QTest::newRow("ID3 after a padded odd chunk")
        << "wav" << QByteArrayList{chunk("JUNK", "abc"), id3} << true << QByteArray("Tagged");
    QTest::newRow("INFO after an odd chunk without its pad")
        << "wav" << QByteArrayList{unpadded, info} << true << QByteArray("Info");
    // An odd last chunk missing its pad is still read as holding no tag, not as something for the
    // library to judge.
    QTest::newRow("the last chunk odd, without its pad")
        << "wav" << QByteArrayList{unpadded} << false << QByteArray();
    // The chunk's declared size runs past the end of the file, so the walk cannot rule out a tag.
    // The file goes to the library, which finds no title.
    QTest::newRow("a chunk past the end")
        << "wav" << QByteArrayList{QByteArray("JUNK\xE8\3\0\0ab", 10)} << true << QByteArray();
    // Three bytes cannot hold an 8-byte chunk header, so the walk is left undecided.
    QTest::newRow("a piece too short for a chunk")
        << "wav" << QByteArrayList{QByteArray("abc")} << true << QByteArray();
    QTest::newRow("a name that is no name")
        << "wav" << QByteArrayList{QByteArray("\1\2\3\4\2\0\0\0ab", 10)} << true << QByteArray();
    // A different first four bytes means the header is not the RIFF the walk knows, so the file
    // goes to the library.
    QTest::newRow("another header") << "rf64" << QByteArrayList{} << true << QByteArray();
    QTest::newRow("aiff plain") << "aiff" << QByteArrayList{} << false << QByteArray();
    QTest::newRow("aiff ID3") << "aiff" << QByteArrayList{id3} << true << QByteArray("Tagged");
  }
  void whereTagsCanBe() {
    QFETCH(QString, kind);
    QFETCH(QByteArrayList, chunks);
    QFETCH(bool, may);
    QFETCH(QByteArray, title);
    const std::string dir = folder();
    // The rf64 row keeps the .wav name; only its bytes differ.
    const std::string source = dir + (kind == "aiff" ? "/song.aiff" : "/song.wav");
    if (kind == "aiff") {
      // An ID3 chunk of the same tag as the AIFF's last chunk, or no such chunk at all.
      QVERIFY(
          WriteAiffWith(source, chunks.isEmpty() ? std::string() : Id3v2Tag({{"TIT2", "Tagged"}})));
    } else {
      std::vector<std::string> raw;
      for (const QByteArray& c : chunks) raw.push_back(c.toStdString());
      // Each chunk's bytes go after the audio exactly as built, malformed ones included.
      QVERIFY(WriteWavWith(source, raw));
      if (kind == "rf64") {
        QByteArray wav = bytes(source);
        // Only the four ID bytes are swapped; the sizes in the header stay as WriteWavWith wrote
        // them.
        wav.replace(0, 4, "RF64");
        QVERIFY(writeBytes(source, wav));
      }
    }
    // The rf64 row is still checked as ChunkFile::Wav, so the walk itself must notice the
    // different header.
    QCOMPARE(mayHoldTags(source, kind == "aiff" ? ChunkFile::Aiff : ChunkFile::Wav), may);
    QByteArray read;
    for (const TagItem& item : readSourceMetadata(source).items) {
      // If several Title items were read, the last one counts. With none, `read` stays empty,
      // which the rows without a title expect.
      if (item.name == "Title") read = QByteArray::fromStdString(item.values.front());
    }
    QCOMPARE(read, title);
  }

  // A FIFO put in a source's place is not waited on for a writer: it holds no tag.
  void aFifoHoldsNoTag() {
    const std::string source = folder() + "/song.wav";
    QCOMPARE(::mkfifo(source.c_str(), 0600), 0);
    // Opening a FIFO for reading blocks until some writer opens it, so a hang here means the FIFO
    // was opened.
    QVERIFY(!mayHoldTags(source, ChunkFile::Wav));
    const SourceMetadata metadata = readSourceMetadata(source);
    QVERIFY(metadata.items.empty());
    // The FIFO is not reported as unread either, so no message about it reaches the user.
    QVERIFY(metadata.unread.empty());
  }

  // A DSF's tag is where the file says: an offset that does not fit the file yields no tag, and
  // nothing is read outside the file.
  void dsfTagOutOfPlace_data() {
    QTest::addColumn<QByteArray>("tail");  // appended to the DSF
    QTest::addColumn<qint64>("offset");    // the metadata offset; -1: where the tail begins
    QTest::addColumn<bool>("found");       // the tag's title is read
    const QByteArray tag = QByteArray::fromStdString(Id3v2Tag({{"TIT2", "Lost"}}));
    // The metadata offset points far past this small file, and there is nothing in the tail.
    QTest::newRow("past the end") << QByteArray() << (qint64(1) << 40) << false;
    QTest::newRow("top bit set") << tag << std::numeric_limits<qint64>::min() << false;
    QTest::newRow("inside the first chunk") << tag << qint64(10) << false;
    QTest::newRow("at the audio") << tag << qint64(92) << false;
    // Only the first 14 bytes of the tag are appended. -1 points the offset at where they begin,
    // so the tag is where the file says but is cut short.
    QTest::newRow("tag cut short") << tag.left(14) << qint64(-1) << false;
    // The frames that are there are read, as the tag library reads any short tag.
    QByteArray claimsMore = tag;
    claimsMore[6] = 0x7f;  // a size of 256 MiB
    // The header claims far more than the file holds, yet the frames that are present are read, so
    // `found` is true.
    QTest::newRow("tag larger than the file") << claimsMore << qint64(-1) << true;
  }
  void dsfTagOutOfPlace() {
    QFETCH(QByteArray, tail);
    QFETCH(qint64, offset);
    QFETCH(bool, found);
    const std::string source = folder() + "/song.dsf";
    QCOMPARE(QProcess::execute(MAKE_DSF, {QString::fromStdString(source), "1"}), 0);
    // -1 becomes nullopt, which lets AppendDsfMetadata point the offset at the appended tail.
    // Every other value is stored as given.
    QVERIFY(AppendDsfMetadata(source, tail.toStdString(),
                              offset == -1 ? std::nullopt : std::optional<std::uint64_t>(offset)));
    const std::vector<TagItem> lost{{"Title", {"Lost"}}};
    // The whole item list is compared, so a row passes only with exactly the one Title "Lost" item
    // or with nothing at all.
    QCOMPARE(readSourceMetadata(source).items, found ? lost : std::vector<TagItem>{});
  }

  void cueSheetAndCover_data() {
    QTest::addColumn<QByteArrayList>("beside");  // name=content; "@fifo" makes a FIFO
    QTest::addColumn<QByteArray>("embedded");    // a picture in the WAV's ID3 chunk
    QTest::addColumn<int>("kind");               // its type: 3 front cover, 0 none, 4 back
    QTest::addColumn<QByteArray>("cue");         // as the decoder extracts it
    QTest::addColumn<QByteArray>("cover");
    // kJpeg is 311 bytes, so this is 1048577 bytes in all: one byte over 1 MiB.
    const QByteArray bigJpeg = kJpeg + QByteArray(1024 * 1024 + 1 - kJpeg.size(), 'x');
    // Exactly 1048576 bytes: the largest size a cover beside the source may have.
    const QByteArray mebiJpeg = kJpeg + QByteArray(1024 * 1024 - kJpeg.size(), 'y');
    // Different content with the same JPEG start, so a row can tell which file was chosen.
    const QByteArray otherJpeg = kJpeg + "other";
    QTest::newRow("cue sheet and cover.jpg")
        << QByteArrayList{"song.cue=" + kCue, "cover.jpg=" + kJpeg} << QByteArray() << 3 << kCue
        << kJpeg;
    QTest::newRow("names in any case") << QByteArrayList{"song.CUE=" + kCue, "Folder.PNG=" + kPng}
                                       << QByteArray() << 3 << kCue << kPng;
    // Listed front first and cover last, yet the cover is taken. The order of preference does not
    // depend on the order of the files.
    QTest::newRow("cover, then folder, then front")
        << QByteArrayList{"front.jpg=" + otherJpeg, "folder.png=" + kPng, "cover.jpeg=" + kJpeg}
        << QByteArray() << 3 << QByteArray() << kJpeg;
    // cover.jpg holds text that is no picture and is skipped. front.jpg holds a PNG despite its
    // name and is carried.
    QTest::newRow("a name is no picture: its content decides")
        << QByteArrayList{"cover.jpg=GIF89a", "front.jpg=" + kPng} << QByteArray() << 3
        << QByteArray() << kPng;
    // The oversized cover is skipped, and the next name in line, folder.jpg, is used instead.
    QTest::newRow("larger than 1 MiB is passed over")
        << QByteArrayList{"cover.jpg=" + bigJpeg, "folder.jpg=" + kJpeg} << QByteArray() << 3
        << QByteArray() << kJpeg;
    QTest::newRow("1 MiB is taken")
        << QByteArrayList{"cover.jpg=" + mebiJpeg} << QByteArray() << 3 << QByteArray() << mebiJpeg;
    // A front cover embedded in the source beats a cover.jpg beside it.
    QTest::newRow("embedded front cover first")
        << QByteArrayList{"cover.jpg=" + kJpeg} << kPng << 3 << QByteArray() << kPng;
    QTest::newRow("embedded picture of no kind first")
        << QByteArrayList{"cover.jpg=" + kJpeg} << kPng << 0 << QByteArray() << kPng;
    // An embedded picture of type 4 is passed over, so cover.jpg beside the source is used.
    QTest::newRow("embedded back cover is no front cover")
        << QByteArrayList{"cover.jpg=" + kJpeg} << kPng << 4 << QByteArray() << kJpeg;
    // Only exact names count: another cue sheet's name, the source's full name plus .cue, a hidden
    // or plural cover name, and a cover without an extension are all ignored.
    QTest::newRow("other names are not ours")
        << QByteArrayList{"other.cue=" + kCue, "song.wav.cue=" + kCue, ".cover.jpg=" + kJpeg,
                          "covers.jpg=" + kJpeg, "cover=" + kJpeg}
        << QByteArray() << 3 << QByteArray() << QByteArray();
    // Neither FIFO is opened for reading, so the test neither hangs nor carries anything.
    QTest::newRow("FIFOs are not read") << QByteArrayList{"song.cue=@fifo", "cover.jpg=@fifo"}
                                        << QByteArray() << 3 << QByteArray() << QByteArray();
    // A cue sheet file of zero bytes is not carried.
    QTest::newRow("empty cue sheet")
        << QByteArrayList{"song.cue="} << QByteArray() << 3 << QByteArray() << QByteArray();
    // A cue sheet that is not valid UTF-8 is stored as UTF-8, read as Windows-1252 per the row's
    // name.
    QTest::newRow("Windows-1252 cue sheet")
        << QByteArrayList{"song.cue=TITLE \"Caf\xE9\"\r\n"} << QByteArray() << 3
        << QByteArray("TITLE \"Caf\xC3\xA9\"\r\n") << QByteArray();
    QTest::newRow("byte order mark dropped") << QByteArrayList{"song.cue=\xEF\xBB\xBF" + kCue}
                                             << QByteArray() << 3 << kCue << QByteArray();
  }
  void cueSheetAndCover() {
    QFETCH(QByteArrayList, beside);
    QFETCH(QByteArray, embedded);
    QFETCH(int, kind);
    QFETCH(QByteArray, cue);
    QFETCH(QByteArray, cover);
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    std::vector<std::string> chunks;
    if (!embedded.isEmpty()) {
      // The embedded picture is always declared as image/png. `kind` is its picture type byte.
      chunks.push_back(RiffChunk(
          "id3 ", Id3v2Tag({}, embedded.toStdString(), "image/png", static_cast<char>(kind))));
    }
    QVERIFY(WriteWavWith(source, chunks));
    for (const QByteArray& entry : beside) {
      // Split at the first '=', so the content keeps any later '=' signs.
      const int eq = entry.indexOf('=');
      const std::string path = dir + "/" + entry.left(eq).toStdString();
      if (entry.mid(eq + 1) == "@fifo") {
        QVERIFY(::mkfifo(path.c_str(), 0644) == 0);
      } else {
        QVERIFY(writeBytes(path, entry.mid(eq + 1)));
      }
    }
    const std::string wv = dir + "/song.wv";
    QVERIFY(encode(source, wv));
    const TagWrite written = carryMetadata(source, wv);
    QVERIFY(written.ok());
    // The carried flags must match exactly what each row expects: a cue sheet only when one is
    // stored, a cover only when one is extracted.
    QCOMPARE(written.carried, (Carried{false, !cue.isEmpty(), !cover.isEmpty()}));
    // The decoder prints a cue sheet with its own line ends; the library reads what is stored.
    QCOMPARE(runTool({"wvunpack", {"-q", "-c", wv}}).out, QByteArray(cue).replace("\r\n", "\n"));
    // The library gives the stored bytes, CRLFs included, unlike the decoder's printout above. Its
    // empty value stands for no cue sheet.
    QCOMPARE(QByteArray::fromStdString(embeddedCueSheet(wv).value_or("")), cue);
    const std::string extracted = dir + "/extracted";
    // The decoder writes what it extracts beside the .wv.
    runTool({"wvunpack", {"-q", "-n", "-xx", "Cover Art (Front)=extracted", wv}});
    QCOMPARE(bytes(extracted), cover);
    if (!cover.isEmpty()) {
      // The summary must name the stored item's picture type, chosen by whether the cover starts
      // as a PNG.
      QVERIFY(summary(wv).contains(cover.startsWith("\x89PNG") ? "binary item (png)"
                                                               : "binary item (jpg)"));
    }
  }

  // The encoder would read "Title=@file" as "embed that file"; the library stores text.
  void valuesStartingWithAtAreText() {
    const std::string dir = folder();
    QVERIFY(writeBytes(dir + "/secret.txt", "SECRET-CONTENT"));
    const std::string source = dir + "/song.wav";
    // A relative and an absolute "@" path, both of which must be stored as the literal text.
    QVERIFY(WriteWavWith(
        source, {InfoList({{"INAM", "@secret.txt"}, {"ICMT", "@" + dir + "/secret.txt"}})}));
    QVERIFY(writeBytes(dir + "/song.cue", "@secret.txt"));
    const std::string wv = dir + "/song.wv";
    QVERIFY(encode(source, wv));
    QVERIFY(carryMetadata(source, wv).ok());
    QCOMPARE(wvField(wv, "Title"), QByteArray("@secret.txt"));
    QCOMPARE(wvField(wv, "Comment"),
             QByteArray("@") + QByteArray::fromStdString(dir) + "/secret.txt");
    QCOMPARE(runTool({"wvunpack", {"-q", "-c", wv}}).out, QByteArray("@secret.txt"));
    // Not a byte of secret.txt may reach the .wv by any of the three routes: title, comment or cue
    // sheet.
    QVERIFY(!bytes(wv).contains("SECRET-CONTENT"));
  }

  // What a .wv holds before we tag it (the encoder's own -w items, a player's tags) stays; our
  // later operations never rewrite or drop it.
  void itemsAlreadyThereAreKept() {
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    QVERIFY(WriteWavWith(source, {InfoList({{"INAM", "Theirs"}, {"IART", "Artist"}})}));
    QVERIFY(writeBytes(dir + "/song.cue", kCue));
    const std::string wv = dir + "/song.wv";
    Options options;
    // The user's mode string adds its own -w items, so the .wv has a Title and a cue sheet before
    // carryMetadata runs.
    options.mode = "-h -w Title=Mine -w cuesheet=MyCue";
    QVERIFY(encode(source, wv, options));
    const TagWrite written = carryMetadata(source, wv);
    QVERIFY(written.ok());
    // Artist is added, so tags count as carried. The encoder's Title and cue sheet stay, so the
    // cue sheet beside the source is not carried.
    QCOMPARE(written.carried, (Carried{true, false, false}));
    QCOMPARE(wvField(wv, "Title"), QByteArray("Mine"));
    QCOMPARE(wvField(wv, "Artist"), QByteArray("Artist"));
    QCOMPARE(runTool({"wvunpack", {"-q", "-c", wv}}).out, QByteArray("MyCue"));

    // A player adds an item; tagging again adds nothing and leaves the file as it is.
    {
      // The block scope closes the TagLib file before its bytes are read back.
      TagLib::WavPack::File file(wv.c_str());
      file.APETag(true)->addValue("Rating", "5");
      QVERIFY(file.save());
    }
    const QByteArray tagged = bytes(wv);
    // A second carry finds nothing missing and returns the default TagWrite, with no failure and
    // nothing carried.
    QCOMPARE(carryMetadata(source, wv), TagWrite{});
    QCOMPARE(bytes(wv), tagged);
    // Restoring, with the cue sheet written out, reads the .wv and nothing more.
    QCOMPARE(decode(wv, dir + "/out.wav").exitCode, 0);
    // The restore writes song.cue beside out.wav from the .wv's cue sheet; the next two checks
    // show the .wv itself was left alone.
    QCOMPARE(restoreCueSheet(wv, dir + "/out.wav").outcome, CueSheetRestore::Outcome::Written);
    QCOMPARE(bytes(wv), tagged);
    QCOMPARE(wvField(wv, "Rating"), QByteArray("5"));

    // The encoder takes a one-letter item name that the tag library cannot keep: such a tag is
    // never rewritten.
    const std::string lettered = dir + "/lettered.wv";
    options.mode = "-h -w X=1";
    QVERIFY(encode(source, lettered, options));
    const QByteArray encoded = bytes(lettered);
    // The one-letter item would be lost on a rewrite, so carrying refuses with WouldDropItems and
    // the file stays as the encoder wrote it.
    QCOMPARE(carryMetadata(source, lettered).failure, TagWrite::Failure::WouldDropItems);
    QCOMPARE(bytes(lettered), encoded);
  }

  void restoresTheCueSheet() {
    const std::string dir = folder();
    const std::string wv = wavPackWithCueSheet(dir);
    QVERIFY(!wv.empty());
    const std::string out = dir + "/out";
    QVERIFY(QDir().mkdir(QString::fromStdString(out)));
    const std::string restored = out + "/song.wav";
    QCOMPARE(decode(wv, restored).exitCode, 0);

    // A CueSheetRestore holds the outcome, the cue sheet's path beside the restored audio, and an
    // error number that is 0 on success.
    QCOMPARE(restoreCueSheet(wv, restored),
             (CueSheetRestore{CueSheetRestore::Outcome::Written, out + "/song.cue", 0}));
    QCOMPARE(bytes(out + "/song.cue"), kCue);
    // A second restore finds the user's file there and keeps it.
    QVERIFY(writeBytes(out + "/song.cue", "mine"));
    QCOMPARE(restoreCueSheet(wv, restored),
             (CueSheetRestore{CueSheetRestore::Outcome::KeptExisting, out + "/song.cue", 0}));
    QCOMPARE(bytes(out + "/song.cue"), QByteArray("mine"));
    // A link counts as a file there, even one that points nowhere: it is not written through.
    QVERIFY(::symlink("nowhere.cue", (out + "/other.cue").c_str()) == 0);
    // other.wav maps to other.cue, which is a dangling link. It counts as existing, so the restore
    // keeps it, and its target is never created.
    QCOMPARE(restoreCueSheet(wv, out + "/other.wav").outcome,
             CueSheetRestore::Outcome::KeptExisting);
    QVERIFY(!QFile::exists(QString::fromStdString(out + "/nowhere.cue")));
    // No temporary file is left beside them.
    QCOMPARE(QDir(QString::fromStdString(out))
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"other.cue", "song.cue", "song.wav"}));

    // Without a cue sheet in the .wv, nothing is written.
    const std::string plain = dir + "/plain.wv";
    // The encoder alone does not embed the song.cue lying beside the source; only carryMetadata
    // does, so plain.wv has no cue sheet.
    QVERIFY(encode(dir + "/song.wav", plain));
    // The default CueSheetRestore stands for "nothing to restore".
    QCOMPARE(restoreCueSheet(plain, out + "/plain.wav"), CueSheetRestore{});
    QVERIFY(!QFile::exists(QString::fromStdString(out + "/plain.cue")));
  }

  void cueSheetIntoReadOnlyFolder() {
    const std::string dir = folder();
    const std::string wv = wavPackWithCueSheet(dir);
    QVERIFY(!wv.empty());
    const std::string ro = dir + "/ro";
    QVERIFY(QDir().mkdir(QString::fromStdString(ro)));
    // The folder is made read-only by a private mount; where that is not possible, the test is
    // skipped rather than failed.
    const std::string why = MountReadOnly(ro);
    if (!why.empty()) QSKIP(("no private read-only mount here: " + why).c_str());
    const CueSheetRestore result = restoreCueSheet(wv, ro + "/song.wav");
    // Unmounting before the check means a failing QCOMPARE, which returns from the slot at once,
    // cannot leave the mount behind.
    Unmount(ro);
    QCOMPARE(result,
             (CueSheetRestore{CueSheetRestore::Outcome::WriteFailed, ro + "/song.cue", EROFS}));
  }

  // A tag that cannot be written is a failure the caller sees, and the file stays as it was.
  void tagWriteFailures() {
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    QVERIFY(WriteWavWith(source, {InfoList({{"INAM", "Title"}})}));
    const QByteArray wav = bytes(source);
    // A WAV given as the target is refused as NotWavPack before anything is written.
    QCOMPARE(carryMetadata(source, source).failure, TagWrite::Failure::NotWavPack);
    QCOMPARE(bytes(source), wav);

    const std::string ro = dir + "/ro";
    QVERIFY(QDir().mkdir(QString::fromStdString(ro)));
    // The callback writes the .wv while the folder can still be written, so the later tag write
    // meets a read-only file.
    const std::string why =
        MountReadOnly(ro, [&](const std::string& d) { encode(source, d + "/song.wv"); });
    if (!why.empty()) QSKIP(("no private read-only mount here: " + why).c_str());
    // Everything is read before Unmount, and the checks run only after it, so a failed check
    // cannot leave the mount in place.
    const QByteArray encoded = bytes(ro + "/song.wv");
    const TagWrite written = carryMetadata(source, ro + "/song.wv");
    // Nothing to carry needs no write: not a failure on a read-only file.
    const TagWrite nothing = writeWavPackTags(ro + "/song.wv", SourceMetadata{});
    const QByteArray after = bytes(ro + "/song.wv");
    Unmount(ro);
    QVERIFY(!encoded.isEmpty());
    // A failed save reports SaveFailed and claims nothing as carried.
    QCOMPARE(written, (TagWrite{TagWrite::Failure::SaveFailed, {}}));
    QCOMPARE(nothing, TagWrite{});
    QCOMPARE(after, encoded);
  }

  // A disk with room for the audio but not for the tag: the library's save() reports success
  // over a cut-off tag, so the write is read back; with room, the same write passes that check.
  void tagThatDoesNotFit_data() {
    QTest::addColumn<QString>("size");  // of the output folder's disk
    QTest::addColumn<bool>("fits");
    // A 512 KiB disk cannot hold the 1 MiB cover, while 4 MiB holds the audio, the cue sheet and
    // the cover.
    QTest::newRow("full") << "512k" << false;
    QTest::newRow("room") << "4m" << true;
  }
  void tagThatDoesNotFit() {
    QFETCH(QString, size);
    QFETCH(bool, fits);
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    QVERIFY(WriteWavWith(source, {InfoList({{"INAM", "Title"}})}));
    QVERIFY(writeBytes(dir + "/song.cue", kCue));
    // A 1 MiB cover, the largest that is still carried, so the tag is large enough to overflow the
    // small disk.
    const QByteArray cover = kJpeg + QByteArray(1024 * 1024 - kJpeg.size(), 'y');
    QVERIFY(writeBytes(dir + "/cover.jpg", cover));
    const std::string out = dir + "/out";
    QVERIFY(QDir().mkdir(QString::fromStdString(out)));
    const std::string why = MountSmall(out, size.toStdString());
    if (!why.empty()) QSKIP(("no private mount here: " + why).c_str());
    const std::string wv = out + "/song.wv";
    const bool encoded = encode(source, wv);
    // With no .wv there is nothing to tag. QVERIFY(encoded) then fails after the unmount.
    const TagWrite written = encoded ? carryMetadata(source, wv) : TagWrite{};
    const QByteArray cue = QByteArray::fromStdString(embeddedCueSheet(wv).value_or(""));
    QByteArray extracted;
    if (encoded) {
      // Opened without reading audio properties, only to look at the stored cover item.
      TagLib::WavPack::File file(wv.c_str(), false);
      if (file.hasAPETag()) {
        const auto items = file.APETag()->itemListMap();
        // TagLib's item map holds item names in capitals.
        const auto found = items.find("COVER ART (FRONT)");
        if (found != items.end()) {
          const TagLib::ByteVector data = found->second.binaryData();
          extracted = QByteArray(data.data(), data.size());
        }
      }
    }
    Unmount(out);
    QVERIFY(encoded);
    if (fits) {
      QCOMPARE(written, (TagWrite{TagWrite::Failure::None, {true, true, true}}));
      QCOMPARE(cue, kCue);
      // endsWith, because the item's binary data may hold more than the picture in front of it.
      QVERIFY(extracted.endsWith(cover));
    } else {
      // Although the library's save reports success on the full disk, the result is SaveFailed, so
      // the cut-off tag is caught.
      QCOMPARE(written, (TagWrite{TagWrite::Failure::SaveFailed, {}}));
    }
  }

  // The program's decoder command checks a stored MD5; a damaged sum fails the restore.
  void md5OnRestore_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("stored, intact") << true << false;
    QTest::newRow("stored, damaged") << true << true;
    QTest::newRow("none stored") << false << false;
  }
  void md5OnRestore() {
    QFETCH(bool, stored);
    QFETCH(bool, damaged);
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    QVERIFY(WriteWavWith(source, {}));
    const std::string wv = dir + "/song.wv";
    Options options;
    options.storeMd5 = stored;
    QVERIFY(encode(source, wv, options));
    QByteArray packed = bytes(wv);
    // The MD5 is computed over WavAudio(source), the audio data alone, so finding these bytes in
    // the .wv shows the sum was stored.
    const QByteArray md5 = QCryptographicHash::hash(QByteArray::fromStdString(WavAudio(source)),
                                                    QCryptographicHash::Md5);
    const qsizetype at = packed.indexOf(md5);
    // The sum appears in the .wv only when storeMd5 is on. The damaged row relies on this, since
    // `at` must then be found.
    QCOMPARE(at >= 0, stored);
    if (damaged) {
      // XOR with 0x55 changes bits in the sum's first byte and leaves the audio itself intact.
      packed[at] = static_cast<char>(packed[at] ^ 0x55);
      QVERIFY(writeBytes(wv, packed));
    }
    const ToolRun run = decode(wv, dir + "/restored.wav");
    if (damaged) {
      // A positive exit status means the decoder refused the file, as opposed to -1 for a crash or
      // a timeout.
      QVERIFY(run.exitCode > 0);
      QVERIFY2(run.err.contains("MD5 signatures should match, but do not!"), run.err.constData());
    } else {
      QCOMPARE(run.exitCode, 0);
      QCOMPARE(bytes(dir + "/restored.wav"), bytes(source));
    }
  }

  // Text that does not declare its encoding: a byte order mark, then UTF-8, then the locale's
  // code page where the bytes read back to themselves, else Windows-1252; every reading writes
  // back to the same bytes.
  void decodeText_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("encoding");
    const QByteArray sjis("\x93\xFA\x96\x7B\x8C\xEA", 6);  // 日本語
    const QByteArray japanese("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    // Plain ASCII is valid UTF-8, so the code page is never consulted.
    QTest::newRow("ascii") << QByteArray("plain") << "CP1252" << QByteArray("plain") << "UTF-8";
    // Valid UTF-8 is taken even when the locale's code page could also read these bytes.
    QTest::newRow("utf-8 before the code page")
        << QByteArray("\xC3\xA9") << "CP932" << QByteArray("\xC3\xA9") << "UTF-8";
    QTest::newRow("utf-8 byte order mark")
        << QByteArray("\xEF\xBB\xBFx") << "CP1252" << QByteArray("x") << "UTF-8 BOM";
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFET\0\xE9\0", 6) << "CP1252"
                              << QByteArray("T\xC3\xA9") << "UTF-16LE";
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF\0T\0\xE9", 6) << "CP932"
                              << QByteArray("T\xC3\xA9") << "UTF-16BE";
    QTest::newRow("utf-16le surrogate pair")
        << QByteArray("\xFF\xFE\x3C\xD8\xB5\xDF", 6) << "CP1252" << QByteArray("\xF0\x9F\x8E\xB5")
        << "UTF-16LE";
    // After the BOM, the single unit is a lone surrogate, so the text is not UTF-16. All four
    // bytes, BOM included, are then read as Windows-1252.
    QTest::newRow("utf-16le lone surrogate is no utf-16")
        << QByteArray("\xFF\xFE\x3C\xD8", 4) << "CP1252" << QByteArray("\xC3\xBF\xC3\xBE<\xC3\x98")
        << "CP1252";
    // One byte after the BOM cannot make a UTF-16 unit, so these bytes too fall to Windows-1252.
    QTest::newRow("utf-16 of odd length is no utf-16")
        << QByteArray("\xFF\xFEx", 3) << "CP1252" << QByteArray("\xC3\xBF\xC3\xBEx") << "CP1252";
    QTest::newRow("shift-jis in a japanese locale") << sjis << "CP932" << japanese << "CP932";
    QTest::newRow("shift-jis elsewhere")
        << sjis << "CP1252" << QByteArray("\xE2\x80\x9C\xC3\xBA\xE2\x80\x93{\xC5\x92\xC3\xAA")
        << "CP1252";
    // The last byte starts a two-byte sequence that is never finished, so the CP932 reading does
    // not write back to the same bytes and Windows-1252 is used.
    QTest::newRow("cut shift-jis")
        << QByteArray("a\x93") << "CP932" << QByteArray("a\xE2\x80\x9C") << "CP1252";
    QTest::newRow("windows-1251") << QByteArray("\xCF\xF0\xE8") << "CP1251"
                                  << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8") << "CP1251";
    // An unknown fallback name does not fail the decode; it becomes Windows-1252.
    QTest::newRow("a name that is no code page of ours")
        << QByteArray("\xE9") << "UTF-7" << QByteArray("\xC3\xA9") << "CP1252";
  }
  void decodeText() {
    QFETCH(QByteArray, input);
    QFETCH(QString, fallback);
    QFETCH(QByteArray, text);
    QFETCH(QString, encoding);
    const DecodedText decoded = quillmere::decodeText(input.toStdString(), fallback.toStdString());
    QCOMPARE(QByteArray::fromStdString(decoded.text), text);
    QCOMPARE(QString::fromStdString(decoded.encoding), encoding);
    // The reading must write back to the input exactly, BOM included. "-" marks a failed
    // encodeText and matches no row's input.
    QCOMPARE(QByteArray::fromStdString(encodeText(decoded.text, decoded.encoding).value_or("-")),
             input);
  }

  void fallbackEncoding_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("japanese") << "ja_JP.UTF-8"
                              << "CP932";
    QTest::newRow("chinese, mainland") << "zh_CN.UTF-8"
                                       << "CP936";
    QTest::newRow("chinese, taiwan") << "zh_TW.UTF-8"
                                     << "CP950";
    QTest::newRow("korean") << "ko_KR.UTF-8"
                            << "CP949";
    QTest::newRow("russian") << "ru_RU.UTF-8"
                             << "CP1251";
    // The @latin modifier picks a different code page from the one chosen for the same language in
    // Cyrillic letters.
    QTest::newRow("serbian in latin letters") << "sr_RS.UTF-8@latin"
                                              << "CP1250";
    // A bare language name with no territory or charset is also mapped.
    QTest::newRow("polish, language only") << "pl"
                                           << "CP1250";
    QTest::newRow("lithuanian") << "lt_LT.UTF-8"
                                << "CP1257";
    QTest::newRow("german") << "de_DE.UTF-8"
                            << "CP1252";
    // C and POSIX have no language, so they get the default, Windows-1252.
    QTest::newRow("C") << "C.UTF-8"
                       << "CP1252";
    QTest::newRow("POSIX") << "POSIX"
                           << "CP1252";
  }
  void fallbackEncoding() {
    QFETCH(QString, locale);
    QFETCH(QString, encoding);
    // First the mapping alone, then the same answer through LC_ALL as the session sets it.
    QCOMPARE(QString::fromStdString(quillmere::fallbackEncoding(locale.toStdString())), encoding);
    const Locale session(locale.toUtf8());
    QCOMPARE(QString::fromStdString(localeFallbackEncoding()), encoding);
  }

  // A cue sheet goes into the .wv as UTF-8, the text players read, and a restore writes its
  // file back byte for byte in the encoding it came in.
  void cueSheetRoundTrip_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("stored");  // the .wv's cue sheet
    const QByteArray cue = "TITLE \"Caf\xC3\xA9\"\r\n" + kCue;
    QTest::newRow("utf-8") << cue << QByteArray("C.UTF-8") << cue;
    QTest::newRow("utf-8 with byte order mark")
        << "\xEF\xBB\xBF" + cue << QByteArray("C.UTF-8") << cue;
    // Builds UTF-16 by hand, one code unit per QChar, after the BOM. Every character of this cue
    // sheet fits in one unit.
    QString text = QString::fromUtf8(cue);
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : text) {
      le += char(c.unicode() & 0xFF);
      le += char(c.unicode() >> 8);
      be += char(c.unicode() >> 8);
      be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("utf-16le") << le << QByteArray("C.UTF-8") << cue;
    QTest::newRow("utf-16be") << be << QByteArray("C.UTF-8") << cue;
    QTest::newRow("windows-1252") << QByteArray("TITLE \"Caf\xE9\"\r\n") + kCue
                                  << QByteArray("C.UTF-8") << cue;
    // Only with the Japanese locale is Shift-JIS chosen; the row shows it stored as UTF-8.
    QTest::newRow("shift-jis, japanese locale")
        << QByteArray("TITLE \"\x93\xFA\x96\x7B\"\r\n") + kCue << QByteArray("ja_JP.UTF-8")
        << QByteArray("TITLE \"\xE6\x97\xA5\xE6\x9C\xAC\"\r\n") + kCue;
  }
  void cueSheetRoundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, stored);
    const Locale session(locale);
    const std::string dir = folder();
    const std::string source = dir + "/song.wav", wv = dir + "/song.wv";
    QVERIFY(WriteWavWith(source, {}));
    QVERIFY(writeBytes(dir + "/song.cue", file));
    QVERIFY(encode(source, wv));
    // Only the cue sheet is carried, because the WAV has no tag chunks.
    QCOMPARE(carryMetadata(source, wv), (TagWrite{TagWrite::Failure::None, {false, true, false}}));
    QCOMPARE(QByteArray::fromStdString(embeddedCueSheet(wv).value_or("")), stored);
    const std::string out = dir + "/out";
    QVERIFY(QDir().mkdir(QString::fromStdString(out)));
    QCOMPARE(decode(wv, out + "/song.wav").exitCode, 0);
    // Whatever locale the restore runs in.
    const Locale elsewhere("de_DE.UTF-8");
    QCOMPARE(restoreCueSheet(wv, out + "/song.wav").outcome, CueSheetRestore::Outcome::Written);
    // The file comes back byte for byte even though the restore runs under another locale, BOM and
    // UTF-16 included.
    QCOMPARE(bytes(out + "/song.cue"), file);
  }

  // What the tag library rejects is said rather than dropped; undeclared text is read by the
  // locale; no value falls apart at a zero byte.
  void unreadAndUndeclared_data() {
    QTest::addColumn<QByteArrayList>("chunks");  // after the WAV's data chunk, as they are
    QTest::addColumn<QByteArray>("cue");         // beside it; empty: none
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArrayList>("items");
    QTest::addColumn<QStringList>("unread");  // "tags:WHAT" or "cue sheet"
    const auto chunk = [](const std::string& id, const QByteArray& payload) {
      return QByteArray::fromStdString(RiffChunk(id, payload.toStdString()));
    };
    const auto info = [](const Fields& fields) {
      return QByteArray::fromStdString(InfoList(fields));
    };
    QTest::newRow("plain") << QByteArrayList{info({{"INAM", "Title"}})} << QByteArray()
                           << QByteArray("C.UTF-8") << QByteArrayList{"Title=Title"}
                           << QStringList{};
    // What comes before a broken chunk is read: nothing is said.
    QTest::newRow("a broken chunk after the INFO chunk")
        << QByteArrayList{info({{"INAM", "Title"}}), QByteArray("JUNK\xFF\xFF\0\0xx", 10)}
        << QByteArray() << QByteArray("C.UTF-8") << QByteArrayList{"Title=Title"} << QStringList{};
    // An INFO chunk the library reads, followed by an ID3 chunk whose header the library rejects.
    // The title still comes through, and the ID3 tag is reported as unread.
    QTest::newRow("an ID3 chunk the library rejects")
        << QByteArrayList{info({{"INAM", "Title"}}),
                          chunk("id3 ",
                                QByteArray("ID3\4\0\0\xFF\xFF\xFF\xFF", 10) + QByteArray(20, 'x'))}
        << QByteArray() << QByteArray("C.UTF-8") << QByteArrayList{"Title=Title"}
        << QStringList{"tags:ID3v2"};
    // An INFO title that is not UTF-8, read by the Japanese locale's code page.
    QTest::newRow("shift-jis INFO, japanese locale")
        << QByteArrayList{info({{"INAM", "\x93\xFA\x96\x7B"}})} << QByteArray()
        << QByteArray("ja_JP.UTF-8") << QByteArrayList{"Title=\xE6\x97\xA5\xE6\x9C\xAC"}
        << QStringList{};
    // An INFO value that starts with a UTF-16 BOM is read as UTF-16, not as bytes of a code page.
    QTest::newRow("utf-16 INFO") << QByteArrayList{info(
                                        {{"INAM", std::string("\xFF\xFET\0\xE9\0", 6)}})}
                                 << QByteArray() << QByteArray("C.UTF-8")
                                 << QByteArrayList{"Title=T\xC3\xA9"} << QStringList{};
    // The value stops at its first zero byte, so what follows it is not read.
    QTest::newRow("INFO value ends at its zero byte")
        << QByteArrayList{info({{"INAM", std::string("one\0two", 7)}})} << QByteArray()
        << QByteArray("C.UTF-8") << QByteArrayList{"Title=one"} << QStringList{};
    // A cue sheet whose letters alternate with zero bytes is not read as text: it is reported
    // unread, with its path in `what`.
    QTest::newRow("cue sheet of zero bytes")
        << QByteArrayList{} << QByteArray("T\0I\0T\0L\0E\0", 10) << QByteArray("C.UTF-8")
        << QByteArrayList{} << QStringList{"cue sheet"};
  }
  void unreadAndUndeclared() {
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArray, cue);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArrayList, items);
    QFETCH(QStringList, unread);
    const Locale session(locale);
    const std::string dir = folder();
    const std::string source = dir + "/song.wav";
    std::vector<std::string> raw;
    for (const QByteArray& c : chunks) raw.push_back(c.toStdString());
    QVERIFY(WriteWavWith(source, raw));
    if (!cue.isEmpty()) QVERIFY(writeBytes(dir + "/song.cue", cue));
    const SourceMetadata metadata = readSourceMetadata(source);
    QByteArrayList read;
    for (const TagItem& item : metadata.items) {
      for (const std::string& value : item.values) {
        read << QByteArray::fromStdString(item.name + "=" + value);
      }
    }
    QCOMPARE(read, items);
    QStringList said;
    for (const Unread& u : metadata.unread) {
      // Tag failures are labelled "tags:" with the reader's name, and cue sheet failures by kind
      // alone.
      said << (u.kind == Unread::Kind::Tags ? "tags:" + QString::fromStdString(u.what)
                                            : QStringLiteral("cue sheet"));
      if (u.kind == Unread::Kind::CueSheet) QCOMPARE(u.what, dir + "/song.cue");
    }
    QCOMPARE(said, unread);
    // No row gives a cue sheet that can be read, so none is ever set.
    QVERIFY(!metadata.cueSheet);
    // What is not read is passed on to the caller with the write, even with nothing to write.
    const std::string wv = dir + "/song.wv";
    QVERIFY(encode(source, wv));
    // carryMetadata reports the same unread list as readSourceMetadata, even for rows with nothing
    // to write.
    QCOMPARE(carryMetadata(source, wv).unread, metadata.unread);
  }

  // A DSF whose metadata pointer leads nowhere says so.
  void dsfPointerRejected() {
    const std::string source = folder() + "/song.dsf";
    QCOMPARE(QProcess::execute(MAKE_DSF, {QString::fromStdString(source), "1"}), 0);
    // With the pointer as MAKE_DSF wrote it, nothing is reported unread.
    QVERIFY(readSourceMetadata(source).unread.empty());
    QVERIFY(AppendDsfMetadata(source, Id3v2Tag({{"TIT2", "Lost"}}), std::uint64_t(1) << 40));
    // Unlike dsfTagOutOfPlace, which looks only at the items, this checks that a pointer past the
    // end is reported under the "DSF" name.
    QCOMPARE(readSourceMetadata(source).unread, (std::vector<Unread>{{Unread::Kind::Tags, "DSF"}}));
  }

  void textAsUtf8_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("ascii") << QByteArray("plain") << QByteArray("plain");
    QTest::newRow("utf-8 kept") << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5")
                                << QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5");
    QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBFx") << QByteArray("x");
    QTest::newRow("windows-1252") << QByteArray("\x80 \xE9 \x9F")
                                  << QByteArray("\xE2\x82\xAC \xC3\xA9 \xC5\xB8");
    // An unassigned Windows-1252 byte becomes the C1 code point of the same value, so no byte is
    // lost.
    QTest::newRow("unassigned byte keeps its C1 code point")
        << QByteArray("\x81") << QByteArray("\xC2\x81");
    // An overlong two-byte form is not accepted as UTF-8, so every byte is read as Windows-1252
    // instead.
    QTest::newRow("overlong form is no utf-8")
        << QByteArray("\xC0\xAF") << QByteArray("\xC3\x80\xC2\xAF");
    QTest::newRow("surrogate is no utf-8")
        << QByteArray("\xED\xA0\x80") << QByteArray("\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    QTest::newRow("cut sequence is no utf-8")
        << QByteArray("a\xE2\x82") << QByteArray("a\xC3\xA2\xE2\x80\x9A");
    QTest::newRow("above U+10FFFF is no utf-8")
        << QByteArray("\xF4\x90\x80\x80") << QByteArray("\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC");
  }
  void textAsUtf8() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(quillmere::textAsUtf8(input.toStdString())), text);
  }
};

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TagsTest)
#include "tst_tags.moc"
