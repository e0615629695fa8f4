// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that starts a real drag of file URIs when it is pressed, as a file manager does:
//   drag_source X Y FILE...
// It shows a 100 by 100 window at (X, Y); a left press there drags the files (text/uri-list).
// It prints "accepted" once a target under the pointer has said it takes the files (a test
// releases the button only then), and "dropped" or "refused" when the drag ends. Its window
// goes at once, so the next drag's source is alone on the screen; the program stays until the
// target has said it is finished with the data, as a file manager does, then exits.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void say(const char* what) {
  std::printf("%s\n", what);
  std::fflush(stdout);
}

class Source final : public QWidget {
 public:
  explicit Source(QStringList files) : files_(std::move(files)) {
    setWindowTitle(QStringLiteral("drag source"));
    setWindowFlag(Qt::FramelessWindowHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 200, 0));
    setPalette(p);
    setAutoFillBackground(true);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    QByteArray list;
    for (const QString& f : files_) {
      list += "file://" + QFile::encodeName(f).toPercentEncoding("/") + "\r\n";
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/uri-list"), list);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    connect(drag, &QDrag::actionChanged, this, [](Qt::DropAction action) {
      if (action == Qt::CopyAction) say("accepted");
    });
    // The platform's drag owns the object after the drop and deletes it when the target's
    // "finished" comes, that is once the target has taken the data.
    connect(drag, &QObject::destroyed, qApp, &QApplication::quit);
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    hide();
    say(done == Qt::CopyAction ? "dropped" : "refused");
    if (done != Qt::CopyAction) {
      QApplication::quit();
      return;
    }
    // A target that never says it is finished is not waited for without end.
    QTimer::singleShot(10000, qApp, &QApplication::quit);
  }

 private:
  QStringList files_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: drag_source X Y FILE...\n");
    return 2;
  }
  QStringList files;
  for (int i = 3; i < argc; ++i) files << QFile::decodeName(argv[i]);
  Source source(files);
  source.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), 100, 100);
  source.show();
  return app.exec();
}
