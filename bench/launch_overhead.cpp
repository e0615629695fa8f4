// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the engine and its launcher add to converting many files: the same wavpack commands
// through the engine (real launcher, no window) and from a bare loop that starts each and waits
// for it, in alternating rounds. Prints the times and, last, their ratio (engine / bare) of the
// best rounds.
//   bench_launch_overhead [FILES [SECONDS]] [--verify] [--parallel]
// --verify: Delete Source is on, so the engine asks wavpack to verify (-v) and trashes each
// source; the bare loop runs the same verified commands and removes each source itself.
// --parallel: one file per core; also prints the parallel batch against one at a time, run in
// the same rounds, and one bare loop per core against one bare loop: what the machine itself
// gives that many encoders at once, the floor under the parallel figure.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "bare_command.h"
#include "engine/batch.h"
#include "shell/desktop_shell.h"
#include "support/wav_writer.h"
#include "tool_gaps.h"

namespace {

bool verify = false;
// This process's processor time over the engine's rounds and over the bare loop's.
double engineCpu = 0, bareCpu = 0;
int engineFiles = 0, bareFiles = 0;
// Each side's gaps between one tool's exit and the next one's exec, one at a time only.
std::vector<double> engineGaps, bareGaps, engineRuns, bareRuns;

// The trash is a file-manager matter; here a removed source is all that counts.
class BenchShell final : public quillmere::ShellServices {
 public:
  quillmere::DesktopShell real;
  bool toolPresent(const std::string& p) override { return real.toolPresent(p); }
  std::optional<bool> toolOffers(const std::string& p, const std::string& o,
                                 std::function<void()> known) override {
    return real.toolOffers(p, o, std::move(known));
  }
  quillmere::PathInfo pathInfo(const std::string& p) override { return real.pathInfo(p); }
  std::vector<std::string> filesBelow(const std::string& f) override { return real.filesBelow(f); }
  void listDrop(std::vector<std::string> paths,
                std::function<void(quillmere::DropListing, bool)> delivered) override {
    real.listDrop(std::move(paths), std::move(delivered));
  }
  quillmere::Outcome createFolderPath(const std::string& p) override {
    return real.createFolderPath(p);
  }
  quillmere::ToolRun* launch(const quillmere::ToolCommand& c, quillmere::Launch& l) override {
    return real.launch(c, l);
  }
  quillmere::Outcome removeFile(const std::string& p) override { return real.removeFile(p); }
  quillmere::Outcome renameFile(const std::string& f, const std::string& t) override {
    return real.renameFile(f, t);
  }
  quillmere::Outcome openForReading(const std::string& p) override {
    return real.openForReading(p);
  }
  std::string createTemporary(const std::string& prefix, const std::string& extension,
                              int& error) override {
    return real.createTemporary(prefix, extension, error);
  }
  std::vector<std::string> leftovers(const std::string& t) override { return real.leftovers(t); }
  std::string fileKey(const std::string& p) override { return real.fileKey(p); }
  quillmere::Outcome moveToTrash(const std::string& p) override { return real.removeFile(p); }
  quillmere::WavPackInfo wavPackInfo(const std::string& p) override { return real.wavPackInfo(p); }
  int processorCount() override { return real.processorCount(); }
};

double engineRun(const std::vector<std::string>& files, const std::string& outDir, bool parallel) {
  quillmere::Options options;
  options.outputDir = outDir;
  options.deleteSource = verify;
  options.parallel = parallel;
  BenchShell shell;
  quillmere::Batch batch(options, shell);
  int failures = 0;
  QObject::connect(
      &batch, &quillmere::Batch::ended, &batch,
      [&failures](const quillmere::BatchSummary& summary) { failures += summary.failed; });
  QElapsedTimer timer;
  const double cpu = ownProcessorSeconds();
  timer.start();
  batch.drop(files);
  while (batch.isRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = timer.nsecsElapsed() / 1e9;
  engineCpu += ownProcessorSeconds() - cpu;
  engineFiles += int(files.size());
  if (failures) std::fprintf(stderr, "engine: %d files failed\n", failures);
  return seconds;
}

double bareRun(const std::vector<std::string>& files, const std::string& outDir) {
  QElapsedTimer timer;
  timer.start();
  // The engine's own command for the file, as the engine's rounds run it (-m, -y, and -v when
  // verifying), with the final name for its target.
  quillmere::Options options;
  options.deleteSource = verify;
  for (const std::string& source : files) {
    std::string target = outDir + "/" + source.substr(source.rfind('/') + 1);
    target.replace(target.size() - 3, 3, "wv");
    const int status = runBare(quillmere::encoderCommand(options, source, target));
    if (status == -1) return -1;
    if (verify && WIFEXITED(status) && WEXITSTATUS(status) == 0) ::unlink(source.c_str());
  }
  return timer.nsecsElapsed() / 1e9;
}

// The bare loop on a thread of its own at the tools' priority, as the engine's tools have it;
// the engine's own thread keeps the user's.
double bareAtToolPriority(const std::vector<std::string>& files, const std::string& outDir) {
  double seconds = -1;
  const double cpu = ownProcessorSeconds();
  std::thread([&] {
    takeToolPriority();
    seconds = bareRun(files, outDir);
  }).join();
  bareCpu += ownProcessorSeconds() - cpu;
  bareFiles += int(files.size());
  return seconds;
}

// Loops side by side, each over every n-th file.
double bareLoopsRun(const std::vector<std::string>& files, const std::string& outDir, int loops) {
  std::vector<std::vector<std::string>> shares(std::size_t(std::max(1, loops)));
  for (std::size_t i = 0; i < files.size(); ++i) shares[i % shares.size()].push_back(files[i]);
  QElapsedTimer timer;
  timer.start();
  std::vector<std::thread> threads;
  for (const auto& share : shares) {
    threads.emplace_back([&share, &outDir] {
      takeToolPriority();
      bareRun(share, outDir);
    });
  }
  for (std::thread& thread : threads) thread.join();
  return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<double> numbers;
  bool parallel = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--verify") {
      verify = true;
    } else if (arg == "--parallel") {
      parallel = true;
    } else {
      numbers.push_back(std::atof(argv[i]));
    }
  }
  const int count = numbers.size() > 0 ? int(numbers[0]) : 200;
  const double clip = numbers.size() > 1 ? numbers[1] : 0.2;
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("in"));
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const std::string path = dir.filePath(QString("in/clip%1.wav").arg(i)).toStdString();
    quillmere::testing::WriteWav(path, clip, i + 1);
    files.push_back(path);
  }
  // Verified rounds remove their sources: each round works on copies of its own.
  const auto sources = [&](const QString& name) {
    if (!verify) return files;
    std::vector<std::string> copies;
    QDir().mkpath(dir.filePath(name));
    for (const std::string& f : files) {
      const QString copy =
          dir.filePath(name + "/" + QFileInfo(QString::fromStdString(f)).fileName());
      QFile::copy(QString::fromStdString(f), copy);
      copies.push_back(copy.toStdString());
    }
    return copies;
  };
  // Alternating rounds, each into a fresh folder (an existing target would make wavpack ask),
  // after one warm-up round. Noise on a shared machine only ever adds time, so the figure is
  // the ratio of the best rounds; the median of the rounds' ratios shows how noisy it was.
  QDir().mkpath(dir.filePath("warm"));
  bareAtToolPriority(sources("warmsrc"), dir.filePath("warm").toStdString());
  bareCpu = 0;
  bareFiles = 0;
  const int kRounds = clip > 1 ? 3 : 9;
  std::vector<double> engine, bare, ratios, serial, parallelRatios, bareLoopsRatios, loops,
      engineLoopsRatios;
  const int cores = quillmere::DesktopShell().processorCount();
  for (int round = 0; round < kRounds; ++round) {
    const QString e = dir.filePath(QString("engine%1").arg(round));
    const QString b = dir.filePath(QString("bare%1").arg(round));
    QDir().mkpath(e);
    QDir().mkpath(b);
    const auto engineSources = sources(QString("esrc%1").arg(round));
    ToolGaps gaps(::getpid(), "wavpack");
    const bool timed = !parallel && gaps.start();
    engine.push_back(engineRun(engineSources, e.toStdString(), parallel));
    if (timed) {
      const std::vector<double> found = gaps.stop();
      engineGaps.insert(engineGaps.end(), found.begin(), found.end());
      engineRuns.insert(engineRuns.end(), gaps.runs().begin(), gaps.runs().end());
      engineCpu -= gaps.readerSeconds();
    }
    const auto bareSources = sources(QString("bsrc%1").arg(round));
    if (timed) gaps.start();
    bare.push_back(bareAtToolPriority(bareSources, b.toStdString()));
    if (timed) {
      const std::vector<double> found = gaps.stop();
      bareGaps.insert(bareGaps.end(), found.begin(), found.end());
      bareRuns.insert(bareRuns.end(), gaps.runs().begin(), gaps.runs().end());
      bareCpu -= gaps.readerSeconds();
    }
    ratios.push_back(engine.back() / bare.back());
    // One at a time in the same round: the machine's load at that moment weighs on both.
    if (parallel) {
      const QString s = dir.filePath(QString("serial%1").arg(round));
      QDir().mkpath(s);
      serial.push_back(engineRun(sources(QString("ssrc%1").arg(round)), s.toStdString(), false));
      parallelRatios.push_back(engine.back() / serial.back());
      const QString l = dir.filePath(QString("loops%1").arg(round));
      QDir().mkpath(l);
      loops.push_back(bareLoopsRun(sources(QString("lsrc%1").arg(round)), l.toStdString(), cores));
      bareLoopsRatios.push_back(loops.back() / bare.back());
      engineLoopsRatios.push_back(engine.back() / loops.back());
    }
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("files: %d of %.1f s, %d rounds%s%s\n", count, clip, kRounds,
              verify ? ", verified, sources removed" : "", parallel ? ", engine parallel" : "");
  std::printf("engine: median %.3f s, best %.3f s\n", median(engine),
              *std::min_element(engine.begin(), engine.end()));
  std::printf("bare loop: median %.3f s, best %.3f s\n", median(bare),
              *std::min_element(bare.begin(), bare.end()));
  // Load-proof: what this process itself spent, the tools' time not counted.
  std::printf("processor time of this process per file: engine %.3f ms, bare loop %.3f ms\n",
              engineCpu * 1e3 / std::max(1, engineFiles), bareCpu * 1e3 / std::max(1, bareFiles));
  if (!engineGaps.empty() && !bareGaps.empty()) {
    const auto p90 = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() * 9 / 10];
    };
    std::printf(
        "no tool running between one file and the next, median (p90): engine %.0f us "
        "(%.0f), bare loop %.0f us (%.0f)\n",
        median(engineGaps), p90(engineGaps), median(bareGaps), p90(bareGaps));
    std::printf("each tool's run, exec to exit, median: engine %.0f us, bare loop %.0f us\n",
                median(engineRuns), median(bareRuns));
  }
  std::printf("ratio engine/bare, median of rounds: %.3f\n", median(ratios));
  std::printf("ratio engine/bare, best rounds: %.3f\n",
              *std::min_element(engine.begin(), engine.end()) /
                  *std::min_element(bare.begin(), bare.end()));
  if (parallel) {
    std::printf("engine one at a time: median %.3f s, best %.3f s (%d cores)\n", median(serial),
                *std::min_element(serial.begin(), serial.end()), cores);
    std::printf("ratio parallel/one at a time, median of rounds: %.3f\n", median(parallelRatios));
    std::printf("ratio parallel/one at a time, best rounds: %.3f\n",
                *std::min_element(engine.begin(), engine.end()) /
                    *std::min_element(serial.begin(), serial.end()));
    std::printf("the machine's own: %d bare loops at once over one, median of rounds: %.3f\n",
                cores, median(bareLoopsRatios));
    // The figure for a parallel batch: against what the machine gives as many bare loops.
    std::printf("ratio parallel engine/%d bare loops at once, median of rounds: %.3f\n", cores,
                median(engineLoopsRatios));
    std::printf("ratio parallel engine/%d bare loops at once, best rounds: %.3f\n", cores,
                *std::min_element(engine.begin(), engine.end()) /
                    *std::min_element(loops.begin(), loops.end()));
  }
  return 0;
}
