// Quillmere's entry: the application, the session, the drop window, then the event loop.
#include <QFile>
#include <cstdio>
#include <utility>

#include "about/about_box.h"
#include "app/session.h"
#include "engine/error.h"
#include "settings/settings_store.h"
#include "shell/desktop_shell.h"
#include "shell/dialogs.h"
#include "window/application.h"
#include "window/batch_window.h"
#include "window/main_window.h"
#include "window/message_boxes.h"

int main(int argc, char** argv) {
  using namespace quillmere;
  QuillmereApplication app(argc, argv);
  Session session(
      settingsPath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()));
  session.load();
  DesktopDialogs dialogs;
  MainWindow window(session, dialogs);
  AboutBox about;
  QObject::connect(&window, &MainWindow::aboutRequested, &about, [&about] { about.exec(); });
  if (auto* shell = dynamic_cast<DesktopShell*>(&session.shell())) {
    QObject::connect(shell, &DesktopShell::toolStarted, window.batchWindow(),
                     &BatchWindow::toolStarted);
  }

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
    session.position() = WindowPosition{window.x(), window.y()};
    try {
      session.save();
    } catch (const Error& error) {
      status = 1;
      std::fprintf(stderr, "quillmere: %s\n", errorBoxText(error.what()).c_str());
    }
    QCoreApplication::exit(status);
  });
  window.show();
  return app.exec();
}
