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
#include <optional>
#include <vector>

#include "shell/file_services.h"
#include "shell/tool_spawner.h"

namespace quillmere {
namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// The program's file, or the errno for why it cannot be started.
std::optional<std::string> resolveTool(const std::string& program, int& error) {
  // Tools are started from the event loop's thread only, so one lookup serves them all.
  static ProgramLookup lookup;
  const bool bareName = program.find('/') == std::string::npos;
  auto resolved = lookup.find(program);
  if (!resolved) {
    error = ENOENT;
    return std::nullopt;
  }
  // A bare name is only ever found as an executable file; a given path may not be one.
  if (!bareName && ::access(resolved->c_str(), X_OK) != 0) {
    error = errno;
    return std::nullopt;
  }
  return resolved;
}

std::vector<std::string> argvOf(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

// A waitid() answer as the end it tells of; a failed wait as an unknown end.
ToolEnd endOf(int done, const siginfo_t& info) {
  if (done == 0 && info.si_code == CLD_EXITED) return ToolEnd::exit(info.si_status);
  if (done == 0 && (info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED)) {
    return ToolEnd::signal(info.si_status);
  }
  return ToolEnd::exit(255);
}

// The process's pidfd (the one made with it, or one opened now), with its notifier; neither
// when the kernel has no pidfds. Both ways the descriptor is closed on exec.
int watchExit(int fd, pid_t pid, QObject* owner, QSocketNotifier*& notifier) {
  if (fd < 0) fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return -1;
  notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
  return fd;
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
  Launch refused;
  const auto resolved = resolveTool(command.program, refused.error);
  if (!resolved) return refused;
  std::optional<std::string> feeder;
  if (command.feeder) {
    feeder = resolveTool(command.feeder->program, refused.error);
    refused.feeder = true;
    if (!feeder) return refused;
  }
  // A tool writing after Quillmere has gone must see EPIPE, not die of SIGPIPE; the child
  // inherits the ignored signal, and Quillmere itself must not die writing to a gone tool.
  // A feeder whose tool has gone sees EPIPE too, and fails. Once: nothing sets it back.
  static const bool pipeSignalIgnored = ::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  (void)pipeSignalIgnored;

  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return {false, errno};
  if (::pipe2(out, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(in[0]);
    ::close(in[1]);
    return {false, error};
  }
  // A feeder reads nothing: what the user types into the console must not reach a decoder,
  // and the tool's input is the feeder's stream.
  int nothing = -1;
  if (command.feeder && (nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) {
    const int error = errno;
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    return {false, error, true};
  }
  piped_ = command.feeder.has_value();
  // Piped, the input pipe is the feeder's stream, blocking as a shell's pipe is.
  input_ = piped_ ? -1 : in[1];
  output_ = out[0];
  if (!piped_) ::fcntl(input_, F_SETFL, O_NONBLOCK);
  ::fcntl(output_, F_SETFL, O_NONBLOCK);

  SpawnRequest request;
  request.path = *resolved;
  request.words = argvOf(command.program, command.args);
  request.input = in[0];
  request.output = out[1];
  // The spawn runs here, on the event loop's thread: the next file of a batch starts as soon
  // as the last one's end is seen, without waking another thread first (measured: about 5%
  // of a batch of short files). It holds this thread only until the child has loaded its
  // program, so a program the system refuses is known here, as a missing one is. The caller
  // hears of the process on the next turn of the event loop, as it would of anything else the
  // tool does.
  Spawned spawn;
  // The pidfds are this object's from the start, so that they are closed with it even when it
  // goes before it has heard of the spawn.
  const int error = spawnTool(request, spawn.pid, &exitFd_);
  closeFd(in[0]);
  int feederError = 0;
  if (piped_) {
    // The tool first: it leads the group that the feeder joins, so the group's number is the
    // tool's pid, as for a tool on its own.
    if (error == 0) {
      SpawnRequest feeding;
      feeding.path = *feeder;
      feeding.words = argvOf(command.feeder->program, command.feeder->args);
      feeding.input = nothing;
      feeding.output = in[1];
      feeding.errors = out[1];
      feeding.group = spawn.pid;
      feederError = spawnTool(feeding, spawn.feederPid, &feederExitFd_);
    }
    // From here the feeder holds the stream's only writing end: the tool sees its end when
    // the feeder goes, whatever ends it.
    closeFd(in[1]);
    closeFd(nothing);
  }
  closeFd(out[1]);
  if (error != 0) {
    closeAll();
    return {false, error};
  }
  if (feederError != 0) {
    // The tool has nothing to read: it goes with its group, and the launch did not happen.
    ::kill(-spawn.pid, SIGKILL);
    int status = 0;
    while (::waitpid(spawn.pid, &status, 0) < 0 && errno == EINTR) {
    }
    closeAll();
    return {false, feederError, true};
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
      this, [this, spawn = std::move(spawn)] { spawned(spawn); }, Qt::QueuedConnection);
  return {true, 0};
}

void ToolProcess::spawned(const Spawned& spawn) {
  starting_ = false;
  pid_ = spawn.pid;
  exitFd_ = watchExit(exitFd_, pid_, this, exitNotifier_);
  if (exitNotifier_) connect(exitNotifier_, &QSocketNotifier::activated, this, &ToolProcess::reap);
  if (piped_) {
    feederPid_ = spawn.feederPid;
    feederExitFd_ = watchExit(feederExitFd_, feederPid_, this, feederNotifier_);
    if (feederNotifier_) {
      connect(feederNotifier_, &QSocketNotifier::activated, this, &ToolProcess::reapFeeder);
    }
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
  // Without pidfds the end of the output is the only sign: both are gone or going.
  if (feederPid_ > 0 && feederExitFd_ < 0) reapFeeder();
  // After a stop, the tool's end is read but the tool is left unreaped until its group's kill;
  // so it is while its feeder runs, which a stop must still reach through the group.
  const bool killDue = killTimer_.isActive();
  const bool feederRuns = feederPid_ > 0;
  siginfo_t info{};
  const int flags = WEXITED | (exitFd_ >= 0 ? WNOHANG : 0) | (killDue || feederRuns ? WNOWAIT : 0);
  int done = 0;
  while ((done = ::waitid(P_PID, id_t(pid_), &info, flags)) < 0 && errno == EINTR) {
  }
  if (done == 0 && info.si_pid == 0) return;  // woken before the end
  if (feederRuns) {
    programEnded_ = true;  // reapFeeder() comes back here
    if (exitNotifier_) exitNotifier_->setEnabled(false);
    return;
  }
  const pid_t leader = pid_;
  pid_ = -1;
  if (killDue && done == 0) {
    killTimer_.stop();
    killGroupLater(leader, int(killDeadline_.remainingTime()));
  }
  if (output_ >= 0) drainOutput();
  ToolEnd end = endOf(done, info);
  if (feederEnd_ && !feederEnd_->ok() && end.kind == ToolEnd::Kind::Exited) end = *feederEnd_;
  closeFd(input_);
  // The handlers start the batch's next file: the rest of the clean-up (two notifiers and two
  // descriptors) waits until they have, unless one of them deleted this process object.
  const QPointer<ToolProcess> alive(this);
  emit finished(end);
  if (alive) closeAll();
}

void ToolProcess::reapFeeder() {
  if (feederPid_ <= 0) return;
  siginfo_t info{};
  const int flags = WEXITED | (feederExitFd_ >= 0 ? WNOHANG : 0);
  int done = 0;
  while ((done = ::waitid(P_PID, id_t(feederPid_), &info, flags)) < 0 && errno == EINTR) {
  }
  if (done == 0 && info.si_pid == 0) return;
  feederPid_ = -1;
  feederEnd_ = endOf(done, info);
  if (feederNotifier_) feederNotifier_->setEnabled(false);
  if (programEnded_) reap();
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
  delete feederNotifier_;
  feederNotifier_ = nullptr;
  closeFd(input_);
  closeFd(output_);
  closeFd(exitFd_);
  closeFd(feederExitFd_);
}

}  // namespace quillmere
