// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/application.h"
#include "version.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QIcon>
#include <QSocketNotifier>

#include "picture/program_icon.h"
#include "window/message_boxes.h"

namespace quillmere {
namespace {

// A signal handler may only write to a pipe; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

QuillmereApplication::QuillmereApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QString::fromLatin1(kProgramTitle));
  setApplicationVersion(QString::fromLatin1(kVersion));
  setDesktopFileName(QString::fromLatin1(kAppId));
  setWindowIcon(programWindowIcon());
  // Console windows of failed tools may stay open; the program ends with its drop window.
  setQuitOnLastWindowClosed(false);

  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
      char bytes[16];
      while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
      }
      emit terminationRequested();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace quillmere
