// Windows metafiles: an optional placeable header, the metafile header, then records of a
// 32-bit size in 16-bit words and a 16-bit function, whose parameters mostly come y first.
#include <vector>

#include "picture/metafile/canvas.h"
#include "picture/metafile/players.h"

namespace quillmere::metafile {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// Parameters start after the size and the function.
constexpr std::size_t P = 6;

QPointF YX(const RecordView& r, std::size_t at) {
  return QPointF(r.I16(at + 2), r.I16(at));
}

// bottom, right, top, left
QRectF Box(const RecordView& r, std::size_t at) {
  return QRectF(QPointF(r.I16(at + 6), r.I16(at + 4)), QPointF(r.I16(at + 2), r.I16(at)));
}

QPolygonF Points(const RecordView& r, std::size_t at, std::size_t count) {
  count = std::min(count, r.Fits(at, 4));
  QPolygonF points;
  points.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) {
    points << QPointF(r.I16(at + 4 * i), r.I16(at + 4 * i + 2));
  }
  return points;
}

QImage RecordDib(const RecordView& r, std::size_t at) {
  const RecordView dib = r.Slice(at, r.size() > at ? r.size() - at : 0);
  const std::size_t info = DibInfoBytes(dib);
  if (info == 0 || info > dib.size()) return {};
  return DecodeDib(dib.data(), info, dib.data() + info, dib.size() - info);
}

struct Window final {
  QPointF origin;
  QSizeF extent;
  bool set = false;
};

void Play(Canvas& canvas, Window& window, std::uint16_t function, const RecordView& r) {
  switch (function) {
    case 0x020B:  // SETWINDOWORG
      window.origin = YX(r, P);
      break;
    case 0x020F:  // OFFSETWINDOWORG
      window.origin += YX(r, P);
      break;
    case 0x020C:  // SETWINDOWEXT
      window.extent = QSizeF(r.I16(P + 2), r.I16(P));
      window.set = true;
      break;
    case 0x0106:
      canvas.SetFillMode(r.U16(P));
      break;
    case 0x0214:
      canvas.MoveTo(YX(r, P));
      break;
    case 0x0213:
      canvas.LineTo(YX(r, P));
      break;
    case 0x041B:
      canvas.Rectangle(Box(r, P));
      break;
    case 0x0418:
      canvas.Ellipse(Box(r, P));
      break;
    case 0x061C:
      canvas.RoundRect(Box(r, P + 4), QSizeF(r.I16(P + 2), r.I16(P)));
      break;
    case 0x0817:  // ARC
    case 0x081A:  // PIE
    case 0x0830:  // CHORD
      canvas.Arc(Box(r, P + 8), YX(r, P + 4), YX(r, P),
                 function == 0x0817   ? ArcKind::Arc
                 : function == 0x081A ? ArcKind::Pie
                                      : ArcKind::Chord);
      break;
    case 0x0324:
      canvas.Polygon(Points(r, P + 2, r.U16(P)));
      break;
    case 0x0325:
      canvas.Polyline(Points(r, P + 2, r.U16(P)), false);
      break;
    case 0x0538: {  // POLYPOLYGON
      const std::size_t polygons = std::min<std::size_t>(r.U16(P), r.Fits(P + 2, 2));
      std::size_t at = P + 2 + polygons * 2;
      std::vector<QPolygonF> shapes;
      for (std::size_t i = 0; i < polygons; ++i) {
        const std::size_t count = std::min<std::size_t>(r.U16(P + 2 + 2 * i), r.Fits(at, 4));
        shapes.push_back(Points(r, at, count));
        at += count * 4;
      }
      canvas.PolyPolygon(shapes);
      break;
    }
    case 0x02FA:  // CREATEPENINDIRECT
      canvas.Store(-1, {GdiObject::Kind::Pen, MakePen(r.U16(P), r.I16(P + 2), r.U32(P + 6)), {}});
      break;
    case 0x02FC:  // CREATEBRUSHINDIRECT
      canvas.Store(-1,
                   {GdiObject::Kind::Brush, {}, MakeBrush(r.U16(P), r.U32(P + 2), r.U16(P + 6))});
      break;
    case 0x0142:  // DIBCREATEPATTERNBRUSH: drawn as a plain grey
      canvas.Store(-1, {GdiObject::Kind::Brush, {}, QBrush(Qt::gray)});
      break;
    case 0x00F7:                                           // CREATEPALETTE
    case 0x01F9:                                           // CREATEPATTERNBRUSH
    case 0x02FB:                                           // CREATEFONTINDIRECT
    case 0x06FF:                                           // CREATEREGION
      canvas.Store(-1, {GdiObject::Kind::Other, {}, {}});  // they take a slot all the same
      break;
    case 0x012D:
      canvas.Select(r.U16(P));
      break;
    case 0x01F0:
      canvas.Delete(r.U16(P));
      break;
    case 0x001E:
      canvas.SaveDC();
      break;
    case 0x0127:
      canvas.RestoreDC(r.I16(P));
      break;
    case 0x0F43:  // STRETCHDIB
      canvas.Image(QRectF(r.I16(P + 20), r.I16(P + 18), r.I16(P + 16), r.I16(P + 14)),
                   RecordDib(r, P + 22),
                   QRectF(r.I16(P + 12), r.I16(P + 10), r.I16(P + 8), r.I16(P + 6)));
      break;
    case 0x0B41:  // DIBSTRETCHBLT
      canvas.Image(QRectF(r.I16(P + 18), r.I16(P + 16), r.I16(P + 14), r.I16(P + 12)),
                   RecordDib(r, P + 20),
                   QRectF(r.I16(P + 10), r.I16(P + 8), r.I16(P + 6), r.I16(P + 4)));
      break;
    case 0x0940:  // DIBBITBLT
      canvas.Image(QRectF(r.I16(P + 14), r.I16(P + 12), r.I16(P + 10), r.I16(P + 8)),
                   RecordDib(r, P + 16),
                   QRectF(r.I16(P + 6), r.I16(P + 4), r.I16(P + 10), r.I16(P + 8)));
      break;
    default:
      break;  // text, regions, palettes, clipping and escapes are not drawn
  }
}

}  // namespace

