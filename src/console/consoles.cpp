// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "console/consoles.h"

#include "engine/batch.h"

namespace quillmere {

Consoles::Consoles(QObject* parent) : QObject(parent) {}

Consoles::~Consoles() {
  qDeleteAll(consoles_);
}

void Consoles::follow(Batch& batch) {
  input_ = &batch;
  // A new batch's consoles start afresh.
  connect(&batch, &Batch::started, this, &Consoles::clear);
  connect(&batch, &Batch::toolStarted, this, &Consoles::toolStarted);
  connect(&batch, &Batch::toolOutput, this, &Consoles::toolOutput);
  connect(&batch, &Batch::toolEnded, this, &Consoles::toolEnded);
  connect(&batch, &Batch::fileProgress, this, &Consoles::setProgress);
  connect(&batch, &Batch::toolWaiting, this, &Consoles::setAsking);
  connect(&batch, &QObject::destroyed, this, [this] { input_ = nullptr; });
}

void Consoles::toolStarted(FileId id, const ToolCommand& command) {
  delete consoles_.take(id);  // a file that runs again starts a fresh console
  folded_.take(id);
  // Not children: deleting thousands of children searches the child list each time, which
  // froze the end of a library's batch.
  keep(new ToolConsole(id, command, input_));
  emit started(id);
}

void Consoles::toolOutput(FileId id, const QByteArray& bytes) {
  if (ToolConsole* console = consoles_.value(id)) console->read(bytes);
}

void Consoles::toolEnded(FileId id, const ToolEnd& end) {
  if (ToolConsole* console = consoles_.value(id)) console->toolEnded(end);
}

void Consoles::setProgress(FileId id, int percent) {
  if (ToolConsole* console = consoles_.value(id)) console->setProgress(percent);
}

void Consoles::setAsking(FileId id, bool asking) {
  if (ToolConsole* console = consoles_.value(id)) console->setAsking(asking);
}

ToolConsole* Consoles::console(FileId id) {
  if (ToolConsole* console = consoles_.value(id)) return console;
  const std::optional<FoldedConsole> folded = folded_.take(id);
  if (!folded) return nullptr;
  return keep(new ToolConsole(id, *folded));
}

ToolConsole* Consoles::keep(ToolConsole* console) {
  consoles_.insert(console->id(), console);
  // Queued: the console is still inside its own call when it tells.
  connect(console, &ToolConsole::settled, this, &Consoles::fold, Qt::QueuedConnection);
  return console;
}

// A console nobody looks at any more keeps only what a user may still read: the batch of a
// whole library then costs a few hundred bytes a file instead of an object each.
void Consoles::fold(FileId id) {
  ToolConsole* console = consoles_.value(id);
  if (!console || !console->isSettled()) return;
  folded_.insert(id, console->folded());
  consoles_.remove(id);
  delete console;
}

void Consoles::clear() {
  qDeleteAll(consoles_);
  consoles_ = {};
  folded_.clear();
}

}  // namespace quillmere
