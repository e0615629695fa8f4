// The pictures the window can show: loading by extension, with the messages a user sees when
// a file will not load, and fitting into the window's picture place.
#pragma once

#include <QImage>
#include <QPixmap>
#include <string>

namespace quillmere {

// Loads the file by its extension (case does not matter). Throws Error with "Unknown picture
// file extension (.ext)", "Cannot open file <path>", or "<Kind> image is not valid".
QImage loadPicture(const std::string& path);

// The picture centred in a `side` by `side` place, scaled down to fit when it is larger,
// keeping its proportions; never enlarged.
QPixmap fitPicture(const QImage& picture, int side = 48, qreal dpr = 1.0);

// The open-file dialog's filter for every kind that loads: all of them, each kind, all files.
QString pictureFilter();

}  // namespace quillmere
