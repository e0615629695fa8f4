// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a tool's process ended.
#pragma once

namespace quillmere {

struct ToolEnd final {
  enum class Kind { Exited, Signalled };
  Kind kind = Kind::Exited;
  int code = 0;  // exit status, or the signal's number

  bool ok() const { return kind == Kind::Exited && code == 0; }
  static ToolEnd exit(int status) { return {Kind::Exited, status}; }
  static ToolEnd signal(int number) { return {Kind::Signalled, number}; }
  bool operator==(const ToolEnd&) const = default;
};

}  // namespace quillmere
