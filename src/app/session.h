// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's composition root: the option set, the settings file, the shell services, the
// batch, its model and its consoles, with their lifetimes. Not a widget: windows are views of it.
#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "engine/batch.h"
#include "engine/options.h"
#include "engine/services.h"
#include "settings/settings_store.h"

namespace quillmere {

class BatchModel;
class Consoles;

class Session final : public QObject {
  Q_OBJECT
 public:
  // `shell` null: the desktop's own.
  explicit Session(std::string settingsPath, std::unique_ptr<ShellServices> shell = {},
                   QObject* parent = nullptr);
  ~Session() override;

  // Reads the settings file into the options and the window position; what is missing or not a
  // number takes its default.
  void load();
  // Writes them back. Throws SettingsError.
  void save() const;

  Options& options() { return options_; }
  const Options& options() const { return options_; }
  WindowPosition& position() { return position_; }
  ShellServices& shell() { return *shell_; }
  Batch& batch() { return *batch_; }
  // The batch's rows and totals, fed by the batch from its start.
  BatchModel& model() { return *model_; }
  // The files' consoles, fed by the batch beside the model; answers go back through the batch.
  Consoles& consoles() { return *consoles_; }
  const std::string& settingsPath() const { return settings_.path(); }
  // False where no folder can hold the settings file: nothing is then saved.
  bool keepsSettings() const { return settings_.keepsSettings(); }

 private:
  Options options_;
  WindowPosition position_;
  SettingsStore settings_;
  std::unique_ptr<ShellServices> shell_;
  std::unique_ptr<Batch> batch_;
  BatchModel* model_;
  Consoles* consoles_;
};

}  // namespace quillmere
