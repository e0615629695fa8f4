// What the engine and its launcher add to converting many small files: the same wavpack
// commands through the engine (real launcher, no window) and from a bare loop that starts each
// and waits for it, in alternating rounds. Prints the times and, last, their ratio (engine /
// bare) of the best rounds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/batch.h"
#include "shell/desktop_shell.h"
#include "support/wav_writer.h"

extern char** environ;

namespace {

class QuietView final : public quillmere::BatchView {
 public:
  int failures = 0;
  void SetBusy() override {}
  void SetIdle() override {}
  quillmere::Answer MessageBox(const std::string&, const std::string&, quillmere::Buttons,
                               quillmere::Icon) override {
    return quillmere::Answer::Ok;
  }
  void ShowNotice(const std::string&) override { ++failures; }
  void ShowError(const std::string&) override { ++failures; }
};

double Engine(const std::vector<std::string>& files, const std::string& outDir) {
  quillmere::Options options;
  options.outputDir = outDir;
  QuietView view;
  quillmere::DesktopShell shell;
  quillmere::Converter converter(options, shell, view);
  QElapsedTimer timer;
  timer.start();
  converter.fdFilesDrop(files);
  while (converter.Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = timer.nsecsElapsed() / 1e9;
  if (view.failures) std::fprintf(stderr, "engine: %d files failed\n", view.failures);
  return seconds;
}

double Bare(const std::vector<std::string>& files, const std::string& outDir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  QElapsedTimer timer;
  timer.start();
  for (const std::string& source : files) {
    std::string target = outDir + "/" + source.substr(source.rfind('/') + 1);
    target.replace(target.size() - 3, 3, "wv");
    std::string mode = "-h", o = "-o", name = "wavpack", src = source;
    char* argv[] = {name.data(), mode.data(), src.data(), o.data(), target.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "wavpack", &actions, nullptr, argv, environ) != 0) return -1;
    int status;
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 200;
  QTemporaryDir dir;
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const std::string path = dir.filePath(QString("in/clip%1.wav").arg(i)).toStdString();
    QDir().mkpath(dir.filePath("in"));
    quillmere::testing::WriteWav(path, 0.2, i + 1);
    files.push_back(path);
  }
  // Alternating rounds, each into a fresh folder (an existing target would make wavpack ask),
  // after one warm-up round. Noise on a shared machine only ever adds time, so the figure is
  // the ratio of the best rounds; the median of the rounds' ratios shows how noisy it was.
  QDir().mkpath(dir.filePath("warm"));
  Bare(files, dir.filePath("warm").toStdString());
  constexpr int kRounds = 9;
  std::vector<double> engine, bare, ratios;
  for (int round = 0; round < kRounds; ++round) {
    const QString e = dir.filePath(QString("engine%1").arg(round));
    const QString b = dir.filePath(QString("bare%1").arg(round));
    QDir().mkpath(e);
    QDir().mkpath(b);
    engine.push_back(Engine(files, e.toStdString()));
    bare.push_back(Bare(files, b.toStdString()));
    ratios.push_back(engine.back() / bare.back());
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("files: %d of 0.2 s, %d rounds\n", count, kRounds);
  std::printf("engine: median %.3f s, best %.3f s\n", median(engine),
              *std::min_element(engine.begin(), engine.end()));
  std::printf("bare loop: median %.3f s, best %.3f s\n", median(bare),
              *std::min_element(bare.begin(), bare.end()));
  std::printf("ratio engine/bare, median of rounds: %.3f\n", median(ratios));
  std::printf("ratio engine/bare, best rounds: %.3f\n",
              *std::min_element(engine.begin(), engine.end()) /
                  *std::min_element(bare.begin(), bare.end()));
  return 0;
}
