// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ReplayGain's rules and its step, with the recording fakes: which files form an album,
// wvgain's command line, what its output says of each file, and what the step makes of a run
// and of the tags read back.
#include <QtTest>

#include "engine/replay_gain.h"
#include "engine/replay_gain_step.h"
#include "model/reason_text.h"
#include "recording_fakes.h"
#include "wvgain_output.h"

using namespace quillmere;
using namespace quillmere::testing;

// Registers ReplayGain with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH in groups().
Q_DECLARE_METATYPE(quillmere::ReplayGain)

namespace {

// "/m/a.wv|Album|44100"; an album of "-" is none.
std::vector<GainFile> filesOf(const QStringList& rows) {
  std::vector<GainFile> files;
  for (const QString& row : rows) {
    const QStringList parts = row.split('|');
    // A row splits on '|' into path, Album tag and sample rate. For example, "/m/x/1.wv|X|44100"
    // gives path /m/x/1.wv, album X and rate 44100; the album starts empty.
    GainFile file{parts[0].toStdString(), std::nullopt, parts[2].toInt()};
    // Only "-" leaves the album unset, which is how the tables write an untagged file; any other
    // text, even one word of many, becomes the Album tag as written.
    if (parts[1] != "-") file.album = parts[1].toStdString();
    files.push_back(file);
  }
  return files;
}

// "album: /m/a.wv /m/b.wv" for each group.
QStringList linesOf(const std::vector<GainGroup>& groups) {
  QStringList lines;
  for (const GainGroup& group : groups) {
    // Album and Untagged have their own labels and every other kind prints as "tracks:". The lines
    // keep the order of the groups, so a test compares the grouping order as well as the members.
    QString line = group.kind == GainGroup::Kind::Album      ? "album:"
                   : group.kind == GainGroup::Kind::Untagged ? "untagged:"
                                                             : "tracks:";
    for (const std::string& path : group.paths) line += " " + QString::fromStdString(path);
    lines << line;
  }
  return lines;
}

// "/m/a.wv: -8.77 0.500031 | -8.77 0.500031: <notes> ! <failure>" for each outcome.
QStringList linesOf(const std::vector<GainOutcome>& outcomes) {
  // A missing value prints as "-". Otherwise QString::number's default six significant digits
  // apply, so wvgain's 0.010040 compares as 0.01004 and +25.21 as 25.21.
  const auto number = [](const std::optional<double>& value) {
    return value ? QString::number(*value) : QString("-");
  };
  QStringList lines;
  for (const GainOutcome& o : outcomes) {
    // Track gain and peak come before the bar and album gain and peak after it, so one line shows
    // both halves of what the step reports for a file.
    QString line = QString::fromStdString(o.path) + ": " + number(o.gain.trackGain) + " " +
                   number(o.gain.trackPeak) + " | " + number(o.gain.albumGain) + " " +
                   number(o.gain.albumPeak);
    // Notes follow ": " and a failure follows " ! ", so a line can carry a note, a failure, both
    // or neither.
    if (!o.notes.empty()) line += ": " + ReasonText::of(o.notes);
    if (o.failure) line += " ! " + ReasonText::of(*o.failure);
    lines << line;
  }
  return lines;
}

}  // namespace

// Every test function shares the members below; init() puts them back before each one.
class ReplayGainTest : public QObject {
  Q_OBJECT

  Log log_;
  // log_ is declared before shell_, so it already exists when the fake shell is built on it and
  // starts recording.
  FakeShell shell_{log_};
  Options options_;

