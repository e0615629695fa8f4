// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows a message box as the program shows its notices, for a test to compare the two on
// screen: message_box X Y TITLE TEXT [BUTTON]
// A box with no icon, an OK button and BUTTON beside it, at (X, Y); it stays until it is closed
// or killed.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: message_box X Y TITLE TEXT [BUTTON]\n");
    return 2;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(argv[3]),
                  QString::fromLocal8Bit(argv[4]), QMessageBox::Ok);
  if (argc > 5) box.addButton(QString::fromLocal8Bit(argv[5]), QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.move(std::atoi(argv[1]), std::atoi(argv[2]));
  box.show();
  return app.exec();
}
