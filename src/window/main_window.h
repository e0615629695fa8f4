// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop window: a small borderless square that takes dropped files, carries the menu and
// shows the batch's busy and idle looks. A view of the session: it turns menu, mouse and drop
// events into calls and shows what the batch reports; it holds no conversion logic of its own.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/options.h"
#include "engine/services.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;

namespace quillmere {

class BatchWindow;
class Dialogs;
class FileDropReceiver;
class Session;

class MainWindow final : public QWidget {
  Q_OBJECT
 public:
  // Brings the window in line with the session's options and position, which the session has
  // already loaded.
  MainWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  QMenu* menu() const { return menu_; }
  // The batch window while there is one: made when a batch is likely, let go after it.
  BatchWindow* batchWindow() const { return batchWindow_; }
  // Converts `files` as one drop, from the event loop (also for the command line and for files
  // handed over by a second start), once the Delete Source question has been answered.
  void convert(const std::vector<std::string>& files);

  // Where a window at `frame` stays: kept when at least kGrip pixels each way of it (or all of
  // it, if smaller) show on one of `screens`, else moved wholly onto the nearest of them.
  static QPoint keptOnScreen(const QRect& frame, const QList<QRect>& screens);
  static constexpr int kGrip = 40;
  // Puts the windows' places into the session's settings. Where the platform cannot tell where
  // a window is (native Wayland), the stored place is left as it was.
  void storePositions();

 signals:
  // Exit, a double-click or a close request: the program is ending. Emitted once.
  void quitRequested();
  void aboutRequested();
  // A batch ended after `elapsedMs`, while `active` tells whether one of the program's windows
  // had the focus.
  void batchFinished(const quillmere::BatchSummary& summary, qint64 elapsedMs, bool active);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLook();
  void buildMenu();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                      void (MainWindow::*handler)());
  QAction* addToggle(QMenu* menu, const char* name, const QString& caption, bool Options::*field);
  void followBatch();
  void setBusy();
  void setIdle();
  void batchStarted(bool minimized);
  void batchEnded(const BatchSummary& summary);
  void showToolMissing(Conversion conversion);
  void applyStartUp();
  void applyStayOnTop(bool onTop);
  void placeBatchWindow();
  static QPoint beside(const QRect& anchor, QSize size);
  void showEndedBatch();
  BatchWindow* makeBatchWindow();
  void letGoBatchWindowLater();
  void storeBatchPosition();
  void showPicture(const QImage& picture);
  void syncMarks();
  void quitProgram();

  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void blink();

  void cancel();
  void chooseOutputFolder();
  void useSourceFolder();
  void chooseEncoder();
  void chooseDecoder();
  void chooseProgram(std::string& field, const QString& filterName, const char* toolName);
  void choosePicture();
  void useDefaultPicture();
  void addFiles();
  void showAbout();
  void exitProgram();

  Session& session_;
  Options& options_;
  Dialogs& dialogs_;

  QFrame* panel_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* footer_ = nullptr;
  FileDropReceiver* dropReceiver_ = nullptr;
  QTimer* blinkTimer_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* cancelItem_ = nullptr;
  QAction* selfExtractingItem_ = nullptr;
  QAction* sourceFolderItem_ = nullptr;
  QAction* defaultPictureItem_ = nullptr;
  std::vector<QAction*> modeItems_;  // in the mode table's order
  std::vector<std::pair<QAction*, bool Options::*>> toggles_;
  std::vector<QAction*> extraItems_;  // extra processing levels from 0
  BatchWindow* batchWindow_ = nullptr;
  // The last batch's notice while it is open and can show that batch.
  QPointer<QWidget> notice_;
  qint64 batchStartMs_ = 0;

  QPoint pressedAt_;
  bool quitAsked_ = false;  // quitRequested was emitted, or the event loop has ended
  // The encoder's help is asked for once the window is drawn or its menu opens: a process
  // started at the first paint delays it on a small machine.
  bool mayAskEncoder_ = false;
};

}  // namespace quillmere
