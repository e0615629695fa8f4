// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tags/wavpack_tags.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <taglib/apefooter.h>
#include <taglib/apeitem.h>
#include <taglib/apetag.h>
#include <taglib/tfilestream.h>
#include <taglib/wavpackfile.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "engine/paths.h"
#include "tags/item_names.h"
#include "tags/source_metadata.h"
#include "tags/text_encoding.h"

namespace quillmere {
namespace {

TagLib::String text(std::string_view utf8) {
  return TagLib::String(std::string(utf8), TagLib::String::UTF8);
}

// APEv2 names match without regard to case.
bool hasItem(const TagLib::APE::Tag& tag, std::string_view name) {
  return tag.itemListMap().contains(text(name).upper());
}

// Writes `data` to a new file at `path` through a temporary name beside it; never replaces
// what is at `path`. Returns 0, EEXIST, or the errno that stopped it.
int writeNewFile(const std::string& path, const std::string& data) {
  std::random_device random;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    temporary = path + suffix;
    // 0666 and the user's umask: a cue sheet is a file like any the user makes.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = 0;
  for (std::size_t written = 0; written < data.size() && error == 0;) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno != EINTR) error = errno;
    if (n > 0) written += static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
      return 0;
    }
    error = errno;
    // A file system without the no-replace rename: a hard link fails on an existing name too.
    if (error == EINVAL || error == ENOSYS) {
      error = ::link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
    }
  }
  ::unlink(temporary.c_str());
  return error;
}

// The tag library writes through stdio and never looks at what a write returned: a disk that
// fills up leaves a cut-off tag behind while save() reports success. So what reached the disk is
// synced and read back, the tag's items and its footer at the file's end, before the file
// counts as tagged.
bool tagOnDisk(const std::string& wavPack, const TagLib::ByteVector& rendered) {
  const int fd = ::open(wavPack.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) return false;
  TagLib::FileStream stream(wavPack.c_str(), true);
  if (!stream.isOpen()) return false;
  TagLib::WavPack::File file(&stream, false);
  if (!file.isValid() || !file.hasAPETag()) return false;
  const TagLib::APE::Tag& tag = *file.APETag();
  if (tag.footer()->itemCount() != tag.itemListMap().size() || tag.render() != rendered) {
    return false;
  }
  // The tag is the last thing in the file (the encoder writes no ID3v1 tag behind it).
  const long length = stream.length();
  const long size = static_cast<long>(rendered.size());
  if (length < size) return false;
  stream.seek(length - size);
  return stream.readBlock(rendered.size()) == rendered;
}

}  // namespace

TagWrite writeWavPackTags(const std::string& wavPack, const SourceMetadata& metadata) {
  TagWrite result;
  result.unread = metadata.unread;
  if (metadata.empty()) return result;
  Carried added;
  TagLib::ByteVector rendered;
  {
    TagLib::FileStream stream(wavPack.c_str(), false);
    // Opened for writing where it can be: a read-only file is found out only when it must change.
    if (!stream.isOpen()) {
      result.failure = TagWrite::Failure::SaveFailed;
      return result;
    }
    // The tag library takes any file for a WavPack file when it is not asked for the audio's
    // properties; the encoder's output starts with its first block.
    stream.seek(0);
    if (stream.readBlock(4) != "wvpk") {
      result.failure = TagWrite::Failure::NotWavPack;
      return result;
    }
    TagLib::WavPack::File file(&stream, false);
    if (!file.isValid()) {
      result.failure = TagWrite::Failure::NotWavPack;
      return result;
    }
    // The library leaves out, on reading, items that the encoder writes (a one-letter name):
    // saving its copy of such a tag would drop them.
    if (file.hasAPETag() &&
        file.APETag()->footer()->itemCount() != file.APETag()->itemListMap().size()) {
      result.failure = TagWrite::Failure::WouldDropItems;
      return result;
    }
    TagLib::APE::Tag& tag = *file.APETag(true);
    for (const TagItem& item : metadata.items) {
      if (hasItem(tag, item.name)) continue;
      TagLib::StringList values;
      for (const std::string& value : item.values) values.append(text(value));
      tag.setItem(text(item.name), TagLib::APE::Item(text(item.name), values));
      added.tags = true;
    }
    if (metadata.cueSheet && !hasItem(tag, kCueSheetItem)) {
      tag.setItem(text(kCueSheetItem),
                  TagLib::APE::Item(text(kCueSheetItem), text(*metadata.cueSheet)));
      if (!metadata.cueSheetEncoding.empty()) {
        tag.setItem(
            text(kCueSheetEncodingItem),
            TagLib::APE::Item(text(kCueSheetEncodingItem), text(metadata.cueSheetEncoding)));
      }
      added.cueSheet = true;
    }
    if (metadata.cover && !hasItem(tag, kFrontCoverItem)) {
      // The name before the picture is what a player shows or saves it as.
      TagLib::ByteVector value(metadata.cover->kind == PictureKind::Png ? "cover.png"
                                                                        : "cover.jpg");
      value.append('\0');
      value.append(TagLib::ByteVector(metadata.cover->data.data(),
                                      static_cast<unsigned>(metadata.cover->data.size())));
      tag.setItem(text(kFrontCoverItem), TagLib::APE::Item(text(kFrontCoverItem), value, true));
      added.cover = true;
    }
    if (!added.any()) return result;
    if (stream.readOnly() || !file.save()) {
      result.failure = TagWrite::Failure::SaveFailed;
      return result;
    }
    rendered = tag.render();
  }  // the stream is closed here: its last writes leave the library's buffer
  if (!tagOnDisk(wavPack, rendered)) {
    result.failure = TagWrite::Failure::SaveFailed;
    return result;
  }
  result.carried = added;
  return result;
}

