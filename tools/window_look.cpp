// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's windows as a user would see them, with a chosen font size and palette,
// into PNG files: window_look OUTDIR [--points N] [--dark]. Runs on any Qt platform
// (offscreen too), in the language of LANG as the program does; the batch window shows a
// made-up batch with each kind of row.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include "about/about_box.h"
#include "app/session.h"
#include "app/translations.h"
#include "engine/reason.h"
#include "model/batch_model.h"
#include "shell/dialogs.h"
#include "window/batch_window.h"
#include "window/main_window.h"

using namespace quillmere;

namespace {

QPalette darkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 48));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::AlternateBase, QColor(53, 53, 56));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(60, 60, 64));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
  dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
  dark.setColor(QPalette::Mid, QColor(90, 90, 90));
  dark.setColor(QPalette::Link, QColor(120, 180, 255));
  dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));  // as dark themes set it
  return dark;
}

BatchFile file(FileId id, const char* source, FileState state) {
  BatchFile f;
  f.id = id;
  f.source = source;
  f.target = std::string(source) + ".wv";
  f.size = 1000000;
  f.state = state;
  if (state == FileState::Failed) {
    Reason why = Reason::of(Reason::Kind::ToolFailed);
    why.end = ToolEnd::exit(1);
    f.reasons = {why};
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  installTranslations();
  const QStringList args = app.arguments();
  if (args.size() < 2) return 2;
  const QDir out(args[1]);
  if (const int at = int(args.indexOf("--points")); at > 0 && at + 1 < args.size()) {
    QFont font = QApplication::font();
    font.setPointSize(args[at + 1].toInt());
    QApplication::setFont(font);
  }
  if (args.contains("--dark")) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(darkPalette());
  }
  QTemporaryDir dir;
  Session session((dir.path() + "/Quillmere.ini").toStdString());
  session.load();
  DesktopDialogs dialogs;
  MainWindow window(session, dialogs);
  window.show();

  BatchModel& model = session.model();
  // The drop window makes its batch window only for a batch: this one stands in for it.
  BatchWindow batchWindow(model, session.consoles());
  BatchWindow* batch = &batchWindow;
  model.batchStarted();
  model.filesAdded({file(1, "/music/album/track1.wav", FileState::Done),
                    file(2, "/music/album/track2.wav", FileState::Converting),
                    file(3, "/music/album/track10.wav", FileState::Waiting),
                    file(4, "/music/album/empty.wav", FileState::Failed),
                    file(5, "/music/album/old.wv", FileState::Skipped)});
  model.toolStarted(2);
  model.setProgress(2, 40);
  batch->open(false);

  AboutBox about;
  about.show();
  QMenu* menu = window.menu();
  menu->popup(window.mapToGlobal(QPoint(20, 20)));
  QTimer::singleShot(500, &app, [&] {
    window.grab().save(out.filePath("drop.png"));
    batch->grab().save(out.filePath("batch.png"));
    menu->grab().save(out.filePath("menu.png"));
    if (auto* options = window.findChild<QMenu*>("optionsMenu")) {
      options->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
      QTimer::singleShot(200, &app, [&, options] {
        options->grab().save(out.filePath("options.png"));
        about.grab().save(out.filePath("about.png"));
        QCoreApplication::exit(0);
      });
    }
  });
  return app.exec();
}
