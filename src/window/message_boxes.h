// The program's message boxes: questions and notices of the batch, and the default error
// handler's box.
#pragma once

#include <string>

#include "engine/services.h"

class QWidget;

namespace quillmere {

inline constexpr char kProgramTitle[] = "Quillmere";

// A modal box centred on the screen; returns the button pressed.
Answer askUser(const std::string& text, const std::string& caption, Buttons buttons, Icon icon);

// Titled "Quillmere", one OK button, no icon.
void showNotice(const std::string& text);

// The same box, without waiting for it: for what a batch has to say at its end, so that the
// drops behind it go on.
void openNotice(const std::string& text);

// The default error handler: an error icon, titled "Quillmere", the message with its final dot.
void showErrorBox(const std::string& message);

// Runs `handler`, showing what it throws in the error box; the program goes on.
template <typename Handler>
void guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    showErrorBox(error.what());
  }
}

}  // namespace quillmere
