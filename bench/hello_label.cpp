// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the program's start and idle memory: the smallest Qt Widgets program that
// shows a window, a QLabel saying "hello", on the same platform plugin.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("hello"));
  label.setWindowTitle(QStringLiteral("hello"));
  label.show();
  return app.exec();
}
