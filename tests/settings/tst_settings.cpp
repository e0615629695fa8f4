// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: value rules, load, save, what saving keeps, and failing writes.
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "settings/ini_file.h"
#include "settings/profile_integer.h"
#include "settings/settings_error.h"
#include "settings/settings_store.h"
#include "support/private_mount.h"
#include "version.h"

using namespace quillmere;

namespace {

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}
bool isLink(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
// The names in a folder, sorted.
QStringList entries(const std::string& dir) {
  return QDir(QString::fromStdString(dir))
      .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr char kDefaultFile[] =
    "[Options]\nLeft=204\nTop=115\nEncoder=wavpack\nDecoder=wvunpack\nImage=\nOutputDir=\n"
    "Mode=-h\nStayOnTop=1\nMinimize=0\nDeleteSource=0\nSFX=0\nRestore=0\nDisableJS=0\n"
    "Parallel=0\nMD5=1\nQuickCheck=0\nExtra=0\nReplayGain=0\n";

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;
  std::string filePath(const char* name = "Quillmere.ini") {
    return dir_.filePath(name).toStdString();
  }

 private slots:
  void integerRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // 204 stands for "not a number"
    QTest::newRow("0x prefix") << "0x20" << 32;
    QTest::newRow("0X prefix") << "0X1f" << 31;
    QTest::newRow("dollar hex") << "$20" << 32;
    QTest::newRow("negative") << "-40" << -40;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("leading zeros") << "00012" << 12;
    QTest::newRow("letters") << "abc" << 204;
    QTest::newRow("empty") << "" << 204;
    QTest::newRow("leading spaces skipped") << "   12" << 12;
    QTest::newRow("leading tab is not skipped") << "\t12" << 204;
    QTest::newRow("space before 0x is no prefix") << " 0x20" << 204;
    QTest::newRow("bare 0x is too short") << "0x" << 204;
    QTest::newRow("trailing text") << "12abc" << 204;
    QTest::newRow("trailing space") << "12 " << 204;
    QTest::newRow("lone dollar") << "$" << 204;
    QTest::newRow("sign before dollar") << "-$20" << 204;
    QTest::newRow("sign after dollar") << "$-20" << 204;
    QTest::newRow("eight hex digits, top bit") << "$80000000" << int(INT32_MIN);
    QTest::newRow("all ones") << "0xFFFFFFFF" << -1;
    QTest::newRow("nine hex digits") << "$100000000" << 204;
    QTest::newRow("int max") << "2147483647" << int(INT32_MAX);
    QTest::newRow("int min") << "-2147483648" << int(INT32_MIN);
    QTest::newRow("above int max") << "2147483648" << 204;
    QTest::newRow("far above") << "99999999999999999999" << 204;
  }
  void integerRules() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(parseProfileInteger(text.toStdString()).value_or(204), value);
    // The same through a real file and the window position.
    writeFile(filePath(), "[Options]\nLeft=" + text.toStdString() + "\n");
    Options options;
    WindowPosition position;
    SettingsStore(filePath()).load(options, position);
    if (!text.startsWith(' ') && !text.startsWith('\t') && !text.endsWith(' ')) {
      QCOMPARE(position.left, value);
    }
  }

  void booleans_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stayOnTop");  // default true, as is MD5
    QTest::addColumn<bool>("minimize");   // default false, as are Parallel and QuickCheck
    QTest::newRow("2") << "2" << true << true;
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("hex 1") << "$1" << true << true;
    QTest::newRow("no is no number") << "no" << true << false;
    QTest::newRow("empty is no number") << "" << true << false;
  }
  void booleans() {
    QFETCH(QString, text);
    QFETCH(bool, stayOnTop);
    QFETCH(bool, minimize);
    const std::string v = text.toStdString();
    writeFile(filePath(), "[Options]\nStayOnTop=" + v + "\nMinimize=" + v + "\nParallel=" + v +
                              "\nMD5=" + v + "\nQuickCheck=" + v + "\n");
    Options options;
    WindowPosition position;
    SettingsStore(filePath()).load(options, position);
    QCOMPARE(options.stayOnTop, stayOnTop);
    QCOMPARE(options.storeMd5, stayOnTop);
    QCOMPARE(options.minimize, minimize);
    QCOMPARE(options.parallel, minimize);
    QCOMPARE(options.quickCheck, minimize);
  }

  // The numbered keys take a number in their range; anything else is no value of theirs and
  // takes the default: a level of extra processing from 0 to 6, and ReplayGain 0 (off), 1
  // (track) or 2 (track and album).
  void numberedKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("extra: off") << "Extra"
                                << "0" << 0;
    QTest::newRow("extra: lowest") << "Extra"
                                   << "1" << 1;
    QTest::newRow("extra: highest") << "Extra"
                                    << "6" << 6;
    QTest::newRow("extra: hex") << "Extra"
                                << "$4" << 4;
    QTest::newRow("extra: above the range") << "Extra"
                                            << "7" << 0;
    QTest::newRow("extra: negative") << "Extra"
                                     << "-1" << 0;
    QTest::newRow("extra: no number") << "Extra"
                                      << "x3" << 0;
    QTest::newRow("extra: empty") << "Extra"
                                  << "" << 0;
    QTest::newRow("gain: off") << "ReplayGain"
                               << "0" << 0;
    QTest::newRow("gain: track") << "ReplayGain"
                                 << "1" << 1;
    QTest::newRow("gain: album") << "ReplayGain"
                                 << "2" << 2;
    QTest::newRow("gain: hex") << "ReplayGain"
                               << "0x2" << 2;
    QTest::newRow("gain: leading spaces") << "ReplayGain"
                                          << "  1" << 1;
    QTest::newRow("gain: above the range") << "ReplayGain"
                                           << "3" << 0;
    QTest::newRow("gain: negative") << "ReplayGain"
                                    << "-1" << 0;
    QTest::newRow("gain: hex negative") << "ReplayGain"
                                        << "$FFFFFFFF" << 0;
    QTest::newRow("gain: a word") << "ReplayGain"
                                  << "album" << 0;
    QTest::newRow("gain: trailing text") << "ReplayGain"
                                         << "2 dB" << 0;
    QTest::newRow("gain: empty") << "ReplayGain"
                                 << "" << 0;
  }
  void numberedKeys() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, value);
    writeFile(filePath(), "[Options]\n" + key.toStdString() + "=" + text.toStdString() + "\n");
    Options options;
    WindowPosition position;
    SettingsStore(filePath()).load(options, position);
    QCOMPARE(key == "Extra" ? options.extraProcessing : int(options.replayGain), value);
    // One key's value never reaches another's.
    QCOMPARE(key == "Extra" ? int(options.replayGain) : options.extraProcessing, 0);
  }

  void missingFileGivesDefaults() {
    Options options;
    options.mode = "-f";  // whatever the set held before is replaced
    WindowPosition position;
    SettingsStore(filePath("absent.ini")).load(options, position);
    QVERIFY(options == Options{});
    QVERIFY((position == WindowPosition{204, 115}));
  }

  void readRules() {
    const std::string longPath = "/" + std::string(5000, 'p') + "/wavpack";
    writeFile(filePath(),
              "; a comment\r\n[other]\r\nMode=-f\r\n  [ OPTIONS ]  \r\n"
              "mode = -b384 \r\nencoder=\r\nDECODER = \" /opt/wv unpack \"\r\n"
              "Image='/pics/a.png'\r\nOutputDir=" +
                  longPath + "\r\nLeft=1\r\nleft=2\r\n");
    Options options;
    WindowPosition position;
    SettingsStore(filePath()).load(options, position);
    QCOMPARE(options.mode, std::string("-b384"));
    QCOMPARE(options.encoder, std::string());  // present but empty: not the default
    QCOMPARE(options.decoder, std::string(" /opt/wv unpack "));
    QCOMPARE(options.image, std::string("/pics/a.png"));
    QCOMPARE(options.outputDir, longPath);  // read whole
    QCOMPARE(position.left, 1);             // the first of two
    QCOMPARE(position.top, 115);
    QVERIFY(options.stayOnTop);
  }

  void saveFreshFile() {
    SettingsStore(filePath("fresh.ini")).save(Options{}, WindowPosition{});
    QCOMPARE(readFile(filePath("fresh.ini")), std::string(kDefaultFile));
  }

  void saveKeepsWhatItDoesNotOwn() {
    writeFile(filePath(),
              "; my notes\n[Window]\nLeft=9\n\n[options]\nMode=-b320\nColour=red\n"
              "  ; keep me\nLEFT = 7\n\n[Last]\nx=1\n");
    Options options;
    options.mode = "-b448";
    SettingsStore(filePath()).save(options, WindowPosition{-40, 32});
    QCOMPARE(
        readFile(filePath()),
        std::string(
            "; my notes\n[Window]\nLeft=9\n\n[options]\nMode=-b448\nColour=red\n"
            "  ; keep me\nLeft=-40\nTop=32\nEncoder=wavpack\nDecoder=wvunpack\n"
            "Image=\nOutputDir=\nStayOnTop=1\nMinimize=0\nDeleteSource=0\nSFX=0\n"
            "Restore=0\nDisableJS=0\nParallel=0\nMD5=1\nQuickCheck=0\nExtra=0\nReplayGain=0\n\n"
            "[Last]\nx=1\n"));
  }

  void roundTripKeepsOddValues() {
    Options options;
    options.encoder = "  /opt/my tools/wavpack  ";
    options.decoder = "\"quoted\"";
    options.image = "/pics/a=b;c.png";
    options.outputDir = "/m/\xC3\xA9t\xE9";  // UTF-8 and a stray Latin-1 byte
    options.mode = "-b320 -x4";
    options.stayOnTop = false;
    options.selfExtracting = options.restoreFile = options.disableJointStereo = options.minimize =
        options.parallel = true;
    options.storeMd5 = false;
    options.extraProcessing = 5;
    options.replayGain = ReplayGain::TrackAndAlbum;
    SettingsStore(filePath()).save(options, WindowPosition{12, -3});
    Options loaded;
    WindowPosition position;
    SettingsStore(filePath()).load(loaded, position);
    QVERIFY(loaded == options);
    QVERIFY((position == WindowPosition{12, -3}));
  }

  void readOnlyFileIsLeftAlone() {
    const std::string path = filePath("locked.ini");
    writeFile(path, "[Options]\nMode=-f\n");
    ::chmod(path.c_str(), 0444);
    try {
      SettingsStore(path).save(Options{}, WindowPosition{});
      QFAIL("saving a read-only file succeeded");
    } catch (const SettingsError& e) {
      QCOMPARE(e.path, path);
      QCOMPARE(e.error, EACCES);
    }
    QCOMPARE(readFile(path), std::string("[Options]\nMode=-f\n"));
  }

  void readOnlyFolder() {
    QTemporaryDir ro;
    const std::string dir = ro.path().toStdString();
    const std::string why = testing::MountReadOnly(
        dir, [](const std::string& d) { writeFile(d + "/Quillmere.ini", "[Options]\nTop=1\n"); });
    if (!why.empty()) QSKIP(("no private read-only mount here: " + why).c_str());
    const std::string path = dir + "/Quillmere.ini";
    try {
      SettingsStore(path).save(Options{}, WindowPosition{});
      QFAIL("saving into a read-only folder succeeded");
    } catch (const SettingsError& e) {
      QCOMPARE(e.path, path);
      QCOMPARE(e.error, EROFS);
    }
    QCOMPARE(readFile(path), std::string("[Options]\nTop=1\n"));

    // A program in such a folder keeps its settings in the user's config folder instead.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::string fallback = settingsPath(dir);
    QCOMPARE(fallback, config.path().toStdString() + "/Quillmere/Quillmere.ini");
    SettingsStore(fallback).save(Options{}, WindowPosition{});
    QCOMPARE(readFile(fallback), std::string(kDefaultFile));
    testing::Unmount(dir);
  }

  // The user's link stays a link; the file it points to is replaced, atomically, in its own
  // folder.
  void savesThroughSymbolicLinks_data() {
    QTest::addColumn<QString>("target");  // the link's text; "@" is the test's folder
    QTest::addColumn<QString>("file");    // the file that ends up written, below the folder
    QTest::addColumn<bool>("exists");
    QTest::newRow("absolute") << "@/real/settings.ini"
                              << "real/settings.ini" << true;
    QTest::newRow("relative") << "real/settings.ini"
                              << "real/settings.ini" << true;
    QTest::newRow("relative, up and down") << "../links/real/settings.ini"
                                           << "real/settings.ini" << true;
    QTest::newRow("link to a link") << "@/hop"
                                    << "real/settings.ini" << true;
    QTest::newRow("dangling") << "real/new.ini"
                              << "real/new.ini" << false;
  }
  void savesThroughSymbolicLinks() {
    QFETCH(QString, target);
    QFETCH(QString, file);
    QFETCH(bool, exists);
    QTemporaryDir scratch;
    const std::string dir = scratch.filePath("links").toStdString();
    QVERIFY(QDir().mkpath(QString::fromStdString(dir + "/real")));
    const std::string written = dir + "/" + file.toStdString();
    if (exists) writeFile(written, "[Options]\nMode=-f\n; mine\n");
    QVERIFY(::symlink((dir + "/real/settings.ini").c_str(), (dir + "/hop").c_str()) == 0);
    const std::string link = dir + "/Quillmere.ini";
    const std::string linkText = target.replace("@", QString::fromStdString(dir)).toStdString();
    QVERIFY(::symlink(linkText.c_str(), link.c_str()) == 0);

    Options options;
    options.mode = "-b320";
    SettingsStore(link).save(options, WindowPosition{});
    QVERIFY(isLink(link));
    char buffer[4096] = {};
    QCOMPARE(std::string(buffer, ::readlink(link.c_str(), buffer, sizeof buffer)), linkText);
    const std::string text = readFile(written);
    QVERIFY(text.find("Mode=-b320\n") != std::string::npos);
    QCOMPARE(text.find("; mine") != std::string::npos, exists);
    Options loaded;
    WindowPosition position;
    SettingsStore(link).load(loaded, position);
    QVERIFY(loaded == options);
    // No temporary file is left in either folder.
    QCOMPARE(entries(dir + "/real"), QStringList{file.section(QLatin1Char('/'), 1)});
    QCOMPARE(entries(dir), (QStringList{"Quillmere.ini", "hop", "real"}));
  }

  // The temporary file goes beside the file the link names: a link in a read-only folder to a
  // file in a writable one is saved.
  void linkInReadOnlyFolder() {
    QTemporaryDir ro, rw;
    const std::string target = rw.filePath("Quillmere.ini").toStdString();
    writeFile(target, "");
    const std::string dir = ro.path().toStdString();
    const std::string link = dir + "/Quillmere.ini";
    const std::string why = testing::MountReadOnly(
        dir, [&](const std::string&) { (void)::symlink(target.c_str(), link.c_str()); });
    if (!why.empty()) QSKIP(("no private read-only mount here: " + why).c_str());
    const auto save = [&] {
      try {
        SettingsStore(link).save(Options{}, WindowPosition{});
        return std::string("saved");
      } catch (const SettingsError& e) {
        return e.path + ": " + std::strerror(e.error);
      }
    };
    const std::string result = save();
    const bool stillLink = isLink(link);
    testing::Unmount(dir);
    QCOMPARE(result, std::string("saved"));
    QVERIFY(stillLink);
    QCOMPARE(readFile(target), std::string(kDefaultFile));
  }

  // A byte order mark, as some editors write one, is no part of the first line's text.
  void byteOrderMark() {
    const std::string bom = "\xEF\xBB\xBF";
    writeFile(filePath(), bom + "[Options]\r\nLeft=7\r\n");
    Options options;
    WindowPosition position;
    SettingsStore(filePath()).load(options, position);
    QCOMPARE(position.left, 7);
    SettingsStore(filePath()).save(Options{}, WindowPosition{});
    QCOMPARE(readFile(filePath()), bom + kDefaultFile);  // one section, the mark kept
  }

  // A save killed between creating its temporary file and renaming it leaves that file behind;
  // the next save clears exactly such leftovers and nothing else.
  void clearsLeftoverTemporaryFiles() {
    QTemporaryDir scratch;
    const std::string dir = scratch.path().toStdString();
    const QStringList kept = {"Other.ini.abc123",     "Quillmere.ini.ab-123",
                              "Quillmere.ini.abc12",  "Quillmere.ini.abc1234",
                              "Quillmere.ini.dir123", "Quillmere.ini.lnk123",
                              "Quillmere.ini.bak",    "target"};
    for (const QString& name : kept) writeFile(dir + "/" + name.toStdString(), "x");
    QFile::remove(QString::fromStdString(dir + "/Quillmere.ini.dir123"));
    QFile::remove(QString::fromStdString(dir + "/Quillmere.ini.lnk123"));
    QVERIFY(QDir().mkdir(QString::fromStdString(dir + "/Quillmere.ini.dir123")));
    QVERIFY(::symlink("target", (dir + "/Quillmere.ini.lnk123").c_str()) == 0);
    for (const char* leftover : {"Quillmere.ini.AbC019", "Quillmere.ini.zzzzzz"}) {
      writeFile(dir + "/" + leftover, "");
    }
    writeFile(dir + "/Quillmere.ini.Q1w2E3", "[Options]\nLeft=1\n");  // killed after writing
    // A save under way elsewhere holds its temporary file locked: that one is not a leftover.
    writeFile(dir + "/Quillmere.ini.Live01", "[Options]\n");
    const int live = ::open((dir + "/Quillmere.ini.Live01").c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(live >= 0 && ::flock(live, LOCK_EX) == 0);
    SettingsStore(dir + "/Quillmere.ini").save(Options{}, WindowPosition{});
    ::close(live);
    QStringList expected = kept;
    expected << "Quillmere.ini.Live01";
    expected << "Quillmere.ini";
    expected.sort();
    QCOMPARE(entries(dir), expected);
    QCOMPARE(readFile(dir + "/target"), std::string("x"));
  }

  // Two instances that end at once save together, in their own processes: each save lands
  // whole, neither takes the other's temporary file for a leftover, and none is left.
  void savesOfTwoProcessesAtOnce() {
    QTemporaryDir scratch;
    const QString ini = scratch.filePath("Quillmere.ini");
    QProcess savers[2];
    for (int i = 0; i < 2; ++i) {
      savers[i].start(SETTINGS_SAVER, {ini, "200", QString::number(i)});
      QVERIFY(savers[i].waitForStarted());
    }
    for (QProcess& saver : savers) {
      QVERIFY(saver.waitForFinished(-1));
      QCOMPARE(saver.readAllStandardError(), QByteArray());
      QCOMPARE(saver.exitCode(), 0);
    }
    QCOMPARE(entries(scratch.path().toStdString()), QStringList{"Quillmere.ini"});
    // The last save of either: the defaults, at the saver's own left edge.
    const QString text = QString::fromStdString(readFile(ini.toStdString()));
    QString other = text;
    QVERIFY2(other.replace(QRegularExpression("^Left=[01]$", QRegularExpression::MultilineOption),
                           "Left=204") == kDefaultFile &&
                 other != text,
             qPrintable(text));
  }

  // Beside the program only for a portable copy (its INI already there) or a program in its
  // build tree; an installed program, writable folder or not, uses the user's config folder.
  void settingsLocation_data() {
    QTest::addColumn<QString>("program");   // the program's folder; "@" is a fresh folder
    QTest::addColumn<QString>("existing");  // a file made there first
    QTest::addColumn<bool>("beside");
    QTest::newRow("installed, writable folder") << "@"
                                                << "" << false;
    QTest::newRow("portable copy") << "@"
                                   << "Quillmere.ini" << true;
    QTest::newRow("portable copy, trailing slash") << "@/"
                                                   << "Quillmere.ini" << true;
    QTest::newRow("another INI is no portable copy") << "@"
                                                     << "Other.ini" << false;
    QTest::newRow("build tree") << BUILD_DIR "/src/window"
                                << "" << true;
    QTest::newRow("build tree's top") << BUILD_DIR << "" << true;
  }
  void settingsLocation() {
    QFETCH(QString, program);
    QFETCH(QString, existing);
    QFETCH(bool, beside);
    QTemporaryDir folder, config;
    program.replace("@", folder.path());
    if (!existing.isEmpty()) writeFile(folder.filePath(existing).toStdString(), "");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::string path = settingsPath(program.toStdString());
    QDir exe(program);
    QCOMPARE(path, beside ? exe.filePath("Quillmere.ini").toStdString()
                          : config.filePath("Quillmere/Quillmere.ini").toStdString());
    // Without a config home of its own: the default one below the home folder.
    if (!beside) {
      qunsetenv("XDG_CONFIG_HOME");
      const QByteArray home = qgetenv("HOME");
      qputenv("HOME", config.path().toUtf8());
      QCOMPARE(settingsPath(program.toStdString()),
               config.filePath(".config/Quillmere/Quillmere.ini").toStdString());
      qputenv("HOME", home);
    }
  }

  // An installed program (its folder the "bin" beside the "share" that holds its desktop entry,
  // in whatever prefix) never takes a Quillmere.ini beside it for a portable copy, and with no
  // folder of the user's it keeps no settings rather than write into its own folder; a copy
  // that is not installed keeps them in its folder then.
  void settingsPlace_data() {
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("iniBeside");
    QTest::addColumn<QString>("environment");  // the user's folder: "xdg", "home" or "none"
    QTest::addColumn<QString>("place");        // "beside", "config" or "nowhere"
    QTest::newRow("installed, INI beside") << true << true << "xdg"
                                           << "config";
    QTest::newRow("installed, INI beside, home") << true << true << "home"
                                                 << "config";
    QTest::newRow("installed, no home") << true << false << "none"
                                        << "nowhere";
    QTest::newRow("installed, INI beside, no home") << true << true << "none"
                                                    << "nowhere";
    QTest::newRow("not installed, INI beside") << false << true << "xdg"
                                               << "beside";
    QTest::newRow("not installed, no home") << false << false << "none"
                                            << "beside";
    QTest::newRow("not installed, no INI") << false << false << "home"
                                           << "config";
  }
  void settingsPlace() {
    QFETCH(bool, installed);
    QFETCH(bool, iniBeside);
    QFETCH(QString, environment);
    QFETCH(QString, place);
    QTemporaryDir prefix, user;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    QVERIFY(QDir(prefix.path()).mkpath("share/applications"));
    const std::string bin = prefix.filePath("bin").toStdString();
    if (installed) {
      writeFile(prefix.filePath("share/applications/" + QString::fromLatin1(kAppId) + ".desktop")
                    .toStdString(),
                "[Desktop Entry]\n");
    }
    const std::string beside = bin + "/Quillmere.ini";
    if (iniBeside) writeFile(beside, "[Options]\nMode=-f\n");
    const QByteArray home = qgetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("HOME");
    if (environment == "xdg") qputenv("XDG_CONFIG_HOME", user.path().toUtf8());
    if (environment == "home") qputenv("HOME", user.path().toUtf8());
    const std::string path = settingsPath(bin);
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
    const std::string config = user.path().toStdString() +
                               (environment == "home" ? "/.config" : "") +
                               "/Quillmere/Quillmere.ini";
    QCOMPARE(path, place == "beside" ? beside : place == "config" ? config : std::string());

    // What it then keeps: nothing at all where there is no place; the defaults are read.
    Options options;
    options.mode = "-x";
    WindowPosition position{1, 2};
    SettingsStore(path).save(options, position);
    Options loaded;
    WindowPosition read;
    SettingsStore(path).load(loaded, read);
    QCOMPARE(SettingsStore(path).keepsSettings(), place != "nowhere");
    QCOMPARE(loaded.mode, std::string(place == "nowhere" ? "-h" : "-x"));
    QCOMPARE(QFileInfo::exists(QString::fromStdString(beside)), iniBeside || place == "beside");
    if (iniBeside && place != "beside") {
      QCOMPARE(readFile(beside), std::string("[Options]\nMode=-f\n"));
    }
  }
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
