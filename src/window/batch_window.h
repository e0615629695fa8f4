// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window of a running batch: every file with its state, the overall progress and the
// time left, and the console of the selected file. It shows the batch's model and consoles and
// only listens to them; it asks the engine to stop files, and never stops or kills a tool itself.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>
#include <optional>
#include <vector>

#include "engine/services.h"
#include "window/console_view.h"

class QModelIndex;
class QProgressBar;
class QPushButton;
class QTimer;
class QTableView;

namespace quillmere {

class BatchModel;
class Consoles;
class StatusLine;

class BatchWindow final : public QWidget {
  Q_OBJECT
 public:
  // Shows `model` and `consoles`, which outlive the window.
  BatchWindow(BatchModel& model, Consoles& consoles, QWidget* parent = nullptr);
  ~BatchWindow() override;

  BatchModel& model() const { return model_; }
  Consoles& consoles() const { return consoles_; }

  // A batch begins: lets the consoles of an earlier batch go and shows the window, normally or
  // minimized.
  void open(bool minimized);
  // Makes the native window and draws the window once, unseen, so that the first batch only
  // has to show it. For when the program is idle after its start.
  void prepare();
  // Everything ended: hides itself and lets its rows go when every file is Done; otherwise
  // stays open with the first failed file's console shown.
  void batchEnded(const BatchSummary& summary);

  // Selects the file's row, which shows its console.
  void selectFile(FileId id);
  std::optional<FileId> selectedFile() const;
  // The file whose console is in view: the selected one, else the newest that started.
  std::optional<FileId> shownFile() const;
  bool hasEnded() const;

  // The parts, for tests.
  int rowCount() const;
  // "name: state", as the two columns show them.
  QString rowText(int row) const;
  // The file's console, made again from what was kept when it had been folded; none before
  // its tool started.
  ToolConsole* console(FileId id);
  ConsoleView* consoleView() const { return consoleView_; }
  QTableView* fileList() const { return list_; }
  // "N of M files done", and what else happened.
  QString overallText() const;
  // The files done so far, weighted by their sizes, in thousandths.
  int overallProgress() const;
  QString timeLeftText() const;
  QPushButton* stopButton() const { return stop_; }
  QPushButton* stopAllButton() const { return stopAll_; }
  QPushButton* closeButton() const { return close_; }
  // Shown at least once in this run: it then keeps the place and size the user gave it.
  bool hasBeenShown() const { return shown_; }

  // The list and the bars follow the files at most this often, however busy the batch is.
  static constexpr int kRefreshMs = 100;
  // Following the newest file swaps the console at most this often: the swap repaints the
  // whole console, and short files start many times a second, faster than anyone reads.
  static constexpr int kFollowMs = 500;

 signals:
  void stopRequested(quillmere::FileId id);
  void stopAllRequested();
  void overwriteAnswered(quillmere::FileId id, quillmere::OverwriteAnswer answer);

 protected:
  // Never kills a tool: each running tool's input ends, so one that waits for an answer gives up.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class RowDelegate;

  void clear();
  void toolStarted(FileId id);
  void askingChanged(FileId id, bool asking);
  // The selected file's question stays in view; else the first file that waits for the
  // batch's question, in the batch's order, is shown with it (none: `except`, just answered).
  void showNextQuestion(std::optional<FileId> except = std::nullopt);
  bool questionInView() const;
  void changed();
  void refresh();
  void currentChanged(const QModelIndex& current);
  void showSelected();
  void showSelectedState();
  void bringForward(FileId id);
  void select(int row);
  void follow(int row);
  void fitNames(int first, int last);
  void answered(FileId id, OverwriteAnswer answer);
  void updateButtons();

  BatchModel& model_;
  Consoles& consoles_;

  StatusLine* overall_;
  StatusLine* timeLeft_;
  QProgressBar* bar_;
  QTableView* list_;
  ConsoleView* consoleView_;
  QPushButton* stop_;
  QPushButton* stopAll_;
  QPushButton* close_;
  QTimer* refreshTimer_;
  RowDelegate* delegate_ = nullptr;
  std::optional<FileId> followedFile_;  // shown while nothing is selected
  bool touched_ = false;                // rows added or changed since the last refresh
  bool followNewest_ = true;            // until the user picks a row
  int followRow_ = -1;                  // the newest started row, shown at the next refresh
  QElapsedTimer followed_;              // since the console last followed
  bool selecting_ = false;
  bool shown_ = false;
  bool answerPending_ = false;
  bool withoutSelfExtraction_ = false;
  std::optional<FileId> broughtForward_;  // the last file whose question came forward  // the ended
                                          // batch made its files without -e  // a question came
                                          // while another program had the keyboard
};

}  // namespace quillmere
