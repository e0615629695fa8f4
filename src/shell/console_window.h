// The small window that stands in for a terminal while a tool runs: its command line as the
// title, its output as a terminal shows it, a progress bar, and a line to answer its questions.
#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/command_line.h"
#include "engine/services.h"
#include "shell/terminal_text.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QTimer;

namespace quillmere {

class ToolProcess;

class ConsoleWindow final : public QWidget {
  Q_OBJECT
 public:
  // Follows `process` until it ends: closes itself when the tool succeeds, stays open with the
  // exit status when it fails. Deletes itself when closed.
  ConsoleWindow(ToolProcess* process, const ToolCommand& command);

  // Opens normally, or minimized; beside `anchor` (a window's frame) when it is given, so that
  // the console does not cover the window the files were dropped on.
  void Open(bool minimized, const QRect& anchor = {});

  QString OutputText() const;
  int ProgressValue() const;
  QLineEdit* Input() const { return input_; }
  QLabel* Status() const { return status_; }

  // How long a tool may sit in the middle of a line before it is taken to be asking.
  static constexpr int kQuestionDelayMs = 300;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Append(const QByteArray& bytes);
  void SendAnswer();
  void MaybeAsking();
  void Ended(const ToolEnd& end);

  QPointer<ToolProcess> process_;
  TerminalText terminal_;
  QPlainTextEdit* output_;
  QProgressBar* progress_;
  QLineEdit* input_;
  QLabel* status_;
  QTimer* questionTimer_;
};

}  // namespace quillmere
