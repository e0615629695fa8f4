// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_choice.h"

#include "engine/paths.h"
#include "engine/services.h"
#include "shell/dialogs.h"

namespace quillmere {

ProgramChoice::ProgramChoice(const std::string& stored, const std::string& toolName,
                             Dialogs& dialogs, ShellServices& shell)
    : shell_(shell) {
  // A bare name is found on PATH: open where it is found, so that OK keeps a working path.
  const auto resolved = dialogs.resolveProgram(stored);
  const std::string current = resolved ? *resolved : stored;
  const std::string folder = folderPart(current);
  folderThere_ = !folder.empty() && shell.pathInfo(folder).kind == PathInfo::Kind::Folder;
  // Where the stored folder is gone, the tool's bare name is offered, to be found on PATH.
  folder_ = folderThere_ ? folder : dialogs.desktopFolder();
  name_ = current.empty() ? toolName : fileName(current);
}

std::string ProgramChoice::stored(const std::string& chosen) const {
  // Confirming the offered bare name keeps it bare, rather than pinning it to whatever folder
  // the dialog happened to show.
  const bool bareConfirmed = !folderThere_ && fileName(chosen) == name_ &&
                             shell_.pathInfo(chosen).kind == PathInfo::Kind::Missing;
  return bareConfirmed ? name_ : chosen;
}

}  // namespace quillmere
