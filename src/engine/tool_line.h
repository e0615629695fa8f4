// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tool's own last word: the last line of its output that is neither its progress nor its
// banner, cleaned of control characters, for a failed file's reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quillmere {

class ToolLine final {
 public:
  // The run's output, as it comes, in any pieces.
  void feed(std::string_view bytes);
  // The last such line, trimmed; empty when the tool said nothing of the kind.
  std::string last() const;
  // A line that starts with `prefix` wins over any later one: a decoder piped into the encoder
  // names its source first, and why it stopped is why the encoder then gave up.
  void prefer(std::string prefix) { prefix_ = std::move(prefix); }
  // The line being written: what came since the last line break or carriage return, cleaned.
  const std::string& current() const { return line_; }

  // Longer lines are cut here: a tool that writes without end must not fill the memory.
  static constexpr std::size_t kMaxLine = 1000;

 private:
  void endLine();

  enum class Escape { None, Started, Sequence };
  Escape escape_ = Escape::None;
  std::string line_;         // since the last line break or carriage return
  std::string overwritten_;  // the line before the last carriage return
  std::string last_;
  std::string prefix_;
  std::string preferred_;  // the last line that starts with prefix_
};

}  // namespace quillmere
