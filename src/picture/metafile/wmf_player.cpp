// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows metafiles: an optional placeable header, the metafile header, then records of a
// 32-bit size in 16-bit words and a 16-bit function, whose parameters mostly come y first.
#include <vector>

#include "picture/metafile/canvas.h"
#include "picture/metafile/formats.h"
#include "picture/metafile/players.h"

namespace quillmere::metafile {
namespace {

// Parameters start after the size and the function.
constexpr std::size_t P = 6;

// Points in these records come y first, so x is the word two bytes further on.
QPointF yx(const RecordView& r, std::size_t at) {
  return QPointF(r.i16(at + 2), r.i16(at));
}

// bottom, right, top, left
QRectF readBox(const RecordView& r, std::size_t at) {
  // The rectangle is built from its top-left corner (left at +6, top at +4) and its bottom-right
  // corner (right at +2, bottom at +0).
  return QRectF(QPointF(r.i16(at + 6), r.i16(at + 4)), QPointF(r.i16(at + 2), r.i16(at)));
}

QPolygonF readPoints(const RecordView& r, std::size_t at, std::size_t count) {
  // Unlike the other records, polygon points come x first. A point count read from the record is
  // cut to the four-byte pairs left in it, so reading never passes the record's end.
  count = std::min(count, r.fits(at, 4));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    points << QPointF(r.i16(at + 4 * i), r.i16(at + 4 * i + 2));
  }
  return points;
}

QImage recordDib(const RecordView& r, std::size_t at) {
  // The DIB is the rest of the record from `at`. An unreadable header, or one larger than the
  // data, gives a null image; otherwise the header with its colour table and the pixel bytes go to
  // decodeDib separately.
  const RecordView dib = r.slice(at, r.size() > at ? r.size() - at : 0);
  const std::size_t info = dibInfoBytes(dib);
  if (info == 0 || info > dib.size()) return {};
  return decodeDib(dib.data(), info, dib.data() + info, dib.size() - info);
}

// The window origin and extent from the window records. `set` tells playWmf that an extent was
// given, so it can frame the picture when there is no placeable header.
struct Window final {
  QPointF origin;
  QSizeF extent;
  bool set = false;
};

void play(Canvas& canvas, Window& window, WmfRecord function, const RecordView& r) {
  switch (function) {
    case WmfRecord::SetWindowOrg:
      window.origin = yx(r, P);
      break;
    case WmfRecord::OffsetWindowOrg:
      // This adds to the current origin, which is zero until a SetWindowOrg sets it.
      window.origin += yx(r, P);
      break;
    case WmfRecord::SetWindowExt:
      window.extent = QSizeF(r.i16(P + 2), r.i16(P));
      window.set = true;
      break;
    case WmfRecord::SetPolyFillMode:
      canvas.setFillMode(r.u16(P));
      break;
    case WmfRecord::MoveTo:
      canvas.moveTo(yx(r, P));
      break;
    case WmfRecord::LineTo:
      canvas.lineTo(yx(r, P));
      break;
    case WmfRecord::Rectangle:
      canvas.rectangle(readBox(r, P));
      break;
    case WmfRecord::Ellipse:
      canvas.ellipse(readBox(r, P));
      break;
    case WmfRecord::RoundRect:
      // The corner height comes at P, its width at P+2, and the box after them at P+4.
      canvas.roundRect(readBox(r, P + 4), QSizeF(r.i16(P + 2), r.i16(P)));
      break;
    case WmfRecord::Arc:
    case WmfRecord::Pie:
    case WmfRecord::Chord:
      // The box follows the two points: the point read at P+4 is passed before the point read at
      // P.
      canvas.arc(readBox(r, P + 8), yx(r, P + 4), yx(r, P),
                 function == WmfRecord::Arc   ? ArcKind::Arc
                 : function == WmfRecord::Pie ? ArcKind::Pie
                                              : ArcKind::Chord);
      break;
    case WmfRecord::Polygon:
      canvas.polygon(readPoints(r, P + 2, r.u16(P)));
      break;
    case WmfRecord::Polyline:
      canvas.polyline(readPoints(r, P + 2, r.u16(P)), false);
      break;
    case WmfRecord::PolyPolygon: {
      // A PolyPolygon holds a polygon count, one point-count word per polygon, then all the
      // points. Each count is cut to what still fits, so `at` never runs past the record.
      const std::size_t polygons = std::min<std::size_t>(r.u16(P), r.fits(P + 2, 2));
      std::size_t at = P + 2 + polygons * 2;
      std::vector<QPolygonF> shapes;
      for (std::size_t i = 0; i < polygons; ++i) {
        const std::size_t count = std::min<std::size_t>(r.u16(P + 2 + 2 * i), r.fits(at, 4));
        shapes.push_back(readPoints(r, at, count));
        at += count * 4;
      }
      canvas.polyPolygon(shapes);
      break;
    }
    case WmfRecord::CreatePenIndirect:
      // SelectObject and DeleteObject name objects by their index, so each create record stores
      // its object in the order the records come.
      canvas.store(-1, {GdiObject::Kind::Pen, makePen(r.u16(P), r.i16(P + 2), r.u32(P + 6)), {}});
      break;
    case WmfRecord::CreateBrushIndirect:
      canvas.store(-1,
                   {GdiObject::Kind::Brush, {}, makeBrush(r.u16(P), r.u32(P + 2), r.u16(P + 6))});
      break;
    case WmfRecord::DibCreatePatternBrush:  // drawn as a plain grey
      canvas.store(-1, {GdiObject::Kind::Brush, {}, QBrush(Qt::gray)});
      break;
    // These are not drawn, but storing a placeholder keeps the indices of later objects in step.
    case WmfRecord::CreatePalette:
    case WmfRecord::CreatePatternBrush:
    case WmfRecord::CreateFontIndirect:
    case WmfRecord::CreateRegion:
      canvas.store(-1, {GdiObject::Kind::Other, {}, {}});  // they take a slot all the same
      break;
    case WmfRecord::SelectObject:
      canvas.select(r.u16(P));
      break;
    case WmfRecord::DeleteObject:
      canvas.deleteObject(r.u16(P));
      break;
    case WmfRecord::SaveDc:
      canvas.saveDc();
      break;
    case WmfRecord::RestoreDc:
      // The argument is signed, as it is read with i16.
      canvas.restoreDc(r.i16(P));
      break;
    case WmfRecord::StretchDib:
      // The fields come in reverse: the destination x, y, width and height are read from P+20 down
      // to P+14, and the source from P+12 down to P+6. The DIB follows at P+22.
      canvas.drawImage(QRectF(r.i16(P + 20), r.i16(P + 18), r.i16(P + 16), r.i16(P + 14)),
                       recordDib(r, P + 22),
                       QRectF(r.i16(P + 12), r.i16(P + 10), r.i16(P + 8), r.i16(P + 6)));
      break;
    case WmfRecord::DibStretchBlt:
      canvas.drawImage(QRectF(r.i16(P + 18), r.i16(P + 16), r.i16(P + 14), r.i16(P + 12)),
                       recordDib(r, P + 20),
                       QRectF(r.i16(P + 10), r.i16(P + 8), r.i16(P + 6), r.i16(P + 4)));
      break;
    case WmfRecord::DibBitBlt:
      canvas.drawImage(QRectF(r.i16(P + 14), r.i16(P + 12), r.i16(P + 10), r.i16(P + 8)),
                       recordDib(r, P + 16),
                       QRectF(r.i16(P + 6), r.i16(P + 4), r.i16(P + 10), r.i16(P + 8)));
      break;
    default:
      break;  // text, regions, palettes, clipping and escapes are not drawn
  }
}

}  // namespace

