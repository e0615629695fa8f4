// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File and folder tests, folder creation, program lookup and the trash, on real files.
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/drop_listing.h"
#include "engine/paths.h"
#include "shell/desktop_shell.h"
#include "shell/file_services.h"
#include "shell/folder_cache.h"
#include "shell/trash.h"
#include "support/file_contents.h"
#include "support/private_mount.h"

using namespace quillmere;
using quillmere::testing::FileText;

namespace {

// Writes the text over any earlier contents, so an empty text leaves a zero-length file. When
// `executable` is set, the mode becomes 0755. Neither the write nor the chmod is checked.
void Touch(const QString& path, const char* text = "x", bool executable = false) {
  std::ofstream(path.toStdString()) << text;
  if (executable) ::chmod(path.toLocal8Bit().constData(), 0755);
}

}  // namespace

// Every test works on real files under one temporary folder, which is removed when the object
// goes. Tests also share the current folder set in initTestCase, so relative names in the data
// rows resolve under base_.
class FilesTest : public QObject {
  Q_OBJECT
  QTemporaryDir root_;
  QString base_;

 private slots:
  // Runs once, before any test. HOME and XDG_DATA_HOME point into the temporary folder, so
  // moveToTrash files land in base_/home/data/Trash, which trashKeepsFilesRestorable reads back.
  void initTestCase() {
    // GLib reads these once: a private home and trash before its first call.
    base_ = root_.path();
    // mkpath makes home and home/data in one call; XDG_DATA_HOME then names a folder that exists.
    QDir(base_).mkpath("home/data");
    qputenv("HOME", (base_ + "/home").toUtf8());
    qputenv("XDG_DATA_HOME", (base_ + "/home/data").toUtf8());
    QVERIFY(QDir::setCurrent(base_));
  }