TagWrite carryMetadata(const std::string& source, const std::string& wavPack, SourceGain gain,
                       const std::vector<std::string>* besideNames) {
  SourceMetadata metadata = readSourceMetadata(source, besideNames);
  if (gain == SourceGain::Left) {
    std::erase_if(metadata.items, [](const TagItem& item) { return isReplayGainItem(item.name); });
  }
  return writeWavPackTags(wavPack, metadata);
}

namespace {

// The cue sheet and the name of what its file came in, if the .wv says.
std::optional<std::pair<std::string, std::string>> storedCueSheet(const std::string& wavPack) {
  TagLib::FileStream stream(wavPack.c_str(), true);
  if (!stream.isOpen()) return std::nullopt;
  TagLib::WavPack::File file(&stream, false);
  if (!file.isValid() || !file.hasAPETag()) return std::nullopt;
  const TagLib::APE::ItemListMap& items = file.APETag()->itemListMap();
  const auto found = items.find(text(kCueSheetItem).upper());
  if (found == items.end() || found->second.type() != TagLib::APE::Item::Text) return std::nullopt;
  std::string cue = found->second.toString().to8Bit(true);
  if (cue.empty()) return std::nullopt;
  std::string encoding;
  const auto named = items.find(text(kCueSheetEncodingItem).upper());
  if (named != items.end() && named->second.type() == TagLib::APE::Item::Text) {
    encoding = named->second.toString().to8Bit(true);
  }
  return std::pair{std::move(cue), std::move(encoding)};
}

}  // namespace

std::optional<std::string> embeddedCueSheet(const std::string& wavPack) {
  auto stored = storedCueSheet(wavPack);
  if (!stored) return std::nullopt;
  return std::move(stored->first);
}

std::string cueSheetPathFor(const std::string& restored) {
  const std::string extension = fileExtension(restored);
  return restored.substr(0, restored.size() - extension.size()) + ".cue";
}

CueSheetRestore restoreCueSheet(const std::string& wavPack, const std::string& restored) {
  CueSheetRestore result;
  const auto stored = storedCueSheet(wavPack);
  if (!stored) return result;
  // In the encoding its file came in; as UTF-8 where the .wv names none, or one not known here.
  const std::string bytes = stored->second.empty()
                                ? stored->first
                                : encodeText(stored->first, stored->second).value_or(stored->first);
  result.path = cueSheetPathFor(restored);
  struct stat info {};
  const int error =
      ::lstat(result.path.c_str(), &info) == 0 ? EEXIST : writeNewFile(result.path, bytes);
  if (error == 0) {
    result.outcome = CueSheetRestore::Outcome::Written;
  } else if (error == EEXIST) {
    result.outcome = CueSheetRestore::Outcome::KeptExisting;
  } else {
    result.outcome = CueSheetRestore::Outcome::WriteFailed;
    result.error = error;
  }
  return result;
}

}  // namespace quillmere
