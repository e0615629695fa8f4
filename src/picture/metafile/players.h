// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback of each metafile kind onto a canvas, and how its picture is framed.
#pragma once

#include <QPicture>
#include <QRectF>
#include <QSizeF>

#include "picture/metafile/record_view.h"

namespace quillmere::metafile {

struct Played final {
  bool valid = false;
  // The part of the picture's coordinates that the image shows; its width or height is
  // negative where the picture's y (or x) axis runs the other way.
  QRectF frame;
  // The image's natural size in pixels.
  QSizeF pixels;
};

Played playEmf(const RecordView& file, QPicture& picture);
Played playWmf(const RecordView& file, QPicture& picture);

// How many bytes of a DIB are its header and colour table.
std::size_t dibInfoBytes(const RecordView& dib);

}  // namespace quillmere::metafile
