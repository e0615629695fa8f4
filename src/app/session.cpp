// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session.h"

#include "console/consoles.h"
#include "model/batch_model.h"
#include "shell/desktop_shell.h"

namespace quillmere {

Session::Session(std::string settingsPath, std::unique_ptr<ShellServices> shell, QObject* parent)
    : QObject(parent),
      settings_(std::move(settingsPath)),
      shell_(shell ? std::move(shell) : std::make_unique<DesktopShell>()),
      batch_(std::make_unique<Batch>(options_, *shell_)),
      model_(new BatchModel(this)),
      consoles_(new Consoles(this)) {
  model_->follow(*batch_);
  consoles_->follow(*batch_);
  // What a view let go of the rows, it no longer shows the consoles of either.
  connect(model_, &BatchModel::released, consoles_, &Consoles::clear);
}

// The batch goes before the shell whose runs it follows; the model and the consoles, children,
// go last.
Session::~Session() = default;

void Session::load() {
  settings_.load(options_, position_);
}

void Session::save() const {
  settings_.save(options_, position_);
}

}  // namespace quillmere
