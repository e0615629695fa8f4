// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts one tool through the program's launcher, then quits after the given time without
// waiting for it, the way Quillmere does when the user exits during a conversion.
//   launch_and_quit DELAY_MS PROGRAM [ARGS...]
// Exits 0 after the quit; 3 when the tool ended first, as then nothing was left running.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/tool_run.h"
#include "shell/desktop_shell.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: launch_and_quit DELAY_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  quillmere::DesktopShell shell;
  quillmere::ToolCommand command{argv[2], {}};
  for (int i = 3; i < argc; ++i) command.args.emplace_back(argv[i]);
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
