// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/desktop_notification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "version.h"

namespace quillmere {

// lupdate reads the context of each text from the call, so it is spelt out in every one.
BatchDoneTexts batchDoneTexts(int converted, int failed, const QString& gained) {
  // The heading tells only whether any file failed, while the body always names both counts
  // through the one "%1, %2." pattern: with converted 3 and failed 0 the heading is "Conversion
  // finished", and the failed count still appears, as zero.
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
  // The gained sum goes on a line of its own, and only when the caller worded one.
  if (!gained.isEmpty()) texts.body += QLatin1Char('\n') + gained;
  return texts;
}

BatchDoneTexts batchDoneTexts(const BatchSummary& summary, const QString& gained) {
  // The special headings apply only when every file of the batch, done or failed, was of one kind:
  // with done 4 and failed 1, checked 5 selects the check wording, while checked 4, or checked 0
  // in an empty batch, falls through to the conversion wording.
  const int files = summary.done + summary.failed;
  const bool checks = summary.checked > 0 && summary.checked == files;
  const bool gains = summary.gained > 0 && summary.gained == files;
  // Neither kind filled the batch, so the plain conversion texts are built from the done and
  // failed counts.
  if (!checks && !gains) return batchDoneTexts(summary.done, summary.failed, gained);
  BatchDoneTexts texts;
  // When both kinds fill the batch, the check wording wins.
  if (checks) {
    texts.summary =
        summary.failed == 0
            ? QCoreApplication::translate("quillmere::BatchNotification", "Check finished")
            : QCoreApplication::translate("quillmere::BatchNotification",
                                          "Check finished with errors");
    // Here the first count is every file, failed ones included, so done 4 and failed 1 read as 5
    // checked and 1 failed; no gained line is appended to a check.
    texts.body =
        QCoreApplication::translate("quillmere::BatchNotification", "%1, %2.",
                                    "the converted files, then the failed ones")
            .arg(QCoreApplication::translate("quillmere::BatchNotification", "%n file(s) checked",
                                             nullptr, files),
                 QCoreApplication::translate("quillmere::BatchNotification", "%n file(s) failed",
                                             nullptr, summary.failed));
    return texts;
  }
  texts.summary = summary.failed == 0 ? QCoreApplication::translate("quillmere::BatchNotification",
                                                                    "ReplayGain added")
                                      : QCoreApplication::translate("quillmere::BatchNotification",
                                                                    "ReplayGain added with errors");
  // Unlike the check wording, only the files that succeeded count as given ReplayGain.
  texts.body =
      QCoreApplication::translate("quillmere::BatchNotification", "%1, %2.",
                                  "the converted files, then the failed ones")
          .arg(QCoreApplication::translate("quillmere::BatchNotification",
                                           "%n file(s) given ReplayGain", nullptr, summary.done),
               QCoreApplication::translate("quillmere::BatchNotification", "%n file(s) failed",
                                           nullptr, summary.failed));
  if (!gained.isEmpty()) texts.body += QLatin1Char('\n') + gained;
  return texts;
}

void notifyBatchDone(int converted, int failed, const QString& gained) {
  const BatchDoneTexts texts = batchDoneTexts(converted, failed, gained);
  // The notice is urgent exactly when some file failed, so a failed batch's notice stays until the
  // user has seen it.
  notifyDesktop(texts.summary, texts.body, failed != 0);
}

void notifyDesktop(const QString& summary, const QString& body, bool urgent,
                   std::function<void()> delivered) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // With no session bus there is nothing to wait for, so `delivered` is called at once rather than
  // dropped.
  if (!bus.isConnected()) {
    if (delivered) delivered();
    return;
  }
  QDBusMessage notify = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                       "/org/freedesktop/Notifications",
                                                       "org.freedesktop.Notifications", "Notify");
  QVariantMap hints;
  hints.insert("desktop-entry", QString::fromLatin1(kAppId));
  // Urgency: 1 normal, 2 critical, which stays until the user has seen it.
  hints.insert("urgency", QVariant::fromValue<uchar>(urgent ? 2 : 1));
  // Notify's arguments in the specification's order: application name, the id of a notice to
  // replace (0 for a new one), icon, summary, body, no actions, the hints, and an expiry of -1,
  // which leaves the timeout to the server.
  notify << QStringLiteral("Quillmere") << 0u << QString::fromLatin1(kAppId) << summary << body
         << QStringList() << hints << -1;
  // Lets the bus start an installed notification service that is not yet running.
  notify.setAutoStartService(true);
  if (!delivered) {
    // No reply is waited for: the answer (or the bus's error when no server runs) is dropped.
    bus.send(notify);
    return;
  }
  // A program about to end waits for the answer (or the bus's error, or a short time): a message
  // still queued when the connection closes is never sent.
  constexpr int kAnswerMs = 3000;
  // finished is emitted on the reply, on an error reply, or when the 3000 ms pass, so `delivered`
  // runs in every case.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(notify, kAnswerMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [watcher, delivered = std::move(delivered)] {
                     // The watcher is deleted only after this slot returns, so it stays valid
                     // while `delivered` runs.
                     watcher->deleteLater();
                     delivered();
                   });
}

}  // namespace quillmere
