// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one tool through the program's launcher, then quits after the given time without
// waiting for it, the way Quillmere does when the user exits during a conversion. With --feed,
// the words up to "--" are a feeder piped into the tool.
//   launch_and_quit DELAY_MS [--feed FEEDER [ARGS...] --] PROGRAM [ARGS...]
// Exits 0 after the quit; 3 when the tool ended first, as then nothing was left running.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/tool_run.h"
#include "shell/desktop_shell.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(
        stderr, "usage: launch_and_quit DELAY_MS [--feed FEEDER [ARGS...] --] PROGRAM [ARGS...]\n");
    return 2;
  }
  quillmere::DesktopShell shell;
  int at = 2;
  std::optional<quillmere::FeederCommand> feeder;
  if (std::strcmp(argv[at], "--feed") == 0 && at + 1 < argc) {
    feeder = quillmere::FeederCommand{argv[at + 1], {}};
    for (at += 2; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
      feeder->args.emplace_back(argv[at]);
    }
    if (++at >= argc) return 2;
  }
  quillmere::ToolCommand command{argv[at], {}, feeder};
  for (int i = at + 1; i < argc; ++i) command.args.emplace_back(argv[i]);
  bool endedFirst = false;
  quillmere::Launch launch;
  quillmere::ToolRun* run = shell.launch(command, launch);
  if (!run) {
    std::fprintf(stderr, "launch_and_quit: %s: %s\n", argv[2], std::strerror(launch.error));
    return 1;
  }
  QObject::connect(run, &quillmere::ToolRun::finished, &app, [&endedFirst] {
    std::fprintf(stderr, "launch_and_quit: the tool ended before the quit\n");
    endedFirst = true;
  });
  QTimer::singleShot(std::atoi(argv[1]), &app, &QCoreApplication::quit);
  const int status = app.exec();
  return endedFirst ? 3 : status;
}