std::size_t dibInfoBytes(const RecordView& dib) {
  const std::uint32_t header = dib.u32(0);
  // For the core header, the colour table has 2^bits three-byte entries when bits is at most 8.
  // With 8 bits that gives 12 + 256 × 3 = 780 bytes.
  if (header == kDibCoreHeaderBytes) {  // the old core header: three-byte colours
    const std::uint16_t bits = dib.u16(10);
    return kDibCoreHeaderBytes + (bits <= 8 ? (std::size_t{1} << bits) * 3 : 0);
  }
  // Other headers must be at least 40 bytes and lie within the data. A count of zero colours used
  // means 2^bits: a 40-byte header with 4 bits and count 0 gives 40 + 16 × 4 = 104 bytes.
  if (header < kDibInfoHeaderBytes || header > dib.size()) return 0;
  const std::uint16_t bits = dib.u16(14);
  const std::uint32_t compression = dib.u32(16);
  std::size_t colours = dib.u32(32);
  if (colours == 0 && bits <= 8) colours = std::size_t{1} << bits;
  if (colours > 256 && bits <= 8) return 0;
  // Compression 3 or 6 after a plain 40-byte header adds three four-byte masks. Larger headers get
  // no extra bytes for them here.
  std::size_t masks =
      (header == kDibInfoHeaderBytes && (compression == 3 || compression == 6)) ? 12 : 0;
  // Capping the colour count bounds the sum, whatever count the header holds.
  return header + masks + std::min<std::size_t>(colours, 65536) * 4;
}

