// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ended consoles that no view shows, packed in compressed blocks: a library's batch folds
// one per file, and their command lines differ only in the files' names.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "console/tool_console.h"
#include "engine/services.h"

namespace quillmere {

class FoldedConsoles final {
 public:
  void insert(FileId id, const FoldedConsole& folded);
  // Takes the file's console out; none when none was kept.
  std::optional<FoldedConsole> take(FileId id);
  void clear();
  bool isEmpty() const { return blocks_.empty() && open_.count == 0; }

  // Consoles packed together: enough for the names they share to compress well, few enough
  // that taking one out (unpacking its block and packing the rest again) stays quick.
  static constexpr int kPerBlock = 64;

 private:
  struct Block final {
    FileId first = 0;  // the lowest and highest ids in it
    FileId last = 0;
    int count = 0;
    QByteArray bytes;  // compressed, but for the block being filled
  };

  // Whether the block holds the id, and its console, taken out of `block` when so.
  static std::optional<FoldedConsole> takeFrom(Block& block, QByteArray& bytes, FileId id);
  static void append(Block& block, FileId id, const FoldedConsole& folded);
  static void pack(Block& block);

  std::vector<Block> blocks_;  // full, compressed
  Block open_;                 // being filled, not compressed
};

}  // namespace quillmere
