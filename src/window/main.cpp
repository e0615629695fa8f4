// Quillmere's entry: the application, the drop window, then the event loop.
#include <QFile>
#include <QPointer>

#include "about/about_box.h"

#include "settings/settings_store.h"
#include "shell/desktop_shell.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  quillmere::QuillmereApplication app(argc, argv);
  // The options live as long as the program, outside the window.
  static quillmere::Options options;
  // Consoles open beside the drop window, which exists by the time the first tool starts.
  QPointer<QWidget> dropWindow;
  quillmere::DesktopShell shell(quillmere::ConsoleWindows(
      [&dropWindow] { return dropWindow ? dropWindow->frameGeometry() : QRect(); }));
  const std::string settings = quillmere::SettingsPath(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  int result = 0;
  {
    quillmere::TfrmMain window(options, shell, settings);
    dropWindow = &window;
    quillmere::TfrmAboutBox about;
    window.ShowAbout = [&about] { about.exec(); };
    QObject::connect(&app, &quillmere::QuillmereApplication::terminationRequested, &window,
                     &QWidget::close);
    window.show();
    result = app.exec();
    window.hide();
  }  // the window saves the settings as it goes
  QApplication::closeAllWindows();
  return result;
}
