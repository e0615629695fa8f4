// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the text on the X clipboard, as another program reads it: clipboard_text
// End-to-end tests read a window's text this way after it was copied there with Ctrl+C (a
// message box copies its title and text, a list view its current cell).
#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
  std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
  std::putchar('\n');
  return 0;
}
