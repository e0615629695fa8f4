// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: the program's name and a clean end on the signals a desktop session
// sends. Errors are caught where they are raised (see guarded()): Qt lets no exception pass
// through its event loop.
#pragma once

#include <QApplication>

namespace quillmere {

class QuillmereApplication final : public QApplication {
  Q_OBJECT
 public:
  QuillmereApplication(int& argc, char** argv);

 signals:
  // SIGTERM, SIGINT or SIGHUP arrived: the program should end as if its window were closed,
  // so that the settings are saved.
  void terminationRequested();
};

}  // namespace quillmere
