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
#include <set>
#include <string_view>

#include "engine/paths.h"
#include "tags/beside_files.h"
#include "tags/item_names.h"

namespace quillmere {
namespace {

std::string utf8(const TagLib::String& text) {
  return text.to8Bit(true);
}

std::vector<std::string> valuesOf(const TagLib::StringList& list) {
  std::vector<std::string> values;
  for (const TagLib::String& value : list) {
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
  const auto firstOf = [&](std::string_view a, std::string_view b) {
    auto values = field(a);
    return values.empty() ? field(b) : values;
  };
  std::set<std::string> taken;  // APEv2 names already given, lower-cased: APEv2 ignores case
  const auto add = [&](std::string name, std::vector<std::string> values) {
    if (values.empty() || !taken.insert(lowerAscii(name)).second) return;
    metadata.items.push_back(TagItem{std::move(name), std::move(values)});
  };
  std::set<std::string> known;  // lower-cased, as Vorbis field names ignore case
  for (std::string_view name : kNotByName) known.insert(lowerAscii(name));
  for (const ItemName& name : kItemNames) {
    const std::string property(name.property);
    known.insert(lowerAscii(property));
    std::vector<std::string> values = field(property);
    if (property == "TRACKNUMBER") values = withTotal(values, firstOf("TRACKTOTAL", "TOTALTRACKS"));
    if (property == "DISCNUMBER") values = withTotal(values, firstOf("DISCTOTAL", "TOTALDISCS"));
    add(std::string(name.apeName), std::move(values));
  }
  for (const auto& [key, values] : map) {
    const std::string name = utf8(key);
    if (known.count(lowerAscii(name)) == 0 && validItemKey(name)) add(name, valuesOf(values));
  }
  const std::vector<std::string> cue = field("CUESHEET");
  if (!cue.empty() && !metadata.cueSheet) metadata.cueSheet = cue.front();
}

// The front cover, else a picture of no stated kind, as for the other sources.
void readCover(TagLib::List<TagLib::FLAC::Picture*> pictures, SourceMetadata& metadata) {
  const TagLib::FLAC::Picture* chosen = nullptr;
  for (const TagLib::FLAC::Picture* picture : pictures) {
    if (picture->type() == TagLib::FLAC::Picture::FrontCover) {
      chosen = picture;
      break;
    }
    if (!chosen && picture->type() == TagLib::FLAC::Picture::Other) chosen = picture;
  }
  if (!chosen || metadata.cover) return;
  const TagLib::ByteVector data = chosen->data();
  std::string bytes(data.data(), data.size());
  const auto kind = pictureKind(bytes);
  if (kind && bytes.size() <= kMaxBesideFileSize)
    metadata.cover = CoverArt{*kind, std::move(bytes)};
}

}  // namespace

bool isFlacPath(const std::string& path) {
  return lowerAscii(fileExtension(path)) == ".flac";
}

std::optional<FlacAudio> readFlacAudio(const std::string& path) {
  TagLib::FileStream stream(path.c_str(), true);
  if (!stream.isOpen()) return std::nullopt;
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
  TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
  if (!file.isValid()) return;
  TagLib::Ogg::XiphComment* comment = file.hasXiphComment() ? file.xiphComment() : nullptr;
  if (comment) readComments(*comment, metadata);
  readCover(file.pictureList(), metadata);
  if (comment) readCover(comment->pictureList(), metadata);
}

}  // namespace quillmere
