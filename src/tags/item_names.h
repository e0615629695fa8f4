// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of a source's tag fields become which APEv2 items, in the order they are written.
#pragma once

#include <array>
#include <string_view>

namespace quillmere {

struct ItemName final {
  std::string_view apeName;   // as WavPack's tools and players spell the item
  std::string_view property;  // the tag library's name for the field (read from ID3v2)
  std::array<std::string_view, 2> infoIds;  // RIFF INFO chunk IDs of the field, if any
};

// Only fields whose meaning is the same on both sides; an ID3v2 value wins over a RIFF INFO
// value of the same field.
inline constexpr std::array<ItemName, 26> kItemNames{{
    {"Title", "TITLE", {"INAM"}},
    {"Artist", "ARTIST", {"IART"}},
    {"Album", "ALBUM", {"IPRD"}},
    {"Year", "DATE", {"ICRD"}},
    {"Track", "TRACKNUMBER", {"IPRT", "ITRK"}},
    {"Genre", "GENRE", {"IGNR"}},
    {"Comment", "COMMENT", {"ICMT"}},
    {"Copyright", "COPYRIGHT", {"ICOP"}},
    {"Album Artist", "ALBUMARTIST", {}},
    {"Composer", "COMPOSER", {}},
    {"Conductor", "CONDUCTOR", {}},
    {"Disc", "DISCNUMBER", {}},
    {"Subtitle", "SUBTITLE", {}},
    {"Publisher", "LABEL", {}},
    {"Catalog", "CATALOGNUMBER", {}},
    {"ISRC", "ISRC", {}},
    {"Language", "LANGUAGE", {}},
    {"Media", "MEDIA", {}},
    {"Lyrics", "LYRICS", {}},
    {"BPM", "BPM", {}},
    {"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_GAIN", {}},
    {"REPLAYGAIN_TRACK_PEAK", "REPLAYGAIN_TRACK_PEAK", {}},
    {"REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_GAIN", {}},
    {"REPLAYGAIN_ALBUM_PEAK", "REPLAYGAIN_ALBUM_PEAK", {}},
    {"MUSICBRAINZ_TRACKID", "MUSICBRAINZ_TRACKID", {}},
    {"MUSICBRAINZ_ALBUMID", "MUSICBRAINZ_ALBUMID", {}},
}};

// The APEv2 items that hold the cue sheet and the front cover.
inline constexpr std::string_view kCueSheetItem = "Cuesheet";
// What the cue sheet's file came in when that was not plain UTF-8 (a name of decodeText()), so
// that a restore writes the file back as it was; the cue sheet itself is UTF-8, as players read it.
inline constexpr std::string_view kCueSheetEncodingItem = "Cuesheet Encoding";
inline constexpr std::string_view kFrontCoverItem = "Cover Art (Front)";

}  // namespace quillmere
