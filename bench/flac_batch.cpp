// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole batch of tagged FLAC files through the engine (the real Batch and desktop shell, no
// window; Store MD5 on, so each .wv is proven against its FLAC and tagged) against bare loops
// of the same `flac -d -c -s SRC | wavpack ... - -o DST` commands, one file at a time and one
// per core, in alternating rounds of one run. Prints the medians and floors of the rounds and
// the ratios.
//   bench_flac_batch [FILES [SECONDS [ROUNDS]]] [--verify]
// Two bare loops are timed: the pipes alone, and the pipes plus what the engine must do for
// each file to make the same .wv (the proof: the FLAC's STREAMINFO against the .wv's blocks;
// the tags, picture included, written with the same tag library calls). The engine also makes
// and renames a temporary target and reads the tools' output; that is its own cost, and counts.
// --verify: Delete Source is on, so the engine asks wavpack to verify (-v), checks the tagged
// .wv (wvunpack -vv) and trashes each FLAC (a trash in the work folder); the bare loops run
// the same verified commands, the full one the same check, and remove each FLAC themselves.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "bare_command.h"
#include "engine/batch.h"
#include "engine/metadata_step.h"
#include "shell/desktop_shell.h"
#include "support/wav_writer.h"

namespace {

bool verify = false;
// Nanoseconds the bare loops spent in the proof and in the tags, over all files.
std::atomic<long long> proofNs{0}, tagsNs{0};
std::atomic<int> finished{0};
// The engine's own processor time (this process's, the tools' not counted), over its runs.
double engineCpu = 0;
int engineFiles = 0;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double floorOf(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

std::string targetIn(const std::string& outDir, const std::string& source) {
  std::string target = outDir + "/" + source.substr(source.rfind('/') + 1);
  target.replace(target.size() - 4, 4, "wv");
  return target;
}

// The FLACs as a library holds them: tagged, with a front cover, an MD5 in STREAMINFO.
bool makeSources(const QString& folder, int count, double seconds,
                 std::vector<std::string>& files) {
  const QString cover = folder + "/../front.png";
  QImage picture(300, 300, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  if (!picture.save(cover)) return false;
  for (int i = 0; i < count; ++i) {
    const QString stem = folder + QString("/%1 Track").arg(i + 1, 2, 10, QChar('0'));
    if (!quillmere::testing::WriteWav((stem + ".wav").toStdString(), seconds, i + 1)) return false;
    if (QProcess::execute("flac", {"-s", "-f", stem + ".wav", "-o", stem + ".flac"}) != 0 ||
        QProcess::execute("metaflac",
                          {"--set-tag=ARTIST=The Band", "--set-tag=ALBUM=Live",
                           QString("--set-tag=TITLE=Take %1").arg(i + 1),
                           QString("--set-tag=TRACKNUMBER=%1").arg(i + 1),
                           QString("--set-tag=TRACKTOTAL=%1").arg(count), "--set-tag=DATE=2024",
                           "--import-picture-from=3||||" + cover, stem + ".flac"}) != 0) {
      return false;
    }
    QFile::remove(stem + ".wav");
    files.push_back((stem + ".flac").toStdString());
  }
  return true;
}

// Verified rounds remove their sources: each works on copies of its own.
std::vector<std::string> sourcesFor(const std::vector<std::string>& files, const QString& folder) {
  if (!verify) return files;
  QDir().mkpath(folder);
  std::vector<std::string> copies;
  for (const std::string& file : files) {
    const QString copy = folder + "/" + QString::fromStdString(file.substr(file.rfind('/') + 1));
    QFile::copy(QString::fromStdString(file), copy);
    copies.push_back(copy.toStdString());
  }
  return copies;
}

double engineRun(quillmere::DesktopShell& shell, const std::vector<std::string>& files,
                 const std::string& outDir, bool parallel) {
  quillmere::Options options;
  options.outputDir = outDir;
  options.deleteSource = verify;
  options.parallel = parallel;
  quillmere::Batch batch(options, shell);
  int failed = 0, notAsAsked = 0, untagged = 0;
  QObject::connect(&batch, &quillmere::Batch::ended, &batch,
                   [&](const quillmere::BatchSummary& summary) {
                     failed += summary.failed + summary.skipped;
                     notAsAsked += int(summary.notAsAsked.size());
                   });
  // A batch that skipped the tags or the proof would be measured doing less than its work.
  QObject::connect(&batch, &quillmere::Batch::fileChanged, &batch,
                   [&](const quillmere::BatchFile& file) {
                     const bool proven = file.reasons.empty();  // no "no MD5 in the source"
                     if (file.state == quillmere::FileState::Done &&
                         !(file.carried.tags && file.carried.cover && proven)) {
                       ++untagged;
                     }
                   });
  QElapsedTimer timer;
  const double cpu = ownProcessorSeconds();
  timer.start();
  batch.drop(files);
  while (batch.isRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = timer.nsecsElapsed() / 1e9;
  engineCpu += ownProcessorSeconds() - cpu;
  engineFiles += int(files.size());
  if (failed || notAsAsked || untagged) {
    std::fprintf(stderr,
                 "engine: %d files failed or skipped, %d not as asked, %d without their tags, "
                 "cover or MD5 proof\n",
                 failed, notAsAsked, untagged);
  }
  return seconds;
}

// What the engine does for each file after its tool, done plainly: the proof, the tags, and
// when verifying the tagged file's check and the source's removal.
bool finishBare(quillmere::DesktopShell& shell, const std::string& source,
                const std::string& target) {
  QElapsedTimer timer;
  timer.start();
  if (!quillmere::proves(shell.proveFlacCopy(source, target))) return false;
  proofNs += timer.nsecsElapsed();
  timer.restart();
  const quillmere::TagWrite tags =
      shell.carryMetadata(source, target, quillmere::SourceGain::Carried);
  tagsNs += timer.nsecsElapsed();
  ++finished;
  if (tags.failure != quillmere::TagWrite::Failure::None || !tags.carried.any()) return false;
  if (!verify) return true;
  if (runBare(quillmere::taggedCheckCommand(quillmere::Options{}, target)) != 0) return false;
  return ::unlink(source.c_str()) == 0;
}

// One loop over the files; `full`: with the engine's own steps after each tool.
bool bareLoop(const std::vector<std::string>& files, const std::string& outDir,
              quillmere::EncoderExtras extras, bool full) {
  quillmere::DesktopShell shell;
  quillmere::Options options;
  extras.verify = verify;
  for (const std::string& source : files) {
    const std::string target = targetIn(outDir, source);
    if (runBare(quillmere::flacEncoderCommand(options, options.flacDecoder, source, target,
                                              extras)) != 0) {
      return false;
    }
    if (full && !finishBare(shell, source, target)) return false;
    if (!full && verify) ::unlink(source.c_str());
  }
  return true;
}

// `loops` loops side by side, each over every n-th file.
double bareRun(const std::vector<std::string>& files, const std::string& outDir, int loops,
               quillmere::EncoderExtras extras, bool full) {
  std::vector<std::vector<std::string>> shares(std::size_t(std::max(1, loops)));
  for (std::size_t i = 0; i < files.size(); ++i) shares[i % shares.size()].push_back(files[i]);
  QElapsedTimer timer;
  timer.start();
  std::vector<std::thread> threads;
  std::vector<char> ok(shares.size(), 0);
  for (std::size_t i = 0; i < shares.size(); ++i) {
    threads.emplace_back([&, i] { ok[i] = bareLoop(shares[i], outDir, extras, full); });
  }
  for (std::thread& thread : threads) thread.join();
  const double seconds = timer.nsecsElapsed() / 1e9;
  if (std::count(ok.begin(), ok.end(), 0)) std::fprintf(stderr, "bare loop: a file failed\n");
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<double> numbers;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--verify") {
      verify = true;
    } else {
      numbers.push_back(std::atof(argv[i]));
    }
  }
  const int count = numbers.size() > 0 ? int(numbers[0]) : 24;
  const double seconds = numbers.size() > 1 ? numbers[1] : 10;
  const int rounds = numbers.size() > 2 ? int(numbers[2]) : 5;
  // Taken before any thread starts, so the bare loops' threads have it too.
  takeToolPriority();
  QTemporaryDir dir;
  // Trashed sources go to a trash of the work folder's, on its file system.
  qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
  QDir().mkpath(dir.filePath("in"));
  std::vector<std::string> files;
  if (!makeSources(dir.filePath("in"), count, seconds, files)) {
    std::fprintf(stderr, "bench_flac_batch: cannot make the FLAC files\n");
    return 2;
  }
  const int cores = quillmere::DesktopShell().processorCount();
  // The encoder's switches as the engine gives them: --threads only for one that takes it, all
  // cores for a file alone, one each for a file per core (the engine gives the last few files
  // of a parallel batch more: a bare loop would not).
  quillmere::EncoderExtras serialExtras, parallelExtras;
  if (quillmere::DesktopShell::helpLists("wavpack", "--threads")) {
    serialExtras.threads = quillmere::encoderThreads(cores, 1, files.size());
    parallelExtras.threads = quillmere::encoderThreads(cores, std::size_t(cores), files.size());
  }
  // One shell for the engine's rounds, as the program has one for its session.
  quillmere::DesktopShell shell;
  int made = 0;
  const auto fresh = [&](const char* what) {
    const QString folder = dir.filePath(QString("%1%2").arg(what).arg(made++));
    QDir().mkpath(folder);
    return folder;
  };
  const auto sources = [&] { return sourcesFor(files, fresh("src")); };
  // A warm-up of each, the engine's first asking the encoder's help.
  engineRun(shell, sources(), fresh("warm").toStdString(), false);
  bareRun(sources(), fresh("warm").toStdString(), 1, serialExtras, true);

  struct Figures final {
    std::vector<double> engine, pipes, full, overPipes, overFull;
    void add(double e, double p, double f) {
      engine.push_back(e);
      pipes.push_back(p);
      full.push_back(f);
      overPipes.push_back(e / p);
      overFull.push_back(e / f);
    }
  } serial, parallel;
  // Each round runs all six, in an order that turns, so that none always comes first after the
  // machine's other work.
  for (int round = 0; round < rounds; ++round) {
    const bool enginesFirst = round % 2 == 0;
    double e = 0, p = 0, f = 0, ep = 0, pp = 0, fp = 0;
    const auto engines = [&] {
      e = engineRun(shell, sources(), fresh("engine").toStdString(), false);
      ep = engineRun(shell, sources(), fresh("engineparallel").toStdString(), true);
    };
    const auto bares = [&] {
      p = bareRun(sources(), fresh("pipes").toStdString(), 1, serialExtras, false);
      f = bareRun(sources(), fresh("full").toStdString(), 1, serialExtras, true);
      pp = bareRun(sources(), fresh("pipesparallel").toStdString(), cores, parallelExtras, false);
      fp = bareRun(sources(), fresh("fullparallel").toStdString(), cores, parallelExtras, true);
    };
    if (enginesFirst) {
      engines();
      bares();
    } else {
      bares();
      engines();
    }
    serial.add(e, p, f);
    parallel.add(ep, pp, fp);
  }

  std::printf(
      "bench_flac_batch: %d tagged FLAC files of %.1f s with a cover, %d rounds, %d "
      "cores%s\n",
      count, seconds, rounds, cores, verify ? ", verified, sources removed" : "");
  for (const auto& [name, figures] :
       {std::pair{"one at a time", &serial}, std::pair{"one per core", &parallel}}) {
    std::printf("%s:\n", name);
    std::printf("  engine: median %.3f s, floor %.3f s\n", median(figures->engine),
                floorOf(figures->engine));
    std::printf("  bare pipes: median %.3f s, floor %.3f s\n", median(figures->pipes),
                floorOf(figures->pipes));
    std::printf("  bare pipes + proof + tags%s: median %.3f s, floor %.3f s\n",
                verify ? " + check" : "", median(figures->full), floorOf(figures->full));
    std::printf("  ratio engine/bare pipes: median of rounds %.3f, floors %.3f\n",
                median(figures->overPipes), floorOf(figures->engine) / floorOf(figures->pipes));
    std::printf("  ratio engine/bare same work: median of rounds %.3f, floors %.3f\n",
                median(figures->overFull), floorOf(figures->engine) / floorOf(figures->full));
  }
  std::printf("bare loops' own steps, mean per file: proof %.2f ms, tags %.2f ms\n",
              proofNs / 1e6 / std::max(1, finished.load()),
              tagsNs / 1e6 / std::max(1, finished.load()));
  std::printf("engine's own processor time, mean per file: %.2f ms\n",
              engineCpu * 1e3 / std::max(1, engineFiles));
  return 0;
}
