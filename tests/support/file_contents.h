// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a whole file back in tests.
#pragma once

#include <QFile>
#include <QString>

namespace quillmere::testing {

// The file's bytes, or nothing when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString FileText(const QString& path) {
  return QString::fromUtf8(FileBytes(path));
}

}  // namespace quillmere::testing
