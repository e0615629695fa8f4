// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One started tool as the batch and the console see it: its output, its end, its input and a
// stop. The shell makes runs; the engine's tests make fake ones.
#pragma once

#include <QByteArray>
#include <QObject>

#include "engine/tool_end.h"

namespace quillmere {

// The contract: finished() comes once, after the last outputRead(). The batch that launched the
// run is the one that turns the end into the file's new state, so a window learns of the state
// only from the batch; a console follows output and end here and needs no order among the two.
class ToolRun : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Started and not yet ended: input reaches it and a stop is carried out.
  virtual bool isRunning() const = 0;
  virtual bool isInputOpen() const = 0;
  virtual void writeInput(const QByteArray& bytes) = 0;
  // The tool then sees the end of its input; a tool that waits for an answer gives up.
  virtual void closeInput() = 0;
  // Interrupts the tool, as Ctrl+C in a terminal would, and ends it when it does not stop.
  virtual void stop() = 0;

 signals:
  void outputRead(const QByteArray& bytes);
  void finished(const quillmere::ToolEnd& end);
};

}  // namespace quillmere