  // A link counts as what it points to, and a dangling link counts as neither. "a*" exists as a
  // file literally named so, while "a?" is absent: names are taken as written, never matched as
  // patterns.
  void presence_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("folder");
    QTest::newRow("file") << "p/song.wav" << true << false;
    QTest::newRow("folder") << "p/dir" << false << true;
    QTest::newRow("missing") << "p/none.wav" << false << false;
    QTest::newRow("link to file") << "p/link" << true << false;
    QTest::newRow("link to folder") << "p/dirlink" << false << true;
    QTest::newRow("dangling link") << "p/dangling" << false << false;
    QTest::newRow("star is a plain character") << "p/a*" << true << false;
    QTest::newRow("no wildcard matching") << "p/a?" << false << false;
    QTest::newRow("relative to current folder") << "p/song.wav" << true << false;
    QTest::newRow("empty") << "" << false << false;
  }
  // The fixtures are made again for each row. Touch and mkpath repeat harmlessly, and QFile::link
  // fails on a name that already exists, so the first row's links stay in place.
  void presence() {
    QDir(base_).mkpath("p/dir");
    Touch(base_ + "/p/song.wav");
    Touch(base_ + "/p/a*");
    QFile::link(base_ + "/p/song.wav", base_ + "/p/link");
    QFile::link(base_ + "/p/dir", base_ + "/p/dirlink");
    QFile::link(base_ + "/p/gone", base_ + "/p/dangling");
    QFETCH(QString, name);
    QFETCH(bool, file);
    QFETCH(bool, folder);
    QCOMPARE(filePresent(name.toStdString()), file);
    QCOMPARE(folderPresent(name.toStdString()), folder);
  }

  // A "./" result is compared as given, so an explicit relative path is expected back unchanged,
  // not made absolute.
  void resolveProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("found");  // relative to the base folder; "-" for none
    QTest::newRow("bare name on PATH") << "mytool"
                                       << "bin/mytool";
    QTest::newRow("second PATH entry") << "othertool"
                                       << "bin2/othertool";
    QTest::newRow("bare name in current folder only") << "cwdtool"
                                                      << "-";
    QTest::newRow("relative PATH entry is not searched") << "reltool"
                                                         << "-";
    QTest::newRow("not executable") << "plain"
                                    << "-";
    QTest::newRow("explicit relative path") << "./cwdtool"
                                            << "./cwdtool";
    QTest::newRow("explicit path to a folder") << "./bin"
                                               << "-";
    QTest::newRow("explicit missing path") << "./nothing"
                                           << "-";
    QTest::newRow("empty") << ""
                           << "-";
  }
  // Fixtures: tools in bin and bin2, a non-executable "plain" in bin, "reltool" in the relative
  // folder rel, and "cwdtool" in base_, the current folder.
  void resolveProgram() {
    QDir(base_).mkpath("bin");
    QDir(base_).mkpath("bin2");
    QDir(base_).mkpath("rel");
    Touch(base_ + "/bin/mytool", "", true);
    Touch(base_ + "/bin/plain", "");
    Touch(base_ + "/bin2/othertool", "", true);
    Touch(base_ + "/rel/reltool", "", true);
    Touch(base_ + "/cwdtool", "", true);
    const QByteArray oldPath = qgetenv("PATH");
    // Two empty entries and the relative entry "rel" come first. The rows expect none of them to
    // be searched, so cwdtool and reltool stay unfound as bare names even though both are
    // executable and reachable from here.
    qputenv("PATH", ("::rel:" + base_ + "/bin:" + base_ + "/bin2").toUtf8());
    QFETCH(QString, program);
    QFETCH(QString, found);
    // Qualified, because the slot of the same name would otherwise hide the free function.
    const auto resolved = quillmere::resolveProgram(program.toStdString());
    // PATH is restored before any check, since a failing QVERIFY returns from the slot and would
    // leave the changed PATH for later tests.
    qputenv("PATH", oldPath);
    if (found == "-") {
      QVERIFY2(!resolved, resolved ? resolved->c_str() : "");
    } else {
      QVERIFY(resolved);
      const QString expected = found.startsWith("./") ? found : base_ + "/" + found;
      QCOMPARE(QString::fromStdString(*resolved), expected);
    }
  }

  // The lookup a launcher keeps: what it found is checked again each time, a miss is never
  // remembered, and a changed PATH is searched afresh.
  void programLookup() {
    QDir(base_).mkpath("l1");
    QDir(base_).mkpath("l2");
    QDir(base_).mkpath("l3");
    const QByteArray oldPath = qgetenv("PATH");
    // The guard restores PATH on every exit, including a failed QCOMPARE in the middle of the
    // sequence.
    const auto restore = qScopeGuard([&oldPath] { qputenv("PATH", oldPath); });
    const QByteArray path = (base_ + "/l1:" + base_ + "/l2").toUtf8();
    qputenv("PATH", path);
    quillmere::ProgramLookup lookup;
    const auto find = [&lookup](const char* program) {
      const auto found = lookup.find(program);
      return found ? QString::fromStdString(*found) : QStringLiteral("-");
    };

    QCOMPARE(find("tool"), QStringLiteral("-"));
    Touch(base_ + "/l2/tool", "", true);
    QCOMPARE(find("tool"), base_ + "/l2/tool");
    // l1 comes first on PATH, yet the l2 tool found before still exists and is still returned.
    Touch(base_ + "/l1/tool", "", true);  // the one found still serves
    QCOMPARE(find("tool"), base_ + "/l2/tool");
    // With the remembered file gone, the search runs again and finds the l1 copy.
    QFile::remove(base_ + "/l2/tool");
    QCOMPARE(find("tool"), base_ + "/l1/tool");
    Touch(base_ + "/l3/tool", "", true);
    // The new PATH puts l3 first. Because PATH changed, the search is redone and l3 wins even
    // though l1/tool still exists.
    qputenv("PATH", (base_ + "/l3:").toUtf8() + path);
    QCOMPARE(find("tool"), base_ + "/l3/tool");
    QFile::remove(base_ + "/l3/tool");
    QFile::remove(base_ + "/l1/tool");
    QCOMPARE(find("tool"), QStringLiteral("-"));
  }

  // "under a file: silent" expects ok with error 0, yet nothing is created. The relative rows
  // expect ENOENT unless the first component already exists, as "c" does under base_.
  void createFolderPath_data() {
    QTest::addColumn<QString>("path");     // "@" stands for the base folder
    QTest::addColumn<QString>("created");  // folder that must exist afterwards, or empty
    QTest::addColumn<bool>("fails");       // nothing to start from
    QTest::newRow("nested absolute") << "@/c/a/b/c"
                                     << "@/c/a/b/c" << false;
    QTest::newRow("one trailing slash") << "@/c/x/y/"
                                        << "@/c/x/y" << false;
    QTest::newRow("existing") << "@/c"
                              << "@/c" << false;
    QTest::newRow("root left alone") << "/"
                                     << "/" << false;
    QTest::newRow("empty") << ""
                           << "" << true;
    QTest::newRow("relative, first level missing") << "rel2/out"
                                                   << "" << true;
    QTest::newRow("relative single level") << "lonely"
                                           << "" << true;
    QTest::newRow("relative under existing") << "c/new/deeper"
                                             << "@/c/new/deeper" << false;
    QTest::newRow("under a file: silent") << "@/c/file/sub"
                                          << "" << false;
  }
  // As a file manager lists a folder: numbers by their value, case aside; a name that is not
  // UTF-8 is listed too, and subfolders' files come in the same order.
  void folderListedNaturally() {
    // Expected order: digit runs compare by value (a9 before a10, disc2 before disc10, long2
    // before long11), and letter case is ignored (track1, Track2, track10). Files in subfolders
    // appear with their relative path.
    const QString folder = base_ + "/natural";
    QDir(folder).mkpath("disc10");
    QDir(folder).mkpath("disc2");
    for (const char* name : {"track10.wav", "Track2.wav", "track1.wav", "long11.wav", "long1.wav",
                             "long2.wav", "disc10/b.wav", "disc2/a10.wav", "disc2/a9.wav"}) {
      Touch(folder + "/" + name);
    }
    // Built as bytes, so the raw byte in the name reaches the file system unchanged.
    const std::string odd = folder.toStdString() + "/z\xff.wav";
    std::ofstream(odd) << "x";
    const std::vector<std::string> expected{
        "disc2/a9.wav", "disc2/a10.wav", "disc10/b.wav", "long1.wav",   "long2.wav",
        "long11.wav",   "track1.wav",    "Track2.wav",   "track10.wav", "z\xff.wav"};
    QCOMPARE(filesBelow(folder.toStdString()), expected);
  }

  // A library's listing comes back in slices, in order, the first before the rest is looked
  // at and the last one said once: together they are the whole listing, links to folders not
  // walked and links to files taken.
  void aDropIsListedInSlices() {
    // Expected total 300 + 1200 + 1 + 1. That is the 300 WAVs in a, the 1200 text files in b,
    // "file link.wav" once, and a/7.wav again as a directly dropped path. "folder link" adds
    // nothing, since it is not walked.
    const QString folder = base_ + "/library";
    QDir(folder).mkpath("a");
    QDir(folder).mkpath("b");
    for (int i = 0; i < 300; ++i) Touch(QString("%1/a/%2.wav").arg(folder).arg(i));
    for (int i = 0; i < 1200; ++i) Touch(QString("%1/b/%2.txt").arg(folder).arg(i));
    QVERIFY(QFile::link(folder + "/a", folder + "/b/folder link"));
    QVERIFY(QFile::link(folder + "/a/1.wav", folder + "/b/file link.wav"));
    const std::vector<std::string> paths{folder.toStdString(), folder.toStdString() + "/a/7.wav"};
    // The same listing built in one synchronous call, as the reference the slices must add up to.
    const DropListing whole = listDropPaths(
        paths, [](const std::string& p) { return pathInfo(p); },
        [](const std::string& f) { return filesBelow(f); });
    QCOMPARE(whole.size(), std::size_t(300 + 1200 + 1 + 1));

    DesktopShell shell;
    std::vector<DropListing> slices;
    int lasts = 0;
    bool lastAtTheEnd = false;
    // The callback runs from the event loop. QTRY_VERIFY below keeps that loop turning until a
    // slice marked last arrives.
    shell.listDrop(paths, [&](DropListing slice, bool last) {
      slices.push_back(std::move(slice));
      lasts += last;
      lastAtTheEnd = last;
    });
    QTRY_VERIFY(lasts > 0);
    QCOMPARE(lasts, 1);
    QVERIFY(lastAtTheEnd);
    // At least three slices arrive, and the first is smaller than a full slice: it is delivered
    // before the large folder has been walked.
    QVERIFY(slices.size() >= 3);
    QVERIFY(slices.front().size() < kListingSlice);
    DropListing joined;
    for (DropListing& slice : slices) joined.insert(joined.end(), slice.begin(), slice.end());
    QCOMPARE(joined.size(), whole.size());
    // Compared entry by entry, so order matters as well as content, and each info must refer to
    // the same file.
    for (std::size_t i = 0; i < whole.size(); ++i) {
      QCOMPARE(joined[i].path, whole[i].path);
      QCOMPARE(joined[i].subfolder, whole[i].subfolder);
      QCOMPARE(joined[i].direct, whole[i].direct);
      QVERIFY(joined[i].info.isSameFile(whole[i].info));
    }
    // The directly dropped file comes last, following the order of `paths`.
    QCOMPARE(joined.back().path, paths.back());
  }

  // Every row also checks that the relative failures and the row under a file made nothing. A
  // failing or silent row must leave no partial folders behind.
  void createFolderPath() {
    QDir(base_).mkpath("c");
    Touch(base_ + "/c/file");
    QFETCH(QString, path);
    QFETCH(QString, created);
    QFETCH(bool, fails);
    path.replace("@", base_);
    created.replace("@", base_);
    // Qualified, because the slot of the same name hides the free function.
    const Outcome outcome = quillmere::createFolderPath(path.toStdString());
    QCOMPARE(outcome.ok, !fails);
    // The error is ENOENT exactly when the row fails, and 0 on success, including the silent row
    // under a file.
    QCOMPARE(outcome.error, fails ? ENOENT : 0);
    if (!created.isEmpty()) QVERIFY(QFileInfo(created).isDir());
    QVERIFY(!QFileInfo::exists(base_ + "/rel2"));
    QVERIFY(!QFileInfo::exists(base_ + "/lonely"));
    QVERIFY(!QFileInfo::exists(base_ + "/c/file/sub"));
  }

  // Two files share the name "my song.wav" in different folders, so the second trashing must not
  // overwrite the first.
  void trashKeepsFilesRestorable() {
    const QString trash = base_ + "/home/data/Trash";
    QDir(base_).mkpath("home/music/one");
    QDir(base_).mkpath("home/music/two");
    const QString first = base_ + "/home/music/one/my song.wav";
    const QString second = base_ + "/home/music/two/my song.wav";
    Touch(first, "first");
    Touch(second, "second");
    for (const QString& path : {first, second}) {
      const Outcome outcome = moveToTrash(path.toStdString());
      QVERIFY2(outcome.ok, std::strerror(outcome.error));
      QVERIFY(!QFileInfo::exists(path));
    }
    // Both survive under their own names, each with an info file that leads back.
    const QStringList infos = QDir(trash + "/info").entryList({"*.trashinfo"}, QDir::Files);
    // Two info files show that the second file received a distinct name in the trash.
    QCOMPARE(infos.size(), 2);
    QStringList contents, origins;
    for (const QString& info : infos) {
      const QString text = FileText(trash + "/info/" + info);
      QVERIFY2(text.startsWith("[Trash Info]\n"), qPrintable(text));
      QVERIFY(QRegularExpression("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")
                  .match(text)
                  .hasMatch());
      // Path= holds the original absolute path. Its space is stored percent-encoded, and decoding
      // gives back the path the file had.
      const QString path = QRegularExpression("\nPath=([^\n]*)\n").match(text).captured(1);
      QVERIFY(path.contains("%20"));  // escaped as the format asks
      origins << QUrl::fromPercentEncoding(path.toUtf8());
      // The stored file's name is the info file's name minus ".trashinfo". For example, "my
      // song.wav.trashinfo" maps to files/"my song.wav".
      const QString stored = trash + "/files/" + info.chopped(QString(".trashinfo").size());
      contents << FileText(stored);
    }
    // Both lists are sorted, because neither the listing order nor which duplicate got which name
    // is fixed.
    origins.sort();
    contents.sort();
    QCOMPARE(origins, (QStringList{first, second}));
    QCOMPARE(contents, (QStringList{"first", "second"}));
  }

  // A tool's output is made under a fresh hidden name of ours, beside its target, with the
  // mode any new file gets; a folder that takes no file says why.
  void temporaryFilesAreNewAndOurs() {
    QDir(base_).mkpath("t");
    const std::string target = (base_ + "/t/song.wv").toStdString();
    const mode_t old = ::umask(022);
    int why = 0;
    const std::string first = createTemporary(temporaryPrefix(target), "wv", why);
    const std::string second = createTemporary(temporaryPrefix(target), "wv", why);
    ::umask(old);
    QVERIFY2(!first.empty() && !second.empty(), std::strerror(why));
    // Two calls with the same prefix must give two different names.
    QVERIFY(first != second);
    for (const std::string& path : {first, second}) {
      QVERIFY(isTemporaryOf(path, target));
      QVERIFY(QString::fromStdString(path).endsWith(".wv"));
      struct stat info {};
      QCOMPARE(::stat(path.c_str(), &info), 0);
      // The 07777 mask keeps the permission and special bits and drops the file-type bits.
      QCOMPARE(info.st_mode & 07777, mode_t(0644));
      QCOMPARE(info.st_size, off_t(0));
    }
    // Left by an earlier run: this target's, its correction file too, and nothing else.
    Touch(QString::fromStdString(temporaryPrefix(target)) + "x7Y2zq.wvc");
    Touch(base_ + "/t/.other.wv.qm-x7Y2zq.wv");
    Touch(base_ + "/t/.song.wv.bak");
    std::vector<std::string> expected{first, second, temporaryPrefix(target) + "x7Y2zq.wvc"};
    // The expected list is sorted, so leftovers is expected to return its names in sorted order.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(leftovers(target), expected);

    QTemporaryDir ro;
    const std::string dir = ro.path().toStdString();
    const std::string mounted = testing::MountReadOnly(dir);
    // MountReadOnly returns an empty string on success and a reason otherwise. Without a private
    // mount, the rest is skipped.
    if (!mounted.empty()) QSKIP(("no private read-only mount here: " + mounted).c_str());
    why = 0;
    QCOMPARE(createTemporary(temporaryPrefix(dir + "/a.wv"), "wv", why), std::string());
    QCOMPARE(why, EROFS);
    testing::Unmount(dir);
  }

  // A target is one file however it is spelled: through a link to its folder, or with "..".
  void oneKeyPerFile() {
    // x.wv never exists; only its folder does. Keys for a missing file in an existing folder still
    // agree across spellings.
    QDir(base_).mkpath("k/in");
    QVERIFY(QFile::link(base_ + "/k/in", base_ + "/k/alias"));
    const std::string in = fileKey((base_ + "/k/in/x.wv").toStdString());
    QCOMPARE(fileKey((base_ + "/k/alias/x.wv").toStdString()), in);
    QCOMPARE(fileKey((base_ + "/k/in/../in/x.wv").toStdString()), in);
    QVERIFY(QDir::setCurrent(base_ + "/k/in"));
    QCOMPARE(fileKey("x.wv"), in);
    QCOMPARE(fileKey("../alias/x.wv"), in);
    QVERIFY(QDir::setCurrent(base_));
    QVERIFY(fileKey((base_ + "/k/in/y.wv").toStdString()) != in);
    // A folder not made yet: as given.
    QCOMPARE(fileKey("/nowhere/at/all/x.wv"), std::string("/nowhere/at/all/x.wv"));
  }

  // What a drop keeps about its folders is never what stands in the way of the next file: a
  // folder made meanwhile resolves, a leftover goes once, and the next drop looks again.
  void folderCacheWithinADrop() {
    // At first c/later does not exist, so the key is the path exactly as given.
    FolderCache folders;
    const std::string later = (base_ + "/c/later/x.wv").toStdString();
    QCOMPARE(folders.fileKey(later), later);
    QDir(base_).mkpath("c/later");
    QVERIFY(QFile::link(base_ + "/c/later", base_ + "/c/alias"));
    // After the folder and the link are made, the same cache resolves the link to the real file.
    // The earlier miss was not kept.
    QCOMPARE(folders.fileKey((base_ + "/c/alias/x.wv").toStdString()), fileKey(later));
    // The path first seen before its folder existed now gets the resolved key, not the as-given
    // one stored earlier.
    QCOMPARE(folders.fileKey(later), fileKey(later));

    const std::string left = temporaryPrefix(later) + "a1B2c3.wv";
    Touch(QString::fromStdString(left));
    Touch(base_ + "/c/later/cover.jpg");
    Touch(base_ + "/c/later/x.CUE");
    Touch(base_ + "/c/later/x.wav");
    QCOMPARE(folders.leftovers(later), std::vector<std::string>{left});
    QCOMPARE(folders.leftovers(later), std::vector<std::string>{});
    // The expected result is the other files beside the target. Neither x.wav nor the leftover is
    // among them.
    std::vector<std::string> beside = folders.besideNames(later);
    std::sort(beside.begin(), beside.end());
    QCOMPARE(beside, (std::vector<std::string>{"cover.jpg", "x.CUE"}));
    // After forget, the folder is looked at afresh, so the same leftover is reported again.
    folders.forget();
    QCOMPARE(folders.leftovers(later), std::vector<std::string>{left});
  }

  void renamesAndReads() {
    QDir(base_).mkpath("r/folder");
    Touch(base_ + "/r/new", "new");
    Touch(base_ + "/r/old", "old");
    // Renaming onto an existing file replaces it: "old" now holds the text "new".
    QVERIFY(renameFile((base_ + "/r/new").toStdString(), (base_ + "/r/old").toStdString()).ok);
    QCOMPARE(FileText(base_ + "/r/old"), QString("new"));
    const Outcome onFolder =
        renameFile((base_ + "/r/old").toStdString(), (base_ + "/r/folder").toStdString());
    // A folder as the target is refused with EISDIR, and the file keeps its name.
    QVERIFY(!onFolder.ok);
    QCOMPARE(onFolder.error, EISDIR);
    QVERIFY(openForReading((base_ + "/r/old").toStdString()).ok);
    const Outcome missing = openForReading((base_ + "/r/none").toStdString());
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, ENOENT);
  }

  // The callback writes a.wav with "keep", which must still be there unchanged after the failed
  // trashing.
  void untrashableFileStays() {
    QTemporaryDir ro;
    const std::string dir = ro.path().toStdString();
    const std::string why = testing::MountReadOnly(
        dir, [](const std::string& d) { Touch(QString::fromStdString(d + "/a.wav"), "keep"); });
    if (!why.empty()) QSKIP(("no private read-only mount here: " + why).c_str());
    const Outcome outcome = moveToTrash(dir + "/a.wav");
    QVERIFY(!outcome.ok);
    // GIO finds no trash that can take it (none in the folder, none to be made there).
    QCOMPARE(outcome.error, ENOTSUP);
    QCOMPARE(FileText(QString::fromStdString(dir + "/a.wav")), QString("keep"));
    testing::Unmount(dir);
  }
};

// Runs without a GUI application object. The .moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
