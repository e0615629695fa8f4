// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <utility>

#include "engine/error.h"
#include "shell/file_services.h"

namespace quillmere {
namespace {

// Paths travel as bytes in std::string; these two convert them through Qt's file-name encoding,
// one in each direction.
QString fromBytes(const std::string& bytes) {
  return QFile::decodeName(bytes.c_str());
}
std::string toBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

// Opened, not executed: the program goes on while it is open, and `accepted` runs once the
// user has chosen. The dialog goes when it closes.
QFileDialog* openFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::FileMode mode,
                            std::function<void(const QStringList&)> accepted) {
  // With WA_DeleteOnClose the dialog frees itself once closed, so the returned pointer is valid
  // only while it is open.
  auto* dialog = new QFileDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(request.objectName);
  dialog->setWindowTitle(request.title);
  dialog->setFileMode(mode);
  // A folder dialog shows only folders and ignores the request's filter; the file modes take the
  // filter instead.
  if (mode == QFileDialog::Directory) {
    dialog->setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog->setNameFilter(request.filter);
  }
  // An empty folder or name leaves the dialog's own choice in place.
  if (!request.folder.empty()) dialog->setDirectory(fromBytes(request.folder));
  if (!request.name.empty()) dialog->selectFile(fromBytes(request.name));
  QObject::connect(
      dialog, &QFileDialog::finished, dialog, [dialog, accepted = std::move(accepted)](int result) {
        accepted(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
      });
  // open() returns at once and makes the dialog modal to its parent window only.
  dialog->open();
  return dialog;
}

QMessageBox* openBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                     QMessageBox::StandardButtons buttons) {
  // The box has no parent, so it is a window of its own; ApplicationModal then blocks input to
  // every other window of the program.
  auto* box = new QMessageBox(icon, caption, text, buttons);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Texts may carry file names and tool output: never markup, never a picture it names.
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  // A box that must be answered should not hide behind the stay-on-top window.
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  return box;
}

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::None:
      break;
  }
  // Icon::None, and any value the switch does not list, give a box without an icon.
  return QMessageBox::NoIcon;
}

}  // namespace

void DesktopDialogs::chooseFolder(QWidget* parent, const std::string& start, ChosenFile done) {
  FileRequest request;
  request.objectName = QStringLiteral("folderDialog");
  request.title =
      QCoreApplication::translate("quillmere::DesktopDialogs", "Please specify a directory");
  request.folder = start;
  openFileDialog(
      parent, request, QFileDialog::Directory, [done = std::move(done)](const QStringList& chosen) {
        // A cancel gives nothing; otherwise the first selected path, converted back to bytes.
        done(chosen.isEmpty() ? std::nullopt : std::optional<std::string>(toBytes(chosen.first())));
      });
}

void DesktopDialogs::chooseFile(QWidget* parent, const FileRequest& request, ChosenFile done) {
  openFileDialog(
      parent, request, QFileDialog::AnyFile, [done = std::move(done)](const QStringList& chosen) {
        done(chosen.isEmpty() ? std::nullopt : std::optional<std::string>(toBytes(chosen.first())));
      });
}

void DesktopDialogs::chooseFiles(QWidget* parent, const FileRequest& request, ChosenFiles done) {
  openFileDialog(parent, request, QFileDialog::ExistingFiles,
                 [done = std::move(done)](const QStringList& chosen) {
                   // Every chosen file, in the dialog's order; a cancel gives an empty vector.
                   std::vector<std::string> files;
                   for (const QString& file : chosen) files.push_back(toBytes(file));
                   done(std::move(files));
                 });
}

void DesktopDialogs::ask(const Question& question, std::function<void(Answer)> done) {
  // Only Buttons::Ok gets a single button; every other value gets Yes, No and Cancel.
  const bool okOnly = question.buttons == Buttons::Ok;
  QMessageBox* box =
      openBox(toQt(question.icon), question.caption, question.text,
              okOnly ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  box->setObjectName(QStringLiteral("questionBox"));
  QObject::connect(box, &QMessageBox::finished, box, [box, okOnly, done = std::move(done)] {
    // Closing the box without a listed button lands in the default branch: Cancel for a
    // Yes/No/Cancel box, OK for a box with only OK.
    switch (box->standardButton(box->clickedButton())) {
      case QMessageBox::Yes:
        return done(Answer::Yes);
      case QMessageBox::No:
        return done(Answer::No);
      case QMessageBox::Ok:
        return done(Answer::Ok);
      default:
        return done(okOnly ? Answer::Ok : Answer::Cancel);
    }
  });
  // Shown, not open(): open() would make it modal to a parent that it does not have.
  box->show();
}

void DesktopDialogs::showError(const std::string& message, std::function<void()> closed) {
  QMessageBox* box = openBox(QMessageBox::Critical, QString::fromLatin1(kProgramTitle),
                             QString::fromStdString(errorBoxText(message)), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("errorBox"));
  // finished carries a result code that `closed` takes no argument for, and Qt drops it. With no
  // `closed`, the box is shown and forgotten, and frees itself once shut.
  if (closed) QObject::connect(box, &QMessageBox::finished, box, std::move(closed));
  box->show();
}

std::optional<std::string> DesktopDialogs::resolveProgram(const std::string& program) {
  // An absolute or relative path with a slash is taken as it is when it names a file, and a bare
  // name is searched for in PATH.
  return quillmere::resolveProgram(program);
}

std::string DesktopDialogs::desktopFolder() {
  // XDG_DESKTOP_DIR from user-dirs.dirs, or ~/Desktop; the home folder when it is not there.
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QDir(desktop).exists()) return toBytes(desktop);
  return toBytes(QDir::homePath());
}

}  // namespace quillmere
