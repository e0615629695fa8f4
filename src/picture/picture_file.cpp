// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/paths.h"
#include "picture/metafile/metafile.h"
#include "picture/picture_error.h"

namespace quillmere {
namespace {

// The window's picture place: icons are picked and drawings rendered for this size.
constexpr int kPlaceSide = 48;

enum class Reader { Qt, Icon, Svg, Metafile };

struct Kind final {
  const char* extension;  // lower case, with its dot
  const char* format;     // Qt's image format, for Reader::Qt and Reader::Icon
  Reader reader;
  const char* label;  // the open-file filter's name of the kind; equal labels share a line
  PictureError::Format failing;    // what a file whose content does not fit is told as
  bool cornerTransparent = false;  // the bottom-left pixel's colour is see-through
};

using Format = PictureError::Format;
constexpr Kind kKinds[] = {
    {".bmp", "bmp", Reader::Qt, QT_TRANSLATE_NOOP("quillmere::Picture", "Bitmaps"), Format::Bitmap,
     true},
    {".ico", "ico", Reader::Icon, QT_TRANSLATE_NOOP("quillmere::Picture", "Icons"), Format::Icon},
    {".emf", "", Reader::Metafile, QT_TRANSLATE_NOOP("quillmere::Picture", "Enhanced Metafiles"),
     Format::Metafile},
    {".wmf", "", Reader::Metafile, QT_TRANSLATE_NOOP("quillmere::Picture", "Metafiles"),
     Format::Metafile},
    {".png", "png", Reader::Qt, QT_TRANSLATE_NOOP("quillmere::Picture", "PNG Images"), Format::Png},
    {".jpg", "jpeg", Reader::Qt, QT_TRANSLATE_NOOP("quillmere::Picture", "JPEG Images"),
     Format::Jpeg},
    {".jpeg", "jpeg", Reader::Qt, QT_TRANSLATE_NOOP("quillmere::Picture", "JPEG Images"),
     Format::Jpeg},
    {".gif", "gif", Reader::Qt, QT_TRANSLATE_NOOP("quillmere::Picture", "GIF Images"), Format::Gif},
    {".svg", "", Reader::Svg, QT_TRANSLATE_NOOP("quillmere::Picture", "SVG Images"), Format::Svg},
};

const Kind* kindOf(const std::string& lowerExtension) {
  for (const Kind& kind : kKinds) {
    if (lowerExtension == kind.extension) return &kind;
  }
  return nullptr;
}

// The whole file, read only when it is a regular file of at most kMaxPictureFileBytes. The
// open never blocks (a FIFO would wait for a writer forever), and what is read is bounded even
// when the file grows while it is read.
std::optional<QByteArray> readPictureFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<QByteArray> data;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxPictureFileBytes) {
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype done = 0;
    bool failed = false;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed = true;
      if (n <= 0) break;
      done += n;
      if (done == bytes.size() && done <= kMaxPictureFileBytes) {
        bytes.resize(std::min<qsizetype>(done * 2, kMaxPictureFileBytes + 1));  // it grew
      }
    }
    if (!failed && done <= kMaxPictureFileBytes) {
      bytes.truncate(done);
      data = std::move(bytes);
    }
  }
  ::close(fd);
  return data;
}

// Icons hold several sizes: the largest that fits the picture place, else the smallest.
QImage readIcon(QImageReader& reader) {
  QImage best;
  const auto fits = [](const QImage& im) {
    return !im.isNull() && im.width() <= kPlaceSide && im.height() <= kPlaceSide;
  };
  const auto area = [](const QImage& im) { return im.width() * im.height(); };
  const int count = std::max(1, reader.imageCount());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.isNull()) continue;
    if (best.isNull() || (fits(image) && (!fits(best) || area(image) > area(best))) ||
        (!fits(image) && !fits(best) && area(image) < area(best))) {
      best = image;
    }
  }
  return best;
}

// Through Qt's SVG image plugin, loaded on the first SVG: linking the renderer would load it at
// every start.
QImage renderSvg(const QByteArray& data, int side) {
  QBuffer buffer;
  buffer.setData(data);
  QImageReader reader(&buffer, "svg");
  QSize size = reader.size();
  if (size.isEmpty()) size = QSize(side, side);
  size.scale(QSize(side, side).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
  reader.setScaledSize(size);
  return reader.read();
}

// Bitmaps have no transparency of their own: the colour of the bottom-left pixel is taken as
// the background, and every pixel of that colour becomes see-through.
QImage withCornerTransparent(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if ((line[x] & RGB_MASK) == key) line[x] = 0;
    }
  }
  return image;
}

QImage decode(const Kind& kind, const QByteArray& data) {
  switch (kind.reader) {
    case Reader::Svg:
      return renderSvg(data, kPlaceSide);
    case Reader::Metafile:
      // One reader for both: it goes by the content, so an .emf name may hold WMF data.
      return renderMetafile(data);
    case Reader::Qt:
    case Reader::Icon:
      break;
  }
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, kind.format);
  reader.setDecideFormatFromContent(false);
  return kind.reader == Reader::Icon ? readIcon(reader) : reader.read();
}

QString translated(const char* text) {
  return QCoreApplication::translate("quillmere::Picture", text);
}

QString patterns(const QStringList& extensions) {
  QStringList globs;
  for (const QString& extension : extensions) globs << QLatin1Char('*') + extension;
  return globs.join(QLatin1Char(' '));
}

}  // namespace

QImage loadPicture(const std::string& path) {
  const std::string extension = fileExtension(path);
  const Kind* kind = kindOf(lowerAscii(extension));
  if (!kind) throw PictureError(PictureError::Kind::UnknownExtension, path, extension);
  const std::optional<QByteArray> data = readPictureFile(path);
  if (!data) throw PictureError(PictureError::Kind::NotOpened, path, extension, kind->failing);
  const QImage image = decode(*kind, *data);
  if (image.isNull()) {
    throw PictureError(PictureError::Kind::NotValid, path, extension, kind->failing);
  }
  return kind->cornerTransparent ? withCornerTransparent(image) : image;
}

QPixmap fitPicture(const QImage& picture, int side, qreal dpr) {
  QPixmap place(QSize(side, side) * dpr);
  place.setDevicePixelRatio(dpr);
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

QString pictureFilter() {
  QStringList all;
  QStringList lines;
  const char* label = nullptr;
  QStringList extensions;
  // A filter line is the kind's name and its patterns: the name is translated, the syntax not.
  const auto line = [](const QString& name, const QString& globs) {
    return QStringLiteral("%1 (%2)").arg(name, globs);
  };
  const auto endLine = [&] {
    if (!extensions.isEmpty()) lines << line(translated(label), patterns(extensions));
    extensions.clear();
  };
  for (const Kind& kind : kKinds) {
    const QString extension = QLatin1String(kind.extension);
    if (!label || std::strcmp(kind.label, label) != 0) {
      endLine();
      label = kind.label;
    }
    extensions << extension;
    all << extension;
  }
  endLine();
  lines.prepend(
      line(translated(QT_TRANSLATE_NOOP("quillmere::Picture", "All Supported")), patterns(all)));
  lines << line(translated(QT_TRANSLATE_NOOP("quillmere::Picture", "All Files")),
                QStringLiteral("*"));
  return lines.join(QStringLiteral(";;"));
}

}  // namespace quillmere
