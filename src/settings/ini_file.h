// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile (INI) file that is read with the usual rules and saved without disturbing what it
// does not change: other sections, keys and comments stay, line for line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmere {

class IniFile final {
 public:
  // A missing or unreadable file reads as an empty one.
  static IniFile load(const std::string& path);
  static IniFile fromText(const std::string& text);

  // Section and key names match without regard to ASCII case; blanks around names and values
  // are trimmed and one pair of enclosing quotes is removed from a value. A key present with
  // nothing after its "=" yields an empty text.
  std::optional<std::string> value(const std::string& section, const std::string& key) const;

  // Replaces the key's value in place, or adds the key at the end of its section (and the
  // section at the end of the file).
  void setValue(const std::string& section, const std::string& key, const std::string& value);

  // The file's text; a byte order mark it was read with is kept.
  std::string text() const;

  // Replaces the file atomically: a temporary file beside it, then a rename. A symbolic link is
  // followed and stays a link; the file it names is the one replaced. Leftover temporary files
  // of killed saves are removed afterwards; a save running in another process at the same time
  // keeps its own. Throws SettingsError and leaves the file on disk as it was when that is not
  // possible.
  void save(const std::string& path) const;

 private:
  std::optional<std::size_t> findKey(const std::string& section, const std::string& key) const;

  std::vector<std::string> lines_;
  bool byteOrderMark_ = false;
};

}  // namespace quillmere
