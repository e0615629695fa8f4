// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "console/tool_console.h"

#include <string.h>

#include <QAccessible>
#include <QFontDatabase>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimerEvent>
#include <algorithm>

#include "engine/paths.h"
#include "engine/tool_output.h"

namespace quillmere {
namespace {

QString signalName(int number) {
  const char* abbreviation = ::sigabbrev_np(number);
  return abbreviation ? QStringLiteral("SIG") + QLatin1String(abbreviation)
                      : QString::fromLocal8Bit(::strsignal(number));
}

// The command with each temporary name it writes to as the file it becomes, and those names.
std::pair<ToolCommand, QList<std::pair<QString, QString>>> withFinalNames(ToolCommand command) {
  QList<std::pair<QString, QString>> names;
  for (std::string& arg : command.args) {
    const auto target = targetOfTemporary(arg);
    if (!target) continue;
    const QString temporary = QString::fromLocal8Bit(fileName(arg));
    const QString becomes = QString::fromLocal8Bit(fileName(*target));
    names.emplace_back(temporary, becomes);
    // The encoder's correction file beside it: ".x.wv.qm-XXXXXX.wvc" becomes "x.wvc".
    if (temporary.endsWith(QLatin1String(".wv")) && becomes.endsWith(QLatin1String(".wv"))) {
      names.emplace_back(temporary + QLatin1Char('c'), becomes + QLatin1Char('c'));
    }
    arg = *target;
  }
  // The longer first: a .wvc's name holds its .wv's.
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return {std::move(command), std::move(names)};
}

}  // namespace

QTextDocument* makeOutputDocument(QObject* parent) {
  auto* document = new QTextDocument(parent);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Tool output is never undone, and an undo stack would keep every line the cap drops.
  document->setUndoRedoEnabled(false);
  // The kept lines and the line being written.
  document->setMaximumBlockCount(int(TerminalText::kMaxLines) + 1);
  return document;
}

ToolConsole::ToolConsole(FileId id, const ToolCommand& command, ToolInput* input, QObject* parent)
    : QObject(parent), id_(id), input_(input) {
  auto [shown, names] = withFinalNames(command);
  commandLine_ = QString::fromLocal8Bit(shellQuoted(shown));
  if (!names.isEmpty()) commandAsRun_ = QString::fromLocal8Bit(shellQuoted(command));
  temporaryNames_ = std::move(names);
}

QString ToolConsole::finalNames(QString text) const {
  for (const auto& [temporary, becomes] : temporaryNames_) text.replace(temporary, becomes);
  return text;
}

ToolConsole::ToolConsole(FileId id, const FoldedConsole& folded, QObject* parent)
    : QObject(parent),
      id_(id),
      commandLine_(QString::fromUtf8(folded.commandLine)),
      commandAsRun_(QString::fromUtf8(folded.commandAsRun)),
      endedText_(QString::fromUtf8(folded.output)),
      progress_(folded.progress),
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
  return {commandLine_.toUtf8(), text.toUtf8(), end_.value_or(ToolEnd{}), progress(),
          commandAsRun_.toUtf8()};
}

QTextDocument* ToolConsole::document() {
  if (!document_) {
    feedUnread();
    terminal_.takeCompletedLines();  // already in the text
    document_ = makeOutputDocument(this);
    document_->setPlainText(keptText());
  }
  return document_;
}

QString ToolConsole::outputText() {
  flush();
  return document_ ? document_->toPlainText() : keptText();
}

QString ToolConsole::keptText() const {
  return collapsed_ ? endedText_ : finalNames(terminal_.text());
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

bool ToolConsole::canAnswer() const {
  return !end_ && !inputClosed_ && input_ && input_->acceptsInput(id_);
}

bool ToolConsole::isOverwriteQuestion() const {
  // WavPack 5 asks "overwrite NAME (yes/no/all)? " and reads the first letter of the answer.
  const QString line = terminal_.currentLine();
  const qsizetype overwrite = line.indexOf(QLatin1StringView("overwrite "), 0, Qt::CaseInsensitive);
  return overwrite >= 0 &&
         line.indexOf(QLatin1StringView("(yes/no/all)?"), overwrite + 10, Qt::CaseInsensitive) >= 0;
}

QString ToolConsole::statusText() const {
  if (!end_) return canAnswer() ? tr("Running") : tr("Running; its input is closed");
  if (end_->ok()) return tr("The tool finished");
  if (end_->kind == ToolEnd::Kind::Exited) {
    return tr("The tool failed: exit status %1").arg(end_->code);
  }
  return tr("The tool was stopped by signal %1 (%2)").arg(end_->code).arg(signalName(end_->code));
}

void ToolConsole::answer(const QString& text) {
  if (!canAnswer()) return;
  input_->sendInput(id_, text.toLocal8Bit() + '\n');
  feedUnread();  // the question comes before its answer
  terminal_.echo(text);
  asking_ = false;
  dirty_ = true;
  flush();
}

void ToolConsole::closeInput() {
  if (!canAnswer()) return;
  input_->closeInput(id_);
  inputClosed_ = true;
  asking_ = false;
  emit updated();
}

void ToolConsole::read(const QByteArray& bytes) {
  if (collapsed_) return;
  // Taken apart at the flush: this runs between one tool's end and the batch's next start.
  unread_ += bytes;
  dirty_ = true;
  if (unread_.size() > kMaxUnread) feedUnread();
  // The document follows at the next tick: a tool that writes a line every few milliseconds
  // costs one append per tick, not one per read. Output after a quiet while shows at once.
  if (!end_ && !flushTimer_.isActive()) {
    const qint64 since = shown_.isValid() ? shown_.elapsed() : flushInterval();
    flushTimer_.start(int(std::max<qint64>(0, flushInterval() - since)), this);
  }
}

// A screen reader hears each change of the console's text (AT-SPI text-changed events) and may
// read it out: at the terminal's pace it would hear a new percentage every tenth of a second,
// each cutting off the last. The progress bar and the status line go on at their own pace, so
// the console still looks live at one change a second; a question and the tool's end are
// shown at once whatever the pace.
int ToolConsole::flushInterval() {
  return QAccessible::isActive() ? kHeardFlushMs : kFlushMs;
}

void ToolConsole::setProgress(int percent) {
  if (percent == progress_) return;
  progress_ = percent;
  emit updated();
}

void ToolConsole::setAsking(bool asking) {
  if (asking == asking_) return;
  // The question is shown with its buttons: what was read before it comes first.
  if (asking) flush();
  asking_ = asking;
  emit updated();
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
  shown_.start();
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
    text = finalNames(std::move(text));
    QTextCursor cursor(document_);
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    if (!lines.isEmpty() || cursor.selectedText() != text) cursor.insertText(text);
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
  } else {
    QObject::timerEvent(event);
  }
}

// An ended tool's output is final: one string, without the terminal's room to grow, for each
// of the thousands of files a batch may list.
void ToolConsole::collapse() {
  endedText_ = finalNames(terminal_.text());
  endedText_.squeeze();
  terminal_ = TerminalText();
  collapsed_ = true;
}

// The batch starts its next file right after this: what is left to show follows at the next
// turn of the event loop, so that the tool's end costs the next one nothing.
void ToolConsole::toolEnded(const ToolEnd& end) {
  end_ = end;
  asking_ = false;
  dirty_ = true;
  flushTimer_.start(0, this);
}

}  // namespace quillmere
