// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/tag_chunks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace quillmere {
namespace {

// More chunks than any plain recording has: past them the tag library looks.
constexpr int kMostChunks = 64;

std::uint32_t sizeAt(const unsigned char* bytes, ChunkFile kind) {
  if (kind == ChunkFile::Wav) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
  }
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
         std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

// As the tag library has it: printable ASCII, spaces included.
bool isChunkName(const unsigned char* name) {
  for (int i = 0; i < 4; ++i) {
    if (name[i] < 32 || name[i] > 126) return false;
  }
  return true;
}

bool isTagChunk(const unsigned char* name, ChunkFile kind) {
  const auto is = [name](const char* id) { return std::memcmp(name, id, 4) == 0; };
  return is("ID3 ") || is("id3 ") || (kind == ChunkFile::Wav && is("LIST"));
}

bool headerFits(const unsigned char* header, ChunkFile kind) {
  const auto is = [header](int at, const char* id) { return std::memcmp(header + at, id, 4) == 0; };
  if (kind == ChunkFile::Wav) return is(0, "RIFF") && is(8, "WAVE");
  return is(0, "FORM") && (is(8, "AIFF") || is(8, "AIFC"));
}

bool walk(int fd, ChunkFile kind) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return true;
  // A FIFO or a device put in the file's place holds no tag, and the tag library's open would
  // wait on a FIFO for a writer.
  if (!S_ISREG(info.st_mode)) return false;
  const std::uint64_t length = std::uint64_t(info.st_size);
  // The header and, in most files, every chunk's header up to the audio's, in one read.
  unsigned char start[512];
  const ssize_t got = ::pread(fd, start, sizeof start, 0);
  if (got < 12 || !headerFits(start, kind)) return true;
  std::uint64_t at = 12;
  for (int chunks = 0; chunks < kMostChunks; ++chunks) {
    if (at == length) return false;  // the chunks end with the file
    if (at + 8 > length) return true;
    unsigned char header[8];
    if (at + 8 <= std::uint64_t(got)) {
      std::memcpy(header, start + at, sizeof header);
    } else if (::pread(fd, header, sizeof header, off_t(at)) != ssize_t(sizeof header)) {
      return true;
    }
    if (!isChunkName(header) || isTagChunk(header, kind)) return true;
    const std::uint64_t end = at + 8 + sizeAt(header + 4, kind);
    if (end > length) return true;
    at = end;
    // A chunk that ends at an odd place is followed by a zero pad byte, which some writers
    // leave out: like the tag library, the next chunk starts after a zero only.
    if ((at & 1) && at < length) {
      unsigned char pad = 1;
      if (at < std::uint64_t(got)) {
        pad = start[at];
      } else if (::pread(fd, &pad, 1, off_t(at)) != 1) {
        return true;
      }
      if (pad == 0) ++at;
    }
  }
  return true;
}

}  // namespace

bool mayHoldTags(const std::string& path, ChunkFile kind) {
  // Not held by a FIFO either.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;  // nor could the tag library open it
  const bool may = walk(fd, kind);
  ::close(fd);
  return may;
}

}  // namespace quillmere
