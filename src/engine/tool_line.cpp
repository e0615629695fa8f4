// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/tool_line.h"

#include "engine/trimmed.h"

namespace quillmere {
namespace {

std::string trimmedCopy(std::string_view text) {
  return std::string(trimmed(text, " "));
}

// The tools rewrite one line with "NN% done" and open with a banner (name, version,
// copyright): neither says what went wrong.
bool isWorthKeeping(const std::string& line) {
  if (line.empty()) return false;
  if (line.find("% done") != std::string::npos) return false;
  if (line.find("Copyright (c)") != std::string::npos) return false;
  return line.rfind("WAVPACK ", 0) != 0 && line.rfind("WVUNPACK ", 0) != 0;
}

}  // namespace

void ToolLine::feed(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // A terminal's escape sequence (colour, cursor): ESC '[' parameters, then a final letter.
    if (escape_ == Escape::Started) {
      escape_ = c == '[' ? Escape::Sequence : Escape::None;
      continue;
    }
    if (escape_ == Escape::Sequence) {
      if (byte >= 0x40 && byte <= 0x7e) escape_ = Escape::None;
      continue;
    }
    if (c == '\x1b') {
      escape_ = Escape::Started;
    } else if (c == '\n') {
      // A line ended by "\r\n" is kept as it was before the carriage return.
      if (trimmed(line_, " ").empty()) line_ = std::move(overwritten_);
      overwritten_.clear();
      endLine();
    } else if (c == '\r') {
      // What follows a carriage return is written over the line: WavPack puts its error over
      // the "creating ..." progress, padded with blanks to the line's length. A line being
      // rewritten is progress, not a last word.
      overwritten_ = std::move(line_);
      line_.clear();
    } else if (c == '\t') {
      if (line_.size() < kMaxLine) line_ += ' ';
    } else if (byte >= 0x20 && byte != 0x7f && line_.size() < kMaxLine) {
      line_ += c;
    }
    // Other control characters (bells, escapes) are dropped.
  }
}

void ToolLine::endLine() {
  std::string line = trimmedCopy(line_);
  line_.clear();
  if (!isWorthKeeping(line)) return;
  if (!prefix_.empty() && line.starts_with(prefix_)) preferred_ = line;
  last_ = std::move(line);
}

std::string ToolLine::last() const {
  std::string current = trimmedCopy(line_);
  if (!prefix_.empty() && current.starts_with(prefix_) && isWorthKeeping(current)) return current;
  if (!preferred_.empty()) return preferred_;
  return isWorthKeeping(current) ? current : last_;
}

}  // namespace quillmere
