// The application object: the program's name, the default error handler for anything that
// escapes an event handler, and a clean end on the signals a desktop session sends.
#pragma once

#include <QApplication>

namespace quillmere {

class QuillmereApplication final : public QApplication {
  Q_OBJECT
 public:
  QuillmereApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 signals:
  // SIGTERM, SIGINT or SIGHUP arrived: the program should end as if its window were closed,
  // so that the settings are saved.
  void terminationRequested();
};

}  // namespace quillmere
