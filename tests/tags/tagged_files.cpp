// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tagged_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "support/wav_writer.h"

namespace quillmere::testing {
namespace {

// Little-endian, low byte first: 0x1234 in 2 bytes is 34 12.
void PutLittle(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
// Big-endian, high byte first: 0x1234 in 2 bytes is 12 34.
void PutBig(std::string& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
// ID3v2.4 sync-safe size: 7 bits per byte with the top bit clear, so 200 becomes 00 00 01 48; bits
// above 28 are lost.
void PutSyncSafe(std::string& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((value >> (7 * i)) & 0x7f));
}
// Overwrites bytes already in `out`; `at + bytes` must be within its size.
void SetLittle(std::string& out, std::size_t at, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// An empty string when the file cannot be opened.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
bool WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// A 10-byte frame header: the ID, the body size (sync-safe in v2.4) and two zero flag bytes.
void Id3Frame(std::string& out, const std::string& id, const std::string& body) {
  out += id;
  PutSyncSafe(out, static_cast<std::uint32_t>(body.size()));
  out += std::string(2, '\0');
  out += body;
}

}  // namespace

std::string Id3v2Tag(const Fields& frames, const std::string& picture, const std::string& mime,
                     char pictureType) {
  std::string body;
  // The leading byte 3 marks each text value as UTF-8.
  for (const auto& [id, value] : frames) Id3Frame(body, id, std::string(1, '\3') + value);
  if (!picture.empty()) {
    // The APIC body: encoding byte 0, the MIME type and its NUL, the picture type, an empty
    // description's NUL, then the picture's bytes.
    Id3Frame(body, "APIC",
             std::string(1, '\0') + mime + std::string(1, '\0') + pictureType +
                 std::string(1, '\0') + picture);
  }
  // "ID3", version 4 revision 0, no flags; the size that follows counts the frames only, not these
  // 10 header bytes.
  std::string tag("ID3\4\0\0", 6);
  PutSyncSafe(tag, static_cast<std::uint32_t>(body.size()));
  return tag + body;
}

std::string RiffChunk(const std::string& id, const std::string& payload) {
  std::string chunk = id;
  PutLittle(chunk, payload.size(), 4);
  chunk += payload;
  // The pad byte is not counted in the size written before it.
  if (payload.size() % 2) chunk.push_back('\0');
  return chunk;
}

std::string InfoList(const Fields& fields) {
  std::string info = "INFO";
  // Each value gets a NUL that counts in its size, e.g. "ab" gives size 3 and one pad byte, "abc"
  // size 4 and none.
  for (const auto& [id, value] : fields) info += RiffChunk(id, value + std::string(1, '\0'));
  return RiffChunk("LIST", info);
}

bool WriteWavWith(const std::string& path, const std::vector<std::string>& chunks) {
  if (!WriteWav(path, 0.5)) return false;
  std::string wav = ReadAll(path);
  for (const std::string& chunk : chunks) wav += chunk;
  // After the chunks are appended, the RIFF size at offset 4 is set to the new length minus 8.
  SetLittle(wav, 4, wav.size() - 8, 4);
  return WriteAll(path, wav);
}

std::string WavAudio(const std::string& path) {
  const std::string wav = ReadAll(path);
  // WriteWav's data chunk starts at 36; its size follows the ID.
  std::uint32_t size = 0;
  // Reads the little-endian size at bytes 40 to 43; at() throws when the file is shorter than
  // that, and substr stops at the end of the file.
  for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(wav.at(40 + i));
  return wav.substr(44, size);
}

bool WriteAiffWith(const std::string& path, const std::string& id3) {
  // 22050 frames are half a second at the 44100 rate given in COMM.
  constexpr std::uint32_t frames = 22050, channels = 2;
  std::string comm;
  PutBig(comm, channels, 2);
  PutBig(comm, frames, 4);
  PutBig(comm, 16, 2);
  comm += std::string("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10);  // 44100 as an 80-bit float
  // The eight zero bytes are the data offset and the block size.
  std::string ssnd(8, '\0');                                // offset and block size
  std::uint32_t noise = 2463534242u;
  for (std::uint32_t i = 0; i < frames * channels; ++i) {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    PutBig(ssnd, (i * 37 + noise % 64) & 0xffff, 2);
  }
  std::string body = "AIFF";
  for (const auto& [id, payload] :
       {std::pair{std::string("COMM"), comm}, std::pair{std::string("SSND"), ssnd},
        std::pair{std::string("ID3 "), id3}}) {
    // An empty payload is left out, which is how an empty `id3` gives an AIFF with no "ID3 "
    // chunk.
    if (payload.empty()) continue;
    body += id;
    PutBig(body, payload.size(), 4);
    body += payload;
    if (payload.size() % 2) body.push_back('\0');
  }
  std::string form = "FORM";
  // The FORM size counts the body including "AIFF", but not "FORM" or the size itself.
  PutBig(form, body.size(), 4);
  return WriteAll(path, form + body);
}

bool AppendDsfMetadata(const std::string& path, const std::string& id3,
                       std::optional<std::uint64_t> offset) {
  std::string dsf = ReadAll(path);
  // 28 bytes cover the "DSD " chunk up to its metadata pointer: the ID, an 8-byte chunk size, the
  // total file size at 12 and the pointer at 20.
  if (dsf.size() < 28 || dsf.compare(0, 4, "DSD ") != 0) return false;
  // Written before the tag is appended, so the default pointer is the old length, which is where
  // the tag starts.
  SetLittle(dsf, 20, offset.value_or(dsf.size()), 8);  // the metadata chunk: the tag at the end
  dsf += id3;
  // The total file size at 12 is set only once the tag is in.
  SetLittle(dsf, 12, dsf.size(), 8);
  return WriteAll(path, dsf);
}

}  // namespace quillmere::testing
