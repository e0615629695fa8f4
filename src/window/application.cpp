// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"
#include "version.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "about/about_box.h"
#include "app/session.h"
#include "app/single_instance.h"
#include "engine/batch.h"
#include "engine/error.h"
#include "model/gain_text.h"
#include "model/reason_text.h"
#include "picture/program_icon.h"
#include "settings/settings_error.h"
#include "shell/desktop_notification.h"
#include "shell/dialogs.h"
#include "window/batch_window.h"
#include "window/batch_window_host.h"
#include "window/focus_ring.h"
#include "window/main_window.h"

namespace quillmere {
namespace {

// A signal handler may only write to a pipe; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// A session's end waits this long at most for stopped tools to end and their temporaries to go.
constexpr int kStopToolsMs = 5000;

}  // namespace

void catchTerminationSignals() {
  if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

Application::Application(Parts parts, QObject* parent)
    : QObject(parent),
      desktopDialogs_(parts.dialogs ? nullptr : std::make_unique<DesktopDialogs>()),
      dialogs_(parts.dialogs ? parts.dialogs : desktopDialogs_.get()),
      instance_(parts.instance),
      notify_(parts.notify ? std::move(parts.notify) : Notify(notifyDesktop)) {
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QGuiApplication::setWindowIcon(programWindowIcon());
  // Console windows of failed tools may stay open; the program ends with its drop window.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Before any window or box: a signal that comes while one is open is heard at once.
  if (signalPipe[0] >= 0) {
    signals_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signals_, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
      }
      terminate();
    });
  }

  // Before any window: every window of the program shows where the keyboard is.
  new FocusRing(this);
  session_ = std::make_unique<Session>(std::move(parts.settingsPath), std::move(parts.shell));
  session_->load();
  window_ = std::make_unique<MainWindow>(*session_, *dialogs_);
  connect(window_.get(), &MainWindow::aboutRequested, this, &Application::showAbout);
  connect(window_.get(), &MainWindow::quitRequested, this, &Application::quit);
  batchWindows_ = std::make_unique<BatchWindowHost>(*session_, *window_);
  connect(window_.get(), &MainWindow::batchLikely, batchWindows_.get(), &BatchWindowHost::prepare);
  connect(window_.get(), &MainWindow::showBatchRequested, batchWindows_.get(),
          &BatchWindowHost::show);
  connect(batchWindows_.get(), &BatchWindowHost::reachableChanged, window_.get(),
          &MainWindow::setBatchReachable);
  connect(batchWindows_.get(), &BatchWindowHost::batchFinished, this,
          [this](const BatchSummary& summary, qint64, bool seen) { batchEnded(summary, seen); });
  if (instance_) {
    connect(instance_, &SingleInstance::filesReceived, this, &Application::handOver);
  }
}

// The windows go before the session whose parts they show; the batch window before the drop
// window it stays with.
Application::~Application() {
  delete about_;
  batchWindows_.reset();
  window_.reset();
}

BatchWindow* Application::batchWindow() const {
  return batchWindows_->batchWindow();
}

void Application::start(const std::vector<std::string>& files) {
  window_->show();
  if (!session_->keepsSettings()) {
    // Told once, at start: whatever is changed in this run is lost.
    const QString notKept = ErrorText::settingsNotKept();
    std::fprintf(stderr, "quillmere: %s\n", notKept.toLocal8Bit().constData());
    dialogs_->showError(notKept.toStdString());
  }
  if (!files.empty()) window_->convert(files);
}

