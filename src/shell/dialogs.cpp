// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include "shell/file_services.h"

namespace quillmere {
namespace {

QString fromBytes(const std::string& bytes) {
  return QFile::decodeName(bytes.c_str());
}
std::string toBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

void prepare(QFileDialog& dialog, const FileRequest& request) {
  dialog.setObjectName(request.objectName);
  dialog.setWindowTitle(request.title);
  dialog.setNameFilter(request.filter);
  if (!request.folder.empty()) dialog.setDirectory(fromBytes(request.folder));
  if (!request.name.empty()) dialog.selectFile(fromBytes(request.name));
}

}  // namespace

std::optional<std::string> DesktopDialogs::chooseFolder(QWidget* parent, const std::string& start) {
  const QString chosen = QFileDialog::getExistingDirectory(
      parent,
      QCoreApplication::translate("quillmere::DesktopDialogs", "Please specify a directory"),
      fromBytes(start), QFileDialog::ShowDirsOnly);
  if (chosen.isEmpty()) return std::nullopt;
  return toBytes(chosen);
}

std::optional<std::string> DesktopDialogs::chooseFile(QWidget* parent, const FileRequest& request) {
  QFileDialog dialog(parent);
  prepare(dialog, request);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return toBytes(dialog.selectedFiles().constFirst());
}

std::vector<std::string> DesktopDialogs::chooseFiles(QWidget* parent, const FileRequest& request) {
  QFileDialog dialog(parent);
  prepare(dialog, request);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  std::vector<std::string> files;
  if (dialog.exec() != QDialog::Accepted) return files;
  for (const QString& file : dialog.selectedFiles()) files.push_back(toBytes(file));
  return files;
}

std::optional<std::string> DesktopDialogs::resolveProgram(const std::string& program) {
  return quillmere::resolveProgram(program);
}

std::string DesktopDialogs::desktopFolder() {
  // XDG_DESKTOP_DIR from user-dirs.dirs, or ~/Desktop; the home folder when it is not there.
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QDir(desktop).exists()) return toBytes(desktop);
  return toBytes(QDir::homePath());
}

}  // namespace quillmere
