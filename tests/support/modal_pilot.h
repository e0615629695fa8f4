// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers the modal message boxes and file dialogs that a test's actions open, the way a user
// would: each box is recorded as "title | text" and closed with the next queued button.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>

namespace quillmere::testing {

class ModalPilot final : public QObject {
 public:
  ModalPilot() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalPilot::Look);
    timer_.start();
  }

  std::deque<QMessageBox::StandardButton> buttons;
  // Fills in and accepts (or, returning false, rejects) the next file dialog.
  std::deque<std::function<bool(QFileDialog*)>> dialogs;
  QStringList seen;

 private:
  void Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      seen << box->windowTitle() + " | " + box->text();
      const auto button = buttons.empty() ? QMessageBox::Ok : buttons.front();
      if (!buttons.empty()) buttons.pop_front();
      box->button(button)->click();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
      seen << "dialog " + dialog->windowTitle();
      auto answer = dialogs.empty() ? [](QFileDialog*) { return false; } : dialogs.front();
      if (!dialogs.empty()) dialogs.pop_front();
      if (answer(dialog)) {
        QMetaObject::invokeMethod(dialog, "accept");  // what its OK button does
      } else {
        dialog->reject();
      }
    }
  }

  QTimer timer_;
};

}  // namespace quillmere::testing
