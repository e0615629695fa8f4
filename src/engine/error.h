// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error that the program's default error handler shows to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace quillmere {

class Error final : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The text of the error box: the message, with "." appended when its last character sorts
// after ".".
std::string errorBoxText(const std::string& message);

}  // namespace quillmere