  // Runs a step on `group` up to its wvgain run; the test then ends the runs.
  std::unique_ptr<ReplayGainStep> startStep(GainGroup group, bool check,
                                            std::vector<GainOutcome>& outcomes) {
    // The step works on the fixture's options_ and shell_, so whatever a test sets on them before
    // this call is what the step sees.
    auto step = std::make_unique<ReplayGainStep>(options_, shell_, std::move(group), check);
    // The outcomes land in the caller's vector, captured by reference. Each test declares that
    // vector before the step, so it is destroyed after the step and the handler never writes into
    // a dead object.
    connect(step.get(), &ReplayGainStep::finished, this,
            [&outcomes](const std::vector<GainOutcome>& got) { outcomes = got; });
    // Each toolStarted is logged as a "console" line naming the files that run's output goes to.
    // In the expected logs it follows the shell's own "run" line for the same tool.
    connect(step.get(), &ReplayGainStep::toolStarted, this,
            [this](ToolRun*, const ToolCommand&, const std::vector<std::string>& paths) {
              std::string line = "console";
              for (const std::string& path : paths) line += " " + path;
              log_.push_back(line);
            });
    // In these tests start() goes no further than launching wvgain, or failing to launch it.
    // Outcomes arrive only once the test has ended every run the step is waiting on; notStarted
    // shows the one case where they arrive during start().
    step->start();
    return step;
  }
  // Output always goes to the oldest run still going, so a run must have been started first.
  void say(const QByteArray& bytes) { shell_.running.front().run->say(bytes); }
  // Ends the oldest run, with exit status 0 unless a test passes another ending.
  void end(ToolEnd how = ToolEnd::exit(0)) { shell_.end(how, FakeShell::Writes::Nothing); }

 private slots:
  // Without this reset, a stored gain, an unstartable tool or a pending run left by one test would
  // change the next test's log and outcomes.
  void init() {
    log_.clear();
    shell_.running.clear();
    shell_.storedGains.clear();
    shell_.unstartable.clear();
    options_ = Options{};
  }

  void groups_data() {
    QTest::addColumn<ReplayGain>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("groups");
    // Album X in /m/x is split by a file in /m/y. With Off nothing is measured, and with Track all
    // three files form one group in the order given, whatever their albums, folders or rates.
    const QStringList twoFolders{"/m/x/1.wv|X|44100", "/m/y/2.wv|-|48000", "/m/x/3.wv|X|44100"};
    QTest::newRow("off: nothing to measure") << ReplayGain::Off << twoFolders << QStringList();
    QTest::newRow("track: one run of every file")
        << ReplayGain::Track << twoFolders << QStringList{"tracks: /m/x/1.wv /m/y/2.wv /m/x/3.wv"};
    QTest::newRow("no files") << ReplayGain::TrackAndAlbum << QStringList() << QStringList();
    QTest::newRow("one folder, one album")
        << ReplayGain::TrackAndAlbum << QStringList{"/m/1.wv|X|44100", "/m/2.wv|X|44100"}
        << QStringList{"album: /m/1.wv /m/2.wv"};
    QTest::newRow("a folder without Album tags is one album")
        << ReplayGain::TrackAndAlbum << QStringList{"/m/1.wv|-|44100", "/m/2.wv|-|44100"}
        << QStringList{"album: /m/1.wv /m/2.wv"};
    QTest::newRow("two albums in one folder, in the order of their first files")
        << ReplayGain::TrackAndAlbum
        << QStringList{"/m/1.wv|B|44100", "/m/2.wv|A|44100", "/m/3.wv|B|44100"}
        << QStringList{"album: /m/1.wv /m/3.wv", "album: /m/2.wv"};
    QTest::newRow("one Album tag in two folders is two albums")
        << ReplayGain::TrackAndAlbum << QStringList{"/m/cd1/1.wv|X|44100", "/m/cd2/1.wv|X|44100"}
        << QStringList{"album: /m/cd1/1.wv", "album: /m/cd2/1.wv"};
    QTest::newRow("never across sample rates")
        << ReplayGain::TrackAndAlbum
        << QStringList{"/m/1.wv|X|44100", "/m/2.wv|X|48000", "/m/3.wv|X|44100"}
        << QStringList{"album: /m/1.wv /m/3.wv", "album: /m/2.wv"};
    QTest::newRow("an untagged folder at two rates")
        << ReplayGain::TrackAndAlbum << QStringList{"/m/1.wv|-|96000", "/m/2.wv|-|44100"}
        << QStringList{"album: /m/1.wv", "album: /m/2.wv"};
    // In /m, bonus.wv has no Album tag while its neighbours do, so it gets a group of its own.
    // /n/1.wv is the only file in its folder, so, being untagged there, it counts as an album.
    QTest::newRow("untagged files beside an album get track gain only")
        << ReplayGain::TrackAndAlbum
        << QStringList{"/m/1.wv|X|44100", "/m/bonus.wv|-|44100", "/m/2.wv|X|44100",
                       "/n/1.wv|-|44100"}
        << QStringList{"album: /m/1.wv /m/2.wv", "untagged: /m/bonus.wv", "album: /n/1.wv"};
    // Tags are compared case by case: "Abbey Road" and "Abbey road" become two albums.
    QTest::newRow("Album tags compare as written")
        << ReplayGain::TrackAndAlbum
        << QStringList{"/m/1.wv|Abbey Road|44100", "/m/2.wv|Abbey road|44100"}
        << QStringList{"album: /m/1.wv", "album: /m/2.wv"};
    // Bare names share the current folder, so two untagged ones make one album.
    QTest::newRow("files in the current folder")
        << ReplayGain::TrackAndAlbum << QStringList{"a.wv|-|44100", "b.wv|-|44100"}
        << QStringList{"album: a.wv b.wv"};
  }
  void groups() {
    QFETCH(ReplayGain, mode);
    QFETCH(QStringList, files);
    QFETCH(QStringList, groups);
    QCOMPARE(linesOf(gainGroups(filesOf(files), mode)), groups);
  }

