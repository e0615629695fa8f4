// The application object: the program's name, and the default error handler for anything that
// escapes an event handler.
#pragma once

#include <QApplication>

namespace quillmere {

class QuillmereApplication final : public QApplication {
 public:
  QuillmereApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quillmere
