/*
 * Shows a running tool's output as terminal text, with a progress bar and a line for typing
 * answers to the tool. Bytes from the ToolProcess go through terminal_, which yields the text, the
 * current line and a percentage. Each arrival restarts a single-shot timer; if the tool then stays
 * quiet on an unfinished line that is not progress, the window comes forward to ask for an answer.
 * On the process's end the window closes after success, or shows the failure and disables input. A
 * closed window deletes itself.
 */
#include "shell/console_window.h"

#include <string.h>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/tool_process.h"

namespace quillmere {

ConsoleWindow::ConsoleWindow(ToolProcess* process, const ToolCommand& command)
    : process_(process),
      output_(new QPlainTextEdit(this)),
      progress_(new QProgressBar(this)),
      input_(new QLineEdit(this)),
      status_(new QLabel(this)),
      questionTimer_(new QTimer(this)) {
  // Each close, including the one in Ended after success, frees the window.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromLocal8Bit(shellQuoted(command)));
  resize(600, 280);

  output_->setReadOnly(true);
  output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  output_->setLineWrapMode(QPlainTextEdit::NoWrap);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  input_->setPlaceholderText(tr("Type an answer for the tool and press Enter"));
  status_->setText(tr("Running"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(output_, 1);
  layout->addWidget(progress_);
  layout->addWidget(input_);
  layout->addWidget(status_);

  questionTimer_->setSingleShot(true);
  questionTimer_->setInterval(kQuestionDelayMs);
  connect(questionTimer_, &QTimer::timeout, this, &ConsoleWindow::MaybeAsking);
  connect(input_, &QLineEdit::returnPressed, this, &ConsoleWindow::SendAnswer);
  connect(process, &ToolProcess::outputRead, this, &ConsoleWindow::Append);
  connect(process, &ToolProcess::finished, this, &ConsoleWindow::Ended);
}

void ConsoleWindow::Open(bool minimized, const QRect& anchor) {
  if (anchor.isValid()) {
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    const QRect room = screen ? screen->availableGeometry() : QRect(anchor.topLeft(), size());
    constexpr int kGap = 8;
    int y = anchor.bottom() + kGap;
    // The window goes below the anchor unless that would run past the screen's bottom while there
    // is room above; e.g. anchor top 500, gap 8, height 280 give y = 212.
    if (y + height() > room.bottom() && anchor.top() - kGap - height() >= room.top()) {
      y = anchor.top() - kGap - height();
    }
    // The std::max keeps clamp's upper bound from falling below its lower one when the window is
    // larger than the room, which clamp does not allow.
    const int x =
        std::clamp(anchor.left(), room.left(), std::max(room.left(), room.right() - width()));
    move(x, std::clamp(y, room.top(), std::max(room.top(), room.bottom() - height())));
  }
  if (minimized) {
    showMinimized();
  } else {
    show();
  }
}

QString ConsoleWindow::OutputText() const {
  return output_->toPlainText();
}

int ConsoleWindow::ProgressValue() const {
  return progress_->value();
}

void ConsoleWindow::Append(const QByteArray& bytes) {
  terminal_.Feed(bytes);
  output_->setPlainText(terminal_.Text());
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
  if (terminal_.Progress() >= 0) progress_->setValue(terminal_.Progress());
  // Every output restarts the wait, so MaybeAsking runs only after kQuestionDelayMs without new
  // output.
  questionTimer_->start();
}

// A tool that stops in the middle of a line that is not its progress is waiting for an
// answer: the console comes forward, even when it was opened minimized.
void ConsoleWindow::MaybeAsking() {
  const QString& line = terminal_.CurrentLine();
  // A line containing "% done" is taken for progress, not a question.
  if (!process_ || !process_->isRunning() || line.trimmed().isEmpty() ||
      line.contains(QLatin1String("% done"))) {
    return;
  }
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
  input_->setFocus();
}

void ConsoleWindow::SendAnswer() {
  if (!process_ || !process_->isInputOpen()) return;
  const QString answer = input_->text();
  // The answer goes out in the local 8-bit encoding with a newline, as one input line; Echo puts
  // it into the shown text.
  process_->writeInput(answer.toLocal8Bit() + '\n');
  terminal_.Echo(answer);
  output_->setPlainText(terminal_.Text());
  input_->clear();
}

void ConsoleWindow::Ended(const ToolEnd& end) {
  questionTimer_->stop();
  if (end.ok()) {
    close();
    return;
  }
  input_->setEnabled(false);
  if (end.kind == ToolEnd::Kind::Exited) {
    status_->setText(tr("The tool failed: exit status %1").arg(end.code));
  } else {
    // strsignal gives the system's description of the signal number.
    status_->setText(tr("The tool was stopped by signal %1 (%2)")
                         .arg(end.code)
                         .arg(QString::fromLocal8Bit(::strsignal(end.code))));
  }
  // Failed runs are worth a look: bring the output forward.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
}

// Closing never kills the tool: its input ends, so a tool that waits for an answer gives up.
void ConsoleWindow::closeEvent(QCloseEvent* event) {
  if (process_ && process_->isRunning()) process_->closeInput();
  event->accept();
}

}  // namespace quillmere
