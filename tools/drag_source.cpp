// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window that starts a real drag of file URIs when it is pressed, as a file manager does:
//   drag_source X Y FILE...
// It shows a 100 by 100 window at (X, Y); a left press there drags the files (text/uri-list),
// and the program prints "dropped" or "refused" when the drag ends, and exits a little later.
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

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
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    std::printf("%s\n", done == Qt::CopyAction ? "dropped" : "refused");
    std::fflush(stdout);
    // The target asks for the data after the drop: stay to answer, as a file manager does.
    QTimer::singleShot(3000, qApp, &QApplication::quit);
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
