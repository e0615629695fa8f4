// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The batch window's life: made when a batch is likely, placed beside the drop window and
// fitted to its screen, shown when the batch starts, kept while it has something the user has
// not seen, and let go after; with the notice that tells a batch's end when the window is not on
// screen. Owned by the composition root; the batch window is a view of the session's model and
// consoles, and the drop window only says when a batch is likely.
#pragma once

#include <QObject>
#include <QPointer>

#include "engine/services.h"

class QWidget;

namespace quillmere {

class BatchWindow;
class Session;

class BatchWindowHost final : public QObject {
  Q_OBJECT
 public:
  // Follows `session`'s batch; places the batch window beside `dropWindow`. Both outlive it.
  BatchWindowHost(Session& session, QWidget& dropWindow, QObject* parent = nullptr);
  ~BatchWindowHost() override;

  // The batch window while there is one.
  BatchWindow* batchWindow() const { return window_; }
  // A batch runs, or one ended that the user has not seen: the batch window can be shown.
  bool canShow() const { return reachable_; }

  // A batch is likely (a drag entered, files came to convert): the window is made ahead, so that
  // the batch's start only has to show it.
  BatchWindow* prepare();
  // The user asked for the window: it comes up, un-minimized, with the keyboard.
  void show();
  // Puts the window's place into the session's settings (where the platform tells it).
  void storePosition();
  // The program is ending: the window and the notice go, and nothing opens again.
  void closeForGood();

 signals:
  // Whether canShow() is true, told when it changes.
  void reachableChanged(bool reachable);
  // A batch ended after `elapsedMs`; `seen` tells whether its window was on screen then.
  void batchFinished(const quillmere::BatchSummary& summary, qint64 elapsedMs, bool seen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void started(bool minimized);
  void ended(const BatchSummary& summary);
  void place();
  bool onScreen() const;
  void setReachable(bool reachable);
  void letGoLater();
  void letGo();

  Session& session_;
  QWidget& dropWindow_;
  // Owned; a child of the drop window, which it stays with on the desktop.
  QPointer<BatchWindow> window_;
  // The last batch's notice while it is open and can show that batch.
  QPointer<QWidget> notice_;
  qint64 startMs_ = 0;
  bool running_ = false;
  bool unseen_ = false;  // the last batch ended while its window was not on screen
  bool reachable_ = false;
  bool closed_ = false;
};

}  // namespace quillmere
