// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Enhanced metafiles: a header record, then records of a 32-bit type and a 32-bit size.
#include <cmath>
#include <vector>

#include "picture/metafile/canvas.h"
#include "picture/metafile/formats.h"
#include "picture/metafile/players.h"

namespace quillmere::metafile {
namespace {

// Offsets count from the record's start, which includes its 8-byte type and size.
QPointF pointL(const RecordView& r, std::size_t at) {
  return QPointF(r.i32(at), r.i32(at + 4));
}
QPointF pointS(const RecordView& r, std::size_t at) {
  return QPointF(r.i16(at), r.i16(at + 2));
}
// The two points are the left-top and the right-bottom corners.
QRectF rectL(const RecordView& r, std::size_t at) {
  return QRectF(pointL(r, at), pointL(r, at + 8));
}

// The declared count is cut to the number of items of this size that fit from at, so a count that
// overstates the record reads no further.
QPolygonF readPoints(const RecordView& r, std::size_t at, std::size_t count, bool small) {
  const std::size_t size = small ? 4 : 8;
  count = std::min(count, r.fits(at, size));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    points << (small ? pointS(r, at + i * size) : pointL(r, at + i * size));
  }
  return points;
}

// POLYPOLYGON and POLYPOLYLINE: counts first, then all points.
std::vector<QPolygonF> polyPoints(const RecordView& r, bool small) {
  // The polygon count is at 24, then one 32-bit count per polygon from 32, then all points in
  // sequence. Two polygons have counts at 32 and 36, with points from 40. Each count is capped by
  // what remains.
  const std::size_t size = small ? 4 : 8;
  const std::size_t polygons = std::min<std::size_t>(r.u32(24), r.fits(32, 4));
  std::size_t at = 32 + polygons * 4;
  std::vector<QPolygonF> result;
  for (std::size_t i = 0; i < polygons; ++i) {
    const std::size_t count = std::min<std::size_t>(r.u32(32 + i * 4), r.fits(at, size));
    result.push_back(readPoints(r, at, count, small));
    at += count * size;
  }
  return result;
}

// All six floats must be finite and within ±1e6, or false is returned and out keeps its value. The
// order is m11, m12, m21, m22, dx, dy.
bool finiteTransform(const RecordView& r, std::size_t at, QTransform& out) {
  float m[6];
  for (int i = 0; i < 6; ++i) {
    m[i] = r.f32(at + 4 * i);
    if (!std::isfinite(m[i]) || std::abs(m[i]) > 1e6f) return false;
  }
  out = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
  return true;
}

// Indices 0 to 4 select solid brushes from the grey table. 5 clears the brush, 6 selects a white
// pen, 7 and 19 a black pen, 8 no pen and 18 a white brush. Other indices change nothing.
void selectStock(Canvas& canvas, std::uint32_t index) {
  static constexpr std::uint32_t kGreys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  if (index <= 4) canvas.selectBrush(QBrush(fromColorRef(kGreys[index])));
  if (index == 5) canvas.selectBrush(Qt::NoBrush);
  if (index == 6) canvas.selectPen(makePen(0, 0, 0xFFFFFF));
  if (index == 7 || index == 19) canvas.selectPen(makePen(0, 0, 0));
  if (index == 8) canvas.selectPen(QPen(Qt::NoPen));
  if (index == 18) canvas.selectBrush(QBrush(Qt::white));
}

// A bitmap inside the record: its header and bits by offset and size from the record start.
QImage recordDib(const RecordView& r, std::size_t infoAt, std::size_t bitsAt) {
  // Offsets are from the record's start. An empty header, or a header or bits range outside the
  // record, gives a null image.
  const std::uint32_t infoOffset = r.u32(infoAt), infoBytes = r.u32(infoAt + 4);
  const std::uint32_t bitsOffset = r.u32(bitsAt), bitsBytes = r.u32(bitsAt + 4);
  if (infoBytes == 0 || !r.has(infoOffset, infoBytes) || !r.has(bitsOffset, bitsBytes)) return {};
  return decodeDib(r.data() + infoOffset, infoBytes, r.data() + bitsOffset, bitsBytes);
}

// Records the switch does not list are skipped.
void play(Canvas& canvas, EmfRecord type, const RecordView& r) {
  switch (type) {
    case EmfRecord::PolyBezier:
    case EmfRecord::PolyBezierTo:
      // Poly records hold their point count at 24 and their points from 28; the 16 bytes at 8 are
      // not read here.
      canvas.polyBezier(readPoints(r, 28, r.u32(24), false), type == EmfRecord::PolyBezierTo);
      break;
    case EmfRecord::PolyBezier16:
    case EmfRecord::PolyBezierTo16:
      canvas.polyBezier(readPoints(r, 28, r.u32(24), true), type == EmfRecord::PolyBezierTo16);
      break;
    case EmfRecord::Polygon:
    case EmfRecord::Polygon16:
      canvas.polygon(readPoints(r, 28, r.u32(24), type == EmfRecord::Polygon16));
      break;
    case EmfRecord::Polyline:
    case EmfRecord::PolylineTo:
      canvas.polyline(readPoints(r, 28, r.u32(24), false), type == EmfRecord::PolylineTo);
      break;
    case EmfRecord::Polyline16:
    case EmfRecord::PolylineTo16:
      canvas.polyline(readPoints(r, 28, r.u32(24), true), type == EmfRecord::PolylineTo16);
      break;
    case EmfRecord::PolyPolyline:
    case EmfRecord::PolyPolyline16:
      for (const QPolygonF& line : polyPoints(r, type == EmfRecord::PolyPolyline16))
        canvas.polyline(line, false);
      break;
    case EmfRecord::PolyPolygon:
    case EmfRecord::PolyPolygon16:
      canvas.polyPolygon(polyPoints(r, type == EmfRecord::PolyPolygon16));
      break;
    case EmfRecord::SetWindowExtEx:
      canvas.setWindowExt(QSizeF(r.i32(8), r.i32(12)));
      break;
    case EmfRecord::SetWindowOrgEx:
      canvas.setWindowOrg(pointL(r, 8));
      break;
    case EmfRecord::SetViewportExtEx:
      canvas.setViewportExt(QSizeF(r.i32(8), r.i32(12)));
      break;
    case EmfRecord::SetViewportOrgEx:
      canvas.setViewportOrg(pointL(r, 8));
      break;
    case EmfRecord::SetMapMode:
      canvas.setMapMode(static_cast<int>(r.u32(8)));
      break;
    case EmfRecord::SetPolyFillMode:
      canvas.setFillMode(static_cast<int>(r.u32(8)));
      break;
    case EmfRecord::MoveToEx:
      canvas.moveTo(pointL(r, 8));
      break;
    case EmfRecord::LineTo:
      canvas.lineTo(pointL(r, 8));
      break;
    case EmfRecord::SaveDc:
      canvas.saveDc();
      break;
    case EmfRecord::RestoreDc:
      canvas.restoreDc(r.i32(8));
      break;
    case EmfRecord::SetWorldTransform:
    case EmfRecord::ModifyWorldTransform: {
      QTransform xform;
      // SetWorldTransform always replaces the transform. For ModifyWorldTransform, the mode at 32
      // is 1 to reset, 2 to apply the new matrix before the current one, 3 after it and 4 to
      // replace. Other modes change nothing.
      const std::uint32_t mode = type == EmfRecord::SetWorldTransform ? 4 : r.u32(32);
      if (mode == 1) {
        canvas.setWorld(QTransform());
      } else if (finiteTransform(r, 8, xform)) {
        if (mode == 2) canvas.setWorld(xform * canvas.world());
        if (mode == 3) canvas.setWorld(canvas.world() * xform);
        if (mode == 4) canvas.setWorld(xform);
      }
      break;
    }
    case EmfRecord::SelectObject: {
      const std::uint32_t handle = r.u32(8);
      // Handles with the stock flag name built-in objects; other handles index the object table
      // directly.
      if (handle & kStockObjectFlag) {
        selectStock(canvas, handle & ~kStockObjectFlag);
      } else {
        canvas.select(static_cast<long>(handle));
      }
      break;
    }
    case EmfRecord::CreatePen: {
      GdiObject pen{GdiObject::Kind::Pen, makePen(r.u32(12), r.i32(16), r.u32(24)), {}};
      // Only the low 16 bits of the handle become the slot, which keeps it below kMaxObjects.
      canvas.store(static_cast<long>(r.u32(8) & 0xffff), pen);
      break;
    }
    case EmfRecord::ExtCreatePen: {
      QPen pen = makePen(r.u32(28), r.u32(32), r.u32(40));
      // A value of 1 at offset 36 makes the pen invisible whatever its style.
      if (r.u32(36) == 1) pen.setStyle(Qt::NoPen);
      canvas.store(static_cast<long>(r.u32(8) & 0xffff), {GdiObject::Kind::Pen, pen, {}});
      break;
    }
    case EmfRecord::CreateBrushIndirect: {
      GdiObject brush{GdiObject::Kind::Brush, {}, makeBrush(r.u32(12), r.u32(16), r.u32(20))};
      canvas.store(static_cast<long>(r.u32(8) & 0xffff), brush);
      break;
    }
    case EmfRecord::DeleteObject:
      canvas.deleteObject(static_cast<long>(r.u32(8) & 0xffff));
      break;
    case EmfRecord::Ellipse:
      canvas.ellipse(rectL(r, 8));
      break;
    case EmfRecord::Rectangle:
      canvas.rectangle(rectL(r, 8));
      break;
    case EmfRecord::RoundRect:
      canvas.roundRect(rectL(r, 8), QSizeF(r.i32(24), r.i32(28)));
      break;
    case EmfRecord::Arc:
    case EmfRecord::Chord:
    case EmfRecord::Pie:
      canvas.arc(rectL(r, 8), pointL(r, 24), pointL(r, 32),
                 type == EmfRecord::Arc     ? ArcKind::Arc
                 : type == EmfRecord::Chord ? ArcKind::Chord
                                            : ArcKind::Pie);
      break;
    case EmfRecord::BeginPath:
      canvas.beginPath();
      break;
    case EmfRecord::EndPath:
      canvas.endPath();
      break;
    case EmfRecord::CloseFigure:
      canvas.closeFigure();
      break;
    case EmfRecord::FillPath:
      canvas.fillPath(false, true);
      break;
    case EmfRecord::StrokeAndFillPath:
      canvas.fillPath(true, true);
      break;
    case EmfRecord::StrokePath:
      canvas.fillPath(true, false);
      break;
    case EmfRecord::AbortPath:
      canvas.abortPath();
      break;
    case EmfRecord::BitBlt:
    case EmfRecord::StretchBlt: {
      // These are the target's x, y, width and height; the source origin is at 44 and 48.
      const QRectF target(r.i32(24), r.i32(28), r.i32(32), r.i32(36));
      const QImage image = recordDib(r, 84, 92);
      if (image.isNull()) {
        // Without a bitmap, only kPatCopy draws, as a rectangle with the current brush and pen;
        // other operations draw nothing.
        if (r.u32(40) == kPatCopy) {  // the brush fills the target
          canvas.rectangle(target);
        }
        break;
      }
      // BitBlt copies one to one, so its source is the target's size; StretchBlt gives its own
      // source size.
      const QSizeF source =
          type == EmfRecord::StretchBlt ? QSizeF(r.i32(100), r.i32(104)) : target.size();
      canvas.drawImage(target, image, QRectF(QPointF(r.i32(44), r.i32(48)), source));
      break;
    }
    case EmfRecord::SetDiBitsToDevice: {
      const QImage image = recordDib(r, 48, 56);
      // Source and destination share one size, so nothing is stretched.
      const QSizeF size(r.i32(40), r.i32(44));
      canvas.drawImage(QRectF(QPointF(r.i32(24), r.i32(28)), size), image,
                       QRectF(QPointF(r.i32(32), r.i32(36)), size));
      break;
    }
    case EmfRecord::StretchDiBits: {
      const QImage image = recordDib(r, 48, 56);
      // The destination's size is at 72 and 76; the source rectangle is at 32 to 44.
      canvas.drawImage(QRectF(r.i32(24), r.i32(28), r.i32(72), r.i32(76)), image,
                       QRectF(r.i32(32), r.i32(36), r.i32(40), r.i32(44)));
      break;
    }
    default:
      break;  // text, regions, palettes, colour management and comments are not drawn
  }
}

}  // namespace