  void commandLine_data() {
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("command");
    // The kinds travel as int in the data table and are cast back to GainGroup::Kind in
    // commandLine().
    const int album = int(GainGroup::Kind::Album);
    const int tracks = int(GainGroup::Kind::Tracks);
    const int untagged = int(GainGroup::Kind::Untagged);
    QTest::newRow("album on PATH") << "wavpack" << album << QStringList{"/m/a.wv", "/m/b.wv"}
                                   << "wvgain [-a] [/m/a.wv] [/m/b.wv]";
    // wvgain is taken from the encoder's folder when the encoder is given with one. The space
    // stays inside the program's path because only arguments are bracketed.
    QTest::newRow("tracks beside the encoder")
        << "/opt/wp 5/bin/wavpack" << tracks << QStringList{"/m/a.wv"}
        << "/opt/wp 5/bin/wvgain [/m/a.wv]";
    QTest::newRow("untagged: no -a")
        << "./wavpack" << untagged << QStringList{"/m/a.wv"} << "./wvgain [/m/a.wv]";
    // Every relative name gets "./" in front and absolute ones stay as they are. A name that
    // starts with @ or - then reaches wvgain as a file and not as a list or a switch, and x/@y.wv
    // is prefixed as well.
    QTest::newRow("names that wvgain would take for a list or a switch")
        << "wavpack" << album << QStringList{"@list.wv", "-n.wv", "x/@y.wv"}
        << "wvgain [-a] [./@list.wv] [./-n.wv] [./x/@y.wv]";
  }
  void commandLine() {
    QFETCH(QString, encoder);
    QFETCH(int, kind);
    QFETCH(QStringList, paths);
    QFETCH(QString, command);
    Options options;
    options.encoder = encoder.toStdString();
    GainGroup group{GainGroup::Kind(kind), {}};
    for (const QString& path : paths) group.paths.push_back(path.toStdString());
    // joined() prints the program followed by each argument in brackets, which shows where each
    // argument starts and ends.
    QCOMPARE(QString::fromStdString(joined(gainCommand(options, group))), command);
  }

