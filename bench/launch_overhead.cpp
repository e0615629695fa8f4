// What the engine and its launcher add to converting many small files: the same wavpack
// commands once through the engine (real launcher, no window) and once from a bare loop that
// starts each and waits for it. Prints both times and their ratio (engine / bare) last.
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
  quillmere::TOptions options;
  options.OutputDir = outDir;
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
  // after one warm-up round; the best round of each counts.
  QDir().mkpath(dir.filePath("warm"));
  Bare(files, dir.filePath("warm").toStdString());
  double engine = 1e9, bare = 1e9;
  for (int round = 0; round < 3; ++round) {
    const QString e = dir.filePath(QString("engine%1").arg(round));
    const QString b = dir.filePath(QString("bare%1").arg(round));
    QDir().mkpath(e);
    QDir().mkpath(b);
    engine = std::min(engine, Engine(files, e.toStdString()));
    bare = std::min(bare, Bare(files, b.toStdString()));
  }
  std::printf("files: %d of 0.2 s\n", count);
  std::printf("engine (best of 3): %.3f s\n", engine);
  std::printf("bare loop (best of 3): %.3f s\n", bare);
  std::printf("ratio engine/bare: %.3f\n", engine / bare);
  return 0;
}
