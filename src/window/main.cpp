// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quillmere's entry: the command line, a hand-over to the running instance, or the application
// and its event loop.
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <cstdlib>
#include <string>

#include "app/command_line_files.h"
#include "app/library_check.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "settings/settings_store.h"
#include "window/application.h"

namespace {

// Placing the window and keeping it on top need X11: on a Wayland session the program runs
// through XWayland, unless the user chose a platform.
void preferXWayland() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if ((platform && *platform) || !display || !*display) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if ((wayland && *wayland) || (session && std::string(session) == "wayland")) {
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillmere;
  catchTerminationSignals();
  // glibc raises its trim threshold to twice the largest block given back (up to 64 MiB), and
  // malloc_trim leaves the top of another thread's arena alone: the megabytes of a library's
  // listing, made on a thread of the pool, stayed resident after the batch. Held at glibc's
  // default, every arena gives back what is freed at its top.
  ::mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (commandLine.exit) return commandLine.exitCode;
  // No display and no instance: a check is the same in a script as beside a running window.
  if (commandLine.check) return checkLibrary(commandLine.files, commandLine.quick);
  preferXWayland();
  // A second start hands its files to the running window: one window, one writer of the
  // settings file.
  SingleInstance instance;
  if (instance.handToRunning(commandLine.files)) return 0;

  QApplication app(argc, argv);
  installTranslations();
  if (!instance.listen() && instance.handToRunning(commandLine.files)) return 0;
  Application::Parts parts;
  parts.settingsPath =
      settingsPath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  parts.instance = &instance;
  Application program(std::move(parts));
  QObject::connect(&program, &Application::finished, &app, &QCoreApplication::exit);
  program.start(commandLine.files);
  return app.exec();
}
