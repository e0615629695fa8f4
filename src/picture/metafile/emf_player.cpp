// Enhanced metafiles: a header record, then records of a 32-bit type and a 32-bit size.
#include <cmath>
#include <vector>

#include "picture/metafile/canvas.h"
#include "picture/metafile/players.h"

namespace quillmere::metafile {
namespace {

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

QPointF PointL(const RecordView& r, std::size_t at) {
  return QPointF(r.I32(at), r.I32(at + 4));
}
QPointF PointS(const RecordView& r, std::size_t at) {
  return QPointF(r.I16(at), r.I16(at + 2));
}
QRectF RectL(const RecordView& r, std::size_t at) {
  return QRectF(PointL(r, at), PointL(r, at + 8));
}

QPolygonF Points(const RecordView& r, std::size_t at, std::size_t count, bool small) {
  const std::size_t size = small ? 4 : 8;
  count = std::min(count, r.Fits(at, size));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    points << (small ? PointS(r, at + i * size) : PointL(r, at + i * size));
  }
  return points;
}

// POLYPOLYGON and POLYPOLYLINE: counts first, then all points.
std::vector<QPolygonF> PolyPoints(const RecordView& r, bool small) {
  const std::size_t size = small ? 4 : 8;
  const std::size_t polygons = std::min<std::size_t>(r.U32(24), r.Fits(32, 4));
  std::size_t at = 32 + polygons * 4;
  std::vector<QPolygonF> result;
  for (std::size_t i = 0; i < polygons; ++i) {
    const std::size_t count = std::min<std::size_t>(r.U32(32 + i * 4), r.Fits(at, size));
    result.push_back(Points(r, at, count, small));
    at += count * size;
  }
  return result;
}

bool FiniteTransform(const RecordView& r, std::size_t at, QTransform& out) {
  float m[6];
  for (int i = 0; i < 6; ++i) {
    m[i] = r.F32(at + 4 * i);
    if (!std::isfinite(m[i]) || std::abs(m[i]) > 1e6f) return false;
  }
  out = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
  return true;
}

void SelectStock(Canvas& canvas, std::uint32_t index) {
  static constexpr std::uint32_t kGreys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  if (index <= 4) canvas.SelectBrush(QBrush(FromColorRef(kGreys[index])));
  if (index == 5) canvas.SelectBrush(Qt::NoBrush);
  if (index == 6) canvas.SelectPen(MakePen(0, 0, 0xFFFFFF));
  if (index == 7 || index == 19) canvas.SelectPen(MakePen(0, 0, 0));
  if (index == 8) canvas.SelectPen(QPen(Qt::NoPen));
  if (index == 18) canvas.SelectBrush(QBrush(Qt::white));
}

// A bitmap inside the record: its header and bits by offset and size from the record start.
QImage RecordDib(const RecordView& r, std::size_t infoAt, std::size_t bitsAt) {
  const std::uint32_t infoOffset = r.U32(infoAt), infoBytes = r.U32(infoAt + 4);
  const std::uint32_t bitsOffset = r.U32(bitsAt), bitsBytes = r.U32(bitsAt + 4);
  if (infoBytes == 0 || !r.Has(infoOffset, infoBytes) || !r.Has(bitsOffset, bitsBytes)) return {};
  return DecodeDib(r.data() + infoOffset, infoBytes, r.data() + bitsOffset, bitsBytes);
}

void Play(Canvas& canvas, std::uint32_t type, const RecordView& r) {
  switch (type) {
    case 2:  // POLYBEZIER
    case 5:  // POLYBEZIERTO
      canvas.PolyBezier(Points(r, 28, r.U32(24), false), type == 5);
      break;
    case 85:
    case 88:
      canvas.PolyBezier(Points(r, 28, r.U32(24), true), type == 88);
      break;
    case 3:  // POLYGON
    case 86:
      canvas.Polygon(Points(r, 28, r.U32(24), type == 86));
      break;
    case 4:  // POLYLINE
    case 6:  // POLYLINETO
      canvas.Polyline(Points(r, 28, r.U32(24), false), type == 6);
      break;
    case 87:
    case 89:
      canvas.Polyline(Points(r, 28, r.U32(24), true), type == 89);
      break;
    case 7:  // POLYPOLYLINE
    case 90:
      for (const QPolygonF& line : PolyPoints(r, type == 90)) canvas.Polyline(line, false);
      break;
    case 8:  // POLYPOLYGON
    case 91:
      canvas.PolyPolygon(PolyPoints(r, type == 91));
      break;
    case 9:
      canvas.SetWindowExt(QSizeF(r.I32(8), r.I32(12)));
      break;
    case 10:
      canvas.SetWindowOrg(PointL(r, 8));
      break;
    case 11:
      canvas.SetViewportExt(QSizeF(r.I32(8), r.I32(12)));
      break;
    case 12:
      canvas.SetViewportOrg(PointL(r, 8));
      break;
    case 17:
      canvas.SetMapMode(static_cast<int>(r.U32(8)));
      break;
    case 19:
      canvas.SetFillMode(static_cast<int>(r.U32(8)));
      break;
    case 27:
      canvas.MoveTo(PointL(r, 8));
      break;
    case 54:
      canvas.LineTo(PointL(r, 8));
      break;
    case 33:
      canvas.SaveDC();
      break;
    case 34:
      canvas.RestoreDC(r.I32(8));
      break;
    case 35:    // SETWORLDTRANSFORM
    case 36: {  // MODIFYWORLDTRANSFORM
      QTransform xform;
      const std::uint32_t mode = type == 35 ? 4 : r.U32(32);
      if (mode == 1) {
        canvas.SetWorld(QTransform());
      } else if (FiniteTransform(r, 8, xform)) {
        if (mode == 2) canvas.SetWorld(xform * canvas.World());
        if (mode == 3) canvas.SetWorld(canvas.World() * xform);
        if (mode == 4) canvas.SetWorld(xform);
      }
      break;
    }
    case 37: {  // SELECTOBJECT
      const std::uint32_t handle = r.U32(8);
      if (handle & 0x80000000u) {
        SelectStock(canvas, handle & 0x7fffffffu);
      } else {
        canvas.Select(static_cast<long>(handle));
      }
      break;
    }
    case 38: {  // CREATEPEN
      GdiObject pen{GdiObject::Kind::Pen, MakePen(r.U32(12), r.I32(16), r.U32(24)), {}};
      canvas.Store(static_cast<long>(r.U32(8) & 0xffff), pen);
      break;
    }
    case 95: {  // EXTCREATEPEN
      QPen pen = MakePen(r.U32(28), r.U32(32), r.U32(40));
      if (r.U32(36) == 1) pen.setStyle(Qt::NoPen);
      canvas.Store(static_cast<long>(r.U32(8) & 0xffff), {GdiObject::Kind::Pen, pen, {}});
      break;
    }
    case 39: {  // CREATEBRUSHINDIRECT
      GdiObject brush{GdiObject::Kind::Brush, {}, MakeBrush(r.U32(12), r.U32(16), r.U32(20))};
      canvas.Store(static_cast<long>(r.U32(8) & 0xffff), brush);
      break;
    }
    case 40:
      canvas.Delete(static_cast<long>(r.U32(8) & 0xffff));
      break;
    case 42:
      canvas.Ellipse(RectL(r, 8));
      break;
    case 43:
      canvas.Rectangle(RectL(r, 8));
      break;
    case 44:
      canvas.RoundRect(RectL(r, 8), QSizeF(r.I32(24), r.I32(28)));
      break;
    case 45:
    case 46:
    case 47:
      canvas.Arc(RectL(r, 8), PointL(r, 24), PointL(r, 32),
                 type == 45   ? ArcKind::Arc
                 : type == 46 ? ArcKind::Chord
                              : ArcKind::Pie);
      break;
    case 59:
      canvas.BeginPath();
      break;
    case 60:
      canvas.EndPath();
      break;
    case 61:
      canvas.CloseFigure();
      break;
    case 62:
      canvas.FillPath(false, true);
      break;
    case 63:
      canvas.FillPath(true, true);
      break;
    case 64:
      canvas.FillPath(true, false);
      break;
    case 68:
      canvas.AbortPath();
      break;
    case 76:    // BITBLT
    case 77: {  // STRETCHBLT
      const QRectF target(r.I32(24), r.I32(28), r.I32(32), r.I32(36));
      const QImage image = RecordDib(r, 84, 92);
      if (image.isNull()) {
        if (r.U32(40) == 0x00F00021) {  // PATCOPY: the brush fills the target
          canvas.Rectangle(target);
        }
        break;
      }
      const QSizeF source = type == 77 ? QSizeF(r.I32(100), r.I32(104)) : target.size();
      canvas.Image(target, image, QRectF(QPointF(r.I32(44), r.I32(48)), source));
      break;
    }
    case 80: {  // SETDIBITSTODEVICE
      const QImage image = RecordDib(r, 48, 56);
      const QSizeF size(r.I32(40), r.I32(44));
      canvas.Image(QRectF(QPointF(r.I32(24), r.I32(28)), size), image,
                   QRectF(QPointF(r.I32(32), r.I32(36)), size));
      break;
    }
    case 81: {  // STRETCHDIBITS
      const QImage image = RecordDib(r, 48, 56);
      canvas.Image(QRectF(r.I32(24), r.I32(28), r.I32(72), r.I32(76)), image,
                   QRectF(r.I32(32), r.I32(36), r.I32(40), r.I32(44)));
      break;
    }
    default:
      break;  // text, regions, palettes, colour management and comments are not drawn
  }
}

}  // namespace

