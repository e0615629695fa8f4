// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
QColor fromColorRef(std::uint32_t colorRef);
// A pen from a style, width and colour; width 0 is the thinnest line.
QPen makePen(std::uint32_t style, double width, std::uint32_t colorRef);
// A brush from a style, colour and hatch.
QBrush makeBrush(std::uint32_t style, std::uint32_t colorRef, std::uint32_t hatch);
// A device-independent bitmap (header, colours and bits) as an image; null when not valid.
QImage decodeDib(const unsigned char* info, std::size_t infoBytes, const unsigned char* bits,
                 std::size_t bitsBytes);

class Canvas final {
 public:
  explicit Canvas(QPainter& painter);

  // Logical coordinates to the picture's: world transform, then window to viewport.
  void setMapMode(int mode) { state_.mapMode = mode; }
  void setWindowOrg(QPointF p) { state_.windowOrg = p; }
  void setWindowExt(QSizeF s) { state_.windowExt = s; }
  void setViewportOrg(QPointF p) { state_.viewportOrg = p; }
  void setViewportExt(QSizeF s) { state_.viewportExt = s; }
  void setWorld(const QTransform& t) { state_.world = t; }
  const QTransform& world() const { return state_.world; }
  // Picture units per logical unit for the fixed mapping modes (0.1 mm and so on).
  void setMetricScale(double pixelsPerMillimetreX, double pixelsPerMillimetreY);
  QPointF map(QPointF logical) const;
  QPolygonF map(const QPolygonF& logical) const;
  QRectF map(const QRectF& logical) const;

  // The object table.
  void reserve(std::size_t count);
  // Puts an object in the given slot (or the lowest free one, with -1); returns the slot.
  long store(long slot, GdiObject object);
  void select(long slot);
  void selectPen(const QPen& pen) { state_.pen = pen; }
  void selectBrush(const QBrush& brush) { state_.brush = brush; }
  void deleteObject(long slot);
  void setFillMode(int mode) { state_.winding = mode == 2; }

  void moveTo(QPointF p);
  void lineTo(QPointF p);
  void rectangle(const QRectF& box);
  void roundRect(const QRectF& box, QSizeF corner);
  void ellipse(const QRectF& box);
  void arc(const QRectF& box, QPointF start, QPointF end, ArcKind kind);
  void polyline(const QPolygonF& points, bool fromCurrent);
  void polygon(const QPolygonF& points);
  void polyPolygon(const std::vector<QPolygonF>& polygons);
  void polyBezier(const QPolygonF& points, bool fromCurrent);
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source);

  void beginPath();
  void endPath() { inPath_ = false; }
  void abortPath();
  void closeFigure();
  void fillPath(bool stroke, bool fill);

  void saveDc();
  void restoreDc(int which);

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

  QPointF unitScale() const;
  QPen mappedPen() const;
  void draw(const QPainterPath& shape, bool fill);

  QPainter& painter_;
  State state_;
  std::vector<State> saved_;
  std::vector<GdiObject> objects_;
  QPainterPath path_;
  bool inPath_ = false;
  double metricX_ = 96 / 25.4, metricY_ = 96 / 25.4;
};

}  // namespace quillmere::metafile