void Application::handOver(const std::vector<std::string>& files) {
  if (ending_ != Ending::No) return;
  if (!files.empty()) {
    window_->convert(files);
    return;
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

// One box for the whole run, made when first asked for: a move by the user is kept, and a
// start that never shows it does not pay for it.
void Application::showAbout() {
  if (ending_ != Ending::No) return;
  if (!about_) {
    about_ = new AboutBox;
    about_->setModal(true);
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void Application::batchEnded(const BatchSummary& summary, bool seen) {
  if (ending_ == Ending::No) {
    // Whatever the batch's length: a user who cannot see its window learns how it went.
    if (!seen) {
      const BatchDoneTexts texts = batchDoneTexts(summary, GainText::of(session_->model().gains()));
      notify_(texts.summary, texts.body, summary.failed != 0, {});
    }
    return;
  }
  if (ending_ == Ending::Quitting) tellAfterClosing(summary);
  // The batch has let go of its last file once this signal has been handled.
  QTimer::singleShot(0, this, &Application::finishWhenDone);
}

void Application::quit() {
  if (ending_ != Ending::No) return;
  ending_ = Ending::Quitting;
  Batch& batch = session_->batch();
  atQuit_ = session_->model().totals();
  // No new file starts; the running ones finish their files on their own.
  batch.cancel();
  notStarted_ = session_->model().totals().stopped - atQuit_.stopped;
  window_->storePosition();
  batchWindows_->storePosition();
  closeWindows();
  // A start from now on opens a window of its own: this one has none to show.
  if (instance_) instance_->stopListening();
  // Saved while the event loop still runs, so that a failure can be shown.
  try {
    session_->save();
  } catch (const SettingsError& error) {
    status_ = 1;
    boxOpen_ = true;
    dialogs_->showError(ErrorText::of(error).toStdString(), [this] {
      boxOpen_ = false;
      finishWhenDone();
    });
  }
  finishWhenDone();
}

void Application::terminate() {
  if (ending_ == Ending::Terminating) return;
  const bool saved = ending_ == Ending::Quitting;
  ending_ = Ending::Terminating;
  // A session's end must not wait for anybody to close a box: a failure goes to the exit
  // status and stderr.
  boxOpen_ = false;
  telling_ = false;
  if (!saved) {
    window_->storePosition();
    batchWindows_->storePosition();
    try {
      session_->save();
    } catch (const SettingsError& error) {
      status_ = 1;
      std::fprintf(stderr, "quillmere: %s\n",
                   errorBoxText(ErrorText::of(error).toLocal8Bit().toStdString()).c_str());
    }
  }
  closeWindows();
  if (instance_) instance_->stopListening();
  // The running tools are stopped; the batch removes what they had written once each has
  // ended, so nothing half-written stays, under a final name or a temporary one.
  session_->batch().stopAll();
  QTimer::singleShot(kStopToolsMs, this, [this] {
    if (finished_) return;
    finished_ = true;
    emit finished(status_);
  });
  finishWhenDone();
}

void Application::closeWindows() {
  batchWindows_->closeForGood();
  window_->closeForGood();
  if (about_) about_->hide();
  // Questions, file dialogs and boxes still open are answered as if cancelled.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget != window_.get()) widget->close();
  }
}

void Application::finishWhenDone() {
  if (finished_ || boxOpen_ || telling_ || session_->batch().isRunning()) return;
  finished_ = true;
  emit finished(status_);
}

// What the user could not see: the files that were running when the windows closed, and those
// that the quit kept from starting.
void Application::tellAfterClosing(const BatchSummary& summary) {
  const int converted = summary.done - atQuit_.done;
  const int failed = summary.failed - atQuit_.failed;
  if (converted == 0 && failed == 0 && notStarted_ == 0) return;
  // A batch only of checks, or only of ReplayGain added, says what it did in its own words.
  const int files = summary.done + summary.failed;
  const bool checks = summary.checked > 0 && summary.checked == files;
  const bool gains = summary.gained > 0 && summary.gained == files;
  QStringList parts;
  parts << (checks  ? tr("%n file(s) checked after closing", nullptr, converted)
            : gains ? tr("%n file(s) given ReplayGain after closing", nullptr, converted)
                    : tr("%n file(s) converted after closing", nullptr, converted));
  if (failed > 0) parts << tr("%n failed", nullptr, failed);
  if (notStarted_ > 0) parts << tr("%n were not started", nullptr, notStarted_);
  telling_ = true;
  const QString heading =
      checks || gains ? batchDoneTexts(summary).summary : batchDoneTexts(converted, failed).summary;
  notify_(heading, parts.join(QStringLiteral("; ")), failed > 0 || notStarted_ > 0, [this] {
    telling_ = false;
    finishWhenDone();
  });
}

}  // namespace quillmere
