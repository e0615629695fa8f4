// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A DSF file's ID3v2 tag for the tag library, which in this version has no DSF type of its own.
#pragma once

#include <taglib/id3v2tag.h>
#include <taglib/tfile.h>

#include <memory>

namespace quillmere {

// Read only. DSF keeps its ID3v2 tag at the offset that the file's first chunk gives: that
// offset is checked against the file, the tag itself is the library's to parse.
class DsfFile final : public TagLib::File {
 public:
  explicit DsfFile(TagLib::IOStream* stream);
  ~DsfFile() override;

  // Null when the file has no tag or is no DSF file.
  TagLib::ID3v2::Tag* tag() const override { return tag_.get(); }
  // The file names a metadata chunk that is not an ID3v2 tag inside the file.
  bool tagRejected() const { return rejected_; }
  TagLib::AudioProperties* audioProperties() const override { return nullptr; }
  bool save() override { return false; }

 private:
  std::unique_ptr<TagLib::ID3v2::Tag> tag_;
  bool rejected_ = false;
};

}  // namespace quillmere
