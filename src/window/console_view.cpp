// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/console_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "window/flat_progress_bar.h"
#include "window/progress_value.h"
#include "window/status_line.h"

namespace quillmere {

ConsoleView::ConsoleView(QWidget* parent)
    : QWidget(parent),
      empty_(makeOutputDocument(this)),
      command_(new QLabel(this)),
      output_(new QPlainTextEdit(this)),
      progress_(new FlatProgressBar(this)),
      input_(new QLineEdit(this)),
      // Access keys unique in the batch window, whose own buttons are Stop, Stop All, Close.
      yes_(new QPushButton(tr("&Yes"), this)),
      no_(new QPushButton(tr("&No"), this)),
      all_(new QPushButton(tr("&All"), this)),
      noAll_(new QPushButton(tr("N&o to All"), this)),
      status_(new StatusLine(this)) {
  command_->setObjectName(QStringLiteral("commandLabel"));
  output_->setObjectName(QStringLiteral("outputView"));
  progress_->setObjectName(QStringLiteral("toolProgressBar"));
  input_->setObjectName(QStringLiteral("answerInput"));
  yes_->setObjectName(QStringLiteral("yesButton"));
  no_->setObjectName(QStringLiteral("noButton"));
  all_->setObjectName(QStringLiteral("allButton"));
  noAll_->setObjectName(QStringLiteral("noToAllButton"));
  status_->setObjectName(QStringLiteral("statusLine"));
  // The selected file's state in full, its reasons too: the list's cells may cut them short.
  status_->setWordWrap(true);
  command_->setAccessibleDescription(tr("The command line of the selected file's tool"));
  output_->setAccessibleName(tr("Tool output"));
  progress_->setAccessibleName(tr("Progress of the selected file"));
  input_->setAccessibleName(tr("Answer to the tool"));
  status_->setAccessibleDescription(tr("State of the selected file"));
  // The command line holds file names, and a name may read as markup: shown as rich text it
  // would make Qt load whatever picture it names (a FIFO blocks the window for good).
  command_->setTextFormat(Qt::PlainText);
  command_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  command_->setWordWrap(true);
  output_->setReadOnly(true);
  // Long lines wrap, as in a terminal: a horizontal scroll bar would come and go with each
  // file's output and cost a repaint every time.
  output_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  output_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  output_->setDocument(empty_);
  progress_->setRange(0, 100);
  progress_->setValue(0);
  // Return presses the focused answer as Space does: outside a dialog a button takes only Space
  // unless it is made to.
  for (QPushButton* button : {yes_, no_, all_, noAll_}) button->setAutoDefault(true);

  auto* answerRow = new QHBoxLayout;
  answerRow->addWidget(input_, 1);
  answerRow->addWidget(yes_);
  answerRow->addWidget(no_);
  answerRow->addWidget(all_);
  answerRow->addWidget(noAll_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(command_);
  layout->addWidget(output_, 1);
  layout->addWidget(progress_);
  layout->addLayout(answerRow);
  layout->addWidget(status_);

  connect(input_, &QLineEdit::returnPressed, this, [this] { send(input_->text()); });
  connect(yes_, &QPushButton::clicked, this,
          [this] { question_ ? answer(OverwriteAnswer::Yes) : send(QStringLiteral("yes")); });
  connect(no_, &QPushButton::clicked, this,
          [this] { question_ ? answer(OverwriteAnswer::No) : send(QStringLiteral("no")); });
  connect(all_, &QPushButton::clicked, this,
          [this] { question_ ? answer(OverwriteAnswer::YesToAll) : send(QStringLiteral("all")); });
  connect(noAll_, &QPushButton::clicked, this, [this] { answer(OverwriteAnswer::NoToAll); });

  // The view keeps to the newest output unless the user has scrolled back to read.
  QScrollBar* bar = output_->verticalScrollBar();
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
    if (followOutput_) bar->setValue(maximum);
  });
  connect(bar, &QScrollBar::valueChanged, this,
          [this, bar](int value) { followOutput_ = value == bar->maximum(); });
  refresh();
}

