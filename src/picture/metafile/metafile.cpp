// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/metafile/metafile.h"

#include <QPainter>
#include <cmath>

#include "picture/metafile/formats.h"
#include "picture/metafile/players.h"

namespace quillmere {

// Detection goes by content alone. An EMF needs header record type 1 at offset 0 and the signature
// at offset 40. A WMF either starts with the placeable key, or has type 1 or 2 followed by a
// header size of nine words. Reads past the end give zero, so empty or short data matches none and
// gives None.
MetafileKind detectMetafile(const QByteArray& data) {
  const metafile::RecordView file(reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<std::size_t>(data.size()));
  using namespace metafile;
  if (EmfRecord(file.u32(0)) == EmfRecord::Header &&
      file.u32(kEmfSignatureOffset) == kEmfSignature) {
    return MetafileKind::Emf;
  }
  if (file.u32(0) == kWmfPlaceableKey) return MetafileKind::Wmf;
  const auto type = WmfFileType(file.u16(0));
  if ((type == WmfFileType::Memory || type == WmfFileType::Disk) &&
      file.u16(2) == kWmfHeaderWords) {
    return MetafileKind::Wmf;
  }
  return MetafileKind::None;
}

// The player records the metafile into a QPicture and reports its frame and natural size; the
// picture is then replayed onto an image of that size.
QImage renderMetafile(const QByteArray& data) {
  const metafile::RecordView file(reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<std::size_t>(data.size()));
  QPicture picture;
  metafile::Played played;
  switch (detectMetafile(data)) {
    case MetafileKind::Emf:
      played = metafile::playEmf(file, picture);
      break;
    case MetafileKind::Wmf:
      played = metafile::playWmf(file, picture);
      break;
    case MetafileKind::None:
      return {};
  }
  // A malformed metafile, or one with no end record, gives a null image.
  if (!played.valid) return {};

  // Its own size, within limits, keeping the proportions.
  QSizeF size(std::abs(played.pixels.width()), std::abs(played.pixels.height()));
  // A zero, infinite or NaN size falls back to a square of the largest side.
  if (!std::isfinite(size.width()) || !std::isfinite(size.height()) || size.isEmpty()) {
    size = QSizeF(kMaxMetafileSide, kMaxMetafileSide);
  }
  // Only larger pictures are scaled, keeping proportions: 1024 by 512 becomes 256 by 128. Smaller
  // ones keep their own size.
  if (size.width() > kMaxMetafileSide || size.height() > kMaxMetafileSide) {
    size.scale(kMaxMetafileSide, kMaxMetafileSide, Qt::KeepAspectRatio);
  }
  // Rounding can give zero for a side under half a pixel, so each side is kept at least one pixel.
  const QSize pixels(std::max(1, qRound(size.width())), std::max(1, qRound(size.height())));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF frame = played.frame;
  // A frame with no width or height cannot be mapped, so the transparent image is returned as it
  // is.
  if (frame.width() == 0 || frame.height() == 0) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Points are shifted so the frame's corner becomes the origin, then scaled so the frame fills
  // the image. With a frame at x 100 and width 200 on a 100-pixel image, x 300 lands at 100. A
  // negative frame side flips that axis.
  painter.setTransform(
      QTransform::fromTranslate(-frame.x(), -frame.y()) *
      QTransform::fromScale(pixels.width() / frame.width(), pixels.height() / frame.height()));
  painter.drawPicture(0, 0, picture);
  return image;
}

}  // namespace quillmere
