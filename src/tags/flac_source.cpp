// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/flac_source.h"

#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/flacproperties.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/tfilestream.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string_view>

#include "engine/paths.h"
#include "tags/beside_files.h"
#include "tags/item_names.h"

namespace quillmere {
namespace {

// Converts to UTF-8 bytes (the true argument).
std::string utf8(const TagLib::String& text) {
  return text.to8Bit(true);
}

std::vector<std::string> valuesOf(const TagLib::StringList& list) {
  std::vector<std::string> values;
  for (const TagLib::String& value : list) {
    // Empty values are dropped, so a field that holds only empty values gives no values, and add()
    // then skips it.
    if (!value.isEmpty()) values.push_back(utf8(value));
  }
  return values;
}

// Fields that are carried in another form, or not at all: the totals go into "n/total", the
// cue sheet and pictures have items of their own, and a picture must never be copied as text.
constexpr std::array<std::string_view, 8> kNotByName{
    "TRACKTOTAL", "TOTALTRACKS", "DISCTOTAL",    "TOTALDISCS",
    "CUESHEET",   "COVERART",    "COVERARTMIME", "METADATA_BLOCK_PICTURE"};

// APEv2 item keys are 2 to 255 printable ASCII characters, and four are the tag's own.
bool validItemKey(const std::string& key) {
  // Key names are compared lower-cased, so "TAG", "Tag" and "OggS" are refused alike. A byte
  // outside printable ASCII, such as one from a UTF-8 name, fails whether char is signed or not.
  if (key.size() < 2 || key.size() > 255) return false;
  for (char c : key) {
    if (c < 0x20 || c > 0x7e) return false;
  }
  const std::string lower = lowerAscii(key);
  return lower != "id3" && lower != "tag" && lower != "oggs" && lower != "mp+";
}

// "3" and "12" make "3/12"; a number that already has its total keeps it.
std::vector<std::string> withTotal(std::vector<std::string> numbers,
                                   const std::vector<std::string>& totals) {
  // Only a single number without a slash and a single total combine: ["3"] with ["12"] gives
  // ["3/12"], ["3/10"] stays as it is, and two numbers or no total leave the values unchanged.
  if (numbers.size() == 1 && totals.size() == 1 && numbers[0].find('/') == std::string::npos) {
    numbers[0] += "/" + totals[0];
  }
  return numbers;
}

void readComments(const TagLib::Ogg::XiphComment& comment, SourceMetadata& metadata) {
  const TagLib::Ogg::FieldListMap& map = comment.fieldListMap();
  const auto field = [&](std::string_view name) {
    const auto found = map.find(TagLib::String(std::string(name)));
    return found == map.end() ? std::vector<std::string>{} : valuesOf(found->second);
  };
  // The first name wins when both are present: TRACKTOTAL over TOTALTRACKS, DISCTOTAL over
  // TOTALDISCS.
  const auto firstOf = [&](std::string_view a, std::string_view b) {
    auto values = field(a);
    return values.empty() ? field(b) : values;
  };
  std::set<std::string> taken;  // APEv2 names already given, lower-cased: APEv2 ignores case
  const auto add = [&](std::string name, std::vector<std::string> values) {
    // Empty values return before the insert, so they do not claim the name. A second name that
    // differs only in case is dropped, so the item named first keeps it.
    if (values.empty() || !taken.insert(lowerAscii(name)).second) return;
    metadata.items.push_back(TagItem{std::move(name), std::move(values)});
  };
  std::set<std::string> known;  // lower-cased, as Vorbis field names ignore case
  for (std::string_view name : kNotByName) known.insert(lowerAscii(name));
  // Known items go first, each under its APE name. A free field of the same APE name in another
  // case then loses to it in add().
  for (const ItemName& name : kItemNames) {
    const std::string property(name.property);
    known.insert(lowerAscii(property));
    std::vector<std::string> values = field(property);
    if (property == "TRACKNUMBER") values = withTotal(values, firstOf("TRACKTOTAL", "TOTALTRACKS"));
    if (property == "DISCNUMBER") values = withTotal(values, firstOf("DISCTOTAL", "TOTALDISCS"));
    add(std::string(name.apeName), std::move(values));
  }
  // Every other field keeps its own name. Fields that are known, carried elsewhere, or not a valid
  // APE key are left out.
  for (const auto& [key, values] : map) {
    const std::string name = utf8(key);
    if (known.count(lowerAscii(name)) == 0 && validItemKey(name)) add(name, valuesOf(values));
  }
  const std::vector<std::string> cue = field("CUESHEET");
  // Only the first value is used, and only when no cue sheet is set yet.
  if (!cue.empty() && !metadata.cueSheet) metadata.cueSheet = cue.front();
}

// The front cover, else a picture of no stated kind, as for the other sources.
void readCover(TagLib::List<TagLib::FLAC::Picture*> pictures, SourceMetadata& metadata) {
  const TagLib::FLAC::Picture* chosen = nullptr;
  for (const TagLib::FLAC::Picture* picture : pictures) {
    // A front cover ends the search at once; otherwise the first picture of type Other is kept.
    if (picture->type() == TagLib::FLAC::Picture::FrontCover) {
      chosen = picture;
      break;
    }
    if (!chosen && picture->type() == TagLib::FLAC::Picture::Other) chosen = picture;
  }
  // An earlier cover is kept. readFlacMetadata calls this first for the picture blocks, so they
  // win over the comment's pictures. A chosen picture that is not JPEG or PNG, or is over the size
  // limit, gives no cover, and no other picture is tried then.
  if (!chosen || metadata.cover) return;
  const TagLib::ByteVector data = chosen->data();
  std::string bytes(data.data(), data.size());
  const auto kind = pictureKind(bytes);
  if (kind && bytes.size() <= kMaxBesideFileSize)
    metadata.cover = CoverArt{*kind, std::move(bytes)};
}

std::uint64_t be(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  // Big-endian: the bytes 00 01 00 give 256. The caller keeps `at + size` within `bytes`.
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
  return value;
}

// The text of a fixed-size field, up to its first NUL.
std::string fieldText(std::string_view bytes, std::size_t at, std::size_t size) {
  const std::string_view field = bytes.substr(at, size);
  // Without a NUL, the whole field is the text.
  return std::string(field.substr(0, field.find('\0')));
}

// The CUESHEET metadata block, which the tag library keeps to itself: found in the metadata
// blocks after "fLaC" (and an ID3v2 tag some taggers put in front).
std::optional<std::string> cueSheetBlock(const std::string& path) {
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen()) return std::nullopt;
  TagLib::ByteVector start = stream.readBlock(10);
  long at = 0;
  if (start.startsWith("ID3") && start.size() == 10) {
    const auto b = [&](int i) { return long(std::uint8_t(start[i]) & 0x7f); };
    // The tag's size is four bytes of 7 bits each, plus the 10-byte header, plus a 10-byte footer
    // when flag 0x10 is set. Size bytes 00 00 02 01 give 257, so "fLaC" is looked for at 267.
    at = 10 + (b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9)) + ((start[5] & 0x10) ? 10 : 0);
    stream.seek(at);
    start = stream.readBlock(4);
  }
  if (!start.startsWith("fLaC")) return std::nullopt;
  at += 4;
  constexpr int kCueSheetType = 5;
  for (bool last = false; !last;) {
    stream.seek(at);
    const TagLib::ByteVector header = stream.readBlock(4);
    if (header.size() < 4) return std::nullopt;
    // Each block header holds the last-block bit in bit 7, the type in the low 7 bits, then a
    // 3-byte length. The walk steps 4 + length until the last block, and a header cut short gives
    // nothing.
    last = (std::uint8_t(header[0]) & 0x80) != 0;
    const long size = long(be(std::string_view(header.data(), 4), 1, 3));
    if ((std::uint8_t(header[0]) & 0x7f) == kCueSheetType) {
      // The size is checked before reading. A block cut short by the file's end is returned short,
      // and cueSheetText then rejects it.
      if (std::size_t(size) > kMaxBesideFileSize) return std::nullopt;
      const TagLib::ByteVector block = stream.readBlock(std::size_t(size));
      return std::string(block.data(), block.size());
    }
    at += 4 + size;
  }
  return std::nullopt;
}

