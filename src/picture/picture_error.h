// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Why a picture file did not load, as facts: the window words them.
#pragma once

#include <stdexcept>
#include <string>

namespace quillmere {

class PictureError final : public std::runtime_error {
 public:
  enum class Kind {
    UnknownExtension,  // no kind of picture has the file's extension
    NotOpened,         // missing, unreadable, no regular file, or too large to be a picture
    NotValid,          // the content does not fit `format`
  };
  // The kinds as they fail, each with its own words: ".emf" and ".wmf" are one, as are the
  // two JPEG extensions.
  enum class Format { Bitmap, Icon, Metafile, Png, Jpeg, Gif, Svg };

  PictureError(Kind kind, std::string path, std::string extension, Format format = {})
      : std::runtime_error("picture not loaded: " + path),
        kind(kind),
        path(std::move(path)),
        extension(std::move(extension)),
        format(format) {}

  Kind kind;
  std::string path;
  std::string extension;  // as written, dot included; empty when the name has none
  Format format;
};

}  // namespace quillmere
