// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notice at a batch's end, and the default error handler around the window's handlers.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <exception>
#include <functional>

#include "shell/dialogs.h"

#include "model/reason_text.h"

class QWidget;

namespace quillmere {

// Titled "Quillmere", an OK button, no icon, never waited for: for what a batch has to say at its
// end, so that the drops behind it go on. `details`, when given, is a second button that calls
// `showDetails`. The box is opened, placed at `place(its size)`, and deletes itself on closing.
QWidget* openNotice(const QString& text, const QString& details = {},
                    std::function<void()> showDetails = {},
                    std::function<QPoint(QSize)> place = {});

// Runs `handler`, showing what it throws in the error box; the program goes on.
template <typename Handler>
void guarded(Dialogs& dialogs, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs.showError(ErrorText::of(error).toStdString());
  }
}

}  // namespace quillmere