// The block as the text that `metaflac --export-cuesheet-to` writes, so that it reads back
// into the same block; empty when the block is cut short.
std::string cueSheetText(std::string_view block, const std::string& fileName, unsigned rate) {
  // The head is 128 bytes of catalog, 8 of lead-in, a flag byte (bit 7: CD), reserved bytes and
  // the track count, 396 in all. A track is 36 bytes and an index 12, with the index number after
  // an 8-byte offset.
  constexpr std::size_t kHead = 128 + 8 + 259 + 1, kTrack = 36, kIndex = 12;
  if (block.size() < kHead) return {};
  const std::string catalog = fieldText(block, 0, 128);
  const std::uint64_t leadIn = be(block, 128, 8);
  const bool cd = (std::uint8_t(block[136]) & 0x80) != 0;
  const unsigned tracks = std::uint8_t(block[kHead - 1]);
  // CD positions as minutes, seconds and frames of 1/75 s; others as sample numbers.
  const auto position = [&](std::uint64_t samples) {
    if (!cd || rate == 0) return std::to_string(samples);
    // At 44100 Hz, 2690100 samples are 4575 frames, written as "01:01:00". Without the CD flag, or
    // with the rate unknown, the raw sample number is written.
    const std::uint64_t frames = samples * 75 / rate;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned(frames / 75 / 60),
                  unsigned(frames / 75 % 60), unsigned(frames % 75));
    return std::string(text);
  };
  std::string text;
  if (!catalog.empty()) text += "CATALOG " + catalog + "\n";
  text += "FILE \"" + fileName + "\" FLAC\n";
  std::size_t at = kHead;
  std::string leadOut;
  for (unsigned t = 0; t < tracks; ++t) {
    // `at` never passes the block's size, since it only advances after a check, so the subtraction
    // cannot wrap.
    if (block.size() - at < kTrack) return {};
    const std::uint64_t offset = be(block, at, 8);
    const unsigned number = std::uint8_t(block[at + 8]);
    const std::string isrc = fieldText(block, at + 9, 12);
    const auto flags = std::uint8_t(block[at + 21]);
    const unsigned indexes = std::uint8_t(block[at + 35]);
    at += kTrack;
    // The last track entry is the lead-out. It gets no TRACK line and its indexes are not read; it
    // is written last, after the lead-in line.
    if (t + 1 == tracks) {
      leadOut =
          "REM FLAC__lead-out " + std::to_string(number) + " " + std::to_string(offset) + "\n";
      break;
    }
    char heading[32];
    std::snprintf(heading, sizeof heading, "  TRACK %02u %s\n", number,
                  (flags & 0x80) ? "DATA" : "AUDIO");
    text += heading;
    if (!isrc.empty()) text += "    ISRC " + isrc + "\n";
    if (flags & 0x40) text += "    FLAGS PRE\n";
    for (unsigned i = 0; i < indexes; ++i) {
      if (block.size() - at < kIndex) return {};
      char index[16];
      std::snprintf(index, sizeof index, "    INDEX %02u ", unsigned(std::uint8_t(block[at + 8])));
      // Index offsets are relative to their track's offset.
      text += index + position(offset + be(block, at, 8)) + "\n";
      at += kIndex;
    }
  }
  text += "REM FLAC__lead-in " + std::to_string(leadIn) + "\n";
  return text + leadOut;
}

}  // namespace

