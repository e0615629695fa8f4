// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the launcher adds to a FLAC's piped encode: the program's own `flac -d -c -s SRC |
// wavpack -h -m -y - -o DST` commands, one file after another, through the desktop shell's
// launcher (one run, one process group, the event loop told of each end) and from a bare loop
// that pipes the two itself, in alternating rounds. Prints the times and, last, their ratio
// (launcher / bare), of the rounds' medians and of the best rounds.
//   bench_flac_pipe [FILES [SECONDS [ROUNDS]]]
#include <sys/wait.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bare_command.h"
#include "engine/tool_run.h"
#include "shell/desktop_shell.h"
#include "support/wav_writer.h"

namespace {

qint64 median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  takeToolPriority();
  const int files = argc > 1 ? std::atoi(argv[1]) : 24;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
  QTemporaryDir dir;
  std::vector<quillmere::ToolCommand> commands;
  for (int i = 0; i < files; ++i) {
    const std::string stem = dir.filePath(QString::number(i)).toStdString();
    if (!quillmere::testing::WriteWav(stem + ".wav", seconds, i + 1) ||
        QProcess::execute("flac", {"-s", "-f", QString::fromStdString(stem + ".wav"), "-o",
                                   QString::fromStdString(stem + ".flac")}) != 0) {
      std::fprintf(stderr, "bench_flac_pipe: cannot make the FLAC files\n");
      return 2;
    }
    commands.push_back(
        quillmere::flacEncoderCommand(quillmere::Options{}, "flac", stem + ".flac", stem + ".wv"));
  }
  quillmere::DesktopShell shell;
  // One file after another, each started from the event loop as the last one's end is heard.
  const auto throughLauncher = [&] {
    std::size_t next = 0;
    bool failed = false;
    std::function<void()> startNext = [&] {
      if (next == commands.size()) {
        QCoreApplication::quit();
        return;
      }
      quillmere::Launch launch;
      quillmere::ToolRun* run = shell.launch(commands[next++], launch);
      if (!run) {
        failed = true;
        QCoreApplication::quit();
        return;
      }
      QObject::connect(run, &quillmere::ToolRun::finished, &shell,
                       [&](const quillmere::ToolEnd& end) {
                         failed = failed || !end.ok();
                         startNext();
                       });
    };
    startNext();
    QCoreApplication::exec();
    return !failed;
  };
  const auto bare = [&] {
    for (const quillmere::ToolCommand& command : commands) {
      if (runBare(command) != 0) return false;
    }
    return true;
  };
  std::vector<qint64> launcher, loop;
  for (int r = 0; r < rounds; ++r) {
    QElapsedTimer clock;
    clock.start();
    if (!throughLauncher()) return 1;
    launcher.push_back(clock.elapsed());
    clock.restart();
    if (!bare()) return 1;
    loop.push_back(clock.elapsed());
  }
  const qint64 a = *std::min_element(launcher.begin(), launcher.end());
  const qint64 b = *std::min_element(loop.begin(), loop.end());
  std::printf("bench_flac_pipe: %d FLAC files of %.1f s, %d rounds\n", files, seconds, rounds);
  std::printf("launcher: median %lld ms, best %lld ms\n", (long long)median(launcher),
              (long long)a);
  std::printf("bare pipe loop: median %lld ms, best %lld ms\n", (long long)median(loop),
              (long long)b);
  std::printf("ratio launcher/bare, median of rounds: %.3f\n",
              double(median(launcher)) / double(median(loop)));
  std::printf("ratio launcher/bare, best rounds: %.3f\n", double(a) / double(b));
  return 0;
}
