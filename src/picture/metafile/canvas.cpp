#include "picture/metafile/canvas.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "picture/metafile/record_view.h"

namespace quillmere::metafile {
namespace {

// Objects a file may create; more is a broken or hostile file, not a picture.
constexpr std::size_t kMaxObjects = 65536;
// Qt refuses wider pens (32768 and up); no picture needs them.
constexpr double kMaxPenWidth = 10000;
// Bitmaps beyond this many pixels are not drawn.
constexpr std::int64_t kMaxDibPixels = 16 * 1024 * 1024;

double Degrees(QPointF p, QPointF centre, double rx, double ry) {
  return std::atan2(-(p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx) * 180.0 / M_PI;
}

void PutU16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>(v >> 8));
}
void PutU32(QByteArray& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v & 0xffff));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

QColor FromColorRef(std::uint32_t c) {
  return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

QPen MakePen(std::uint32_t style, double width, std::uint32_t colorRef) {
  QPen pen(FromColorRef(colorRef));
  pen.setWidthF(std::isfinite(width) && width > 0 ? std::min(width, kMaxPenWidth) : 0);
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

QBrush MakeBrush(std::uint32_t style, std::uint32_t colorRef, std::uint32_t hatch) {
  if (style == 1) return QBrush(Qt::NoBrush);  // BS_NULL
  if (style == 2) {                            // BS_HATCHED
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                  Qt::FDiagPattern, Qt::BDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(FromColorRef(colorRef), hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
  }
  return QBrush(FromColorRef(colorRef));
}

QImage DecodeDib(const unsigned char* info, std::size_t infoBytes, const unsigned char* bits,
                 std::size_t bitsBytes) {
  const RecordView header(info, infoBytes);
  const std::uint32_t headerSize = header.U32(0);
  std::int64_t width = 0, height = 0;
  if (headerSize == 12) {
    width = header.U16(4);
    height = header.U16(6);
  } else if (headerSize >= 40 && headerSize <= infoBytes) {
    width = header.I32(4);
    height = std::abs(static_cast<std::int64_t>(header.I32(8)));
  } else {
    return {};
  }
  if (width <= 0 || height <= 0 || width * height > kMaxDibPixels) return {};
  // A DIB is a bitmap file without its file header: give it one and let the bitmap reader
  // take it from there.
  QByteArray file;
  file.reserve(static_cast<qsizetype>(14 + infoBytes + bitsBytes));
  file.append("BM");
  PutU32(file, static_cast<std::uint32_t>(14 + infoBytes + bitsBytes));
  PutU32(file, 0);
  PutU32(file, static_cast<std::uint32_t>(14 + infoBytes));
  file.append(reinterpret_cast<const char*>(info), static_cast<qsizetype>(infoBytes));
  file.append(reinterpret_cast<const char*>(bits), static_cast<qsizetype>(bitsBytes));
  return QImage::fromData(file, "BMP");
}

Canvas::Canvas(QPainter& painter) : painter_(painter) {}

void Canvas::SetMetricScale(double x, double y) {
  if (std::isfinite(x) && std::isfinite(y) && x > 0 && y > 0) {
    metricX_ = x;
    metricY_ = y;
  }
}

QPointF Canvas::Scale() const {
  static constexpr double kMillimetresPerUnit[] = {0, 0, 0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
  const int mode = state_.mapMode;
  if (mode >= 2 && mode <= 6) {
    return {metricX_ * kMillimetresPerUnit[mode], -metricY_ * kMillimetresPerUnit[mode]};
  }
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
  return {1, 1};
}

QPointF Canvas::Map(QPointF logical) const {
  const QPointF page = state_.world.map(logical);
  const QPointF scale = Scale();
  const QPointF offset = page - state_.windowOrg;
  // Far beyond any picture; keeps dashes and curves from working through absurd lengths.
  const auto bound = [](double v) { return std::isfinite(v) ? std::clamp(v, -1e7, 1e7) : 0.0; };
  return {bound(offset.x() * scale.x() + state_.viewportOrg.x()),
          bound(offset.y() * scale.y() + state_.viewportOrg.y())};
}

QPolygonF Canvas::Map(const QPolygonF& logical) const {
  QPolygonF mapped;
  mapped.reserve(logical.size());
  for (const QPointF& p : logical) mapped << Map(p);
  return mapped;
}

QRectF Canvas::Map(const QRectF& logical) const {
  return QRectF(Map(logical.topLeft()), Map(logical.bottomRight())).normalized();
}

void Canvas::Reserve(std::size_t count) {
  objects_.resize(std::min(count, kMaxObjects));
}

long Canvas::Store(long slot, GdiObject object) {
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

void Canvas::Select(long slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= objects_.size()) return;
  const GdiObject& object = objects_[slot];
  if (object.kind == GdiObject::Kind::Pen) state_.pen = object.pen;
  if (object.kind == GdiObject::Kind::Brush) state_.brush = object.brush;
}

void Canvas::Delete(long slot) {
  if (slot >= 0 && static_cast<std::size_t>(slot) < objects_.size()) objects_[slot] = {};
}

QPen Canvas::MappedPen() const {
  QPen pen = state_.pen;
  if (pen.widthF() > 0) {
    const double width = pen.widthF() * std::abs(Scale().x());
    pen.setWidthF(std::isfinite(width) ? std::min(width, kMaxPenWidth) : 0);
  }
  return pen;
}

void Canvas::Draw(const QPainterPath& shape, bool fill) {
  if (inPath_) {
    path_.addPath(shape);
    return;
  }
  QPainterPath filled = shape;
  filled.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  painter_.setPen(MappedPen());
  painter_.setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
  painter_.drawPath(filled);
}

void Canvas::MoveTo(QPointF p) {
  state_.position = Map(p);
  if (inPath_) path_.moveTo(state_.position);
}

void Canvas::LineTo(QPointF p) {
  const QPointF to = Map(p);
  if (inPath_) {
    if (path_.elementCount() == 0) path_.moveTo(state_.position);
    path_.lineTo(to);
  } else {
    painter_.setPen(MappedPen());
    painter_.drawLine(state_.position, to);
  }
  state_.position = to;
}

void Canvas::Rectangle(const QRectF& box) {
  QPainterPath shape;
  shape.addRect(Map(box));
  Draw(shape, true);
}

void Canvas::RoundRect(const QRectF& box, QSizeF corner) {
  const QRectF mapped = Map(box);
  const QPointF scale = Scale();
  QPainterPath shape;
  shape.addRoundedRect(mapped, std::abs(corner.width() * scale.x()) / 2,
                       std::abs(corner.height() * scale.y()) / 2);
  Draw(shape, true);
}

void Canvas::Ellipse(const QRectF& box) {
  QPainterPath shape;
  shape.addEllipse(Map(box));
  Draw(shape, true);
}

void Canvas::Arc(const QRectF& logicalBox, QPointF start, QPointF end, ArcKind kind) {
  const QRectF box = Map(logicalBox);
  const double rx = box.width() / 2, ry = box.height() / 2;
  if (rx <= 0 || ry <= 0) return;
  const QPointF centre = box.center();
  const double from = Degrees(Map(start), centre, rx, ry);
  double sweep = Degrees(Map(end), centre, rx, ry) - from;
  while (sweep <= 0) sweep += 360;  // counter-clockwise; equal ends make a whole turn
  QPainterPath shape;
  if (kind == ArcKind::Pie) {
    shape.moveTo(centre);
  } else {
    shape.arcMoveTo(box, from);
  }
  shape.arcTo(box, from, sweep);
  if (kind != ArcKind::Arc) shape.closeSubpath();
  Draw(shape, kind != ArcKind::Arc);
}

void Canvas::Polyline(const QPolygonF& logical, bool fromCurrent) {
  QPolygonF points = Map(logical);
  if (fromCurrent) points.prepend(state_.position);
  if (points.isEmpty()) return;
  if (inPath_) {
    if (!fromCurrent || path_.elementCount() == 0) path_.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path_.lineTo(points[i]);
  } else {
    painter_.setPen(MappedPen());
    painter_.drawPolyline(points);
  }
  if (fromCurrent) state_.position = points.last();
}

void Canvas::Polygon(const QPolygonF& points) {
  if (points.size() < 2) return;
  QPainterPath shape;
  shape.addPolygon(Map(points));
  shape.closeSubpath();
  Draw(shape, true);
}

void Canvas::PolyPolygon(const std::vector<QPolygonF>& polygons) {
  QPainterPath shape;
  for (const QPolygonF& polygon : polygons) {
    if (polygon.size() < 2) continue;
    shape.addPolygon(Map(polygon));
    shape.closeSubpath();
  }
  Draw(shape, true);
}

void Canvas::PolyBezier(const QPolygonF& logical, bool fromCurrent) {
  QPolygonF points = Map(logical);
  if (fromCurrent) points.prepend(state_.position);
  if (points.size() < 4) return;
  QPainterPath shape(points[0]);
  if (inPath_ && fromCurrent && path_.elementCount() > 0) {
    shape = path_;  // the curve goes on from the figure being built
  } else if (inPath_) {
    shape = path_;
    shape.moveTo(points[0]);
  }
  for (qsizetype i = 1; i + 2 < points.size(); i += 3) {
    shape.cubicTo(points[i], points[i + 1], points[i + 2]);
  }
  if (fromCurrent) state_.position = shape.currentPosition();
  if (inPath_) {
    path_ = shape;
    return;
  }
  painter_.setPen(MappedPen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(shape);
}

void Canvas::Image(const QRectF& target, const QImage& image, const QRectF& source) {
  if (inPath_ || image.isNull()) return;
  painter_.drawImage(Map(target), image, source);
}

void Canvas::BeginPath() {
  path_ = QPainterPath();
  inPath_ = true;
}

void Canvas::AbortPath() {
  path_ = QPainterPath();
  inPath_ = false;
}

void Canvas::CloseFigure() {
  if (inPath_) path_.closeSubpath();
}

void Canvas::FillPath(bool stroke, bool fill) {
  if (inPath_) return;
  QPainterPath shape = path_;
  shape.setFillRule(state_.winding ? Qt::WindingFill : Qt::OddEvenFill);
  painter_.setPen(stroke ? MappedPen() : QPen(Qt::NoPen));
  painter_.setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
  painter_.drawPath(shape);
  path_ = QPainterPath();  // a path is used up by drawing it
}

void Canvas::SaveDC() {
  if (saved_.size() < kMaxObjects) saved_.push_back(state_);
}

void Canvas::RestoreDC(int which) {
  std::size_t keep;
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
