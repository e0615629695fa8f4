// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drop window's menu: its items from the engine's tables, and their marks, which follow the
// options at all times. Items that only flip or set an option do so here; the others are
// commands for the window.
#pragma once

#include <QMenu>
#include <utility>
#include <vector>

#include "engine/options.h"

class QAction;

namespace quillmere {

enum class MenuCommand {
  Cancel,
  ShowBatchWindow,
  AddFiles,
  CheckFiles,
  CheckFolder,
  AddReplayGain,
  AddReplayGainToFolder,
  SetOutputFolder,
  SetEncoder,
  SetDecoder,
  SelectImage,
  DefaultImage,
  About,
  Exit,
};

class DropMenu final : public QMenu {
  Q_OBJECT
 public:
  DropMenu(Options& options, QWidget* parent);

  // Every mark from the options as they are now.
  void syncMarks();
  // Cancel is offered while a batch runs.
  void setBusy(bool busy);
  // "Show Batch Window" is offered while the batch window can be shown.
  void setBatchReachable(bool reachable);

 signals:
  void commandChosen(quillmere::MenuCommand command);
  // "Stay On Top" flipped the option: the window follows it.
  void stayOnTopChanged(bool onTop);

 private:
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption, MenuCommand command);
  QAction* addToggle(QMenu* menu, const char* name, const QString& caption, bool Options::*field);

  Options& options_;
  QAction* cancelItem_ = nullptr;
  QAction* showBatchItem_ = nullptr;
  QAction* sourceFolderItem_ = nullptr;
  QAction* defaultPictureItem_ = nullptr;
  std::vector<QAction*> modeItems_;  // in the mode table's order
  std::vector<std::pair<QAction*, bool Options::*>> toggles_;
  std::vector<QAction*> extraItems_;       // extra processing levels from 0
  std::vector<QAction*> replayGainItems_;  // in the order of ReplayGain's values
};

}  // namespace quillmere
