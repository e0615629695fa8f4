// Quillmere's entry: the application, the drop window, then the event loop.
#include <QFile>

#include "about/about_box.h"

#include "settings/settings_store.h"
#include "shell/desktop_shell.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  quillmere::QuillmereApplication app(argc, argv);
  // The options live as long as the program, outside the window.
  static quillmere::TOptions options;
  quillmere::DesktopShell shell(quillmere::ConsoleWindows());
  const std::string settings = quillmere::SettingsPath(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  int result = 0;
  {
    quillmere::TfrmMain window(options, shell, settings);
    quillmere::TfrmAboutBox about;
    window.ShowAbout = [&about] { about.exec(); };
    window.show();
    result = app.exec();
    window.hide();
  }  // the window saves the settings as it goes
  QApplication::closeAllWindows();
  return result;
}
