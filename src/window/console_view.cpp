// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/console_view.h"

#include <string.h>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/tool_run.h"
#include "window/flat_progress_bar.h"
#include "window/progress_value.h"
#include "window/status_line.h"

namespace quillmere {
namespace {

QTextDocument* outputDocument(QObject* parent) {
  auto* document = new QTextDocument(parent);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Tool output is never undone, and an undo stack would keep every line the cap drops.
  document->setUndoRedoEnabled(false);
  // The kept lines and the line being written.
  document->setMaximumBlockCount(int(TerminalText::kMaxLines) + 1);
  return document;
}

QString signalName(int number) {
  const char* abbreviation = ::sigabbrev_np(number);
  return abbreviation ? QStringLiteral("SIG") + QLatin1String(abbreviation)
                      : QString::fromLocal8Bit(::strsignal(number));
}

}  // namespace

ToolConsole::ToolConsole(FileId id, ToolRun* run, const ToolCommand& command, QObject* parent)
    : QObject(parent),
      id_(id),
      process_(run),
      commandLine_(QString::fromLocal8Bit(shellQuoted(command))) {
  if (run) {
    connect(run, &ToolRun::outputRead, this, &ToolConsole::read);
    connect(run, &ToolRun::finished, this, &ToolConsole::toolEnded);
  }
}

ToolConsole::ToolConsole(FileId id, const FoldedConsole& folded, QObject* parent)
    : QObject(parent),
      id_(id),
      commandLine_(QString::fromUtf8(folded.commandLine)),
      endedText_(QString::fromUtf8(folded.output)),
      endedProgress_(folded.progress),
      collapsed_(true),
      end_(folded.end) {}

FoldedConsole ToolConsole::folded() const {
  QString text = keptText();
  if (end_ && end_->ok()) {
    // A success is read for its last lines; the rest was the tool's progress.
    qsizetype from = text.size();
    for (qsizetype n = 0; n <= kFoldedLines && from > 0; ++n) {
      from = text.lastIndexOf(QLatin1Char('\n'), from - 1);
      if (from < 0) break;
    }
    if (from > 0) text = text.mid(from + 1);
  }
  return {commandLine_.toUtf8(), text.toUtf8(), end_.value_or(ToolEnd{}), progress()};
}

QTextDocument* ToolConsole::document() {
  if (!document_) {
    feedUnread();
    terminal_.takeCompletedLines();  // already in the text
    document_ = outputDocument(this);
    document_->setPlainText(keptText());
  }
  return document_;
}

QString ToolConsole::outputText() {
  flush();
  return document_ ? document_->toPlainText() : keptText();
}

QString ToolConsole::keptText() const {
  return collapsed_ ? endedText_ : terminal_.text();
}

void ToolConsole::setInView(bool inView) {
  inView_ = inView;
  if (!inView_ && end_) compact();
  if (isSettled()) emit settled(id_);
}

// A document costs about 11 KiB however little it holds, and making one costs more than a
// short tool run's whole output: a batch of thousands of files keeps their output as text
// (keptText()), and only the console in view has a document.
void ToolConsole::compact() {
  if (!document_ || inView_) return;
  delete document_;
  document_ = nullptr;
}

bool ToolConsole::isRunning() const {
  return !end_ && process_ && process_->isRunning();
}

bool ToolConsole::canAnswer() const {
  return isRunning() && process_->isInputOpen();
}

bool ToolConsole::isOverwriteQuestion() const {
  // WavPack 5 asks "overwrite NAME (yes/no/all)? " and reads the first letter of the answer.
  const QString line = terminal_.currentLine();
  const qsizetype overwrite = line.indexOf(QLatin1StringView("overwrite "), 0, Qt::CaseInsensitive);
  return overwrite >= 0 &&
         line.indexOf(QLatin1StringView("(yes/no/all)?"), overwrite + 10, Qt::CaseInsensitive) >= 0;
}

QString ToolConsole::statusText() const {
  if (!end_) {
    return isRunning() && !process_->isInputOpen() ? tr("Running; its input is closed")
                                                   : tr("Running");
  }
  if (end_->ok()) return tr("The tool finished");
  if (end_->kind == ToolEnd::Kind::Exited) {
    return tr("The tool failed: exit status %1").arg(end_->code);
  }
  return tr("The tool was stopped by signal %1 (%2)").arg(end_->code).arg(signalName(end_->code));
}

void ToolConsole::answer(const QString& text) {
  if (!canAnswer()) return;
  process_->writeInput(text.toLocal8Bit() + '\n');
  feedUnread();  // the question comes before its answer
  terminal_.echo(text);
  asking_ = false;
  dirty_ = true;
  flush();
}

void ToolConsole::closeInput() {
  if (!isRunning() || !process_->isInputOpen()) return;
  process_->closeInput();
  asking_ = false;
  emit updated();
}

void ToolConsole::read(const QByteArray& bytes) {
  // Taken apart at the flush: this runs between one tool's end and the batch's next start.
  unread_ += bytes;
  asking_ = false;
  dirty_ = true;
  if (unread_.size() > kMaxUnread && !collapsed_) feedUnread();
  // What a tool wrote before it ended is the last of it, and the end flushes at once.
  if (!isRunning()) return;
  // The document follows at the next tick: a tool that writes a line every few milliseconds
  // costs one append per tick, not one per read.
  if (!flushTimer_.isActive()) flushTimer_.start(kFlushMs, this);
  questionTimer_.start(kQuestionDelayMs, this);
}

void ToolConsole::feedUnread() {
  if (unread_.isEmpty()) return;
  terminal_.feed(unread_);
  unread_.clear();
}

void ToolConsole::flush() {
  flushTimer_.stop();
  if (!dirty_ || collapsed_) return;
  dirty_ = false;
  feedUnread();
  // The document's last block is the line being written: replace it with the lines ended since
  // then and the new current line, and leave everything above it alone.
  const QStringList lines = terminal_.takeCompletedLines();
  if (document_) {
    QString text;
    for (const QString& line : lines) {
      text += line;
      text += QLatin1Char('\n');
    }
    text += terminal_.currentLine();
    QTextCursor cursor(document_);
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    if (!lines.isEmpty() || cursor.selectedText() != text) cursor.insertText(text);
  }
  if (terminal_.progress() != shownProgress_) {
    shownProgress_ = terminal_.progress();
    emit progressChanged(id_, shownProgress_);
  }
  if (end_) {
    collapse();
    compact();
  }
  emit updated();
  if (isSettled()) emit settled(id_);
}

void ToolConsole::timerEvent(QTimerEvent* event) {
  if (event->timerId() == flushTimer_.timerId()) {
    flush();
  } else if (event->timerId() == questionTimer_.timerId()) {
    questionTimer_.stop();
    checkAsking();
  } else {
    QObject::timerEvent(event);
  }
}

// An ended tool's output is final: one string, without the terminal's room to grow, for each
// of the thousands of files a batch may list.
void ToolConsole::collapse() {
  endedText_ = terminal_.text();
  endedText_.squeeze();
  endedProgress_ = terminal_.progress();
  terminal_ = TerminalText();
  collapsed_ = true;
}

// A tool that stops in the middle of a line that is not its progress is waiting for an answer.
void ToolConsole::checkAsking() {
  flush();
  const QString& line = terminal_.currentLine();
  if (!canAnswer() || line.trimmed().isEmpty() || line.contains(QLatin1String("% done"))) return;
  asking_ = true;
  emit updated();
  emit asking(id_);
}

// The batch starts its next file right after this: what is left to show follows at the next
// turn of the event loop, so that the tool's end costs the next one nothing.
void ToolConsole::toolEnded(const ToolEnd& end) {
  questionTimer_.stop();
  end_ = end;
  asking_ = false;
  dirty_ = true;
  flushTimer_.start(0, this);
  emit ended(id_, end);
}

ConsoleView::ConsoleView(QWidget* parent)
    : QWidget(parent),
      empty_(outputDocument(this)),
      command_(new QLabel(this)),
      output_(new QPlainTextEdit(this)),
      progress_(new FlatProgressBar(this)),
      input_(new QLineEdit(this)),
      yes_(new QPushButton(tr("Yes"), this)),
      no_(new QPushButton(tr("No"), this)),
      all_(new QPushButton(tr("All"), this)),
      noAll_(new QPushButton(tr("No to All"), this)),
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
  input_->setPlaceholderText(tr("Type an answer for the tool and press Enter"));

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
  setProgressValue(progress_, fileDone_ ? progress_->maximum()
                              : console ? std::max(0, console->progress())
                                        : 0);
  const bool answerable = console && console->canAnswer();
  input_->setEnabled(answerable);
  // The batch's own question comes before the tool runs; a tool's comes while it runs.
  const bool asked = question_.has_value();
  const bool overwrite = asked || (answerable && console->isOverwriteQuestion());
  // The batch's question is answered with its buttons only: no tool runs to read a typed line.
  input_->setVisible(!asked);
  yes_->setVisible(overwrite);
  no_->setVisible(overwrite);
  all_->setVisible(overwrite);
  all_->setText(asked ? tr("Yes to All") : tr("All"));
  noAll_->setVisible(asked);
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
