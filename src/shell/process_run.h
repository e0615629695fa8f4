// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tool run of the desktop: one ToolProcess, seen through the engine's run interface.
#pragma once

#include "engine/command_line.h"
#include "engine/services.h"
#include "engine/tool_run.h"

namespace quillmere {

class ToolProcess;

class ProcessRun final : public ToolRun {
  Q_OBJECT
 public:
  explicit ProcessRun(QObject* parent = nullptr);

  // See ToolProcess::start.
  Launch start(const ToolCommand& command);

  bool isRunning() const override;
  bool isInputOpen() const override;
  void writeInput(const QByteArray& bytes) override;
  void closeInput() override;
  void stop() override;

  // The process itself, for what only it knows (its pid).
  ToolProcess* process() const { return process_; }

 private:
  ToolProcess* process_;
};

}  // namespace quillmere
