// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tool_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "shell/file_services.h"
#include "shell/tool_spawner.h"

namespace quillmere {
namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Stopped tools whose group is still to be killed after the process object has gone (it goes
// as soon as the tool has ended). Their leader is left unreaped until then: while it is, its
// number cannot pass to another process, so the kill reaches nothing but the tool's own group.
std::vector<pid_t>& dueGroups() {
  static std::vector<pid_t> groups;
  return groups;
}

void killGroup(pid_t group) {
  auto& due = dueGroups();
  const auto found = std::find(due.begin(), due.end(), group);
  if (found == due.end()) return;
  due.erase(found);
  ::kill(-group, SIGKILL);
  // A leader that has ended is reaped here, without waiting; one still running (its process
  // object went first, as when Quillmere quits) is this process's child until Quillmere ends.
  int status = 0;
  while (::waitpid(group, &status, WNOHANG) < 0 && errno == EINTR) {
  }
}

// A program that quits before a kill is due still ends what the user stopped.
void killDueGroups() {
  while (!dueGroups().empty()) killGroup(dueGroups().back());
}

void killGroupLater(pid_t group, int delayMs) {
  QCoreApplication* app = QCoreApplication::instance();
  static const bool atExit = app ? (qAddPostRoutine(killDueGroups), true) : false;
  (void)atExit;
  dueGroups().push_back(group);
  if (!app || delayMs <= 0) {
    killGroup(group);
    return;
  }
  QTimer::singleShot(delayMs, app, [group] { killGroup(group); });
}

}  // namespace

ToolProcess::ToolProcess(QObject* parent) : QObject(parent) {}

ToolProcess::~ToolProcess() {
  // A stop asked for is still carried out; a tool that was not stopped is left to finish.
  if (killTimer_.isActive() && pid_ > 0) {
    killGroupLater(pid_, int(killDeadline_.remainingTime()));
  }
  closeAll();
}

Launch ToolProcess::start(const ToolCommand& command) {
  // Tools are started from the event loop's thread only, so one lookup serves them all.
  static ProgramLookup lookup;
  const bool bareName = command.program.find('/') == std::string::npos;
  const auto resolved = lookup.find(command.program);
  // A bare name is only ever found as an executable file; a given path may not be one.
  if (!resolved) return {false, ENOENT};
  if (!bareName && ::access(resolved->c_str(), X_OK) != 0) return {false, errno};
  // A tool writing after Quillmere has gone must see EPIPE, not die of SIGPIPE; the child
  // inherits the ignored signal, and Quillmere itself must not die writing to a gone tool.
  ::signal(SIGPIPE, SIG_IGN);

  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return {false, errno};
  if (::pipe2(out, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(in[0]);
    ::close(in[1]);
    return {false, error};
  }
  input_ = in[1];
  output_ = out[0];
  ::fcntl(input_, F_SETFL, O_NONBLOCK);
  ::fcntl(output_, F_SETFL, O_NONBLOCK);

  SpawnRequest request;
  request.path = *resolved;
  request.words.push_back(command.program);
  request.words.insert(request.words.end(), command.args.begin(), command.args.end());
  request.input = in[0];
  request.output = out[1];
  // The spawn runs here, on the event loop's thread: the next file of a batch starts as soon
  // as the last one's end is seen, without waking another thread first (measured: about 5%
  // of a batch of short files). It holds this thread only until the child has loaded its
  // program, so a program the system refuses is known here, as a missing one is. The caller
  // hears of the process on the next turn of the event loop, as it would of anything else the
  // tool does.
  pid_t pid = -1;
  const int error = spawnTool(request, pid);
  closeFd(in[0]);
  closeFd(out[1]);
  if (error != 0) {
    closeAll();
    return {false, error};
  }
  // Watched from here on: what the tool writes meanwhile waits in the pipe, and the spawn
  // does not wait for the notifier's set-up.
  outputNotifier_ = new QSocketNotifier(QSocketNotifier::Read, this);
  outputNotifier_->setSocket(output_);
  connect(outputNotifier_, &QSocketNotifier::activated, this, &ToolProcess::readOutput);
  // Not read at once either: the tool's first write would wake this thread, which the
  // scheduler then runs on the tool's processor ahead of the tool (seen in scheduler traces:
  // most files of a batch of short files were preempted so). A short file ends before the
  // pause does, and its exit drains the output. Made without a descriptor, the notifier starts
  // disabled, so such a file never has its output watched at all.
  pauseOutput();
  starting_ = true;
  QMetaObject::invokeMethod(
      this, [this, pid] { spawned(pid); }, Qt::QueuedConnection);
  return {true, 0};
}

void ToolProcess::spawned(pid_t pid) {
  starting_ = false;
  pid_ = pid;
  exitFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (exitFd_ >= 0) {
    ::fcntl(exitFd_, F_SETFD, FD_CLOEXEC);
    exitNotifier_ = new QSocketNotifier(exitFd_, QSocketNotifier::Read, this);
    connect(exitNotifier_, &QSocketNotifier::activated, this, &ToolProcess::reap);
  }
  emit started();
  if (exitFd_ < 0 && outputEnded_) {
    reap();  // the output ended before this: the tool is gone or going
    return;
  }
  if (stopGraceMs_ >= 0) stop(stopGraceMs_);
}

void ToolProcess::readOutput() {
  char buffer[65536];
  // A bounded number of reads per wake-up: a tool that writes without pause must not keep
  // the event loop from the window. The notifier fires again for the rest.
  for (int reads = 0; reads < 16; ++reads) {
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n > 0) {
      emit outputRead(QByteArray(buffer, static_cast<qsizetype>(n)));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {
      // End of output. Without a pidfd (older kernels) this is when the tool is gone.
      outputNotifier_->setEnabled(false);
      outputEnded_ = true;
      if (exitFd_ < 0 && !starting_) reap();
      return;
    }
    break;
  }
  // The tools write their progress a few characters at a time, and waking for every write
  // slows the tool itself (measured: about 5% more of its CPU time). Reading pauses briefly
  // instead; the end is not delayed by it, as the exit drains what is left.
  if (exitFd_ >= 0 || starting_) pauseOutput();
}

// A timer of this object's own: it goes with the process. A single-shot timer would outlive
// it and wake the event loop in the middle of a later file's run.
void ToolProcess::pauseOutput() {
  if (!outputNotifier_) return;
  outputNotifier_->setEnabled(false);
  pauseTimer_.start(kOutputPauseMs, this);
}

void ToolProcess::timerEvent(QTimerEvent* event) {
  if (event->timerId() == killTimer_.timerId()) {
    killTimer_.stop();
    // Not yet reaped, so the group is still the tool's.
    if (pid_ > 0) ::kill(-pid_, SIGKILL);
    return;
  }
  if (event->timerId() != pauseTimer_.timerId()) {
    QObject::timerEvent(event);
    return;
  }
  pauseTimer_.stop();
  if (outputNotifier_ && !outputEnded_) outputNotifier_->setEnabled(true);
}

// What the tool wrote before it ended: nothing is read after the end. Bounded, for a child
// of the tool that keeps the output open and goes on writing.
void ToolProcess::drainOutput() {
  char buffer[65536];
  for (int reads = 0; reads < 256; ++reads) {
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n > 0) {
      emit outputRead(QByteArray(buffer, static_cast<qsizetype>(n)));
    } else if (!(n < 0 && errno == EINTR)) {
      return;
    }
  }
}

void ToolProcess::reap() {
  if (pid_ <= 0) return;
  // After a stop, the tool's end is read but the tool is left unreaped until its group's kill.
  const bool killDue = killTimer_.isActive();
  siginfo_t info{};
  const int flags = WEXITED | (exitFd_ >= 0 ? WNOHANG : 0) | (killDue ? WNOWAIT : 0);
  int done = 0;
  while ((done = ::waitid(P_PID, id_t(pid_), &info, flags)) < 0 && errno == EINTR) {
  }
  if (done == 0 && info.si_pid == 0) return;  // woken before the end
  const pid_t leader = pid_;
  pid_ = -1;
  if (killDue && done == 0) {
    killTimer_.stop();
    killGroupLater(leader, int(killDeadline_.remainingTime()));
  }
  if (output_ >= 0) drainOutput();
  ToolEnd end = ToolEnd::exit(255);
  if (done == 0 && info.si_code == CLD_EXITED) end = ToolEnd::exit(info.si_status);
  if (done == 0 && (info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED)) {
    end = ToolEnd::signal(info.si_status);
  }
  closeFd(input_);
  // The handlers start the batch's next file: the rest of the clean-up (two notifiers and two
  // descriptors) waits until they have, unless one of them deleted this process object.
  const QPointer<ToolProcess> alive(this);
  emit finished(end);
  if (alive) closeAll();
}

void ToolProcess::writeInput(const QByteArray& bytes) {
  if (input_ < 0) return;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(input_, bytes.constData() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the tool stopped reading; an answer is a few bytes
    done += n;
  }
}

void ToolProcess::closeInput() {
  closeFd(input_);
}

void ToolProcess::stop(int graceMs) {
  if (starting_) {
    stopGraceMs_ = graceMs;  // sent once the process is there
    return;
  }
  if (pid_ <= 0) return;
  // The tool leads its own group; its helpers, if any, go with it.
  ::kill(-pid_, SIGINT);
  if (killTimer_.isActive() && killDeadline_.remainingTime() <= graceMs) return;
  killDeadline_ = QDeadlineTimer(graceMs);
  killTimer_.start(graceMs, this);
}

void ToolProcess::closeAll() {
  pauseTimer_.stop();
  killTimer_.stop();
  delete outputNotifier_;
  outputNotifier_ = nullptr;
  delete exitNotifier_;
  exitNotifier_ = nullptr;
  closeFd(input_);
  closeFd(output_);
  closeFd(exitFd_);
}

}  // namespace quillmere
