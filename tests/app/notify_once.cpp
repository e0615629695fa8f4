// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends one batch-end notification and ends once it is on the bus, for the notification test.
//   notify_once CONVERTED FAILED
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdlib>

#include "app/translations.h"
#include "shell/desktop_notification.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // As the program starts: its English plural forms ("1 file") are a translation too.
  quillmere::installTranslations();
  if (argc != 3) return 2;
  quillmere::notifyBatchDone(std::atoi(argv[1]), std::atoi(argv[2]));
  // Messages on one connection stay in order: when the bus has answered this call, the
  // notification has gone out before it. No bus: the call fails at once.
  QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
  return 0;
}
