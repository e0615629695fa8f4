// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the sample metafiles into FOLDER: make_metafile FOLDER
// (sample.emf and sample.wmf drawings, bitmap.emf and bitmap.wmf with an embedded bitmap).
#include <QFile>
#include <cstdio>

#include "support/metafile_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_metafile FOLDER\n");
    return 2;
  }
  using namespace quillmere::testing;
  WmfWriter wmf;
  wmf.record(0x02FC, {0, 0x30A0, 0xE0, 0})  // a sky-blue brush
      .record(0x012D, {0})
      .record(0x0418, {90, 90, 10, 10})
      .record(0x02FC, {0, int(kRed), 0, 0})
      .record(0x012D, {1})
      .record(0x0817, {50, 90, 50, 10, 90, 90, 10, 10})
      .record(0x041B, {60, 60, 40, 40});
  const QString folder = QFile::decodeName(argv[1]);
  for (const auto& [name, data] :
       {std::pair{QStringLiteral("/sample.emf"), sampleEmf()},
        std::pair{QStringLiteral("/sample.wmf"), wmf.file(QRect(0, 0, 100, 100))},
        std::pair{QStringLiteral("/bitmap.emf"), sampleBitmapEmf()},
        std::pair{QStringLiteral("/bitmap.wmf"), sampleBitmapWmf()}}) {
    QFile file(folder + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) return 1;
  }
  return 0;
}
