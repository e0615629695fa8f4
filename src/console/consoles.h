// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The consoles of the batch's files, fed by the batch beside its model and owned with it by the
// session: a window that shows them may come and go while the batch runs. Running consoles and
// those in view are objects; the ended ones nobody looks at are folded.
#pragma once

#include <QHash>
#include <QObject>

#include "console/folded_consoles.h"
#include "console/tool_console.h"
#include "engine/services.h"

namespace quillmere {

class Batch;
class ToolInput;

class Consoles final : public QObject {
  Q_OBJECT
 public:
  explicit Consoles(QObject* parent = nullptr);
  ~Consoles() override;

  // Feeds the consoles from `batch`, and their answers go back to it, for as long as both live.
  void follow(Batch& batch);
  // Where answers go, for consoles fed by hand (the batch, when following one).
  void setInput(ToolInput* input) { input_ = input; }

  // The file's console, made again from what was kept when it had been folded; none before
  // its tool started.
  ToolConsole* console(FileId id);
  // Every console that is an object now: the running ones and those in view.
  QList<ToolConsole*> live() const { return consoles_.values(); }
  // Lets the consoles go, with what was kept of them.
  void clear();

  // What the batch tells, in its order.
  void toolStarted(FileId id, const ToolCommand& command);
  void toolOutput(FileId id, const QByteArray& bytes);
  void toolEnded(FileId id, const ToolEnd& end);
  void setProgress(FileId id, int percent);
  void setAsking(FileId id, bool asking);

 signals:
  // A file's tool started, and its console is there.
  void started(quillmere::FileId id);

 private:
  void fold(FileId id);
  ToolConsole* keep(ToolConsole* console);

  QHash<FileId, ToolConsole*> consoles_;  // running, or in view since
  FoldedConsoles folded_;                 // ended out of view
  ToolInput* input_ = nullptr;
};

}  // namespace quillmere