Played PlayEmf(const RecordView& file, QPicture& picture) {
  Played played;
  const std::uint32_t headerBytes = file.U32(4);
  if (file.U32(0) != 1 || file.U32(40) != kEmfSignature || headerBytes < 88 ||
      headerBytes % 4 != 0 || !file.Has(0, headerBytes)) {
    return played;
  }
  QPainter painter(&picture);
  Canvas canvas(painter);
  const double devicePixelsX = file.I32(72), devicePixelsY = file.I32(76);
  const double millimetresX = file.I32(80), millimetresY = file.I32(84);
  if (millimetresX > 0 && millimetresY > 0) {
    canvas.SetMetricScale(devicePixelsX / millimetresX, devicePixelsY / millimetresY);
  }
  canvas.Reserve(file.U16(48));

  bool ended = false;
  std::size_t at = 0;
  while (file.Has(at, 8)) {
    const std::uint32_t type = file.U32(at), bytes = file.U32(at + 4);
    if (bytes < 8 || bytes % 4 != 0 || !file.Has(at, bytes)) return played;
    if (type == 14) {  // EOF
      ended = true;
      break;
    }
    if (at > 0) Play(canvas, type, file.Slice(at, bytes));
    at += bytes;
  }
  painter.end();
  if (!ended) return played;

  // The header's bounds are inclusive device pixels.
  const QRectF bounds(QPointF(file.I32(8), file.I32(12)),
                      QPointF(file.I32(16) + 1.0, file.I32(20) + 1.0));
  played.valid = true;
  played.frame = bounds.isValid() ? bounds : QRectF(picture.boundingRect());
  played.pixels = played.frame.size();
  return played;
}

}  // namespace quillmere::metafile
