// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/source_metadata.h"

#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/paths.h"
#include "tags/beside_files.h"
#include "tags/dsf_file.h"
#include "tags/flac_source.h"
#include "tags/item_names.h"
#include "tags/tag_chunks.h"
#include "tags/text_encoding.h"

namespace quillmere {
namespace {

std::string utf8(const TagLib::String& text) {
  return text.to8Bit(true);
}

TagLib::String undeclaredText(std::string_view bytes) {
  return TagLib::String(textAsUtf8(bytes), TagLib::String::UTF8);
}

// RIFF INFO values come in UTF-8 or in the writer's code page, with nothing to tell which.
class InfoText final : public TagLib::RIFF::Info::StringHandler {
 public:
  TagLib::String parse(const TagLib::ByteVector& data) const override {
    std::string_view bytes(data.data(), data.size());
    // A value ends at its first NUL (the rest is padding): of a UTF-16 one, at the first
    // zero code unit.
    const bool wide = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
    std::size_t end = 0;
    while (end < bytes.size() &&
           (wide ? end + 1 < bytes.size() && (bytes[end] != '\0' || bytes[end + 1] != '\0')
                 : bytes[end] != '\0')) {
      end += wide ? 2 : 1;
    }
    return undeclaredText(bytes.substr(0, end));
  }
};

// Frames that say "ISO-8859-1" are often in the writer's code page, or in UTF-8.
class Id3Latin1Text final : public TagLib::ID3v2::Latin1StringHandler {
 public:
  TagLib::String parse(const TagLib::ByteVector& data) const override {
    return undeclaredText(std::string_view(data.data(), data.size()));
  }
};

void useUndeclaredText() {
  static InfoText info;
  static Id3Latin1Text id3;
  static std::once_flag once;
  std::call_once(once, [] {
    TagLib::RIFF::Info::Tag::setStringHandler(&info);
    TagLib::ID3v2::Tag::setLatin1StringHandler(&id3);
  });
}

using Fields = std::map<std::string_view, std::vector<std::string>>;  // APEv2 name -> values

void addValues(Fields& fields, std::string_view apeName, const TagLib::StringList& values) {
  std::vector<std::string> kept;
  for (const TagLib::String& value : values) {
    // An APEv2 value cannot hold a zero byte: it would read back as two values.
    std::string text = utf8(value);
    text.resize(std::min(text.size(), text.find('\0')));
    if (!text.empty()) kept.push_back(std::move(text));
  }
  // A field that one tag has is not added to by another.
  if (!kept.empty()) fields.emplace(apeName, std::move(kept));
}

// False when the tag's header is one the tag library rejects: its frames are not read.
bool readId3(const TagLib::ID3v2::Tag* tag, Fields& fields, std::optional<CoverArt>& cover) {
  if (!tag) return true;
  const unsigned version = tag->header()->majorVersion();
  if (tag->header()->tagSize() == 0 || version < 2 || version > 4) return false;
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
  if (!chosen || cover) return true;
  const TagLib::ByteVector data = chosen->picture();
  std::string bytes(data.data(), data.size());
  const auto kind = pictureKind(bytes);
  if (kind && bytes.size() <= kMaxBesideFileSize) cover = CoverArt{*kind, std::move(bytes)};
  return true;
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

void readTags(const std::string& source, Fields& fields, SourceMetadata& metadata) {
  const std::string extension = lowerAscii(fileExtension(source));
  const bool wav = extension == ".wav", aiff = extension == ".aif" || extension == ".aiff";
  // Opened only where a tag is read: the other kinds (W64, CAF, DFF) hold none of ours, and
  // their open cost every file of a batch a few calls for nothing.
  if (!wav && !aiff && extension != ".dsf") return;
  // A WAV or an AIFF only where its chunks may hold one.
  if ((wav || aiff) && !mayHoldTags(source, wav ? ChunkFile::Wav : ChunkFile::Aiff)) return;
  TagLib::FileStream stream(source.c_str(), true);
  if (!stream.isOpen()) return;
  useUndeclaredText();
  // What the tag library rejects is said, not passed over: the user would take the file's
  // tags for carried.
  const auto rejected = [&](std::string what) {
    metadata.unread.push_back(Unread{Unread::Kind::Tags, std::move(what)});
  };
  const auto id3 = [&](const TagLib::ID3v2::Tag* tag) {
    if (!readId3(tag, fields, metadata.cover)) rejected("ID3v2");
  };
  if (wav) {
    const TagLib::RIFF::WAV::File file(&stream, false);
    if (!file.isValid()) return rejected("WAV");
    if (file.hasID3v2Tag()) id3(file.ID3v2Tag());
    if (file.hasInfoTag()) readInfo(file.InfoTag(), fields);
  } else if (aiff) {
    const TagLib::RIFF::AIFF::File file(&stream, false);
    if (!file.isValid()) return rejected("AIFF");
    if (file.hasID3v2Tag()) id3(file.tag());
  } else {  // a DSF
    const DsfFile file(&stream);
    if (file.tagRejected()) return rejected("DSF");
    id3(file.tag());
  }
}

}  // namespace

SourceMetadata readSourceMetadata(const std::string& source,
                                  const std::vector<std::string>* besideNames) {
  SourceMetadata metadata;
  readFlacMetadata(source, metadata);  // a FLAC's own tags, cover and cue sheet
  Fields fields;
  readTags(source, fields, metadata);
  for (const ItemName& name : kItemNames) {
    const auto found = fields.find(name.apeName);
    if (found != fields.end()) {
      metadata.items.push_back(TagItem{std::string(name.apeName), std::move(found->second)});
    }
  }
  const BesideFiles beside =
      besideNames ? findBesideFiles(source, *besideNames) : findBesideFiles(source);
  if (beside.cueSheet && !metadata.cueSheet) {
    if (const auto bytes = readSmallFile(*beside.cueSheet, kMaxBesideFileSize)) {
      DecodedText cue = decodeText(*bytes, localeFallbackEncoding());
      if (cue.text.find('\0') != std::string::npos) {
        // No encoding that it could be in makes it text; as a value it would fall apart.
        metadata.unread.push_back(Unread{Unread::Kind::CueSheet, *beside.cueSheet});
      } else if (!cue.text.empty()) {
        metadata.cueSheet = std::move(cue.text);
        if (cue.encoding != "UTF-8") metadata.cueSheetEncoding = std::move(cue.encoding);
      }
    }
  }
  if (!metadata.cover) metadata.cover = firstCover(beside.covers);
  return metadata;
}

}  // namespace quillmere
