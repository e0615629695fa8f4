#include "picture/program_icon.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library: the linker keeps them only when asked for by name.
static void InitResources() {
  Q_INIT_RESOURCE(quillmere);
}

namespace quillmere {

QImage ProgramIcon(qreal devicePixelRatio) {
  static const bool initialised = (InitResources(), true);
  Q_UNUSED(initialised);
  QSvgRenderer renderer(QStringLiteral(":/quillmere/icon.svg"));
  const int side = qRound(32 * devicePixelRatio);
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  renderer.render(&painter);
  painter.end();
  icon.setDevicePixelRatio(devicePixelRatio);
  return icon;
}

}  // namespace quillmere
