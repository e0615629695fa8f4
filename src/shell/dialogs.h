// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's dialogs, boxes and program lookup, as the drop window uses them: behind an
// interface, so that the window's tests answer them with recording fakes. Every dialog and box
// is opened and answered later, through its callback: none runs an event loop of its own.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace quillmere {

inline constexpr char kProgramTitle[] = "Quillmere";

// What an open-file dialog asks for.
struct FileRequest final {
  QString objectName;  // names the dialog for tests and accessibility
  QString title;
  QString filter;      // Qt name filters, ";;" between them
  std::string folder;  // where it opens; empty: where the desktop chooses
  std::string name;    // the file name filled in
};

enum class Buttons { Ok, YesNoCancel };
enum class Icon { None, Question, Information };
enum class Answer { Ok, Yes, No, Cancel };

// A box that the user answers with one of its buttons.
struct Question final {
  QString caption;
  QString text;  // plain text: it may name files
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
};

class Dialogs {
 public:
  using ChosenFile = std::function<void(std::optional<std::string>)>;
  using ChosenFiles = std::function<void(std::vector<std::string>)>;

  virtual ~Dialogs() = default;
  // The folder browser; nothing when the user cancels.
  virtual void chooseFolder(QWidget* parent, const std::string& start, ChosenFile done) = 0;
  // One file, which need not exist; nothing when the user cancels.
  virtual void chooseFile(QWidget* parent, const FileRequest& request, ChosenFile done) = 0;
  // Existing files, several at once; empty when the user cancels.
  virtual void chooseFiles(QWidget* parent, const FileRequest& request, ChosenFiles done) = 0;
  // A box centred on the screen that keeps the program's other windows from input until it is
  // answered; `done` gets the button (closed otherwise: Cancel, or OK when that is its only one).
  virtual void ask(const Question& question, std::function<void(Answer)> done) = 0;
  // The default error handler: an error icon, titled "Quillmere", the message with its final
  // dot. Nothing waits for it; `closed`, when given, is called once the user has closed it.
  virtual void showError(const std::string& message, std::function<void()> closed = {}) = 0;
  // Where `program` is run from (see resolveProgram in file_services.h).
  virtual std::optional<std::string> resolveProgram(const std::string& program) = 0;
  // The user's desktop folder, or the home folder when there is none.
  virtual std::string desktopFolder() = 0;
};

// The real dialogs.
class DesktopDialogs final : public Dialogs {
 public:
  void chooseFolder(QWidget* parent, const std::string& start, ChosenFile done) override;
  void chooseFile(QWidget* parent, const FileRequest& request, ChosenFile done) override;
  void chooseFiles(QWidget* parent, const FileRequest& request, ChosenFiles done) override;
  void ask(const Question& question, std::function<void(Answer)> done) override;
  void showError(const std::string& message, std::function<void()> closed = {}) override;
  std::optional<std::string> resolveProgram(const std::string& program) override;
  std::string desktopFolder() override;
};

}  // namespace quillmere
