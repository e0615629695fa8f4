// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running tool: started without a shell in a process group of its own, its output and exit
// reported from the event loop as they happen (no polling).
#pragma once

#include <sys/types.h>

#include <QBasicTimer>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <optional>

#include "engine/command_line.h"
#include "engine/services.h"

class QSocketNotifier;

namespace quillmere {

class ToolProcess final : public QObject {
  Q_OBJECT
 public:
  explicit ToolProcess(QObject* parent = nullptr);
  // Never kills the tool: it finishes its file on its own, and writing to the closed output
  // cannot kill it.
  ~ToolProcess() override;

  // Starts the program (a bare name is found on PATH) with stdin, stdout and stderr on pipes;
  // stdout and stderr share one, so their order is kept. Returns once the program is loaded,
  // before started(): a program that is missing, not executable or refused by the system is
  // the answer's errno, and nothing of it is signalled.
  //
  // With a feeder, the feeder's stdout is the program's stdin, and its stderr joins the
  // output; the feeder joins the program's process group, so that a stop or a kill of the group
  // reaches both. The run has no input then (the stream is the program's), and it ends once
  // both have: with the feeder's end when the feeder failed, since a decoder that broke off
  // makes the encoder fail too, or even succeed on what it got; with the program's when that
  // was killed, or when the feeder did not fail.
  Launch start(const ToolCommand& command);

  // Starting or running: input can be written and a stop is carried out.
  bool isRunning() const { return pid_ > 0 || starting_; }
  // -1 until the process exists.
  pid_t pid() const { return pid_; }
  // The feeder's process, -1 until it exists and once it has been reaped.
  pid_t feederPid() const { return feederPid_; }

  // Sends text to the tool's standard input.
  void writeInput(const QByteArray& bytes);
  // Ends the tool's input; a tool waiting for an answer then sees end of file.
  void closeInput();
  bool isInputOpen() const { return input_ >= 0; }

  // Interrupts the tool's process group, as Ctrl+C in a terminal would (WavPack then removes
  // its partial output itself), and kills the whole group after `graceMs`, whether the tool
  // itself has ended by then or not: a helper of the tool that ignores the interrupt goes too.
  void stop(int graceMs = kStopGraceMs);

  // How long reading the output waits after the start and pauses after each read.
  static constexpr int kOutputPauseMs = 20;
  static constexpr int kStopGraceMs = 3000;

 signals:
  // The process exists: pid() names it.
  void started();
  void outputRead(const QByteArray& bytes);
  // After the last output; the process has been reaped.
  void finished(const quillmere::ToolEnd& end);

 private:
  struct Spawned final {
    pid_t pid = -1, feederPid = -1;
  };
  void spawned(const Spawned& spawn);
  void readOutput();
  void pauseOutput();
  void timerEvent(QTimerEvent* event) override;
  void drainOutput();
  void reap();
  void reapFeeder();
  void closeAll();

  pid_t pid_ = -1;
  bool starting_ = false;
  bool outputEnded_ = false;
  int stopGraceMs_ = -1;  // a stop asked for while starting
  int input_ = -1;
  int output_ = -1;
  int exitFd_ = -1;  // pidfd: readable once the process has ended
  QSocketNotifier* outputNotifier_ = nullptr;
  QSocketNotifier* exitNotifier_ = nullptr;
  // A piped run's feeder, reaped on its own; the program, its group's leader, is left unreaped
  // until the feeder has gone, so that the group's number stays theirs for a stop.
  bool piped_ = false;
  pid_t feederPid_ = -1;
  int feederExitFd_ = -1;
  QSocketNotifier* feederNotifier_ = nullptr;
  std::optional<ToolEnd> feederEnd_;
  bool programEnded_ = false;  // seen, and waiting for the feeder
  QBasicTimer pauseTimer_;
  // A stop's kill of the group, while it is still due.
  QBasicTimer killTimer_;
  QDeadlineTimer killDeadline_;
};

}  // namespace quillmere
