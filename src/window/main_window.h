// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop window: a small borderless square that takes dropped files, carries the menu and
// shows the batch's busy and idle looks. A view of the session: it turns menu, mouse and drop
// events into calls and shows what the batch reports; it holds no conversion logic of its own.
#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/options.h"
#include "engine/services.h"
#include "shell/dialogs.h"

class QFrame;
class QLabel;
class QMenu;
class QTimer;

namespace quillmere {

class DropMenu;
class FileDropReceiver;
class Session;
enum class MenuCommand;

class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  // Brings the window in line with the session's options and position, which the session has
  // already loaded.
  MainWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  QMenu* menu() const;
  // Converts `files` as one drop, from the event loop (also for the command line and for files
  // handed over by a second start), once the Delete Source question has been answered. Drops
  // wait behind an open question, in the order they came.
  void convert(const std::vector<std::string>& files);
  // The same for a drop of another action: a check or ReplayGain asks nothing first.
  void take(const std::vector<std::string>& files, DropAction action);

  // Puts the drop window's place into the session's settings. Where the platform cannot tell
  // where a window is (native Wayland), the stored place is left as it was.
  void storePosition();
  // The program is ending: the drop window and any question go, and nothing opens again; a
  // batch still running goes on without them.
  void closeForGood();
  // Whether the batch window can be shown (a batch runs, or one ended unseen): the menu then
  // offers it, and a click on the window shows it.
  void setBatchReachable(bool reachable);

 signals:
  // Exit, a double-click or a close request: the program is ending. Emitted once.
  void quitRequested();
  void aboutRequested();
  // A batch is likely (a drag entered, files came to convert): its window can be made ahead.
  void batchLikely();
  // "Show Batch Window", or a click on the window while the batch window can be shown.
  void showBatchRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLook();
  void followBatch();
  void setBusy();
  void setIdle();
  void batchStarted();
  void batchEnded();
  void showToolMissing(Conversion conversion);
  void applyStartUp();
  void applyStayOnTop(bool onTop);
  void showPicture(const QImage& picture);
  void quitProgram();

  // Questions one at a time, in the order asked; the drops behind them wait.
  void ask(const Question& question, std::function<void(Answer)> answered);
  void askNext();
  void takeDrops();

  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);
  void blink();

  void run(MenuCommand command);
  void cancel();
  void chooseOutputFolder();
  void chooseProgram(std::string Options::*field, const QString& filterName, const char* toolName);
  void choosePicture();
  void useDefaultPicture();
  void addFiles();
  // .wv files, or a folder, for a check or for ReplayGain.
  void chooseWavPackFiles(DropAction action);
  void chooseWavPackFolder(DropAction action);

  Session& session_;
  Options& options_;
  Dialogs& dialogs_;

  QFrame* panel_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* footer_ = nullptr;
  FileDropReceiver* dropReceiver_ = nullptr;
  QTimer* blinkTimer_ = nullptr;
  QTimer* clickTimer_ = nullptr;  // a click that may still become a double-click
  DropMenu* menu_ = nullptr;

  struct Asked final {
    Question question;
    std::function<void(Answer)> answered;
  };
  std::deque<Asked> questions_;  // the first is open while `asking_`
  bool asking_ = false;
  struct Taken final {
    std::vector<std::string> files;
    DropAction action = DropAction::Convert;
  };
  std::deque<Taken> drops_;  // waiting to be handed to the batch

  QPoint pressedAt_;
  bool dragged_ = false;         // the window moved since the button went down
  bool batchReachable_ = false;  // see setBatchReachable()
  bool quitAsked_ = false;       // quitRequested was emitted, or the event loop has ended
};

}  // namespace quillmere
