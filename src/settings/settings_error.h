// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why the settings file was not written, as facts: the window words them.
#pragma once

#include <stdexcept>
#include <string>

namespace quillmere {

class SettingsError final : public std::runtime_error {
 public:
  SettingsError(std::string path, int error)
      : std::runtime_error("settings not written: " + path), path(std::move(path)), error(error) {}

  std::string path;  // the settings file
  int error = 0;     // the system's errno; 0 where the system gave none
};

}  // namespace quillmere
