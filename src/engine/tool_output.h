// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the batch reads of a running tool's output, the one place it is taken apart for its
// facts: the tool's last word (for a failed file's reason), its percentage, and whether it waits
// for an answer. The consoles show the text; they need not read it again for these.
#pragma once

#include <QBasicTimer>
#include <QByteArray>
#include <QObject>
#include <string>
#include <string_view>

#include "engine/services.h"
#include "engine/tool_line.h"

namespace quillmere {

class ToolOutput final : public QObject {
  Q_OBJECT
 public:
  explicit ToolOutput(QObject* parent = nullptr);

  // The run's output, as it comes, in any pieces.
  void feed(std::string_view bytes);
  // An answer reached the tool: it goes on, and is not waiting until it stops again.
  void answered();
  // Its input closed or it ended: nothing it asks can be answered any more.
  void closed();

  // The last line that is neither its progress nor its banner; empty when none.
  std::string lastLine() const { return line_.last(); }
  // Lines that start with `prefix` are its last word over later ones (see ToolLine::prefer).
  void preferLines(std::string prefix) { line_.prefer(std::move(prefix)); }
  // The last "NN% done", or -1.
  int percent() const { return percent_; }
  // Stopped mid-line, for kQuestionDelayMs, on a line that is not its progress.
  bool isWaiting() const { return waiting_; }

  // How long a tool may sit in the middle of a line before it is taken to be asking.
  static constexpr int kQuestionDelayMs = 300;

 signals:
  void percentChanged(int percent);
  void waitingChanged(bool waiting);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void setWaiting(bool waiting);

  // Enough of the last read for a figure cut in two: "100% done" but its last letter.
  static constexpr std::size_t kTail = 8;

  ToolLine line_;
  std::string tail_;
  QBasicTimer quiet_;
  int percent_ = -1;
  bool waiting_ = false;
  bool open_ = true;
};

// The newest "NN% done" in `text`, or `previous` when it holds none. A plain scan: it runs on
// every piece of output, and a regular expression would also keep the regex library's pages
// resident after the batch.
int lastPercent(std::string_view text, int previous);

// Where a console's input goes: the batch, which alone holds the tools' runs.
class ToolInput {
 public:
  virtual ~ToolInput() = default;
  // The file's tool runs and its input is open: an answer can reach it.
  virtual bool acceptsInput(FileId id) const = 0;
  virtual void sendInput(FileId id, const QByteArray& bytes) = 0;
  // The tool then sees the end of its input; a tool that waits for an answer gives up.
  virtual void closeInput(FileId id) = 0;
};

}  // namespace quillmere