Played playEmf(const RecordView& file, QPicture& picture) {
  Played played;
  const std::uint32_t headerBytes = file.u32(4);
  // Playback starts only when several header checks pass. The type must be the header, and the
  // signature must match. The header size must be at least the minimum, a multiple of 4 and within
  // the file. Otherwise the result stays invalid.
  if (EmfRecord(file.u32(0)) != EmfRecord::Header ||
      file.u32(kEmfSignatureOffset) != kEmfSignature || headerBytes < kEmfMinHeaderBytes ||
      headerBytes % 4 != 0 || !file.has(0, headerBytes)) {
    return played;
  }
  QPainter painter(&picture);
  Canvas canvas(painter);
  // Device pixels over device millimetres give pixels per millimetre for the metric modes.
  // Non-positive millimetres keep the default scale.
  const double devicePixelsX = file.i32(72), devicePixelsY = file.i32(76);
  const double millimetresX = file.i32(80), millimetresY = file.i32(84);
  if (millimetresX > 0 && millimetresY > 0) {
    canvas.setMetricScale(devicePixelsX / millimetresX, devicePixelsY / millimetresY);
  }
  canvas.reserve(file.u16(48));

  bool ended = false;
  std::size_t at = 0;
  // Each record must be at least 8 bytes, a multiple of 4 and within the file. Otherwise playback
  // stops and the result stays invalid.
  while (file.has(at, 8)) {
    const auto type = EmfRecord(file.u32(at));
    const std::uint32_t bytes = file.u32(at + 4);
    if (bytes < 8 || bytes % 4 != 0 || !file.has(at, bytes)) return played;
    if (type == EmfRecord::Eof) {
      ended = true;
      break;
    }
    // The record at offset 0 is the header, already read, so it is not played.
    if (at > 0) play(canvas, type, file.slice(at, bytes));
    at += bytes;
  }
  painter.end();
  // Without an EOF record inside the file, the result is invalid, even though records were already
  // drawn into the picture.
  if (!ended) return played;

  // The header's bounds are inclusive device pixels.
  const QRectF bounds(QPointF(file.i32(8), file.i32(12)),
                      QPointF(file.i32(16) + 1.0, file.i32(20) + 1.0));
  played.valid = true;
  played.frame = bounds.isValid() ? bounds : QRectF(picture.boundingRect());
  played.pixels = played.frame.size();
  return played;
}

}  // namespace quillmere::metafile
