// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry for the metafile reader: any bytes, as EMF or WMF, must render or be refused,
// never crash, hang or read out of bounds.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "picture/metafile/metafile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  quillmere::renderMetafile(bytes);
  return 0;
}
