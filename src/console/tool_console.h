// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One file's console, as a terminal would show its tool: the command line, the output and a
// line to answer its questions. Fed by the batch (output, percentage, questions, end); its input
// goes back through the batch. Kept for as long as the batch is listed; no widget: a view shows
// one console at a time, so a long batch holds documents, not widgets, per file.
#pragma once

#include <QBasicTimer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

#include "engine/command_line.h"
#include "engine/services.h"
#include "engine/tool_end.h"
#include "shell/terminal_text.h"

class QTextDocument;

namespace quillmere {

class ToolInput;

// An ended console without its object: what a user may still read of it, in a few hundred
// bytes rather than an object, its connections and a terminal per file.
struct FoldedConsole final {
  QByteArray commandLine;  // UTF-8
  QByteArray output;       // UTF-8; the last lines, or all of them for a tool that failed
  ToolEnd end;
  int progress = -1;
  QByteArray commandAsRun;  // UTF-8, empty when it is the command line
};

// An empty document as a console's output is shown: fixed font, no undo, the kept lines.
QTextDocument* makeOutputDocument(QObject* parent);

class ToolConsole final : public QObject {
  Q_OBJECT
 public:
  // A tool that started; its answers go to `input`, when there is one.
  ToolConsole(FileId id, const ToolCommand& command, ToolInput* input, QObject* parent = nullptr);
  // An ended console made again from what was kept of it.
  ToolConsole(FileId id, const FoldedConsole& folded, QObject* parent = nullptr);

  // What the batch tells of the tool.
  void read(const QByteArray& bytes);
  void setProgress(int percent);
  void setAsking(bool asking);
  void toolEnded(const ToolEnd& end);

  // What is kept of an ended console once no view shows it.
  FoldedConsole folded() const;
  // Ended, everything read is shown, and no view shows it: it may be folded.
  bool isSettled() const { return end_ && collapsed_ && !inView_; }

  FileId id() const { return id_; }
  // The command as a shell would read it back, with the names the user will find.
  const QString& commandLine() const { return commandLine_; }
  // The command exactly as the tool was started: its output under our hidden name.
  QString commandAsRun() const { return commandAsRun_.isEmpty() ? commandLine_ : commandAsRun_; }
  // The output as shown: completed lines are appended and only the last line is rewritten.
  // Made when first asked for; a console that ended out of view lets it go and makes it again
  // when it is asked for.
  QTextDocument* document();
  // The output as shown, with everything read so far.
  QString outputText();
  // The last "NN% done", or -1.
  int progress() const { return progress_; }
  bool isRunning() const { return !end_; }
  // Running, with its input open: an answer can reach it.
  bool canAnswer() const;
  // The batch took its tool to be waiting for an answer.
  bool isAsking() const { return asking_; }
  // The line being written is the tools' "overwrite ... (yes/no/all)?".
  bool isOverwriteQuestion() const;
  // The line being written, with the names the user will find: the tool's question.
  QString currentLine() const { return finalNames(terminal_.currentLine()); }
  const std::optional<ToolEnd>& end() const { return end_; }
  // "Running", or how the tool ended.
  QString statusText() const;

  // Sends `text` and a newline to the tool, and shows it where a terminal echoes it.
  void answer(const QString& text);
  // The tool then sees the end of its input; it is never killed.
  void closeInput();
  // Shows what was read since the last flush now rather than at the next tick.
  void flush();
  // Whether a view shows the document; one that ended out of view lets its document go.
  void setInView(bool inView);

  // Output is shown at most this often, however often the tool writes.
  static constexpr int kFlushMs = 100;
  // And at most this often while a screen reader listens: each change of the shown text is an
  // event it hears, and a tool rewrites its percentage many times a second.
  static constexpr int kHeardFlushMs = 1000;
  // How often output is shown now.
  static int flushInterval();
  // The lines a folded console keeps of a tool that succeeded: its summary, not its progress.
  static constexpr qsizetype kFoldedLines = 20;
  // Read but not yet shown, past which the output is taken apart at once rather than at the
  // tick: a flood then costs the same small steps as steady output.
  static constexpr qsizetype kMaxUnread = 64 * 1024;

 signals:
  // The shown output, progress, question or status changed.
  void updated();
  // isSettled() came true.
  void settled(quillmere::FileId id);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void feedUnread();
  // The output without a document: the terminal's while the tool runs, the final text after.
  QString keptText() const;
  // `text` with each of the tool's temporary names as the file it becomes.
  QString finalNames(QString text) const;
  void collapse();
  void compact();

  FileId id_;
  ToolInput* input_ = nullptr;
  QString commandLine_;
  QString commandAsRun_;  // empty when it is commandLine_
  // The names the tool writes to (ours, hidden) and the files they become: a screen reader
  // and the eye should meet the names the user will find.
  QList<std::pair<QString, QString>> temporaryNames_;
  TerminalText terminal_;
  QByteArray unread_;  // read, not yet through the terminal
  QString endedText_;  // the whole output, once the tool has ended
  int progress_ = -1;
  bool collapsed_ = false;
  QTextDocument* document_ = nullptr;
  bool inView_ = false;
  QBasicTimer flushTimer_;
  QElapsedTimer shown_;  // since the output was last shown
  bool dirty_ = false;
  bool asking_ = false;
  bool inputClosed_ = false;
  std::optional<ToolEnd> end_;
};

}  // namespace quillmere
