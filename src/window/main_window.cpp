// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/program_choice.h"
#include "app/session.h"
#include "engine/batch.h"
#include "engine/formats.h"
#include "engine/modes.h"
#include "model/batch_model.h"
#include "model/gain_text.h"
#include "model/reason_text.h"
#include "picture/picture_file.h"
#include "picture/program_icon.h"
#include "shell/dialogs.h"
#include "window/batch_window.h"
#include "window/file_drop_receiver.h"
#include "window/message_boxes.h"

namespace quillmere {
namespace {

constexpr int kSide = 119;
const QColor kNavy(0, 0, 128);

QFont windowFont(const QStringList& families, int pixels, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// The menu's items for the engine's mode table, row by row.
struct ModeItem final {
  const char* name;
  const char* caption;
};
constexpr ModeItem kModeItems[] = {
    {"highModeAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "High")},
    {"fastModeAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "Fast")},
    {"lossy256Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "256 kbps")},
    {"lossy320Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "320 kbps")},
    {"lossy384Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "384 kbps")},
    {"lossy448Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "448 kbps")},
    {"lossy512Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "512 kbps")},
};
static_assert(std::size(kModeItems) == kEncoderModes.size());

// The encoder's extra processing levels, row by row from 0 (none).
constexpr ModeItem kExtraItems[] = {
    {"extraOffAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "Off")},
    {"extra1Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "1")},
    {"extra2Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "2")},
    {"extra3Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "3")},
    {"extra4Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "4 (very slow)")},
    {"extra5Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "5 (very slow)")},
    {"extra6Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "6 (very slow)")},
};
static_assert(std::size(kExtraItems) == kMaxExtraProcessing + 1);

QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* sub = parent->addMenu(caption);
  sub->setObjectName(QString::fromLatin1(name));
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  sub->setToolTipsVisible(true);
  return sub;
}

QList<QRect> screenAreas() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->geometry();
  return screens;
}

// Radio items show dots: each sits in an exclusive group that may also have none checked.
QAction* asRadio(QAction* action, QActionGroup* group) {
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  group->addAction(action);
  return action;
}

}  // namespace

MainWindow::MainWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      session_(session),
      options_(session.options()),
      dialogs_(dialogs) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Quillmere"));
  setAccessibleName(tr("Quillmere drop target"));
  setAccessibleDescription(
      tr("Drop WAV files here to compress them, WavPack files to restore them. The Menu key "
         "opens the menu."));
  buildLook();
  buildMenu();
  dropReceiver_ = new FileDropReceiver(this);
  dropReceiver_->setDropControl(this);
  connect(dropReceiver_, &FileDropReceiver::dropped, this, &MainWindow::convert);
  // A drag that enters is hundreds of milliseconds ahead of its drop: time to make the batch
  // window, after the drag's own exchange, so that the drop only has to show it.
  connect(dropReceiver_, &FileDropReceiver::dragEntered, this, &MainWindow::makeBatchWindow,
          Qt::QueuedConnection);
  followBatch();
  // After the event loop the program closes its windows on its way out; that close is no
  // request to quit, and must not save again or show a box that nobody is there to answer.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { quitAsked_ = true; });
  applyStartUp();
}

MainWindow::~MainWindow() = default;

// The batch tells; this window and the batch window show it. Rows, totals, questions and
// consoles reach the batch window through the session's model and consoles.
void MainWindow::followBatch() {
  const Batch& batch = session_.batch();
  connect(&batch, &Batch::started, this, &MainWindow::batchStarted);
  connect(&batch, &Batch::busy, this, &MainWindow::setBusy);
  connect(&batch, &Batch::idle, this, &MainWindow::setIdle);
  connect(&batch, &Batch::ended, this, &MainWindow::batchEnded);
  // Shown once the batch has gone on: a box's own event loop must not run inside it.
  connect(&batch, &Batch::toolMissing, this, &MainWindow::showToolMissing, Qt::QueuedConnection);
}

void MainWindow::buildLook() {
  setFixedSize(kSide, kSide);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, kNavy);
  setPalette(white);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("dropPanel"));
  panel_->setGeometry(0, 0, kSide, kSide);
  panel_->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel_->setLineWidth(1);
  QPalette border = white;
  border.setColor(QPalette::WindowText, Qt::black);
  panel_->setPalette(border);
  panel_->setAutoFillBackground(true);
  panel_->installEventFilter(this);

  auto label = [this, &white](const char* name, const QString& text, QRect geometry) {
    auto* l = new QLabel(text, panel_);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setPalette(white);
    // The panel takes every press, move and double-click, wherever on the window.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };
  caption_ = label("captionLabel", tr("Drop Files Here"), QRect(1, 9, 117, 16));
  caption_->setWordWrap(true);
  caption_->setFont(windowFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 13, true));
  picture_ = label("pictureLabel", QString(), QRect(35, 33, 48, 48));
  picture_->setAccessibleName(tr("Drop window picture"));
  footer_ = label("footerLabel", tr("WavPack"), QRect(1, 89, 117, 13));
  footer_->setFont(windowFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 11, false));
  showPicture(programIcon(devicePixelRatioF()));

  blinkTimer_ = new QTimer(this);
  blinkTimer_->setInterval(400);
  connect(blinkTimer_, &QTimer::timeout, this, &MainWindow::blink);
}

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                void (MainWindow::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // Marks are set from the options after every command, never left to the click itself.
  connect(action, &QAction::triggered, this, [this, handler] {
    guarded([&] { (this->*handler)(); });
    syncMarks();
  });
  return action;
}

QAction* MainWindow::addToggle(QMenu* menu, const char* name, const QString& caption,
                               bool Options::*field) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  connect(action, &QAction::triggered, this, [this, field] {
    options_.*field = !(options_.*field);
    if (field == &Options::stayOnTop) applyStayOnTop(options_.stayOnTop);
    syncMarks();
  });
  toggles_.emplace_back(action, field);
  return action;
}

void MainWindow::buildMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("contextMenu"));
  menu_->setAccessibleName(tr("Quillmere menu"));
  menu_->setToolTipsVisible(true);

  cancelItem_ = addCommand(menu_, "cancelAction", tr("Cancel"), &MainWindow::cancel);
  cancelItem_->setVisible(false);
  addCommand(menu_, "addFilesAction", tr("Add Files..."), &MainWindow::addFiles);
  QMenu* lossless = addSubmenu(menu_, "losslessMenu", tr("Lossless Modes"));
  QMenu* lossy = addSubmenu(menu_, "lossyMenu", tr("Lossy Modes"));
  auto* modes = new QActionGroup(this);
  for (std::size_t row = 0; row < kEncoderModes.size(); ++row) {
    QMenu* submenu = kEncoderModes[row].lossless ? lossless : lossy;
    QAction* item = submenu->addAction(tr(kModeItems[row].caption));
    item->setObjectName(QString::fromLatin1(kModeItems[row].name));
    item->setCheckable(true);
    item->setData(qulonglong(row));
    asRadio(item, modes);
    connect(item, &QAction::triggered, this, [this, item] {
      chooseMode(options_, item->data().toULongLong());
      syncMarks();
    });
    modeItems_.push_back(item);
  }
  lossy->addSeparator()->setObjectName(QStringLiteral("lossySeparator"));
  addToggle(lossy, "disableJointStereoAction", tr("Disable Joint Stereo"),
            &Options::disableJointStereo);
  addToggle(lossy, "restoreFileAction", tr("Create Restore File"), &Options::restoreFile);

  QMenu* options = addSubmenu(menu_, "optionsMenu", tr("Options"));
  selfExtractingItem_ =
      addToggle(options, "selfExtractingAction", tr("Self Extracting"), &Options::selfExtracting);
  addToggle(options, "parallelAction", tr("Parallel Conversions"), &Options::parallel);
  addToggle(options, "storeMd5Action", tr("Store MD5 Checksum"), &Options::storeMd5);
  QMenu* extra = addSubmenu(options, "extraProcessingMenu", tr("Extra Processing"));
  auto* levels = new QActionGroup(this);
  for (int level = 0; level <= kMaxExtraProcessing; ++level) {
    QAction* item = asRadio(extra->addAction(tr(kExtraItems[level].caption)), levels);
    item->setObjectName(QString::fromLatin1(kExtraItems[level].name));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, level] {
      options_.extraProcessing = level;
      syncMarks();
    });
    extraItems_.push_back(item);
  }
  QMenu* mode = addSubmenu(options, "modeMenu", tr("Mode"));
  addToggle(mode, "stayOnTopAction", tr("Stay On Top"), &Options::stayOnTop);
  addToggle(mode, "minimizeAction", tr("Minimize DOS Window"), &Options::minimize);
  addToggle(mode, "deleteSourceAction", tr("Delete Source Files"), &Options::deleteSource);
  QMenu* output = addSubmenu(options, "outputMenu", tr("Output"));
  addCommand(output, "setOutputFolderAction", tr("Set Output Directory..."),
             &MainWindow::chooseOutputFolder);
  sourceFolderItem_ = asRadio(addCommand(output, "sourceFolderAction", tr("Use Default Directory"),
                                         &MainWindow::useSourceFolder),
                              new QActionGroup(this));
  sourceFolderItem_->setCheckable(true);
  QMenu* programs = addSubmenu(options, "programsMenu", tr("Programs"));
  addCommand(programs, "setEncoderAction", tr("Set Encoder..."), &MainWindow::chooseEncoder);
  addCommand(programs, "setDecoderAction", tr("Set Decoder..."), &MainWindow::chooseDecoder);
  QMenu* image = addSubmenu(options, "imageMenu", tr("Image"));
  addCommand(image, "selectImageAction", tr("Select New Image..."), &MainWindow::choosePicture);
  defaultPictureItem_ = asRadio(addCommand(image, "defaultImageAction", tr("Use Default Image"),
                                           &MainWindow::useDefaultPicture),
                                new QActionGroup(this));
  defaultPictureItem_->setCheckable(true);
  addCommand(menu_, "aboutAction", tr("About"), &MainWindow::showAbout);
  addCommand(menu_, "exitAction", tr("Exit"), &MainWindow::exitProgram);
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    mayAskEncoder_ = true;
    syncMarks();
  });
}

void MainWindow::applyStartUp() {
  const WindowPosition& position = session_.position();
  move(position.left, position.top);
  // A position saved on a larger or another screen must not leave the window out of reach.
  move(keptOnScreen(QRect(pos(), size()), screenAreas()));
  syncMarks();
  // A picture that will not load is reported; the rest of the start-up goes on regardless.
  const PathInfo::Kind stored = session_.shell().pathInfo(options_.image).kind;
  if (stored != PathInfo::Kind::Missing && stored != PathInfo::Kind::Folder) {
    guarded([this] { showPicture(loadPicture(options_.image)); });
  }
  if (options_.stayOnTop) applyStayOnTop(true);
}

QPoint MainWindow::keptOnScreen(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  // A window partly off the screen is where the user put it, as long as enough of it shows on
  // one screen to take hold of it and drag it back.
  const int gripWidth = std::min(kGrip, frame.width());
  const int gripHeight = std::min(kGrip, frame.height());
  for (const QRect& screen : screens) {
    const QRect shown = screen.intersected(frame);
    if (shown.width() >= gripWidth && shown.height() >= gripHeight) return frame.topLeft();
  }
  const auto distance = [&frame](const QRect& screen) {
    const int dx =
        std::max({screen.left() - frame.center().x(), 0, frame.center().x() - screen.right()});
    const int dy =
        std::max({screen.top() - frame.center().y(), 0, frame.center().y() - screen.bottom()});
    return qint64(dx) * dx + qint64(dy) * dy;
  };
  const QRect nearest =
      *std::min_element(screens.begin(), screens.end(),
                        [&](const QRect& a, const QRect& b) { return distance(a) < distance(b); });
  const int x = std::clamp(frame.left(), nearest.left(),
                           std::max(nearest.left(), nearest.right() + 1 - frame.width()));
  const int y = std::clamp(frame.top(), nearest.top(),
                           std::max(nearest.top(), nearest.bottom() + 1 - frame.height()));
  return {x, y};
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  quitProgram();
}

void MainWindow::quitProgram() {
  // Running tools are not waited for: they finish their files on their own.
  session_.batch().cancel();
  storePositions();
  // Once: a second request (the close that follows Exit) would save again and show a failed
  // save's box twice.
  if (quitAsked_) return;
  quitAsked_ = true;
  emit quitRequested();
}

namespace {

bool placesKnown() {
  // A native Wayland client is never told where its windows are: what Qt reports there is 0, 0.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void MainWindow::storePositions() {
  WindowPosition& position = session_.position();
  if (placesKnown()) {
    position.left = x();
    position.top = y();
  }
  storeBatchPosition();
}

void MainWindow::storeBatchPosition() {
  if (!batchWindow_ || !batchWindow_->hasBeenShown()) return;
  WindowPosition& position = session_.position();
  // The frame's place and the inside's size, as move() and resize() take them back.
  position.batchWidth = batchWindow_->width();
  position.batchHeight = batchWindow_->height();
  if (placesKnown()) {
    position.batchLeft = batchWindow_->x();
    position.batchTop = batchWindow_->y();
  }
}

void MainWindow::applyStayOnTop(bool onTop) {
  if (onTop == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const bool shown = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides a shown window
  move(at);
  if (shown) show();
}

void MainWindow::showPicture(const QImage& picture) {
  picture_->setPixmap(fitPicture(picture, 48, devicePixelRatioF()));
}

void MainWindow::convert(const std::vector<std::string>& files) {
  makeBatchWindow();
  // Handled once the drag-and-drop exchange is over, so that the dragging program is never
  // held up behind a message box.
  QTimer::singleShot(0, this, [this, files] {
    if (options_.deleteSource) {
      const Answer answer = askUser(tr("Do you want to turn off the\nDelete Source option before\n"
                                       "proceeding?"),
                                    tr("Warning - Source Files Will Be Deleted"),
                                    Buttons::YesNoCancel, Icon::Question);
      if (answer == Answer::Cancel) return;
      if (answer == Answer::Yes) options_.deleteSource = false;
      syncMarks();
    }
    guarded([&] { session_.batch().drop(files); });
  });
}

// --- the batch's view ---

void MainWindow::setBusy() {
  cancelItem_->setVisible(true);
  blinkTimer_->start();
}

void MainWindow::setIdle() {
  blinkTimer_->stop();
  picture_->setVisible(true);
  caption_->setText(tr("Drop Files Here"));
  cancelItem_->setVisible(false);
}

void MainWindow::showToolMissing(Conversion conversion) {
  if (conversion == Conversion::Encode) {
    askUser(tr("WavPack Encoder not found. Please use: \nOptions/Programs/Set Encoder...\nto set "
               "the location of wavpack"),
            tr("Encoder Not Available"), Buttons::Ok, Icon::Information);
  } else {
    askUser(tr("WavPack Decoder not found. Please use: \nOptions/Programs/Set Decoder...\nto set "
               "the location of wvunpack"),
            tr("Decoder Not Available"), Buttons::Ok, Icon::Information);
  }
}

// Only a batch needs the batch window: it is made when a batch is likely (a drag entered, files
// came to convert), and let go when its batch is over and it is out of sight, so that neither
// the start nor an idle program pays for it.
BatchWindow* MainWindow::makeBatchWindow() {
  if (batchWindow_) return batchWindow_;
  batchWindow_ = new BatchWindow(session_.model(), session_.consoles(), this);
  batchWindow_->setWindowFlag(Qt::Window);
  batchWindow_->installEventFilter(this);
  connect(batchWindow_, &BatchWindow::stopRequested, this,
          [this](FileId id) { session_.batch().stop(id); });
  connect(batchWindow_, &BatchWindow::stopAllRequested, this,
          [this] { session_.batch().stopAll(); });
  connect(
      batchWindow_, &BatchWindow::overwriteAnswered, this,
      [this](FileId id, OverwriteAnswer answer) { session_.batch().answerOverwrite(id, answer); });
  QTimer::singleShot(0, batchWindow_, &BatchWindow::prepare);
  return batchWindow_;
}

void MainWindow::letGoBatchWindowLater() {
  QTimer::singleShot(0, this, [this] {
    if (!batchWindow_ || batchWindow_->isVisible() || !session_.model().hasEnded() || notice_) {
      return;
    }
    storeBatchPosition();  // the next batch's window opens where this one was left
    delete std::exchange(batchWindow_, nullptr);
    session_.model().release();
  });
}

void MainWindow::batchStarted(bool minimized) {
  batchStartMs_ = QDateTime::currentMSecsSinceEpoch();
  // An earlier notice's details are gone with its batch: it keeps only its OK.
  if (notice_) {
    if (auto* details = notice_->findChild<QWidget*>(QStringLiteral("detailsButton"))) {
      details->hide();
    }
    notice_ = nullptr;
  }
  panel_->setToolTip({});  // the last batch's sum is shown until the next one starts
  makeBatchWindow();
  if (!batchWindow_->isVisible()) {
    if (batchWindow_->hasBeenShown()) {
      // Where the user left it in this run: the window keeps its own place while hidden.
    } else if (const WindowPosition& stored = session_.position(); stored.batchWidth > 0) {
      // Also where a window of this run was let go: its place was kept for it.
      const QRect place(stored.batchLeft, stored.batchTop, stored.batchWidth, stored.batchHeight);
      batchWindow_->resize(place.size());
      batchWindow_->move(keptOnScreen(place, screenAreas()));
    } else {
      placeBatchWindow();
    }
  }
  batchWindow_->open(minimized);
}

// Beside the drop window: below it where there is room, else above, to the right or to the
// left; never over it when the screen has room, so that more files can be dropped meanwhile.
void MainWindow::placeBatchWindow() {
  batchWindow_->move(beside(frameGeometry(),
                            batchWindow_->frameGeometry().size().expandedTo(batchWindow_->size())));
}

// Beside `anchor`: below it where there is room, else above, to the right or to the left.
QPoint MainWindow::beside(const QRect& anchor, QSize size) {
  const QScreen* screen = QGuiApplication::screenAt(anchor.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return anchor.bottomLeft();
  const QRect room = screen->availableGeometry();
  constexpr int kGap = 8;
  const auto clampX = [&](int x) {
    return std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  };
  const auto clampY = [&](int y) {
    return std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  };
  const QPoint candidates[] = {
      {clampX(anchor.left()), anchor.bottom() + 1 + kGap},
      {clampX(anchor.left()), anchor.top() - kGap - size.height()},
      {anchor.right() + 1 + kGap, clampY(anchor.top())},
      {anchor.left() - kGap - size.width(), clampY(anchor.top())},
  };
  for (const QPoint& at : candidates) {
    if (room.contains(QRect(at, size))) return at;
  }
  return {clampX(anchor.left()), clampY(anchor.bottom() + 1 + kGap)};
}

// The user asked for it: it comes up with the keyboard.
void MainWindow::showEndedBatch() {
  if (!batchWindow_) return;
  batchWindow_->setWindowState(batchWindow_->windowState() & ~Qt::WindowMinimized);
  batchWindow_->show();
  batchWindow_->raise();
  batchWindow_->activateWindow();
}

void MainWindow::batchEnded(const BatchSummary& summary) {
  const bool active = QApplication::activeWindow() != nullptr;
  // The batch window first: the notice goes beside it, once it knows whether it stays.
  makeBatchWindow()->batchEnded(summary);
  letGoBatchWindowLater();
  // One notice for the whole batch, after it: failures never held it up.
  const QString text = ReasonText::summary(summary);
  if (!text.isEmpty()) {
    // Beside the batch window, never over its list; while the notice is open, the batch
    // window keeps the rows it can show.
    const QPointer<MainWindow> self(this);
    notice_ = openNotice(
        text, tr("Show Details"),
        [self] {
          if (self) self->showEndedBatch();
        },
        [self](QSize size) {
          if (!self) return QPoint();
          const bool batchShown = self->batchWindow_ && self->batchWindow_->isVisible();
          return beside(batchShown ? self->batchWindow_->frameGeometry() : self->frameGeometry(),
                        size);
        });
    connect(notice_, &QObject::destroyed, this, &MainWindow::letGoBatchWindowLater);
  }
  panel_->setToolTip(GainText::of(session_.model().gains()));
  emit batchFinished(summary, QDateTime::currentMSecsSinceEpoch() - batchStartMs_, active);
}

// --- check marks ---

void MainWindow::syncMarks() {
  const auto checked = checkedModeIndex(options_.mode);
  for (std::size_t row = 0; row < modeItems_.size(); ++row) {
    modeItems_[row]->setChecked(checked && *checked == row);
  }
  for (const auto& [item, field] : toggles_) item->setChecked(options_.*field);
  for (std::size_t level = 0; level < extraItems_.size(); ++level) {
    extraItems_[level]->setChecked(options_.extraProcessing == int(level));
  }
  sourceFolderItem_->setChecked(options_.outputDir.empty());
  defaultPictureItem_->setChecked(options_.image.empty());
  // An encoder without self-extracting output would fail every file with -e: the option is
  // kept, but cannot be chosen for it.
  // The encoder is asked away from the event loop: until it answers, the item keeps its last
  // state, and it follows the answer when that comes.
  if (!mayAskEncoder_) return;
  const std::optional<bool> answer =
      session_.shell().toolOffers(options_.encoder, "-e", [self = QPointer<MainWindow>(this)] {
        if (self) self->syncMarks();
      });
  if (!answer) return;
  const bool offered = *answer;
  // A stored SFX=1 can still be cleared: only an item that is off is greyed.
  selfExtractingItem_->setEnabled(offered || options_.selfExtracting);
  const QString why =
      offered ? QString()
              : tr("This encoder cannot write self-extracting files (its help lists no -e)");
  selfExtractingItem_->setText(offered ? tr("Self Extracting")
                                       : tr("Self Extracting (not offered by this encoder)"));
  selfExtractingItem_->setToolTip(why);
  selfExtractingItem_->setStatusTip(why);
  // A greyed item shows no tooltip of its own: its submenu's says why.
  if (QMenu* options = menu_->findChild<QMenu*>(QStringLiteral("optionsMenu"))) {
    options->menuAction()->setToolTip(why);
  }
}

// --- mouse, keys and timer ---

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // An ended batch's window that the user closes has nothing more to show.
  if (watched == batchWindow_ && event->type() == QEvent::Hide) letGoBatchWindowLater();
  if (watched != panel_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Paint:
      // After this paint has reached the screen.
      if (!std::exchange(mayAskEncoder_, true)) QTimer::singleShot(0, this, &MainWindow::syncMarks);
      return QWidget::eventFilter(watched, event);
    case QEvent::MouseButtonPress:
      mousePressed(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      mouseMoved(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) quitProgram();
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) menu_->popup(mouse->globalPosition().toPoint());
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) {
    QWidget* focused = focusWidget() ? focusWidget() : this;
    menu_->popup(focused->mapToGlobal(QPoint(0, 0)));
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::mousePressed(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
}

void MainWindow::mouseMoved(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
  // Wayland lets no client place its own window: the compositor moves it.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    if (windowHandle()) windowHandle()->startSystemMove();
    return;
  }
  move(pos() + event->position().toPoint() - pressedAt_);
}

void MainWindow::blink() {
  picture_->setVisible(!picture_->isVisible());
}

// --- menu commands ---

void MainWindow::cancel() {
  session_.batch().cancel();
  caption_->setText(tr("Cancel"));
}

void MainWindow::chooseOutputFolder() {
  const std::string start =
      options_.outputDir.empty() ? dialogs_.desktopFolder() : options_.outputDir;
  if (const auto folder = dialogs_.chooseFolder(this, start)) options_.outputDir = *folder;
}

void MainWindow::useSourceFolder() {
  options_.outputDir.clear();
}

void MainWindow::chooseProgram(std::string& field, const QString& filterName,
                               const char* toolName) {
  FileRequest request;
  request.objectName = QStringLiteral("programDialog");
  request.filter = tr("%1 (%2)").arg(filterName, QLatin1String(toolName));
  const ProgramChoice choice(field, toolName, dialogs_, session_.shell());
  request.folder = choice.folder();
  request.name = choice.name();
  if (const auto chosen = dialogs_.chooseFile(this, request)) field = choice.stored(*chosen);
}

void MainWindow::chooseEncoder() {
  chooseProgram(options_.encoder, tr("WavPack"), "wavpack");
}

void MainWindow::chooseDecoder() {
  chooseProgram(options_.decoder, tr("WavUnPack"), "wvunpack");
}

void MainWindow::choosePicture() {
  FileRequest request;
  request.objectName = QStringLiteral("pictureDialog");
  request.filter = pictureFilter();
  request.name = options_.image;
  const auto chosen = dialogs_.chooseFile(this, request);
  if (!chosen) return;
  options_.image = *chosen;
  showPicture(loadPicture(options_.image));
}

void MainWindow::useDefaultPicture() {
  showPicture(programIcon(devicePixelRatioF()));
  options_.image.clear();
}

void MainWindow::addFiles() {
  FileRequest request;
  request.objectName = QStringLiteral("addFilesDialog");
  request.title = tr("Add Files");
  QStringList patterns;
  for (std::string_view extension : kInputExtensions) {
    patterns << QLatin1Char('*') +
                    QString::fromLatin1(extension.data(), qsizetype(extension.size()));
  }
  request.filter = tr("Audio files (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
  const std::vector<std::string> files = dialogs_.chooseFiles(this, request);
  if (!files.empty()) convert(files);
}

void MainWindow::showAbout() {
  emit aboutRequested();
}

void MainWindow::exitProgram() {
  quitProgram();
}

}  // namespace quillmere
