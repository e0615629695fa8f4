// The drawing state that both metafile kinds share: objects, pen and brush, fill mode, the
// current position, paths, and saved states. It draws through a QPainter in the picture's own
// coordinates; how those become pixels is decided afterwards.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <vector>

namespace quillmere::metafile {

// A pen or brush as the file created it.
struct GdiObject final {
  enum class Kind { Empty, Pen, Brush, Other };
  Kind kind = Kind::Empty;
  QPen pen;
  QBrush brush;
};

enum class ArcKind { Arc, Chord, Pie };

// Colours in the files are 0x00BBGGRR.
QColor FromColorRef(std::uint32_t colorRef);
// A pen from a style, width and colour; width 0 is the thinnest line.
QPen MakePen(std::uint32_t style, double width, std::uint32_t colorRef);
// A brush from a style, colour and hatch.
QBrush MakeBrush(std::uint32_t style, std::uint32_t colorRef, std::uint32_t hatch);
// A device-independent bitmap (header, colours and bits) as an image; null when not valid.
QImage DecodeDib(const unsigned char* info, std::size_t infoBytes, const unsigned char* bits,
                 std::size_t bitsBytes);

class Canvas final {
 public:
  explicit Canvas(QPainter& painter);

  // Logical coordinates to the picture's: world transform, then window to viewport.
  void SetMapMode(int mode) { state_.mapMode = mode; }
  void SetWindowOrg(QPointF p) { state_.windowOrg = p; }
  void SetWindowExt(QSizeF s) { state_.windowExt = s; }
  void SetViewportOrg(QPointF p) { state_.viewportOrg = p; }
  void SetViewportExt(QSizeF s) { state_.viewportExt = s; }
  void SetWorld(const QTransform& t) { state_.world = t; }
  const QTransform& World() const { return state_.world; }
  // Picture units per logical unit for the fixed mapping modes (0.1 mm and so on).
  void SetMetricScale(double pixelsPerMillimetreX, double pixelsPerMillimetreY);
  QPointF Map(QPointF logical) const;
  QPolygonF Map(const QPolygonF& logical) const;
  QRectF Map(const QRectF& logical) const;

  // The object table.
  void Reserve(std::size_t count);
  // Puts an object in the given slot (or the lowest free one, with -1); returns the slot.
  long Store(long slot, GdiObject object);
  void Select(long slot);
  void SelectPen(const QPen& pen) { state_.pen = pen; }
  void SelectBrush(const QBrush& brush) { state_.brush = brush; }
  void Delete(long slot);
  void SetFillMode(int mode) { state_.winding = mode == 2; }

  void MoveTo(QPointF p);
  void LineTo(QPointF p);
  void Rectangle(const QRectF& box);
  void RoundRect(const QRectF& box, QSizeF corner);
  void Ellipse(const QRectF& box);
  void Arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind);
  void Polyline(const QPolygonF& points, bool fromCurrent);
  void Polygon(const QPolygonF& points);
  void PolyPolygon(const std::vector<QPolygonF>& polygons);
  void PolyBezier(const QPolygonF& points, bool fromCurrent);
  void Image(const QRectF& target, const QImage& image, const QRectF& source);

  void BeginPath();
  void EndPath() { inPath_ = false; }
  void AbortPath();
  void CloseFigure();
  void FillPath(bool stroke, bool fill);

  void SaveDC();
  void RestoreDC(int which);

 private:
  struct State final {
    QPen pen{QColor(Qt::black), 0};
    QBrush brush{Qt::white};
    bool winding = false;
    QPointF position;
    int mapMode = 1;
    QPointF windowOrg, viewportOrg;
    QSizeF windowExt{1, 1}, viewportExt{1, 1};
    QTransform world;
  };

  QPointF Scale() const;
  QPen MappedPen() const;
  void Draw(const QPainterPath& shape, bool fill);

  QPainter& painter_;
  State state_;
  std::vector<State> saved_;
  std::vector<GdiObject> objects_;
  QPainterPath path_;
  bool inPath_ = false;
  double metricX_ = 96 / 25.4, metricY_ = 96 / 25.4;
};

}  // namespace quillmere::metafile
