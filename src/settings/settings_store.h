// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and saving the option set and the window position in Quillmere.ini.
#pragma once

#include <string>

#include "engine/options.h"

namespace quillmere {

struct WindowPosition final {
  int left = 204;
  int top = 115;
  // The batch window's place and size; a width of 0: none stored yet, it is placed beside the
  // drop window.
  int batchLeft = 0;
  int batchTop = 0;
  int batchWidth = 0;
  int batchHeight = 0;
  bool operator==(const WindowPosition&) const = default;
};

// The settings file for a program in `exeDir`: beside the program when a Quillmere.ini is
// already there (a portable copy, never for an installed program) or the program runs from its
// build tree, and that folder is writable; else in $XDG_CONFIG_HOME/Quillmere (by default
// ~/.config/Quillmere). With neither variable naming a folder: beside a program that is not
// installed, if it can write there; else none, empty.
std::string settingsPath(const std::string& exeDir);

class SettingsStore final {
 public:
  // An empty path: there is no settings file; loading gives the defaults, saving keeps nothing.
  explicit SettingsStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool keepsSettings() const { return !path_.empty(); }

  // Fills both from the file; what is missing or not a number takes its default. The position's
  // default is the value it holds when called.
  void load(Options& options, WindowPosition& position) const;

  // Writes every key, keeping the rest of the file. Throws SettingsError.
  void save(const Options& options, const WindowPosition& position) const;

 private:
  std::string path_;
};

}  // namespace quillmere