  // Values as wvgain prints and stores them, and as other scanners' tags may hold them.
  void numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");  // "-" for none
    QTest::newRow("gain down") << "-8.77 dB"
                               << "-8.77";
    QTest::newRow("gain up, with its plus") << "+25.21 dB"
                                            << "25.21";
    QTest::newRow("peak") << "0.500031"
                          << "0.500031";
    QTest::newRow("blanks around") << "  -1.5 dB  "
                                   << "-1.5";
    QTest::newRow("no unit") << "-1.5"
                             << "-1.5";
    // Only a decimal point and an optional "dB" are accepted; a comma or any other unit gives no
    // value.
    QTest::newRow("a comma is no decimal point") << "-6,4 dB"
                                                 << "-";
    QTest::newRow("another unit") << "-6.4 LU"
                                  << "-";
    QTest::newRow("a word") << "loud"
                            << "-";
    // Text that a number parser would read as NaN still gives no value.
    QTest::newRow("not a number") << "nan dB"
                                  << "-";
    QTest::newRow("empty") << ""
                           << "-";
  }
  void numbers() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    const std::optional<double> got = gainNumber(text.toStdString());
    // Both sides go through QString::number, so "+25.21 dB" compares as 25.21.
    QCOMPARE(got ? QString::number(*got) : QString("-"), value);
  }

  // What wvgain's output says of each file, fed in pieces as a pipe delivers it.
  void report_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("output");
    // "gain peak written error" for each file, then the album's "gain peak" and the last error.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("album");
    QTest::addColumn<QString>("lastError");
    // For a single file wvgain prints no name, so its lines belong to the only path. "2 ReplayGain
    // values appended" is what marks the file as written.
    QTest::newRow("one file: no name before its lines")
        << QStringList{"/m/a.wv"}
        << kBanner +
               "\n\ranalyzing /m/a.wv,  50% done...\rreplaygain_track_gain = +25.21 dB  \n"
               "\rreplaygain_track_peak = 0.010040   \n\r2 ReplayGain values appended  \n\n"
               " **** 1 file successfully processed ****\n"
        << QStringList{"25.21 0.01004 written "} << "- -"
        << "";
    QTest::newRow("an album") << QStringList{"/m/a.wv", "/m/b.wv"}
                              << kBanner + measuring("/m/a.wv", "-8.77", "0.500031") +
                                     measuring("/m/b.wv", "-0.33", "0.200043") +
                                     albumResults("-8.77", "0.500031") + appended("/m/a.wv", 4) +
                                     appended("/m/b.wv", 4) +
                                     "\n **** 2 files successfully processed ****\n"
                              << QStringList{"-8.77 0.500031 written ", "-0.33 0.200043 written "}
                              << "-8.77 0.500031"
                              << "";
    // The error line after "/m/bad.wv:" belongs to that file and is also the last error. Nothing
    // was appended, so a.wv's printed values are not marked as written.
    QTest::newRow("an album with a file that cannot be measured")
        << QStringList{"/m/a.wv", "/m/bad.wv"}
        << kBanner + measuring("/m/a.wv", "-8.77", "0.500031") +
               "\n/m/bad.wv:\n\rnot compatible with this version of WavPack file!       \n\n"
               " **** warning: errors occurred in 1 of 2 files! ****\n"
        << QStringList{"-8.77 0.500031 - ",
                       "- - - not compatible with this version of WavPack file!"}
        << "- -"
        << "not compatible with this version of WavPack file!";
    // The abort is printed under a.wv alone, so b.wv gets no values and no error.
    QTest::newRow("an album that already has gain, with -n")
        << QStringList{"/m/a.wv", "/m/b.wv"}
        << kBanner +
               "\n/m/a.wv:\n\n\rReplayGain album information already present...aborting  "
               "  \n\n **** 2 files successfully processed ****\n"
        << QStringList{"- - - ReplayGain album information already present...aborting", "- - - "}
        << "- -"
        << "ReplayGain album information already present...aborting";
    // The printed "./a.wv" is matched to the given name "a.wv". With no "appended" line, neither
    // file is marked as written.
    QTest::newRow("relative names are printed as given")
        << QStringList{"a.wv", "b.wv"}
        << kBanner + measuring("./a.wv", "-1.00", "0.5") + measuring("./b.wv", "-2.00", "0.25")
        << QStringList{"-1 0.5 - ", "-2 0.25 - "} << "- -"
        << "";
    // The final line has no line break, so only finish() can hand it to the report.
    QTest::newRow("a last line without its line break")
        << QStringList{"/m/a.wv"} << kBanner + "\rcan't open file"
        << QStringList{"- - - can't open file"} << "- -"
        << "can't open file";
  }
  void report() {
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, output);
    QFETCH(QStringList, files);
    QFETCH(QString, album);
    QFETCH(QString, lastError);
    std::vector<std::string> names;
    for (const QString& path : paths) names.push_back(path.toStdString());
    GainReport report(names);
    // Output is fed in slices of at most 7 bytes; 20 bytes go in as 7, 7 and 6. The report must
    // therefore join lines and '\r' markers that a slice cuts in two.
    for (qsizetype i = 0; i < output.size(); i += 7) {
      report.feed(std::string_view(output.constData() + i,
                                   std::size_t(std::min<qsizetype>(7, output.size() - i))));
    }
    report.finish();
    const auto number = [](const std::optional<double>& value) {
      return value ? QString::number(*value) : QString("-");
    };
    QStringList got;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Files are looked up by their position in names, which is the order the paths were given.
      const GainReport::File& file = report.file(i);
      got << number(file.printed.trackGain) + " " + number(file.printed.trackPeak) + " " +
                 (file.written ? "written" : "-") + " " + QString::fromStdString(file.error);
    }
    QCOMPARE(got, files);
    QCOMPARE(number(report.album().albumGain) + " " + number(report.album().albumPeak), album);
    QCOMPARE(QString::fromStdString(report.lastError()), lastError);
  }

  // An album measured, written, read back and each file checked: the consoles get wvgain's
  // run for both files and each check for its own.
  void albumWrittenAndChecked() {
    std::vector<GainOutcome> outcomes;
    const auto step = startStep({GainGroup::Kind::Album, {"/m/a.wv", "/m/b.wv"}}, true, outcomes);
    say(kBanner + measuring("/m/a.wv", "-8.77", "0.500031") +
        measuring("/m/b.wv", "-0.33", "0.200043") + albumResults("-8.77", "0.500031") +
        appended("/m/a.wv", 4) + appended("/m/b.wv", 4));
    // The stored gains are set before wvgain ends, so the step reads back these values, which
    // match the printed ones.
    shell_.storedGains["/m/a.wv"] = holding(-8.77, 0.500031, -8.77, 0.500031);
    shell_.storedGains["/m/b.wv"] = holding(-0.33, 0.200043, -8.77, 0.500031);
    // The first end finishes wvgain and lets the checks begin. The second ends the first check,
    // and no outcome exists until every check has ended.
    end();
    end();
    QVERIFY(outcomes.empty());
    // Only b.wv's check fails. Its values still count, and the failure is added to its line.
    end(ToolEnd::exit(1));
    QCOMPARE(asList(log_), QStringList({
                               "run wvgain [-a] [/m/a.wv] [/m/b.wv]",
                               "console /m/a.wv /m/b.wv",
                               "run wvunpack [-vv] [/m/a.wv]",
                               "console /m/a.wv",
                               "run wvunpack [-vv] [/m/b.wv]",
                               "console /m/b.wv",
                           }));
    QCOMPARE(linesOf(outcomes),
             QStringList({"/m/a.wv: -8.77 0.500031 | -8.77 0.500031",
                          "/m/b.wv: -0.33 0.200043 | -8.77 0.500031 ! The file did not pass its "
                          "check after its ReplayGain was written: exit status 1"}));
  }

  // Neither the exit status nor the printed values are taken on their own word: values an
  // earlier run left, and a file that holds nothing, are no gain written.
  void outcomeReadBack_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QStringList>("outcomes");
    const int album = int(GainGroup::Kind::Album);
    // wvgain exits with 0 and reports success, yet nothing was written. b.wv's note names the file
    // where the album was given up, by its name without the folder.
    QTest::newRow("aborted album, exit 0, the old values still there")
        << album
        << kBanner +
               "\n/m/a.wv:\n\n\rReplayGain album information already present...aborting\n"
               "\n **** 2 files successfully processed ****\n"
        << 0
        << QStringList{
               "/m/a.wv: - - | - -: No ReplayGain was written: ReplayGain album "
               "information already present...aborting",
               "/m/b.wv: - - | - -: No ReplayGain was written: wvgain gave up the album "
               "at a.wv: ReplayGain album information already present...aborting"};
    // The exit status is 1 and a.wv's values were printed, but a.wv holds -3.0 as its track gain,
    // so it gets no gain. b.wv holds what was printed, so its values count even with no "appended"
    // line.
    QTest::newRow("values printed, then not written")
        << album
        << kBanner + measuring("/m/a.wv", "-8.77", "0.500031") +
               measuring("/m/b.wv", "-0.33", "0.200043") + albumResults("-8.77", "0.500031") +
               "\n/m/a.wv:\n\rcan't write WavPack tag to file!\n"
        << 1
        << QStringList{
               "/m/a.wv: - - | - -: No ReplayGain was written: can't write WavPack tag "
               "to file!",
               "/m/b.wv: -0.33 0.200043 | -8.77 0.500031"};
    // A file that cannot be measured stops the whole album, so a.wv's printed values do not count
    // either.
    QTest::newRow("one file of the album cannot be measured")
        << album
        << kBanner + measuring("/m/a.wv", "-8.77", "0.500031") +
               "\n/m/b.wv:\n\rsample rate of 37000 is not supported!\n"
        << 1
        << QStringList{
               "/m/a.wv: - - | - -: No ReplayGain was written: wvgain gave up the album "
               "at b.wv: sample rate of 37000 is not supported!",
               "/m/b.wv: - - | - -: No ReplayGain was written: sample rate of 37000 is "
               "not supported!"};
    QTest::newRow("silent failure: only the exit status")
        << int(GainGroup::Kind::Tracks) << QByteArray() << 3
        << QStringList{"/m/a.wv: - - | - -: No ReplayGain was written: wvgain exit status 3",
                       "/m/b.wv: - - | - -: No ReplayGain was written: wvgain exit status 3"};
    // The exit status is 0 here, yet b.wv, with nothing printed, still gets no gain. a.wv's track
    // gain is kept, with a note that it has no album gain.
    QTest::newRow("untagged beside an album: track gain only, said")
        << int(GainGroup::Kind::Untagged) << kBanner + measuring("/m/a.wv", "-8.77", "0.500031")
        << 0
        << QStringList{
               "/m/a.wv: -8.77 0.500031 | - -: No album gain: it has no Album tag, "
               "while other files in its folder do",
               "/m/b.wv: - - | - -: No ReplayGain was written: wvgain exit status 0"};
  }
  void outcomeReadBack() {
    QFETCH(int, kind);
    QFETCH(QByteArray, output);
    QFETCH(int, exitStatus);
    QFETCH(QStringList, outcomes);
    // What the files held before: an earlier scanner's values, and b's as this run prints them.
    shell_.storedGains["/m/a.wv"] = holding(-8.77, 0.500031);
    // In the album rows a.wv holds -3.0, an earlier scanner's value that disagrees with the
    // printed -8.77. In the other rows it holds exactly what this run prints.
    shell_.storedGains["/m/a.wv"].gain.trackGain =
        kind == int(GainGroup::Kind::Album) ? -3.0 : -8.77;
    shell_.storedGains["/m/b.wv"] = holding(-0.33, 0.200043, -8.77, 0.500031);
    std::vector<GainOutcome> got;
    const auto step = startStep({GainGroup::Kind(kind), {"/m/a.wv", "/m/b.wv"}}, false, got);
    // The silent row sends no output at all, so only the exit status is left to report.
    if (!output.isEmpty()) say(output);
    // With the check off, this one end finishes the step and no wvunpack run follows.
    end(ToolEnd::exit(exitStatus));
    QCOMPARE(linesOf(got), outcomes);
  }

  void notStarted() {
    shell_.unstartable = {"wvgain"};
    std::vector<GainOutcome> outcomes;
    // A failed launch gives the outcome during start(). No "console" line appears, because no tool
    // started.
    const auto step = startStep({GainGroup::Kind::Album, {"/m/a.wv"}}, true, outcomes);
    // Nothing was written, so nothing is checked.
    QCOMPARE(asList(log_), QStringList{"run wvgain [-a] [/m/a.wv]"});
    QCOMPARE(linesOf(outcomes),
             QStringList{"/m/a.wv: - - | - -: No ReplayGain was written: Cannot start wvgain: "
                         "not found on PATH"});
  }

  void stopEndsTheStep() {
    std::vector<GainOutcome> outcomes;
    const auto step = startStep({GainGroup::Kind::Tracks, {"/m/a.wv"}}, true, outcomes);
    // The stop is asked for while wvgain runs. The shell logs it, and the run then ends by signal
    // 2, so the outcome reads "Stopped" and no check is run even though checks were asked for.
    step->stop();
    end(ToolEnd::signal(2));
    QCOMPARE(asList(log_),
             QStringList({"run wvgain [/m/a.wv]", "console /m/a.wv", "stop /m/a.wv"}));
    QCOMPARE(linesOf(outcomes), QStringList{"/m/a.wv: - - | - -: Stopped"});
  }
};

// The tests run under a QCoreApplication, which is enough for signals and slots without a window
// system.
QTEST_GUILESS_MAIN(ReplayGainTest)
#include "tst_replay_gain.moc"
