// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the window can show: loading by extension, with what is wrong with a file that
// will not load, and fitting into the window's picture place.
#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

namespace quillmere {

// Files larger than this are refused before they are read: no picture of the window needs
// more, and a stored path must not make the program swallow a disk image.
inline constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// Loads the file by its extension (case does not matter). Throws PictureError: an unknown
// extension; a file that cannot be read as a picture file (missing, unreadable, no regular
// file, a folder, a FIFO, a device; a symbolic link counts as what it points to; or larger than
// kMaxPictureFileBytes); or content that does not fit its kind. Bitmaps (.bmp) come back with
// the colour of their bottom-left pixel made transparent; every other kind keeps its own
// transparency.
QImage loadPicture(const std::string& path);

// The picture centred in a `side` by `side` place, scaled down to fit when it is larger,
// keeping its proportions; never enlarged.
QPixmap fitPicture(const QImage& picture, int side = 48, qreal dpr = 1.0);

// The open-file dialog's filter for every kind that loads: all of them, each kind, all files.
QString pictureFilter();

}  // namespace quillmere
