// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/replay_gain_tags.h"

#include <taglib/apeitem.h>
#include <taglib/apetag.h>
#include <taglib/tfilestream.h>
#include <taglib/wavpackfile.h>

#include <optional>
#include <string_view>

#include "engine/trimmed.h"

namespace quillmere {
namespace {

std::optional<std::string> textItem(const TagLib::APE::ItemListMap& items, const char* name) {
  const auto found = items.find(name);
  if (found == items.end() || found->second.type() != TagLib::APE::Item::Text) return std::nullopt;
  const std::string value = found->second.toString().to8Bit(true);
  const std::string_view text = trimmed(value);
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

std::optional<double> numberItem(const TagLib::APE::ItemListMap& items, const char* name) {
  const std::optional<std::string> text = textItem(items, name);
  return text ? gainNumber(*text) : std::nullopt;
}

}  // namespace

StoredGain readStoredGain(const std::string& wavPack) {
  StoredGain stored;
  TagLib::FileStream stream(wavPack.c_str(), true);
  if (!stream.isOpen()) return stored;
  // The tag library takes any file for a WavPack file, even asked for its properties; the
  // tools' files start with their first block.
  stream.seek(0);
  if (stream.readBlock(4) != "wvpk") return stored;
  TagLib::WavPack::File file(&stream, true, TagLib::AudioProperties::Fast);
  if (!file.isValid()) return stored;
  stored.readable = true;
  if (const TagLib::WavPack::Properties* properties = file.audioProperties()) {
    stored.sampleRate = properties->sampleRate();
  }
  if (!file.hasAPETag()) return stored;
  // The library keeps item names in capitals.
  const TagLib::APE::ItemListMap& items = file.APETag()->itemListMap();
  stored.album = textItem(items, "ALBUM");
  stored.gain.trackGain = numberItem(items, "REPLAYGAIN_TRACK_GAIN");
  stored.gain.trackPeak = numberItem(items, "REPLAYGAIN_TRACK_PEAK");
  stored.gain.albumGain = numberItem(items, "REPLAYGAIN_ALBUM_GAIN");
  stored.gain.albumPeak = numberItem(items, "REPLAYGAIN_ALBUM_PEAK");
  return stored;
}

}  // namespace quillmere
