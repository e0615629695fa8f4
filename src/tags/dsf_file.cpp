// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/dsf_file.h"

namespace quillmere {
namespace {

// "DSD ", the chunk's size (28), the file's size, the offset of the metadata chunk (0: none).
constexpr unsigned kDsdChunkSize = 28;
constexpr unsigned kMetadataOffsetAt = 20;
constexpr long kId3HeaderSize = 10;

}  // namespace

DsfFile::DsfFile(TagLib::IOStream* stream) : TagLib::File(stream) {
  if (!isOpen()) return;
  seek(0);
  const TagLib::ByteVector header = readBlock(kDsdChunkSize);
  if (header.size() != kDsdChunkSize || !header.startsWith("DSD ")) return;
  const long long offset = header.toLongLong(kMetadataOffsetAt, false);
  const long size = length();
  if (offset == 0) return;
  rejected_ = true;
  if (offset < kDsdChunkSize || offset > size - kId3HeaderSize) return;
  seek(static_cast<long>(offset));
  if (!readBlock(3).startsWith("ID3")) return;
  rejected_ = false;
  tag_ = std::make_unique<TagLib::ID3v2::Tag>(this, static_cast<long>(offset));
}

DsfFile::~DsfFile() = default;

}  // namespace quillmere
