// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "console/folded_consoles.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>

namespace quillmere {

void FoldedConsoles::append(Block& block, FileId id, const FoldedConsole& folded) {
  QDataStream out(&block.bytes, QIODevice::WriteOnly | QIODevice::Append);
  out << quint64(id) << folded.commandLine << folded.commandAsRun << folded.output
      << qint32(folded.end.kind) << qint32(folded.end.code) << qint32(folded.progress);
  block.first = block.count == 0 ? id : std::min(block.first, id);
  block.last = block.count == 0 ? id : std::max(block.last, id);
  ++block.count;
}

// Compressed into as little as it takes: the compressor's room for the worst case would stay.
void FoldedConsoles::pack(Block& block) {
  block.bytes = qCompress(block.bytes);
  block.bytes.squeeze();
}

void FoldedConsoles::insert(FileId id, const FoldedConsole& folded) {
  take(id);  // a file folded again replaces what was kept of it
  append(open_, id, folded);
  if (open_.count < kPerBlock) return;
  pack(open_);
  blocks_.push_back(std::move(open_));
  open_ = {};
}

// Unpacks `bytes`, the block's consoles, and packs what is left without the id's into `block`.
std::optional<FoldedConsole> FoldedConsoles::takeFrom(Block& block, QByteArray& bytes, FileId id) {
  std::optional<FoldedConsole> taken;
  Block rest;
  QDataStream in(bytes);
  for (int i = 0; i < block.count; ++i) {
    quint64 kept = 0;
    qint32 kind = 0, code = 0, progress = -1;
    FoldedConsole folded;
    in >> kept >> folded.commandLine >> folded.commandAsRun >> folded.output >> kind >> code >>
        progress;
    folded.end = {ToolEnd::Kind(kind), code};
    folded.progress = progress;
    if (kept == id && !taken) {
      taken = std::move(folded);
    } else {
      append(rest, FileId(kept), folded);
    }
  }
  if (taken) block = std::move(rest);
  return taken;
}

std::optional<FoldedConsole> FoldedConsoles::take(FileId id) {
  if (open_.count > 0 && id >= open_.first && id <= open_.last) {
    QByteArray bytes = open_.bytes;
    if (auto taken = takeFrom(open_, bytes, id)) return taken;
  }
  for (auto block = blocks_.begin(); block != blocks_.end(); ++block) {
    if (id < block->first || id > block->last) continue;
    QByteArray bytes = qUncompress(block->bytes);
    auto taken = takeFrom(*block, bytes, id);
    if (!taken) continue;
    if (block->count == 0) {
      blocks_.erase(block);
    } else {
      pack(*block);
    }
    return taken;
  }
  return std::nullopt;
}

void FoldedConsoles::clear() {
  std::vector<Block>().swap(blocks_);
  open_ = {};
}

}  // namespace quillmere
