// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's composition root: the one running instance, the session, the dialogs, the drop
// window, the batch window's life, the about box, the desktop notification, and the ways the
// program ends (a quit, with its save; a session's SIGTERM). Not a widget: the windows are its
// views. Errors are caught where they are raised (see guarded()): Qt lets no exception pass through
// its event loop.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "model/batch_model.h"
#include "shell/dialogs.h"

class QSocketNotifier;

namespace quillmere {

class AboutBox;
class BatchWindow;
class BatchWindowHost;
class MainWindow;
class Session;
class SingleInstance;

// Makes SIGTERM, SIGINT and SIGHUP wait in a pipe for the Application to read: called first
// thing, so that a signal that comes before any window is there is still heard once it is.
void catchTerminationSignals();

class Application final : public QObject {
  Q_OBJECT
 public:
  // A desktop notification: summary, body, and whether it should stay until seen; `delivered`
  // is called once it has gone.
  using Notify = std::function<void(const QString& summary, const QString& body, bool urgent,
                                    std::function<void()> delivered)>;

  struct Parts final {
    std::string settingsPath;
    SingleInstance* instance = nullptr;    // listening already; none: no hand-overs
    Dialogs* dialogs = nullptr;            // none: the desktop's
    std::unique_ptr<ShellServices> shell;  // none: the desktop's
    Notify notify;                         // none: the desktop's notification server
  };

  // Names the program, loads the settings and makes the drop window (not shown yet).
  explicit Application(Parts parts, QObject* parent = nullptr);
  ~Application() override;

  // Shows the drop window, and converts `files` (the command line's) as its first drop.
  void start(const std::vector<std::string>& files);

  Session& session() { return *session_; }
  MainWindow& window() { return *window_; }
  // The batch window while there is one: made when a batch is likely, let go after it.
  BatchWindow* batchWindow() const;
  BatchWindowHost& batchWindows() { return *batchWindows_; }
  Dialogs& dialogs() { return *dialogs_; }
  // The about box once it has been asked for: one box from then to the end.
  AboutBox* aboutBox() const { return about_; }

  // Opens the about box where it was last closed.
  void showAbout();
  // The user quits: the windows close and the settings are saved at once; files that are
  // running finish as if the program were still there, and the program ends once they have,
  // saying what was done and what was not started.
  void quit();
  // The session ends (SIGTERM): the settings are saved, running tools are stopped and their
  // temporaries removed, and the program ends; a failed save goes to stderr and the status.
  void terminate();

 signals:
  // Nothing is left to do: the program ends with `status`.
  void finished(int status);

 private:
  void handOver(const std::vector<std::string>& files);
  void batchEnded(const BatchSummary& summary, bool seen);
  void closeWindows();
  void finishWhenDone();
  void tellAfterClosing(const BatchSummary& summary);

  std::unique_ptr<Dialogs> desktopDialogs_;  // when none was given
  Dialogs* dialogs_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<BatchWindowHost> batchWindows_;
  SingleInstance* instance_;
  Notify notify_;
  AboutBox* about_ = nullptr;  // owned
  QSocketNotifier* signals_ = nullptr;

  enum class Ending { No, Quitting, Terminating };
  Ending ending_ = Ending::No;
  int status_ = 0;
  bool boxOpen_ = false;  // a failed save's box, which the end waits for
  bool telling_ = false;  // the after-closing notification is on its way
  bool finished_ = false;
  BatchModel::Totals atQuit_;  // what the batch had done when the user quit
  int notStarted_ = 0;         // files the quit kept from starting
};

}  // namespace quillmere
