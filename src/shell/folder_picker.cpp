/*
 * Opens Qt's directory chooser at the given start path and returns the chosen folder, or nothing
 * when the dialog is cancelled.
 */
#include "shell/folder_picker.h"

#include <QFile>
#include <QFileDialog>

namespace quillmere {

std::optional<std::string> BrowseForFolder(QWidget* parent, const std::string& start) {
  const QString chosen = QFileDialog::getExistingDirectory(
      parent, QStringLiteral("Please specify a directory"), QFile::decodeName(start.c_str()),
      QFileDialog::ShowDirsOnly);
  if (chosen.isEmpty()) return std::nullopt;
  // Converted back to the file system's local byte encoding.
  return QFile::encodeName(chosen).toStdString();
}

}  // namespace quillmere
