// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths as the windows show them: the file system's bytes decoded as the system decodes names.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace quillmere {

inline QString pathText(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

// The file-name part, the text after the last '/'.
inline QString fileNameText(const std::string& path) {
  const auto slash = path.rfind('/');
  return pathText(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace quillmere
