// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/source_metadata.h"

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

#include <map>
#include <mutex>

#include "engine/paths.h"
#include "tags/beside_files.h"
#include "tags/dsf_file.h"
#include "tags/flac_source.h"
#include "tags/item_names.h"
#include "tags/text_encoding.h"

namespace quillmere {
namespace {

std::string utf8(const TagLib::String& text) {
  return text.to8Bit(true);
}

// RIFF INFO values come in UTF-8 or in the writer's code page, with nothing to tell which.
class InfoText final : public TagLib::RIFF::Info::StringHandler {
 public:
  TagLib::String parse(const TagLib::ByteVector& data) const override {
    std::string_view bytes(data.data(), data.size());
    // Values are NUL-terminated and padded.
    while (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
    return TagLib::String(textAsUtf8(bytes), TagLib::String::UTF8);
  }
};

void useInfoText() {
  static InfoText handler;
  static std::once_flag once;
  std::call_once(once, [] { TagLib::RIFF::Info::Tag::setStringHandler(&handler); });
}

using Fields = std::map<std::string_view, std::vector<std::string>>;  // APEv2 name -> values

void addValues(Fields& fields, std::string_view apeName, const TagLib::StringList& values) {
  std::vector<std::string> kept;
  for (const TagLib::String& value : values) {
    if (!value.isEmpty()) kept.push_back(utf8(value));
  }
  // A field that one tag has is not added to by another.
  if (!kept.empty()) fields.emplace(apeName, std::move(kept));
}

void readId3(const TagLib::ID3v2::Tag* tag, Fields& fields, std::optional<CoverArt>& cover) {
  if (!tag) return;
  const TagLib::PropertyMap properties = tag->properties();
  for (const ItemName& name : kItemNames) {
    const auto found = properties.find(TagLib::String(std::string(name.property)));
    if (found != properties.end()) addValues(fields, name.apeName, found->second);
  }
  // The front cover, else a picture of no stated kind (as many taggers store the cover); a
  // back cover or an artist's photo is no front cover.
  using Picture = TagLib::ID3v2::AttachedPictureFrame;
  const Picture* chosen = nullptr;
  for (const TagLib::ID3v2::Frame* frame : tag->frameList("APIC")) {
    const auto* picture = dynamic_cast<const Picture*>(frame);
    if (!picture) continue;
    if (picture->type() == Picture::FrontCover) {
      chosen = picture;
      break;
    }
    if (!chosen && picture->type() == Picture::Other) chosen = picture;
  }
  if (!chosen || cover) return;
  const TagLib::ByteVector data = chosen->picture();
  std::string bytes(data.data(), data.size());
  const auto kind = pictureKind(bytes);
  if (kind && bytes.size() <= kMaxBesideFileSize) cover = CoverArt{*kind, std::move(bytes)};
}

void readInfo(const TagLib::RIFF::Info::Tag* tag, Fields& fields) {
  if (!tag) return;
  const TagLib::RIFF::Info::FieldListMap map = tag->fieldListMap();
  for (const ItemName& name : kItemNames) {
    for (std::string_view id : name.infoIds) {
      if (id.empty()) continue;
      const auto found = map.find(TagLib::ByteVector(id.data(), id.size()));
      if (found != map.end()) addValues(fields, name.apeName, TagLib::StringList(found->second));
    }
  }
}

void readTags(const std::string& source, Fields& fields, std::optional<CoverArt>& cover) {
  const std::string extension = lowerAscii(fileExtension(source));
  TagLib::FileStream stream(source.c_str(), true);
  if (!stream.isOpen()) return;
  if (extension == ".wav") {
    useInfoText();
    const TagLib::RIFF::WAV::File file(&stream, false);
    if (!file.isValid()) return;
    if (file.hasID3v2Tag()) readId3(file.ID3v2Tag(), fields, cover);
    if (file.hasInfoTag()) readInfo(file.InfoTag(), fields);
  } else if (extension == ".aif" || extension == ".aiff") {
    const TagLib::RIFF::AIFF::File file(&stream, false);
    if (file.isValid() && file.hasID3v2Tag()) readId3(file.tag(), fields, cover);
  } else if (extension == ".dsf") {
    const DsfFile file(&stream);
    readId3(file.tag(), fields, cover);
  }
}

}  // namespace

SourceMetadata readSourceMetadata(const std::string& source) {
  SourceMetadata metadata;
  readFlacMetadata(source, metadata);  // a FLAC's own tags, cover and cue sheet
  Fields fields;
  readTags(source, fields, metadata.cover);
  for (const ItemName& name : kItemNames) {
    const auto found = fields.find(name.apeName);
    if (found != fields.end()) {
      metadata.items.push_back(TagItem{std::string(name.apeName), std::move(found->second)});
    }
  }
  const BesideFiles beside = findBesideFiles(source);
  if (beside.cueSheet && !metadata.cueSheet) {
    if (const auto text = readSmallFile(*beside.cueSheet, kMaxBesideFileSize)) {
      if (!text->empty()) metadata.cueSheet = textAsUtf8(*text);
    }
  }
  if (!metadata.cover) metadata.cover = firstCover(beside.covers);
  return metadata;
}

}  // namespace quillmere
