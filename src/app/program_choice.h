// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing a tool's program: where the file dialog opens, which name it offers, and what the
// user's choice there means for the stored path. The window only shows the dialog.
#pragma once

#include <string>

namespace quillmere {

class Dialogs;
class ShellServices;

class ProgramChoice final {
 public:
  // For the tool stored as `stored` (a path, or a bare name found on PATH); `toolName` is its
  // usual bare name.
  ProgramChoice(const std::string& stored, const std::string& toolName, Dialogs& dialogs,
                ShellServices& shell);

  const std::string& folder() const { return folder_; }
  const std::string& name() const { return name_; }
  // What to store for `chosen`, the file the user picked.
  std::string stored(const std::string& chosen) const;

 private:
  ShellServices& shell_;
  std::string folder_;
  std::string name_;
  bool folderThere_ = false;
};

}  // namespace quillmere
