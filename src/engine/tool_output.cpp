// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tool_output.h"

#include <QTimerEvent>
#include <algorithm>

namespace quillmere {

int lastPercent(std::string_view text, int previous) {
  constexpr std::string_view kDone = "% done";
  for (std::size_t at = text.find(kDone); at != std::string_view::npos;
       at = text.find(kDone, at + kDone.size())) {
    int value = 0, digits = 0;
    for (int scale = 1; digits < 3 && at > std::size_t(digits); ++digits, scale *= 10) {
      const char c = text[at - std::size_t(digits) - 1];
      if (c < '0' || c > '9') break;
      value += (c - '0') * scale;
    }
    if (digits > 0 && value <= 100) previous = value;
  }
  return previous;
}

ToolOutput::ToolOutput(QObject* parent) : QObject(parent) {}

void ToolOutput::feed(std::string_view bytes) {
  line_.feed(bytes);
  setWaiting(false);
  // A figure may come in two reads: the end of the last one is looked at again with this one.
  std::string text = std::move(tail_);
  text.append(bytes);
  if (const int percent = lastPercent(text, percent_); percent != percent_) {
    percent_ = percent;
    emit percentChanged(percent);
  }
  tail_ = text.substr(text.size() - std::min(text.size(), kTail));
  // A tool that has said something and then goes quiet may be asking: looked at once the
  // output has rested.
  if (open_) quiet_.start(kQuestionDelayMs, this);
}

void ToolOutput::answered() {
  quiet_.stop();
  setWaiting(false);
}

void ToolOutput::closed() {
  open_ = false;
  answered();
}

void ToolOutput::timerEvent(QTimerEvent* event) {
  if (event->timerId() != quiet_.timerId()) return QObject::timerEvent(event);
  quiet_.stop();
  // A tool that stops in the middle of a line that is not its progress is waiting for an answer.
  const std::string& line = line_.current();
  const bool blank = line.find_first_not_of(' ') == std::string::npos;
  if (open_ && !blank && line.find("% done") == std::string::npos) setWaiting(true);
}

void ToolOutput::setWaiting(bool waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  emit waitingChanged(waiting);
}

}  // namespace quillmere
