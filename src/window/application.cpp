#include "window/application.h"

#include <QIcon>

#include "window/message_boxes.h"

namespace quillmere {

QuillmereApplication::QuillmereApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromLatin1(kProgramTitle));
  setApplicationVersion(QStringLiteral("1.3"));
  setDesktopFileName(QStringLiteral("quillmere"));
  setWindowIcon(QIcon(QStringLiteral(":/quillmere/icon.svg")));
  // Console windows of failed tools may stay open; the program ends with its drop window.
  setQuitOnLastWindowClosed(false);
}

bool QuillmereApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unexpected error");
  }
  return false;
}

}  // namespace quillmere
