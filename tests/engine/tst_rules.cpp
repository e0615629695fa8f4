// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Path rules, tool command lines, the mode table and the error box text.
#include <QtTest>

#include "engine/command_line.h"
#include "engine/error.h"
#include "engine/formats.h"
#include "engine/modes.h"
#include "engine/paths.h"
#include "engine/shared_path.h"

using namespace quillmere;

namespace {
// Engine functions return std::string, and the data columns hold QString, so results are converted
// here before QCOMPARE; fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
// Lets a whole argument vector compare as one QStringList, so a missing, extra or reordered switch
// fails the comparison.
QStringList Q(const std::vector<std::string>& v) {
  QStringList list;
  for (const auto& s : v) list << Q(s);
  return list;
}
}  // namespace

// Each slot named x_data builds a table with addColumn and newRow; QtTest then runs the slot x
// once per row, and QFETCH reads that row's columns by name and type.
class RulesTest : public QObject {
  Q_OBJECT
 private slots:
  void extension_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("name");
    // fileExtension keeps the leading dot and the case; fileName is everything after the last
    // slash.
    QTest::newRow("plain") << "/m/song.wav"
                           << ".wav"
                           << "song.wav";
    QTest::newRow("upper case kept") << "/m/A.WAV"
                                     << ".WAV"
                                     << "A.WAV";
    // Only the name after the last slash is searched for a dot, so the dot in folder "a.b" gives
    // no extension.
    QTest::newRow("dot in folder only") << "/a.b/c"
                                        << ""
                                        << "c";
    QTest::newRow("no dot") << "/m/noext"
                            << ""
                            << "noext";
    // The extension starts at the last dot, so "x.tar.gz" yields ".gz" and not ".tar.gz".
    QTest::newRow("last dot wins") << "/m/x.tar.gz"
                                   << ".gz"
                                   << "x.tar.gz";
    // A name that starts with its only dot counts wholly as extension: ".wav" is both the name and
    // the extension.
    QTest::newRow("dot file") << "/m/.wav"
                              << ".wav"
                              << ".wav";
    // Without any slash, the whole string is the name.
    QTest::newRow("relative") << "b.wv"
                              << ".wv"
                              << "b.wv";
  }
  void extension() {
    QFETCH(QString, path);
    QFETCH(QString, ext);
    QFETCH(QString, name);
    QCOMPARE(Q(fileExtension(path.toStdString())), ext);
    QCOMPARE(Q(fileName(path.toStdString())), name);
  }

  void lowerAsciiOnly() {
    // Bytes of other scripts (here UTF-8 for "Ä") must pass unchanged.
    QCOMPARE(lowerAscii("A.WaV \xC3\x84"), std::string("a.wav \xC3\x84"));
  }

  // encode rows go through encodeTarget and decode rows through decodeTarget; an empty outputDir
  // keeps the target in the source's folder.
  void targets_data() {
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("outputDir");
    QTest::addColumn<QString>("target");
    QTest::newRow("encode beside source") << true << "/m/song.wav"
                                          << ""
                                          << "/m/song.wv";
    QTest::newRow("encode upper case") << true << "/m/A.WAV"
                                       << ""
                                       << "/m/A.wv";
    QTest::newRow("encode other extension") << true << "/m/b.txt"
                                            << ""
                                            << "/m/b.wv";
    QTest::newRow("decode") << false << "/m/x.wv"
                            << ""
                            << "/m/x.wav";
    // Decoding drops the name's last two characters whatever they are and appends "wav", so
    // "y.wav" keeps "y.w" and becomes "y.wwav".
    QTest::newRow("decode a wav name") << false << "/m/y.wav"
                                       << ""
                                       << "/m/y.wwav";
    QTest::newRow("output folder") << true << "/a/b.wav"
                                   << "/out"
                                   << "/out/b.wv";
    // The output folder, a slash and the name are joined without looking at the folder's last
    // character, so "/" gives "//b.wv".
    QTest::newRow("output root keeps both slashes") << true << "/a/b.wav"
                                                    << "/"
                                                    << "//b.wv";
    QTest::newRow("decode into folder") << false << "/a/b.wv"
                                        << "/o u t"
                                        << "/o u t/b.wav";
    // The cut never reaches into the folder: "ab" loses both its characters, leaving only "wv" in
    // /m.
    QTest::newRow("short name stays in its folder") << true << "/m/ab"
                                                    << ""
                                                    << "/m/wv";
    // With an output folder the same rule holds: "a" loses its one character and becomes "wav" in
    // /o.
    QTest::newRow("short name, output folder") << false << "/m/a"
                                               << "/o"
                                               << "/o/wav";
    // Other input formats lose their whole extension; three-letter ones behave as .wav does.
    QTest::newRow("encode aiff") << true << "/m/c.aiff"
                                 << ""
                                 << "/m/c.wv";
    // Upper-case AIFF is handled like aiff, so the extension's case does not matter for this rule.
    QTest::newRow("encode AIFF upper case") << true << "/m/c.AIFF"
                                            << ""
                                            << "/m/c.wv";
    QTest::newRow("encode dsf") << true << "/m/d.dsf"
                                << ""
                                << "/m/d.wv";
  }
  // The third argument replaces "wav" as the appended extension; "x.WV" still loses two
  // characters, and "/o" still replaces the folder.
  void decodeTargetTakesTheStoredFormat() {
    QCOMPARE(Q(decodeTarget("/m/x.wv", "", "aif")), QString("/m/x.aif"));
    QCOMPARE(Q(decodeTarget("/m/x.WV", "/o", "dsf")), QString("/o/x.dsf"));
  }

  // Only the batch's own temporary names are taken for leftovers: a user's hidden file or a
  // name that merely looks alike is never one.
  void temporaryNames_data() {
    // A batch temporary name is a dot, the target's name, ".qm-", a six-character letter-or-digit
    // tag and exactly one further extension, in the target's folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<bool>("ofTarget");  // of /m/song.wv
    // Both the .wv output and its .wvc correction file count as belonging to /m/song.wv.
    QTest::newRow("the output") << "/m/.song.wv.qm-a1B2c3.wv" << true << true;
    QTest::newRow("its correction file") << "/m/.song.wv.qm-a1B2c3.wvc" << true << true;
    QTest::newRow("another target's") << "/m/.other.wv.qm-a1B2c3.wv" << true << false;
    QTest::newRow("another folder's") << "/n/.song.wv.qm-a1B2c3.wv" << true << false;
    // ".my.song.wv..." has the temporary shape, but it belongs to a target named my.song.wv, not
    // to song.wv.
    QTest::newRow("a longer name") << "/m/.my.song.wv.qm-a1B2c3.wv" << true << false;
    QTest::newRow("not hidden") << "/m/song.wv.qm-a1B2c3.wv" << false << false;
    // A five-character tag does not count: the tag length must match exactly.
    QTest::newRow("short tag") << "/m/.song.wv.qm-a1B2c.wv" << false << false;
    QTest::newRow("no extension") << "/m/.song.wv.qm-a1B2c3" << false << false;
    // A slash inside the tag breaks the shape, so it is not taken for a temporary name.
    QTest::newRow("odd tag") << "/m/.song.wv.qm-a1B2/3.wv" << false << false;
    QTest::newRow("two extensions") << "/m/.song.wv.qm-a1B2c3.wv.bak" << false << false;
    QTest::newRow("the target itself") << "/m/song.wv" << false << false;
  }
  void temporaryNames() {
    QFETCH(QString, path);
    QFETCH(bool, temporary);
    QFETCH(bool, ofTarget);
    QCOMPARE(isTemporaryName(path.toStdString()), temporary);
    QCOMPARE(isTemporaryOf(path.toStdString(), "/m/song.wv"), ofTarget);
    // temporaryPrefix keeps the folder, puts a dot before the name and ends with ".qm-"; a bare
    // name gives a prefix with no folder.
    QCOMPARE(Q(temporaryPrefix("/m/song.wv")), QString("/m/.song.wv.qm-"));
    QCOMPARE(Q(temporaryPrefix("song.wv")), QString(".song.wv.qm-"));
    // The decoder keeps an extension of up to four characters as given.
    QCOMPARE(Q(temporaryDecodeExtension("aif")), QString("aif"));
    // "abcdefg" has seven characters, more than four, so it falls back to "tmp".
    QCOMPARE(Q(temporaryDecodeExtension("abcdefg")), QString("tmp"));
  }

  // A path split into its shared folder and its name is the same path again, byte for byte.
  void sharedPaths_data() {
    // SharedFolders::split hands out SharedPath values that keep a folder part and a name; path()
    // has to rebuild the input exactly.
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("in a folder") << QByteArray("/m/a b.wav") << QByteArray("a b.wav");
    QTest::newRow("no folder") << QByteArray("a.wav") << QByteArray("a.wav");
    QTest::newRow("at the root") << QByteArray("/a.wav") << QByteArray("a.wav");
    // A path ending in a slash has an empty name; all of it is folder.
    QTest::newRow("a folder's own") << QByteArray("/m/d/") << QByteArray();
    // Doubled slashes survive in path(); the name is still what follows the last slash.
    QTest::newRow("doubled slashes") << QByteArray("//m//a.wav") << QByteArray("a.wav");
    // QByteArray data carries the 0xe9 byte through with no text conversion, so invalid UTF-8 must
    // round-trip too.
    QTest::newRow("not UTF-8") << QByteArray("/m/caf\xe9.wav") << QByteArray("caf\xe9.wav");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void sharedPaths() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    SharedFolders folders;
    const SharedPath shared = folders.split(path.toStdString());
    // The same path with one more byte checks that is() compares the whole path and not only the
    // shared folder.
    const SharedPath beside = folders.split(path.toStdString() + "x");
    folders.clear();  // what was handed out keeps its folder
    QCOMPARE(QByteArray::fromStdString(shared.path()), path);
    QCOMPARE(QByteArray::fromStdString(shared.name()), name);
    QCOMPARE(shared.empty(), path.isEmpty());
    QVERIFY(shared.is(path.toStdString()));
    QVERIFY(!shared.is(path.toStdString() + "x"));
    QVERIFY(beside.is(path.toStdString() + "x"));
    // A leading slash makes a different path, so is() must not ignore differences in the folder
    // part.
    QVERIFY(!shared.is("/" + path.toStdString()));
  }

  void conversions_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("conversion");  // 0 encode, 1 decode, -1 none
    QTest::addColumn<bool>("wavPack");
    // All eight source formats map to encode (0) in either case, and none counts as a WavPack
    // file.
    for (const char* e : {".wav", ".WAV", ".w64", ".caf", ".aif", ".AIFF", ".dff", ".dsf"}) {
      QTest::newRow(e) << e << 0 << false;
    }
    // .wv decodes in any letter case.
    QTest::newRow(".wv") << ".wv" << 1 << true;
    QTest::newRow(".Wv") << ".Wv" << 1 << true;
    // A .wvc correction file counts as WavPack but has no conversion of its own.
    QTest::newRow(".wvc") << ".wvc" << -1 << true;
    QTest::newRow(".txt") << ".txt" << -1 << false;
    QTest::newRow("none") << "" << -1 << false;
    // Only the last extension is passed in, as fileExtension would give ".bak" for "x.wav.bak", so
    // that file is not converted.
    QTest::newRow(".wav.bak") << ".bak" << -1 << false;
  }
  void conversions() {
    QFETCH(QString, extension);
    QFETCH(int, conversion);
    QFETCH(bool, wavPack);
    const auto found = conversionFor(extension.toStdString());
    // conversionFor returns an optional; an empty result becomes -1, and int(*found) relies on
    // encode being 0 and decode 1, as the column note says.
    QCOMPARE(found ? int(*found) : -1, conversion);
    QCOMPARE(isWavPackFile(extension.toStdString()), wavPack);
  }

  void targets() {
    QFETCH(bool, encode);
    QFETCH(QString, source);
    QFETCH(QString, outputDir);
    QFETCH(QString, target);
    const std::string s = source.toStdString(), o = outputDir.toStdString();
    // Decode rows call decodeTarget with two arguments, so their targets end in "wav".
    QCOMPARE(Q(encode ? encodeTarget(s, o) : decodeTarget(s, o)), target);
  }

  // The switch order these rows pin down: the mode's words, -e, -c, -j0, -v, -m, -xN; the command
  // then always ends with -y, the source, -o and the target.
  void encoderCommands_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("sfx");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("disableJS");
    QTest::addColumn<bool>("md5");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("switches");
    // With MD5 and extra processing off, every line is what it always was.
    QTest::newRow("high, nothing on")
        << "-h" << false << false << false << false << 0 << QStringList{"-h"};
    QTest::newRow("320, everything on")
        << "-b320" << true << true << true << false << 0 << QStringList{"-b320", "-e", "-c", "-j0"};
    QTest::newRow("restore only") << "-b256" << false << true << false << false << 0
                                  << QStringList{"-b256", "-c"};
    QTest::newRow("unknown mode passed unchanged")
        << "-H" << false << false << false << false << 0 << QStringList{"-H"};
    // The mode is split on blanks and tabs and empty words are dropped, so the padding around
    // "-b384" and "-x3" leaves two clean arguments.
    QTest::newRow("several words") << " -b384\t-x3  " << false << false << true << false << 0
                                   << QStringList{"-b384", "-x3", "-j0"};
    // An empty mode adds no word at all, so -e comes first.
    QTest::newRow("empty mode") << "" << true << false << false << false << 0 << QStringList{"-e"};
    QTest::newRow("verified") << "-h" << false << true << false << false << 0
                              << QStringList{"-h", "-c", "-v"};
    QTest::newRow("no -e where not offered")
        << "-b320" << true << true << true << false << 0 << QStringList{"-b320", "-c", "-j0"};
    // The newer switches come after all of those.
    QTest::newRow("md5, the default")
        << "-h" << false << false << false << true << 0 << QStringList{"-h", "-m"};
    QTest::newRow("extra 1") << "-f" << false << false << false << false << 1
                             << QStringList{"-f", "-x1"};
    QTest::newRow("verified, everything on")
        << "-b320" << true << true << true << true << 6
        << QStringList{"-b320", "-e", "-c", "-j0", "-v", "-m", "-x6"};
    // Only extra levels from 1 to 6 appear (-x1 and -x6 are shown); 0, 7 and -1 add nothing.
    QTest::newRow("extra out of range passes nothing")
        << "-h" << false << false << false << true << 7 << QStringList{"-h", "-m"};
    QTest::newRow("negative extra passes nothing")
        << "-h" << false << false << false << false << -1 << QStringList{"-h"};
  }
  void encoderCommands() {
    QFETCH(QString, mode);
    QFETCH(QStringList, switches);
    Options options;
    options.mode = mode.toStdString();
    QFETCH(bool, sfx);
    QFETCH(bool, restore);
    QFETCH(bool, disableJS);
    QFETCH(bool, md5);
    QFETCH(int, extra);
    options.selfExtracting = sfx;
    options.restoreFile = restore;
    options.disableJointStereo = disableJS;
    options.storeMd5 = md5;
    options.extraProcessing = extra;
    options.encoder = "/opt/wp/wavpack";
    // A name with quotes and blanks stays one argument: no shell ever sees it.
    const std::string source = "/m/it's \"a\" song.wav";
    EncoderExtras extras;
    // verify and offersSelfExtracting are not table columns: they are taken from the row's tag, so
    // only tags starting with "verified" verify, and only the one row turns off the -e offer even
    // though sfx is true.
    extras.verify = QByteArray(QTest::currentDataTag()).startsWith("verified");
    extras.offersSelfExtracting = QByteArray(QTest::currentDataTag()) != "no -e where not offered";
    const ToolCommand command = quillmere::encoderCommand(options, source, "/m/t.wv", extras);
    QCOMPARE(Q(command.program), QString("/opt/wp/wavpack"));
    // The source stays a single argument here, quotes and blanks included, right after -y.
    QCOMPARE(Q(command.args), switches + (QStringList{"-y", Q(source), "-o", "/m/t.wv"}));
  }

  // The decoder checks a stored MD5 whatever the encoder options say: a restore that does not
  // match what was stored must fail.
  void decoderCommandChecksOnlyTheMd5() {
    Options options;
    // Every encoder switch is turned on and MD5 storage off, so any of them leaking into the
    // decoder line would break the comparison.
    options.selfExtracting = options.restoreFile = options.disableJointStereo = true;
    options.mode = "-b320";
    options.storeMd5 = false;
    options.extraProcessing = 6;
    const ToolCommand command = decoderCommand(options, "/m/x.wv", "/m/x.wav");
    // The program name comes from the default Options.decoder, since this test never sets it.
    QCOMPARE(Q(command.program), QString("wvunpack"));
    QCOMPARE(Q(command.args), (QStringList{"-m", "-y", "/m/x.wv", "-o", "/m/x.wav"}));
  }

  void titlesAreShellQuoted() {
    const ToolCommand command{"wavpack", {"-h", "/m/it's here.wav", "-o", "/m/t.wv", ""}};
    // Plain arguments stay bare; one with a blank or quote is wrapped in single quotes, with each
    // ' written as '\''; an empty argument becomes ''.
    QCOMPARE(Q(quillmere::shellQuoted(command)),
             QString("wavpack -h '/m/it'\\''s here.wav' -o /m/t.wv ''"));
  }

  // A FLAC goes through its decoder into the encoder's standard input: the encoder's switches
  // as for any source, "-" for the source, and the decoder silent but for its errors.
  void flacIsPipedIntoTheEncoder() {
    Options options;
    options.mode = "-hh";
    options.restoreFile = true;
    options.extraProcessing = 2;
    EncoderExtras extras;
    extras.verify = true;
    // Two threads appear as "--threads=2", after -x2 and before -y.
    extras.threads = 2;
    const std::string source = "/m/it's a song.flac";
    const ToolCommand command = flacEncoderCommand(options, "flac", source, "/m/t.wv", extras);
    QCOMPARE(Q(command.program), QString("wavpack"));
    QCOMPARE(Q(command.args), (QStringList{"-hh", "-c", "-v", "-m", "-x2", "--threads=2", "-y", "-",
                                           "-o", "/m/t.wv"}));
    // feeder holds the command that writes into the encoder's input; shellQuoted puts it first and
    // joins the two with " | ".
    QVERIFY(command.feeder);
    QCOMPARE(Q(command.feeder->program), QString("flac"));
    QCOMPARE(Q(command.feeder->args), (QStringList{"-d", "-c", "-s", Q(source)}));
    QCOMPARE(Q(shellQuoted(command)),
             QString("flac -d -c -s '/m/it'\\''s a song.flac' | wavpack -hh -c -v -m -x2 "
                     "--threads=2 -y - -o /m/t.wv"));
  }

  // Going by these rows, an option counts only at the start of an indented line, followed by
  // blanks, "=", "[", a CR or the end of the text; a longer option name or a mention later in a
  // line does not count.
  void helpListsOption_data() {
    QTest::addColumn<QByteArray>("help");
    QTest::addColumn<bool>("listed");
    QTest::newRow("bare") << QByteArray("Options:\n    --threads   use threads\n") << true;
    QTest::newRow("optional value") << QByteArray("  -x  extra\n  --threads[=n] threads\n") << true;
    QTest::newRow("value") << QByteArray("\t--threads=n\n") << true;
    QTest::newRow("line end, CRLF") << QByteArray("  --threads\r\n") << true;
    QTest::newRow("last line, no newline") << QByteArray("  --threads") << true;
    QTest::newRow("absent") << QByteArray("  --no-utf8-convert\n  -t  copy time\n") << false;
    QTest::newRow("a longer option") << QByteArray("  --threadsafe\n") << false;
    QTest::newRow("not at a line's start") << QByteArray("  -x  unlike --threads\n") << false;
    QTest::newRow("not indented") << QByteArray("--threads\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
  }
  void helpListsOption() {
    QFETCH(QByteArray, help);
    QFETCH(bool, listed);
    QCOMPARE(quillmere::helpListsOption(help.toStdString(), "--threads"), listed);
  }

  // checkedModeIndex wants an exact, case-sensitive match with no trimming; the indexes give the
  // table positions, such as 4 for -b384 and 6 for -b512.
  void checkedMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("index");
    QTest::newRow("high") << "-h" << 0;
    QTest::newRow("fast") << "-f" << 1;
    QTest::newRow("384") << "-b384" << 4;
    QTest::newRow("512") << "-b512" << 6;
    QTest::newRow("upper case matches nothing") << "-H" << -1;
    QTest::newRow("blank around matches nothing") << " -h" << -1;
    QTest::newRow("empty") << "" << -1;
  }
  void checkedMode() {
    QFETCH(QString, mode);
    QFETCH(int, index);
    const auto found = checkedModeIndex(mode.toStdString());
    QCOMPARE(found ? static_cast<int>(*found) : -1, index);
  }

  // The indexes follow the mode table checked above: 5 sits between -b384 at 4 and -b512 at 6, and
  // 1 is -f.
  void choosingModes() {
    Options options;
    options.restoreFile = true;
    options.disableJointStereo = true;
    quillmere::chooseMode(options, 5);  // 448 kbps leaves the lossy switches alone
    QCOMPARE(options.mode, std::string("-b448"));
    QVERIFY(options.restoreFile && options.disableJointStereo);
    quillmere::chooseMode(options, 1);  // Fast clears them
    QCOMPARE(options.mode, std::string("-f"));
    QVERIFY(!options.restoreFile && !options.disableJointStereo);
  }

  // A default Options value stores an MD5 and asks for no extra processing, which matches the
  // "md5, the default" row above.
  void defaults() {
    const Options o;
    QCOMPARE(o.encoder, std::string("wavpack"));
    QCOMPARE(o.decoder, std::string("wvunpack"));
    QCOMPARE(o.mode, std::string("-h"));
    QVERIFY(o.image.empty() && o.outputDir.empty());
    QVERIFY(o.stayOnTop && !o.minimize && !o.deleteSource && !o.selfExtracting && !o.restoreFile &&
            !o.disableJointStereo);
    QVERIFY(o.storeMd5);
    QCOMPARE(o.extraProcessing, 0);
  }

  // Going by these rows, a final "." or "!" is left as it is, a final letter or "/" gets a dot,
  // and an empty message stays empty.
  void errorBoxTexts_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a dot") << "Unable to create directory"
                                       << "Unable to create directory.";
    QTest::newRow("dot stays single") << "Done."
                                      << "Done.";
    QTest::newRow("exclamation sorts before dot") << "Oops!"
                                                  << "Oops!";
    QTest::newRow("slash sorts after dot") << "/tmp/x/"
                                           << "/tmp/x/.";
    QTest::newRow("empty") << ""
                           << "";
  }
  void errorBoxTexts() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(Q(quillmere::errorBoxText(message.toStdString())), shown);
  }
};

// GUILESS_MAIN runs the tests under a QCoreApplication; including the moc output is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