bool isFlacPath(const std::string& path) {
  return lowerAscii(fileExtension(path)) == ".flac";
}

std::optional<FlacAudio> readFlacAudio(const std::string& path) {
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen()) return std::nullopt;
  // Accurate reading is asked for so the sample count and signature are filled in; the file is
  // opened read-only.
  TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), true,
                          TagLib::AudioProperties::Accurate);
  const TagLib::FLAC::Properties* properties = file.isValid() ? file.audioProperties() : nullptr;
  if (!properties) return std::nullopt;
  FlacAudio audio;
  audio.samples = properties->sampleFrames();
  audio.bitsPerSample = properties->bitsPerSample();
  const TagLib::ByteVector md5 = properties->signature();
  const std::string_view bytes(md5.data(), md5.size());
  if (bytes.size() == 16 && bytes.find_first_not_of('\0') != std::string_view::npos) {
    audio.md5 = hexText(bytes);
  }
  return audio;
}

void readFlacMetadata(const std::string& path, SourceMetadata& metadata) {
  if (!isFlacPath(path)) return;
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen()) return;
  TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), true);
  if (!file.isValid()) return;
  TagLib::Ogg::XiphComment* comment = file.hasXiphComment() ? file.xiphComment() : nullptr;
  if (comment) readComments(*comment, metadata);
  readCover(file.pictureList(), metadata);
  if (comment) readCover(comment->pictureList(), metadata);
  // This runs only when no cue sheet exists yet, whether from the caller or from a CUESHEET
  // comment read just above. The FILE line names the file without its folder: rfind giving npos
  // makes the substring the whole path. An unknown rate (0) writes positions as sample numbers.
  if (!metadata.cueSheet) {
    const unsigned rate = file.audioProperties() ? file.audioProperties()->sampleRate() : 0;
    const std::string name = path.substr(path.rfind('/') + 1);
    if (const auto block = cueSheetBlock(path)) {
      std::string text = cueSheetText(*block, name, rate);
      if (!text.empty()) metadata.cueSheet = std::move(text);
    }
  }
}

}  // namespace quillmere