void ConsoleView::setConsole(ToolConsole* console, const QString& note) {
  ToolConsole* previous = console_;
  if (previous) disconnect(previous, nullptr, this, nullptr);
  console_ = console;
  note_ = note;
  if (console) console->setInView(true);
  output_->setDocument(console ? console->document() : empty_);
  // Only once it is out of the view may the previous console let its document go.
  if (previous && previous != console) previous->setInView(false);
  if (console) {
    connect(console, &ToolConsole::updated, this, &ConsoleView::refresh);
    // Its document is still there while it goes: swap it out before it is deleted.
    connect(console, &QObject::destroyed, this, [this] {
      output_->setDocument(empty_);
      refresh();
    });
  }
  followOutput_ = true;
  output_->verticalScrollBar()->setValue(output_->verticalScrollBar()->maximum());
  refresh();
}

void ConsoleView::setFileState(const QString& text, bool ended, bool done) {
  if (text == fileState_ && ended == fileEnded_ && done == fileDone_) return;
  fileState_ = text;
  fileEnded_ = ended;
  fileDone_ = done;
  refresh();
}

void ConsoleView::setOverwriteQuestion(std::optional<FileId> id, const QString& question) {
  question_ = id;
  questionText_ = question;
  refresh();
}

void ConsoleView::answer(OverwriteAnswer answer) {
  if (!question_) return;
  const FileId id = *question_;
  setOverwriteQuestion(std::nullopt);
  emit overwriteAnswered(id, answer);
}

void ConsoleView::focusInput() {
  // The batch's own question is answered with its buttons, the first of them ready.
  if (question_) {
    yes_->setFocus(Qt::OtherFocusReason);
  } else if (input_->isEnabled()) {
    input_->setFocus(Qt::OtherFocusReason);
  }
}

QString ConsoleView::commandText() const {
  return command_->text();
}

QString ConsoleView::outputText() const {
  return output_->toPlainText();
}

int ConsoleView::progressValue() const {
  return progress_->value();
}

QString ConsoleView::statusText() const {
  return status_->text();
}

void ConsoleView::refresh() {
  ToolConsole* console = console_;
  command_->setText(console ? console->commandLine() : QString());
  // Before its tool starts a file has no command line, and an empty line is nothing to hear.
  if (command_->isHidden() != command_->text().isEmpty()) {
    command_->setVisible(!command_->text().isEmpty());
  }
  // The line shows the names the user will find; the tool really wrote under our hidden name
  // until its output was checked, and whoever looks closer is told so. A tooltip is shown only
  // when asked for: nothing is announced of it.
  const QString asRun = console ? console->commandAsRun() : QString();
  command_->setToolTip(asRun == command_->text() ? QString() : asRun);
  setProgressValue(progress_, fileDone_ ? progress_->maximum()
                              : console ? std::max(0, console->progress())
                                        : 0);
  const bool answerable = console && console->canAnswer();
  input_->setEnabled(answerable);
  // Only a tool that waits for an answer is asked to be given one.
  input_->setPlaceholderText(answerable && console->isAsking()
                                 ? tr("Type an answer for the tool and press Enter")
                                 : QString());
  // The batch's own question comes before the tool runs; a tool's comes while it runs.
  const bool asked = question_.has_value();
  const bool overwrite = asked || (answerable && console->isOverwriteQuestion());
  // The batch's question is answered with its buttons only: no tool runs to read a typed line.
  input_->setVisible(!asked);
  yes_->setVisible(overwrite);
  no_->setVisible(overwrite);
  all_->setVisible(overwrite);
  all_->setText(asked ? tr("Yes to &All") : tr("&All"));
  noAll_->setVisible(asked);
  // A screen reader reads the question with each of its answers.
  const QString question =
      asked ? questionText_ : (overwrite ? console->currentLine().trimmed() : QString());
  for (QPushButton* button : {yes_, no_, all_, noAll_}) {
    if (button->accessibleDescription() != question) button->setAccessibleDescription(question);
  }
  if (asked) {
    status_->setText(questionText_);
  } else if (fileEnded_) {
    status_->setText(fileState_);
  } else {
    status_->setText(console ? console->statusText() : note_);
  }
}

void ConsoleView::send(const QString& answer) {
  if (!console_ || !console_->canAnswer()) return;
  console_->answer(answer);
  input_->clear();
}

}  // namespace quillmere
