// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/batch_window_host.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "app/session.h"
#include "engine/batch.h"
#include "model/batch_model.h"
#include "model/reason_text.h"
#include "window/batch_window.h"
#include "window/message_boxes.h"
#include "window/window_placement.h"

namespace quillmere {
BatchWindowHost::BatchWindowHost(Session& session, QWidget& dropWindow, QObject* parent)
    : QObject(parent), session_(session), dropWindow_(dropWindow) {
  const Batch& batch = session_.batch();
  connect(&batch, &Batch::started, this, &BatchWindowHost::started);
  connect(&batch, &Batch::ended, this, &BatchWindowHost::ended);
  // After the event loop the windows close on the program's way out: nothing opens again.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { closed_ = true; });
}

BatchWindowHost::~BatchWindowHost() {
  letGo();
}

void BatchWindowHost::letGo() {
  if (!window_) return;
  // Its going is no hide of a window to look after.
  window_->removeEventFilter(this);
  delete window_.data();
}

// Only a batch needs the batch window: it is made when a batch is likely, and let go when its
// batch is over and it is out of sight, so that neither the start nor an idle program pays for
// it.
BatchWindow* BatchWindowHost::prepare() {
  if (window_) return window_;
  window_ = new BatchWindow(session_.model(), session_.consoles(), &dropWindow_);
  window_->setWindowFlag(Qt::Window);
  window_->installEventFilter(this);
  Batch& batch = session_.batch();
  connect(window_, &BatchWindow::stopRequested, &batch, [&batch](FileId id) { batch.stop(id); });
  connect(window_, &BatchWindow::stopAllRequested, &batch, [&batch] { batch.stopAll(); });
  connect(window_, &BatchWindow::overwriteAnswered, &batch,
          [&batch](FileId id, OverwriteAnswer answer) { batch.answerOverwrite(id, answer); });
  QTimer::singleShot(0, window_, [this] {
    // In its place first: what it draws ahead is kept only at the size it opens with.
    if (!window_->isVisible()) place();
    window_->prepare();
  });
  return window_;
}

void BatchWindowHost::show() {
  if (closed_ || !window_) return;
  // Where the user left it, unless the drop window has come over it meanwhile.
  if (!window_->isVisible()) place();
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
  unseen_ = false;
  setReachable(running_);
}

void BatchWindowHost::storePosition() {
  if (!window_ || !window_->hasBeenShown()) return;
  WindowPosition& position = session_.position();
  // The frame's place and the inside's size, as move() and resize() take them back.
  position.batchWidth = window_->width();
  position.batchHeight = window_->height();
  if (placesKnown()) {
    position.batchLeft = window_->x();
    position.batchTop = window_->y();
  }
}

void BatchWindowHost::closeForGood() {
  closed_ = true;
  if (notice_) notice_->close();
  if (window_) {
    window_->removeEventFilter(this);
    window_->hide();
  }
  setReachable(false);
}

void BatchWindowHost::started(bool minimized) {
  startMs_ = QDateTime::currentMSecsSinceEpoch();
  running_ = true;
  unseen_ = false;
  // An earlier notice's details are gone with its batch: it keeps only its OK.
  if (notice_) {
    if (auto* details = notice_->findChild<QWidget*>(QStringLiteral("detailsButton"))) {
      details->hide();
    }
    notice_ = nullptr;
  }
  if (closed_) return;
  prepare();
  if (!window_->isVisible()) place();
  window_->open(minimized);
  setReachable(true);
}

// On the drop window's screen and fitted to it, where it was (in this run, or in the settings),
// unless the always-on-top drop window would cover part of it there; then beside that.
void BatchWindowHost::place() {
  const QRect drop = dropWindow_.frameGeometry();
  const QRect room = roomAt(drop.center());
  // The window manager's frame around the inside, once there is one.
  const QSize frame = window_->frameGeometry().size() - window_->size();
  const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize()) + frame;
  QRect wanted(window_->pos(), window_->size() + frame);
  bool placed = window_->hasBeenShown();
  if (const WindowPosition& stored = session_.position(); !placed && stored.batchWidth > 0) {
    wanted = QRect(QPoint(stored.batchLeft, stored.batchTop),
                   QSize(stored.batchWidth, stored.batchHeight) + frame);
    placed = true;
  }
  const QRect at = batchWindowPlace(wanted, placed, drop, room, minimum);
  window_->resize(at.size() - frame);
  window_->move(at.topLeft());
}

bool BatchWindowHost::onScreen() const {
  return window_ && window_->isVisible() && !window_->isMinimized();
}

void BatchWindowHost::ended(const BatchSummary& summary) {
  running_ = false;
  const qint64 elapsedMs = QDateTime::currentMSecsSinceEpoch() - startMs_;
  // After a quit the files finished without their windows: the program says what became of
  // them in its own way.
  if (closed_) {
    setReachable(false);
    emit batchFinished(summary, elapsedMs, false);
    return;
  }
  const bool seen = onScreen();
  // The batch window first: it decides whether it stays, and the notice goes beside it.
  prepare()->batchEnded(summary);
  // What the window lists is not repeated in a box while the window is there to be read.
  const QString text = ReasonText::summary(summary);
  unseen_ = !seen && !text.isEmpty();
  setReachable(unseen_);
  letGoLater();
  if (!seen && !text.isEmpty()) {
    const QPointer<BatchWindowHost> self(this);
    notice_ = openNotice(
        text, tr("Show Details"),
        [self] {
          if (self) self->show();
        },
        [self](QSize size) {
          if (!self) return QPoint();
          const bool batchShown = self->window_ && self->window_->isVisible();
          return beside(
              batchShown ? self->window_->frameGeometry() : self->dropWindow_.frameGeometry(),
              size);
        });
    connect(notice_, &QObject::destroyed, this, &BatchWindowHost::letGoLater);
  }
  emit batchFinished(summary, elapsedMs, seen);
}

bool BatchWindowHost::eventFilter(QObject* watched, QEvent* event) {
  // An ended batch's window that the user closes has nothing more to show.
  if (watched == window_ && event->type() == QEvent::Hide) letGoLater();
  return QObject::eventFilter(watched, event);
}

void BatchWindowHost::setReachable(bool reachable) {
  if (reachable == reachable_) return;
  reachable_ = reachable;
  emit reachableChanged(reachable);
}

void BatchWindowHost::letGoLater() {
  QTimer::singleShot(0, this, [this] {
    if (!window_ || window_->isVisible() || !session_.model().hasEnded() || notice_ || unseen_) {
      return;
    }
    storePosition();  // the next batch's window opens where this one was left
    letGo();
    session_.model().release();
  });
}

}  // namespace quillmere
