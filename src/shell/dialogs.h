// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's dialogs and program lookup, as the drop window uses them: behind an interface,
// so that the window's tests answer them with recording fakes.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace quillmere {

// What an open-file dialog asks for.
struct FileRequest final {
  QString objectName;  // names the dialog for tests and accessibility
  QString title;
  QString filter;      // Qt name filters, ";;" between them
  std::string folder;  // where it opens; empty: where the desktop chooses
  std::string name;    // the file name filled in
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The folder browser; nothing when the user cancels.
  virtual std::optional<std::string> chooseFolder(QWidget* parent, const std::string& start) = 0;
  // One file, which need not exist; nothing when the user cancels.
  virtual std::optional<std::string> chooseFile(QWidget* parent, const FileRequest& request) = 0;
  // Existing files, several at once; empty when the user cancels.
  virtual std::vector<std::string> chooseFiles(QWidget* parent, const FileRequest& request) = 0;
  // Where `program` is run from (see resolveProgram in file_services.h).
  virtual std::optional<std::string> resolveProgram(const std::string& program) = 0;
  // The user's desktop folder, or the home folder when there is none.
  virtual std::string desktopFolder() = 0;
};

// The real dialogs.
class DesktopDialogs final : public Dialogs {
 public:
  std::optional<std::string> chooseFolder(QWidget* parent, const std::string& start) override;
  std::optional<std::string> chooseFile(QWidget* parent, const FileRequest& request) override;
  std::vector<std::string> chooseFiles(QWidget* parent, const FileRequest& request) override;
  std::optional<std::string> resolveProgram(const std::string& program) override;
  std::string desktopFolder() override;
};

}  // namespace quillmere