std::size_t DibInfoBytes(const RecordView& dib) {
  const std::uint32_t header = dib.U32(0);
  if (header == 12) {  // the old core header: three-byte colours
    const std::uint16_t bits = dib.U16(10);
    return 12 + (bits <= 8 ? (std::size_t{1} << bits) * 3 : 0);
  }
  if (header < 40 || header > dib.size()) return 0;
  const std::uint16_t bits = dib.U16(14);
  const std::uint32_t compression = dib.U32(16);
  std::size_t colours = dib.U32(32);
  if (colours == 0 && bits <= 8) colours = std::size_t{1} << bits;
  if (colours > 256 && bits <= 8) return 0;
  std::size_t masks = (header == 40 && (compression == 3 || compression == 6)) ? 12 : 0;
  return header + masks + std::min<std::size_t>(colours, 65536) * 4;
}

Played PlayWmf(const RecordView& file, QPicture& picture) {
  Played played;
  std::size_t at = 0;
  QRectF placeable;
  double inch = 0;
  if (file.U32(0) == kPlaceableKey) {
    placeable = QRectF(QPointF(file.I16(6), file.I16(8)), QPointF(file.I16(10), file.I16(12)));
    inch = file.U16(14);
    at = 22;
  }
  const std::uint16_t type = file.U16(at), headerWords = file.U16(at + 2);
  if ((type != 1 && type != 2) || headerWords != 9 || !file.Has(at, 18)) return played;
  QPainter painter(&picture);
  Canvas canvas(painter);
  canvas.Reserve(file.U16(at + 10));
  Window window;

  bool ended = false;
  at += 18;
  while (file.Has(at, 6)) {
    const std::uint64_t bytes = std::uint64_t{file.U32(at)} * 2;
    const std::uint16_t function = file.U16(at + 4);
    if (bytes < 6 || !file.Has(at, bytes)) return played;
    if (function == 0) {  // EOF
      ended = true;
      break;
    }
    Play(canvas, window, function, file.Slice(at, bytes));
    at += bytes;
  }
  painter.end();
  if (!ended) return played;

  played.valid = true;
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
