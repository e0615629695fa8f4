// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop_notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "version.h"

namespace quillmere {

// lupdate reads the context of each text from the call, so it is spelt out in every one.
BatchDoneTexts batchDoneTexts(int converted, int failed, const QString& gained) {
  BatchDoneTexts texts;
  texts.summary = failed == 0 ? QCoreApplication::translate("quillmere::BatchNotification",
                                                            "Conversion finished")
                              : QCoreApplication::translate("quillmere::BatchNotification",
                                                            "Conversion finished with errors");
  // Each count with its own noun and verb: in many languages both agree with the number.
  texts.body = QCoreApplication::translate("quillmere::BatchNotification", "%1, %2.",
                                           "the converted files, then the failed ones")
                   .arg(QCoreApplication::translate("quillmere::BatchNotification",
                                                    "%n file(s) converted", nullptr, converted),
                        QCoreApplication::translate("quillmere::BatchNotification",
                                                    "%n file(s) failed", nullptr, failed));
  if (!gained.isEmpty()) texts.body += QLatin1Char('\n') + gained;
  return texts;
}

void notifyBatchDone(int converted, int failed, const QString& gained) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage notify = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                       "/org/freedesktop/Notifications",
                                                       "org.freedesktop.Notifications", "Notify");
  const BatchDoneTexts texts = batchDoneTexts(converted, failed, gained);
  QVariantMap hints;
  hints.insert("desktop-entry", QString::fromLatin1(kAppId));
  // Urgency: 1 normal, 2 critical; failures stay until the user has seen them.
  hints.insert("urgency", QVariant::fromValue<uchar>(failed == 0 ? 1 : 2));
  notify << QStringLiteral("Quillmere") << 0u << QString::fromLatin1(kAppId) << texts.summary
         << texts.body << QStringList() << hints << -1;
  // No reply is waited for: the answer (or the bus's error when no server runs) is dropped.
  notify.setAutoStartService(true);
  bus.send(notify);
}

}  // namespace quillmere