Played playWmf(const RecordView& file, QPicture& picture) {
  Played played;
  std::size_t at = 0;
  QRectF placeable;
  double inch = 0;
  if (file.u32(0) == kWmfPlaceableKey) {
    // The placeable header holds its box x first at offsets 6 to 12 and its units per inch at 14.
    // The metafile header follows it at byte 22.
    placeable = QRectF(QPointF(file.i16(6), file.i16(8)), QPointF(file.i16(10), file.i16(12)));
    inch = file.u16(14);
    at = kWmfPlaceableBytes;
  }
  const auto type = WmfFileType(file.u16(at));
  if ((type != WmfFileType::Memory && type != WmfFileType::Disk) ||
      file.u16(at + 2) != kWmfHeaderWords || !file.has(at, 2 * kWmfHeaderWords)) {
    return played;
  }
  QPainter painter(&picture);
  Canvas canvas(painter);
  // The object table is reserved with the object count at offset 10 of the metafile header.
  canvas.reserve(file.u16(at + 10));
  Window window;

  bool ended = false;
  at += 2 * kWmfHeaderWords;
  while (file.has(at, 6)) {
    // The record size is in 16-bit words and is doubled in 64 bits so that no size can wrap. A
    // size under 6 bytes cannot hold the size and function and would never advance, so it ends
    // playback as invalid, as does a record that runs past the file.
    const std::uint64_t bytes = std::uint64_t{file.u32(at)} * 2;
    const auto function = WmfRecord(file.u16(at + 4));
    if (bytes < 6 || !file.has(at, bytes)) return played;
    // Only an end record makes the result valid; running out of data without one leaves it
    // invalid.
    if (function == WmfRecord::Eof) {
      ended = true;
      break;
    }
    play(canvas, window, function, file.slice(at, bytes));
    at += bytes;
  }
  // Recording is finished before the picture's bounding rectangle is read.
  painter.end();
  if (!ended) return played;

  played.valid = true;
  // The frame comes first from the placeable box, scaled to 96 per inch: a 1440 by 720 box at 1440
  // per inch gives 96 by 48 pixels. Next comes the window, whose extent may be negative while the
  // pixel size takes its absolute value. Last comes the bounding rectangle of what was drawn.
  if (placeable.isValid() && inch > 0) {
    played.frame = placeable;
    played.pixels = placeable.size() * (96.0 / inch);
  } else if (window.set && window.extent.width() != 0 && window.extent.height() != 0) {
    played.frame = QRectF(window.origin, window.extent);
    played.pixels = QSizeF(std::abs(window.extent.width()), std::abs(window.extent.height()));
  } else {
    played.frame = picture.boundingRect();
    played.pixels = played.frame.size();
  }
  return played;
}

}  // namespace quillmere::metafile
