#include "shell/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace quillmere {
namespace {

QString files(int count) {
  return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

}  // namespace

void notifyBatchDone(int converted, int failed) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage notify = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                       "/org/freedesktop/Notifications",
                                                       "org.freedesktop.Notifications", "Notify");
  const QString summary = failed == 0 ? QStringLiteral("Conversion finished")
                                      : QStringLiteral("Conversion finished with errors");
  const QString body =
      QStringLiteral("%1 converted, %2 failed.").arg(files(converted), files(failed));
  QVariantMap hints;
  hints.insert("desktop-entry", QStringLiteral("quillmere"));
  // Urgency: 1 normal, 2 critical; failures stay until the user has seen them.
  hints.insert("urgency", QVariant::fromValue<uchar>(failed == 0 ? 1 : 2));
  notify << QStringLiteral("Quillmere") << 0u << QStringLiteral("quillmere") << summary << body
         << QStringList() << hints << -1;
  // No reply is waited for: the answer (or the bus's error when no server runs) is dropped.
  notify.setAutoStartService(true);
  bus.send(notify);
}

}  // namespace quillmere
