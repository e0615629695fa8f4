// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quillmere's entry: the command line, the one running instance, the session, the drop window,
// then the event loop.
#include <malloc.h>

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "about/about_box.h"
#include "app/command_line_files.h"
#include "app/library_check.h"
#include "app/session.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "engine/error.h"
#include "model/batch_model.h"
#include "model/gain_text.h"
#include "settings/settings_store.h"
#include "shell/desktop_notification.h"
#include "shell/dialogs.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/message_boxes.h"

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

// A batch that took this long is worth a desktop notification when nobody is watching.
constexpr qint64 kNotifyAfterMs = 10000;

}  // namespace

int main(int argc, char** argv) {
  using namespace quillmere;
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

  QuillmereApplication app(argc, argv);
  installTranslations();
  if (!instance.listen() && instance.handToRunning(commandLine.files)) return 0;
  Session session(
      settingsPath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  session.load();
  DesktopDialogs dialogs;
  MainWindow window(session, dialogs);
  // Made when asked for, not at every start that never shows it.
  QObject::connect(&window, &MainWindow::aboutRequested, &window, [] {
    AboutBox about;
    about.exec();
  });
  QObject::connect(&instance, &SingleInstance::filesReceived, &window,
                   [&window](const std::vector<std::string>& files) {
                     if (!files.empty()) {
                       window.convert(files);
                       return;
                     }
                     window.show();
                     window.raise();
                     window.activateWindow();
                   });
  QObject::connect(&window, &MainWindow::batchFinished, &app,
                   [&session](const BatchSummary& summary, qint64 elapsedMs, bool active) {
                     if (elapsedMs > kNotifyAfterMs && !active) {
                       notifyBatchDone(summary.done, summary.failed,
                                       GainText::of(session.model().gains()));
                     }
                   });

  // The settings are saved while the event loop still runs, so that a failure can be shown.
  int status = 0;
  bool ending = false;
  QObject::connect(&window, &MainWindow::quitRequested, &app, [&] {
    if (std::exchange(ending, true)) return;
    try {
      session.save();
    } catch (const Error& error) {
      status = 1;
      showErrorBox(error.what());
    }
    QCoreApplication::exit(status);
  });
  // A session's end (logout) must not wait for anybody to close a box: the failure goes to
  // the exit status and stderr.
  QObject::connect(&app, &QuillmereApplication::terminationRequested, &app, [&] {
    if (std::exchange(ending, true)) return;
    session.batch().cancel();
    window.storePositions();
    try {
      session.save();
    } catch (const Error& error) {
      status = 1;
      std::fprintf(stderr, "quillmere: %s\n", errorBoxText(error.what()).c_str());
    }
    QCoreApplication::exit(status);
  });
  window.show();
  if (!commandLine.files.empty()) window.convert(commandLine.files);
  return app.exec();
}
