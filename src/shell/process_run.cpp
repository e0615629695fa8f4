// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/process_run.h"

#include "shell/tool_process.h"

namespace quillmere {

// The ToolProcess is created as a child of this run, so it goes with it; its output and end
// signals are forwarded unchanged as the run's own.
ProcessRun::ProcessRun(QObject* parent) : ToolRun(parent), process_(new ToolProcess(this)) {
  connect(process_, &ToolProcess::outputRead, this, &ToolRun::outputRead);
  connect(process_, &ToolProcess::finished, this, &ToolRun::finished);
}

// Each call passes straight through; the run keeps no state of its own beyond the process.
Launch ProcessRun::start(const ToolCommand& command) {
  return process_->start(command);
}

bool ProcessRun::isRunning() const {
  return process_->isRunning();
}

bool ProcessRun::isInputOpen() const {
  return process_->isInputOpen();
}

void ProcessRun::writeInput(const QByteArray& bytes) {
  process_->writeInput(bytes);
}

void ProcessRun::closeInput() {
  process_->closeInput();
}

void ProcessRun::stop() {
  process_->stop();
}

}  // namespace quillmere
