#include "picture/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/error.h"
#include "engine/paths.h"
#include "picture/metafile/metafile.h"

namespace quillmere {
namespace {

struct Kind final {
  const char* extension;  // lower case, with its dot
  const char* format;     // Qt's image format; "svg", "emf" and "wmf" are read here
  const char* invalid;    // the message for content that does not fit
};

constexpr Kind kKinds[] = {
    {".bmp", "bmp", "Bitmap image is not valid"}, {".ico", "ico", "Icon image is not valid"},
    {".emf", "emf", "Metafile is not valid"},     {".wmf", "wmf", "Metafile is not valid"},
    {".png", "png", "PNG image is not valid"},    {".jpg", "jpeg", "JPEG image is not valid"},
    {".jpeg", "jpeg", "JPEG image is not valid"}, {".gif", "gif", "GIF image is not valid"},
    {".svg", "svg", "SVG image is not valid"},
};

// Icons hold several sizes: the largest that fits the picture place, else the smallest.
QImage ReadIcon(QImageReader& reader) {
  QImage best;
  const int count = std::max(1, reader.imageCount());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) continue;
    const auto area = [](const QImage& im) { return im.width() * im.height(); };
    const bool fits = image.width() <= 48 && image.height() <= 48;
    const bool bestFits = !best.isNull() && best.width() <= 48 && best.height() <= 48;
    if (best.isNull() || (fits && (!bestFits || area(image) > area(best))) ||
        (!fits && !bestFits && area(image) < area(best))) {
      best = image;
    }
  }
  return best;
}

QImage RenderSvg(const QByteArray& data, int side) {
  QSvgRenderer renderer(data);
  if (!renderer.isValid()) return {};
  QSize size = renderer.defaultSize();
  if (size.isEmpty()) size = QSize(side, side);
  size.scale(QSize(side, side).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

QImage LoadPicture(const std::string& path) {
  const std::string ext = fileExtension(path);
  const std::string lower = lowerAscii(ext);
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds) {
    if (lower == k.extension) kind = &k;
  }
  if (!kind) throw Error("Unknown picture file extension (" + ext + ")");

  QFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::ReadOnly)) throw Error("Cannot open file " + path);
  const QByteArray data = file.readAll();

  QImage image;
  const QByteArray format(kind->format);
  if (format == "svg") {
    image = RenderSvg(data, 48);
  } else if (format == "emf" || format == "wmf") {
    // One reader for both: it goes by the content, so an .emf name may hold WMF data.
    image = RenderMetafile(data);
  } else {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind->format);
    reader.setDecideFormatFromContent(false);
    image = lower == ".ico" ? ReadIcon(reader) : reader.read();
  }
  if (image.isNull()) throw Error(kind->invalid);
  return image;
}

QPixmap FitPicture(const QImage& picture, int side, qreal devicePixelRatio) {
  QPixmap place(QSize(side, side) * devicePixelRatio);
  place.setDevicePixelRatio(devicePixelRatio);
  place.fill(Qt::transparent);
  if (picture.isNull()) return place;
  QSizeF size = QSizeF(picture.size()) / picture.devicePixelRatio();
  if (size.width() > side || size.height() > side) size.scale(side, side, Qt::KeepAspectRatio);
  const QRectF target((side - size.width()) / 2, (side - size.height()) / 2, size.width(),
                      size.height());
  QPainter painter(&place);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, picture);
  return place;
}

QString PictureFilter() {
  return QStringLiteral(
      "All Supported (*.bmp *.ico *.emf *.wmf *.png *.jpg *.jpeg *.gif *.svg);;"
      "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;"
      "PNG Images (*.png);;JPEG Images (*.jpg *.jpeg);;GIF Images (*.gif);;SVG Images (*.svg);;"
      "All Files (*)");
}

}  // namespace quillmere
