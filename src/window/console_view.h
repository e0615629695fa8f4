// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tool's console in the batch window: what a terminal would show for one file's tool (its
// command line, its output, its progress) and a line to answer its questions. ToolConsole keeps
// one file's console for as long as the batch is listed; the one ConsoleView shows the console
// of the file that is selected, so a long batch holds documents, not widgets, per file.
#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "engine/command_line.h"
#include "engine/services.h"
#include "shell/terminal_text.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextDocument;

namespace quillmere {

class StatusLine;
class ToolRun;

// An ended console without its object: what a user may still read of it, in a few hundred
// bytes rather than an object, its connections and a terminal per file.
struct FoldedConsole final {
  QByteArray commandLine;  // UTF-8
  QByteArray output;       // UTF-8; the last lines, or all of them for a tool that failed
  ToolEnd end;
  int progress = -1;
};

class ToolConsole final : public QObject {
  Q_OBJECT
 public:
  // Follows `run` until it ends; the run may go away before the console does.
  ToolConsole(FileId id, ToolRun* run, const ToolCommand& command, QObject* parent = nullptr);
  // An ended console made again from what was kept of it.
  ToolConsole(FileId id, const FoldedConsole& folded, QObject* parent = nullptr);

  // What is kept of an ended console once no view shows it.
  FoldedConsole folded() const;
  // Ended, everything read is shown, and no view shows it: it may be folded.
  bool isSettled() const { return end_ && collapsed_ && !inView_; }

  FileId id() const { return id_; }
  // The command as a shell would read it back.
  const QString& commandLine() const { return commandLine_; }
  // The output as shown: completed lines are appended and only the last line is rewritten.
  // Made when first asked for; a console that ended out of view lets it go and makes it again
  // when it is asked for.
  QTextDocument* document();
  // The output as shown, with everything read so far.
  QString outputText();
  // The last "NN% done", or -1.
  int progress() const { return collapsed_ ? endedProgress_ : terminal_.progress(); }
  bool isRunning() const;
  // Running, with its input open: an answer can reach it.
  bool canAnswer() const;
  // Stopped mid-line, for kQuestionDelayMs, on a line that is not its progress.
  bool isAsking() const { return asking_; }
  // The line being written is the tools' "overwrite ... (yes/no/all)?".
  bool isOverwriteQuestion() const;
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

  // How long a tool may sit in the middle of a line before it is taken to be asking.
  static constexpr int kQuestionDelayMs = 300;
  // Output is shown at most this often, however often the tool writes.
  static constexpr int kFlushMs = 100;
  // The lines a folded console keeps of a tool that succeeded: its summary, not its progress.
  static constexpr qsizetype kFoldedLines = 20;
  // Read but not yet shown, past which the output is taken apart at once rather than at the
  // tick: a flood then costs the same small steps as steady output.
  static constexpr qsizetype kMaxUnread = 64 * 1024;

 signals:
  // The shown output, progress, question or status changed.
  void updated();
  void progressChanged(quillmere::FileId id, int percent);
  // The tool waits for an answer.
  void asking(quillmere::FileId id);
  void ended(quillmere::FileId id, const quillmere::ToolEnd& end);
  // isSettled() came true.
  void settled(quillmere::FileId id);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void read(const QByteArray& bytes);
  void feedUnread();
  void checkAsking();
  void toolEnded(const ToolEnd& end);
  // The output without a document: the terminal's while the tool runs, the final text after.
  QString keptText() const;
  void collapse();
  void compact();

  FileId id_;
  QPointer<ToolRun> process_;
  QString commandLine_;
  TerminalText terminal_;
  QByteArray unread_;  // read, not yet through the terminal
  QString endedText_;  // the whole output, once the tool has ended
  int endedProgress_ = -1;
  bool collapsed_ = false;
  QTextDocument* document_ = nullptr;
  bool inView_ = false;
  QBasicTimer flushTimer_;
  QBasicTimer questionTimer_;
  bool dirty_ = false;
  bool asking_ = false;
  int shownProgress_ = -1;
  std::optional<ToolEnd> end_;
};

class ConsoleView final : public QWidget {
  Q_OBJECT
 public:
  explicit ConsoleView(QWidget* parent = nullptr);

  // Shows `console`; without one, `note` says why there is no output (a file still waiting).
  void setConsole(ToolConsole* console, const QString& note = {});
  // The file whose output exists waits for the user: the buttons answer for it (Yes, No, Yes
  // to All, No to All), and `question` says what is asked. Cleared with an empty id.
  void setOverwriteQuestion(std::optional<FileId> id, const QString& question = {});
  ToolConsole* console() const { return console_; }
  // The file's state as its row shows it. Once the file has ended its status line says the
  // same as the row (a stopped tool's exit status is no failure), and a finished file's bar is
  // full.
  void setFileState(const QString& text, bool ended, bool done);
  // The input line, or for the batch's own question its Yes button.
  void focusInput();

  // The parts, for tests.
  QString commandText() const;
  QString outputText() const;
  int progressValue() const;
  QString statusText() const;
  QLineEdit* input() const { return input_; }
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }
  QPushButton* allButton() const { return all_; }
  QPushButton* noToAllButton() const { return noAll_; }

 signals:
  void overwriteAnswered(quillmere::FileId id, quillmere::OverwriteAnswer answer);

 private:
  void refresh();
  void send(const QString& answer);
  void answer(OverwriteAnswer answer);

  QPointer<ToolConsole> console_;
  QString note_;
  QString fileState_;
  bool fileEnded_ = false;
  bool fileDone_ = false;
  bool followOutput_ = true;
  QTextDocument* empty_;
  QLabel* command_;
  QPlainTextEdit* output_;
  QProgressBar* progress_;
  QLineEdit* input_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* all_;
  QPushButton* noAll_;
  StatusLine* status_;
  std::optional<FileId> question_;
  QString questionText_;
};

}  // namespace quillmere
