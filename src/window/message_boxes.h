// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's message boxes: questions and notices of the batch, and the default error
// handler's box.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

#include "model/reason_text.h"

class QWidget;

namespace quillmere {

inline constexpr char kProgramTitle[] = "Quillmere";

enum class Buttons { Ok, YesNoCancel };
enum class Icon { None, Question, Information };
enum class Answer { Ok, Yes, No, Cancel };

// A modal box centred on the screen; returns the button pressed.
Answer askUser(const QString& text, const QString& caption, Buttons buttons, Icon icon);

// Titled "Quillmere", an OK button, no icon, never waited for: for what a batch has to say at its
// end, so that the drops behind it go on. `details`, when given, is a second button that calls
// `showDetails`. The box is opened, placed at `place(its size)`, and deletes itself on closing.
QWidget* openNotice(const QString& text, const QString& details = {},
                    std::function<void()> showDetails = {},
                    std::function<QPoint(QSize)> place = {});

// The default error handler: an error icon, titled "Quillmere", the message with its final dot.
void showErrorBox(const std::string& message);

// Runs `handler`, showing what it throws in the error box; the program goes on.
template <typename Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    showErrorBox(ErrorText::of(error).toStdString());
  }
}

}  // namespace quillmere
