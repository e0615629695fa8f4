// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/metafile/canvas.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "picture/metafile/formats.h"
#include "picture/metafile/record_view.h"

namespace quillmere::metafile {
namespace {

// Objects a file may create; more is a broken or hostile file, not a picture.
constexpr std::size_t kMaxObjects = 65536;
// Qt refuses wider pens (32768 and up); no picture needs them.
constexpr double kMaxPenWidth = 10000;
// Bitmaps beyond this many pixels are not drawn.
constexpr std::int64_t kMaxDibPixels = 16 * 1024 * 1024;

// Each axis is divided by its radius so the ellipse acts as a unit circle. y is negated because
// picture y grows downward while the angle counts counter-clockwise. Example: centre (0,0), rx =
// ry = 10, p = (0,-10) gives atan2(1,0), which is 90°.
double degrees(QPointF p, QPointF centre, double rx, double ry) {
  return std::atan2(-(p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx) * 180.0 / M_PI;
}

// Values are written low byte first, the byte order of the bitmap file header.
void putU16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>(v >> 8));
}
void putU32(QByteArray& out, std::uint32_t v) {
  putU16(out, static_cast<std::uint16_t>(v & 0xffff));
  putU16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// Byte 0 is red, byte 1 green and byte 2 blue, and the top byte is ignored: 0x000080FF gives
// R=0xFF, G=0x80, B=0.
QColor fromColorRef(std::uint32_t c) {
  return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

QPen makePen(std::uint32_t style, double width, std::uint32_t colorRef) {
  QPen pen(fromColorRef(colorRef));
  // A non-finite or non-positive width becomes 0, which Qt draws as a one-pixel cosmetic line.
  // Larger widths are capped at kMaxPenWidth.
  pen.setWidthF(std::isfinite(width) && width > 0 ? std::min(width, kMaxPenWidth) : 0);
  // The low nibble picks the dash pattern, 0xf00 the cap and 0xf000 the join. Unlisted values fall
  // back to a solid line, a round cap and a round join.
  switch (style & 0xf) {
    case 1:
      pen.setStyle(Qt::DashLine);
      break;
    case 2:
      pen.setStyle(Qt::DotLine);
      break;
    case 3:
      pen.setStyle(Qt::DashDotLine);
      break;
    case 4:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case 5:
      pen.setStyle(Qt::NoPen);
      break;
    default:
      pen.setStyle(Qt::SolidLine);
  }
  switch (style & 0xf00) {
    case 0x100:
      pen.setCapStyle(Qt::SquareCap);
      break;
    case 0x200:
      pen.setCapStyle(Qt::FlatCap);
      break;
    default:
      pen.setCapStyle(Qt::RoundCap);
  }
  switch (style & 0xf000) {
    case 0x1000:
      pen.setJoinStyle(Qt::BevelJoin);
      break;
    case 0x2000:
      pen.setJoinStyle(Qt::MiterJoin);
      break;
    default:
      pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

QBrush makeBrush(std::uint32_t style, std::uint32_t colorRef, std::uint32_t hatch) {
  // Style 0 and any unlisted style give a solid brush. A hatch index of 6 or more falls back to a
  // solid fill in the same colour.
  if (style == 1) return QBrush(Qt::NoBrush);  // BS_NULL
  if (style == 2) {                            // BS_HATCHED
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                  Qt::FDiagPattern, Qt::BDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(fromColorRef(colorRef), hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
  }
  return QBrush(fromColorRef(colorRef));
}

QImage decodeDib(const unsigned char* info, std::size_t infoBytes, const unsigned char* bits,
                 std::size_t bitsBytes) {
  const RecordView header(info, infoBytes);
  const std::uint32_t headerSize = header.u32(0);
  std::int64_t width = 0, height = 0;
  // There are two header layouts. One is the core header with 16-bit sizes. The other is an info
  // header, at least kDibInfoHeaderBytes long and no longer than the bytes given, with signed
  // 32-bit sizes. A negative height there marks top-down rows, so only its magnitude counts.
  if (headerSize == kDibCoreHeaderBytes) {
    width = header.u16(4);
    height = header.u16(6);
  } else if (headerSize >= kDibInfoHeaderBytes && headerSize <= infoBytes) {
    width = header.i32(4);
    height = std::abs(static_cast<std::int64_t>(header.i32(8)));
  } else {
    return {};
  }
  // Width and height are 64-bit, so their product cannot overflow. 4096×4096 = 16,777,216 is
  // exactly the limit and still passes.
  if (width <= 0 || height <= 0 || width * height > kMaxDibPixels) return {};
  // A DIB is a bitmap file without its file header: give it one and let the bitmap reader
  // take it from there.
  QByteArray file;
  // The pixel data starts after the file header plus the whole info block, including any colour
  // table that follows the header.
  const std::size_t headerBytes = kBmpFileHeaderBytes + infoBytes;
  file.reserve(static_cast<qsizetype>(headerBytes + bitsBytes));
  file.append(kBmpSignature);
  putU32(file, static_cast<std::uint32_t>(headerBytes + bitsBytes));
  // These are two reserved 16-bit fields, both zero.
  putU32(file, 0);
  putU32(file, static_cast<std::uint32_t>(headerBytes));
  file.append(reinterpret_cast<const char*>(info), static_cast<qsizetype>(infoBytes));
  file.append(reinterpret_cast<const char*>(bits), static_cast<qsizetype>(bitsBytes));
  return QImage::fromData(file, "BMP");
}

Canvas::Canvas(QPainter& painter) : painter_(painter) {}

void Canvas::setMetricScale(double x, double y) {
  // Zero, negative or non-finite scales are ignored, and the previous values stay (96 pixels per
  // inch by default).
  if (std::isfinite(x) && std::isfinite(y) && x > 0 && y > 0) {
    metricX_ = x;
    metricY_ = y;
  }
}

QPointF Canvas::unitScale() const {
  // These are millimetres per logical unit for mapping modes 2 to 6; entries 0 and 1 are unused.
  // The y factor is negated, so larger logical y moves up the picture.
  static constexpr double kMillimetresPerUnit[] = {0, 0, 0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
  const int mode = state_.mapMode;
  if (mode >= 2 && mode <= 6) {
    return {metricX_ * kMillimetresPerUnit[mode], -metricY_ * kMillimetresPerUnit[mode]};
  }
  // Each axis scales by viewport extent over window extent, and a zero window extent or a
  // non-finite ratio gives 1. Mode 7 keeps units square: it takes the smaller magnitude and keeps
  // each sign. Example: window 100×200 and viewport 50×-50 give 0.5 and -0.25, which become (0.25,
  // -0.25).
  if (mode == 7 || mode == 8) {
    const auto ratio = [](double viewport, double window) {
      return window != 0 && std::isfinite(viewport / window) ? viewport / window : 1.0;
    };
    double sx = ratio(state_.viewportExt.width(), state_.windowExt.width());
    double sy = ratio(state_.viewportExt.height(), state_.windowExt.height());
    if (mode == 7) {
      const double s = std::min(std::abs(sx), std::abs(sy));
      sx = std::copysign(s, sx);
      sy = std::copysign(s, sy);
    }
    return {sx, sy};
  }
  // Mode 1 and any unlisted mode map one logical unit to one picture unit.
  return {1, 1};
}

// The steps are: world transform, minus the window origin, times unitScale, plus the viewport
// origin. Example: mode 1 with window origin (10,10) and viewport origin (0,0) maps (15,20) to
// (5,10).
QPointF Canvas::map(QPointF logical) const {
  const QPointF page = state_.world.map(logical);
  const QPointF scale = unitScale();
  const QPointF offset = page - state_.windowOrg;
  // Far beyond any picture; keeps dashes and curves from working through absurd lengths.
  const auto bound = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e7, 1e7) : 0.0; };
  return {bound(offset.x() * scale.x() + state_.viewportOrg.x()),
          bound(offset.y() * scale.y() + state_.viewportOrg.y())};
}

QPolygonF Canvas::map(const QPolygonF& logical) const {
  QPolygonF mapped;
  mapped.reserve(logical.size());
  for (const QPointF& p : logical) mapped << map(p);
  return mapped;
}

QRectF Canvas::map(const QRectF& logical) const {
  // The corners are mapped separately, and a negative scale can swap them, so the rectangle is
  // normalised.
  return QRectF(map(logical.topLeft()), map(logical.bottomRight())).normalized();
}

void Canvas::reserve(std::size_t count) {
  // Pre-sizes the table from the header's count, never beyond kMaxObjects. Stores beyond that
  // count still grow the table up to the limit.
  objects_.resize(std::min(count, kMaxObjects));
}

// With a negative slot, the first Empty slot is used, or the one just past the end. Slots at or
// beyond kMaxObjects are refused with -1. An explicit slot beyond the current size grows the table
// and leaves Empty slots in between.
long Canvas::store(long slot, GdiObject object) {
  if (slot < 0) {
    slot = 0;
    while (static_cast<std::size_t>(slot) < objects_.size() &&
           objects_[slot].kind != GdiObject::Kind::Empty) {
      ++slot;
    }
  }
  if (static_cast<std::size_t>(slot) >= kMaxObjects) return -1;
  if (static_cast<std::size_t>(slot) >= objects_.size()) objects_.resize(slot + 1);
  objects_[slot] = std::move(object);
  return slot;
}

void Canvas::select(long slot) {
  // Slots out of range, and Empty or Other objects, leave the current pen and brush unchanged.
  if (slot < 0 || static_cast<std::size_t>(slot) >= objects_.size()) return;
  const GdiObject& object = objects_[slot];
  if (object.kind == GdiObject::Kind::Pen) state_.pen = object.pen;
  if (object.kind == GdiObject::Kind::Brush) state_.brush = object.brush;
}

void Canvas::deleteObject(long slot) {
  // The slot is reset to Empty, so store(-1) can reuse it. A pen or brush already selected keeps
  // its copy in the state.
  if (slot >= 0 && static_cast<std::size_t>(slot) < objects_.size()) objects_[slot] = {};
}

QPen Canvas::mappedPen() const {
  QPen pen = state_.pen;
  // A zero width stays cosmetic. Other widths follow the x unit scale only, whatever the y scale
  // is.
  if (pen.widthF() > 0) {
    const double width = pen.widthF() * std::abs(unitScale().x());
    pen.setWidthF(std::isfinite(width) ? std::min(width, kMaxPenWidth) : 0);
  }
  return pen;
}

void Canvas::draw(const QPainterPath& shape, bool fill) {
  // While a path is being recorded, shapes are added to it and nothing is drawn.
  if (inPath_) {
    path_.addPath(shape);
    return;
  }
  QPainterPath filled = shape;
  // Fill mode 2 selects the winding rule; any other mode gives odd-even.
  filled.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  painter_.setPen(mappedPen());
  painter_.setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
  painter_.drawPath(filled);
}

void Canvas::moveTo(QPointF p) {
  // The current position is kept in picture coordinates, so drawing that starts from it does not
  // map it again.
  state_.position = map(p);
  if (inPath_) path_.moveTo(state_.position);
}

void Canvas::lineTo(QPointF p) {
  const QPointF to = map(p);
  if (inPath_) {
    // When no moveTo came after beginPath, the path starts at the current position.
    if (path_.elementCount() == 0) path_.moveTo(state_.position);
    path_.lineTo(to);
  } else {
    painter_.setPen(mappedPen());
    painter_.drawLine(state_.position, to);
  }
  state_.position = to;
}

void Canvas::rectangle(const QRectF& box) {
  QPainterPath shape;
  shape.addRect(map(box));
  draw(shape, true);
}

void Canvas::roundRect(const QRectF& box, QSizeF corner) {
  const QRectF mapped = map(box);
  const QPointF scale = unitScale();
  QPainterPath shape;
  // The corner size is a whole ellipse's width and height, so it is halved to give radii. abs
  // guards against negative scales.
  shape.addRoundedRect(mapped, std::abs(corner.width() * scale.x()) / 2,
                       std::abs(corner.height() * scale.y()) / 2);
  draw(shape, true);
}

void Canvas::ellipse(const QRectF& box) {
  QPainterPath shape;
  shape.addEllipse(map(box));
  draw(shape, true);
}

void Canvas::arc(const QRectF& logicalBox, QPointF start, QPointF end, ArcKind kind) {
  const QRectF box = map(logicalBox);
  const double rx = box.width() / 2, ry = box.height() / 2;
  // A box that maps to zero width or height draws nothing.
  if (rx <= 0 || ry <= 0) return;
  const QPointF centre = box.center();
  const double from = degrees(map(start), centre, rx, ry);
  double sweep = degrees(map(end), centre, rx, ry) - from;
  while (sweep <= 0) sweep += 360;  // counter-clockwise; equal ends make a whole turn
  QPainterPath shape;
  // A pie starts at the centre, so closing it draws both radii. Arcs and chords start on the
  // ellipse at the start angle.
  if (kind == ArcKind::Pie) {
    shape.moveTo(centre);
  } else {
    shape.arcMoveTo(box, from);
  }
  shape.arcTo(box, from, sweep);
  // Chords and pies are closed and filled; a plain arc is only stroked.
  if (kind != ArcKind::Arc) shape.closeSubpath();
  draw(shape, kind != ArcKind::Arc);
}

void Canvas::polyline(const QPolygonF& logical, bool fromCurrent) {
  QPolygonF points = map(logical);
  // Variants that start from the current point begin there and leave the position at their last
  // point. Plain polylines leave the position untouched.
  if (fromCurrent) points.prepend(state_.position);
  if (points.isEmpty()) return;
  if (inPath_) {
    // Inside a path, a from-current polyline continues the open figure if there is one; otherwise
    // a new subpath starts at the first point.
    if (!fromCurrent || path_.elementCount() == 0) path_.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path_.lineTo(points[i]);
  } else {
    painter_.setPen(mappedPen());
    painter_.drawPolyline(points);
  }
  if (fromCurrent) state_.position = points.last();
}

void Canvas::polygon(const QPolygonF& points) {
  // Fewer than two points draw nothing. polyPolygon skips such members and draws the rest as one
  // shape under one fill rule.
  if (points.size() < 2) return;
  QPainterPath shape;
  shape.addPolygon(map(points));
  shape.closeSubpath();
  draw(shape, true);
}

void Canvas::polyPolygon(const std::vector<QPolygonF>& polygons) {
  QPainterPath shape;
  for (const QPolygonF& polygon : polygons) {
    if (polygon.size() < 2) continue;
    shape.addPolygon(map(polygon));
    shape.closeSubpath();
  }
  draw(shape, true);
}

void Canvas::polyBezier(const QPolygonF& logical, bool fromCurrent) {
  QPolygonF points = map(logical);
  if (fromCurrent) points.prepend(state_.position);
  // The curve needs a start point plus three points per segment. Leftover points are ignored: 6
  // points make one curve and 7 make two.
  if (points.size() < 4) return;
  QPainterPath shape(points[0]);
  // When continuing a figure, the curve goes on from the path's own current point, and points[0]
  // is not added. Otherwise, inside a path, a new subpath starts at points[0].
  if (inPath_ && fromCurrent && path_.elementCount() > 0) {
    shape = path_;  // the curve goes on from the figure being built
  } else if (inPath_) {
    shape = path_;
    shape.moveTo(points[0]);
  }
  for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
    shape.cubicTo(points[i], points[i + 1], points[i + 2]);
  }
  // Only from-current variants move the position, to the end of the last whole segment.
  if (fromCurrent) state_.position = shape.currentPosition();
  if (inPath_) {
    path_ = shape;
    return;
  }
  painter_.setPen(mappedPen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(shape);
}

void Canvas::drawImage(const QRectF& target, const QImage& image, const QRectF& source) {
  // Bitmaps are never added to a path; they are skipped while one is being recorded.
  if (inPath_ || image.isNull()) return;
  painter_.drawImage(map(target), image, source);
}

void Canvas::beginPath() {
  path_ = QPainterPath();
  inPath_ = true;
}

void Canvas::abortPath() {
  path_ = QPainterPath();
  inPath_ = false;
}

void Canvas::closeFigure() {
  if (inPath_) path_.closeSubpath();
}

void Canvas::fillPath(bool stroke, bool fill) {
  // The path must be ended first; while recording, this call does nothing and keeps the path.
  // After drawing, the path is cleared, so a second fill draws nothing.
  if (inPath_) return;
  QPainterPath shape = path_;
  shape.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  painter_.setPen(stroke ? mappedPen() : QPen(Qt::NoPen));
  painter_.setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
  painter_.drawPath(shape);
  path_ = QPainterPath();  // a path is used up by drawing it
}

void Canvas::saveDc() {
  // Saves beyond kMaxObjects entries are ignored.
  if (saved_.size() < kMaxObjects) saved_.push_back(state_);
}

void Canvas::restoreDc(int which) {
  std::size_t keep;
  // A negative value counts back from the latest save. A positive value is a 1-based index from
  // the oldest. That state becomes current, and it and every later save are dropped. Example: with
  // 3 saves, -1 gives keep 2, and 2 gives keep 1. The value 0 and out-of-range values do nothing.
  if (which < 0) {
    const std::size_t back = static_cast<std::size_t>(-static_cast<long>(which));
    if (back > saved_.size()) return;
    keep = saved_.size() - back;
  } else {
    if (which == 0 || static_cast<std::size_t>(which) > saved_.size()) return;
    keep = static_cast<std::size_t>(which) - 1;
  }
  state_ = saved_[keep];
  saved_.resize(keep);
}

}  // namespace quillmere::metafile
