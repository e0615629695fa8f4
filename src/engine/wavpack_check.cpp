// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/wavpack_check.h"

namespace quillmere {

ToolCommand checkCommand(const std::string& decoder, const std::string& wavPack, bool quick) {
  const std::string path = wavPack.starts_with('/') ? wavPack : "./" + wavPack;
  return ToolCommand{decoder, {"-q", quick ? "-vv" : "-v", path}};
}

// The exit status is the decoder's judgement (1 for a damaged block or a wrong MD5); its words
// say what it found, and a decoder killed by a signal has judged nothing: that is no sound file
// either.
std::optional<Reason> checkVerdict(const ToolEnd& end, const std::string& lastLine) {
  if (end.ok()) return std::nullopt;
  Reason damaged = Reason::of(Reason::Kind::Damaged);
  damaged.end = end;
  if (end.kind == ToolEnd::Kind::Exited) damaged.detail = lastLine;
  return damaged;
}

}  // namespace quillmere
