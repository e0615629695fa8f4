// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/program_choice.h"
#include "app/session.h"
#include "engine/batch.h"
#include "engine/formats.h"
#include "model/batch_model.h"
#include "model/gain_text.h"
#include "model/reason_text.h"
#include "picture/picture_file.h"
#include "picture/program_icon.h"
#include "window/batch_window.h"
#include "window/drop_menu.h"
#include "window/file_drop_receiver.h"
#include "window/message_boxes.h"
#include "window/window_placement.h"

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
  menu_ = new DropMenu(options_, this);
  connect(menu_, &DropMenu::commandChosen, this, &MainWindow::run);
  connect(menu_, &DropMenu::stayOnTopChanged, this, &MainWindow::applyStayOnTop);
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

QMenu* MainWindow::menu() const {
  return menu_;
}

// The batch tells; this window and the batch window show it. Rows, totals, questions and
// consoles reach the batch window through the session's model and consoles.
void MainWindow::followBatch() {
  const Batch& batch = session_.batch();
  connect(&batch, &Batch::started, this, &MainWindow::batchStarted);
  connect(&batch, &Batch::busy, this, &MainWindow::setBusy);
  connect(&batch, &Batch::idle, this, &MainWindow::setIdle);
  connect(&batch, &Batch::ended, this, &MainWindow::batchEnded);
  // Told once the batch has gone on.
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

void MainWindow::applyStartUp() {
  const WindowPosition& position = session_.position();
  move(position.left, position.top);
  // A position saved on a larger or another screen must not leave the window out of reach.
  move(keptOnScreen(QRect(pos(), size()), screenAreas()));
  menu_->syncMarks();
  // A picture that will not load is reported; the rest of the start-up goes on regardless.
  const PathInfo::Kind stored = session_.shell().pathInfo(options_.image).kind;
  if (stored != PathInfo::Kind::Missing && stored != PathInfo::Kind::Folder) {
    guarded(dialogs_, [this] { showPicture(loadPicture(options_.image)); });
  }
  if (options_.stayOnTop) applyStayOnTop(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  quitProgram();
}

void MainWindow::quitProgram() {
  // Once: a second request (the close that follows Exit) would save again and show a failed
  // save's box twice.
  if (quitAsked_) return;
  quitAsked_ = true;
  emit quitRequested();
}

void MainWindow::closeForGood() {
  quitAsked_ = true;
  questions_.clear();
  drops_.clear();
  if (notice_) notice_->close();
  if (batchWindow_) {
    batchWindow_->removeEventFilter(this);
    batchWindow_->hide();
  }
  hide();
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
  if (quitAsked_) return;
  makeBatchWindow();
  drops_.push_back(files);
  // Handled once the drag-and-drop exchange is over, so that the dragging program is never
  // held up behind a message box.
  QTimer::singleShot(0, this, &MainWindow::takeDrops);
}

// Each drop in its turn: one that asks waits for its answer, and the drops behind it for that.
void MainWindow::takeDrops() {
  while (!asking_ && !drops_.empty()) {
    std::vector<std::string> files = std::move(drops_.front());
    drops_.pop_front();
    if (!options_.deleteSource) {
      guarded(dialogs_, [&] { session_.batch().drop(files); });
      continue;
    }
    Question warning;
    warning.caption = tr("Warning - Source Files Will Be Deleted");
    warning.text = tr("Do you want to turn off the\nDelete Source option before\nproceeding?");
    warning.buttons = Buttons::YesNoCancel;
    warning.icon = Icon::Question;
    ask(warning, [this, files = std::move(files)](Answer answer) {
      if (answer == Answer::Cancel) return;
      if (answer == Answer::Yes) options_.deleteSource = false;
      menu_->syncMarks();
      guarded(dialogs_, [&] { session_.batch().drop(files); });
    });
  }
}

void MainWindow::ask(const Question& question, std::function<void(Answer)> answered) {
  questions_.push_back({question, std::move(answered)});
  if (!asking_) askNext();
}

void MainWindow::askNext() {
  if (questions_.empty()) {
    takeDrops();
    return;
  }
  asking_ = true;
  // Answered later, perhaps after this window has gone.
  dialogs_.ask(questions_.front().question, [self = QPointer<MainWindow>(this)](Answer answer) {
    if (!self || self->questions_.empty()) return;
    Asked asked = std::move(self->questions_.front());
    self->questions_.pop_front();
    asked.answered(answer);
    if (!self) return;
    self->asking_ = false;
    self->askNext();
  });
}

// --- the batch's view ---

void MainWindow::setBusy() {
  menu_->setBusy(true);
  blinkTimer_->start();
}

void MainWindow::setIdle() {
  blinkTimer_->stop();
  picture_->setVisible(true);
  caption_->setText(tr("Drop Files Here"));
  menu_->setBusy(false);
}

void MainWindow::showToolMissing(Conversion conversion) {
  if (quitAsked_) return;
  Question notice;
  notice.buttons = Buttons::Ok;
  notice.icon = Icon::Information;
  if (conversion == Conversion::Encode) {
    notice.caption = tr("Encoder Not Available");
    notice.text =
        tr("WavPack Encoder not found. Please use: \nOptions/Programs/Set Encoder...\nto set "
           "the location of wavpack");
  } else {
    notice.caption = tr("Decoder Not Available");
    notice.text =
        tr("WavPack Decoder not found. Please use: \nOptions/Programs/Set Decoder...\nto set "
           "the location of wvunpack");
  }
  ask(notice, [](Answer) {});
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
  // After a quit the files finished without their windows: the program says what became of
  // them in its own way.
  if (quitAsked_) {
    emit batchFinished(summary, QDateTime::currentMSecsSinceEpoch() - batchStartMs_, active);
    return;
  }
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

// --- mouse, keys and timer ---

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // An ended batch's window that the user closes has nothing more to show.
  if (watched == batchWindow_ && event->type() == QEvent::Hide) letGoBatchWindowLater();
  if (watched != panel_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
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

void MainWindow::run(MenuCommand command) {
  switch (command) {
    case MenuCommand::Cancel:
      return cancel();
    case MenuCommand::AddFiles:
      return addFiles();
    case MenuCommand::SetOutputFolder:
      return chooseOutputFolder();
    case MenuCommand::SetEncoder:
      return chooseProgram(&Options::encoder, tr("WavPack"), "wavpack");
    case MenuCommand::SetDecoder:
      return chooseProgram(&Options::decoder, tr("WavUnPack"), "wvunpack");
    case MenuCommand::SelectImage:
      return choosePicture();
    case MenuCommand::DefaultImage:
      return useDefaultPicture();
    case MenuCommand::About:
      emit aboutRequested();
      return;
    case MenuCommand::Exit:
      return quitProgram();
  }
}

void MainWindow::cancel() {
  session_.batch().cancel();
  caption_->setText(tr("Cancel"));
}

// The dialogs answer later: what they chose is taken only if this window is still there.
void MainWindow::chooseOutputFolder() {
  const std::string start =
      options_.outputDir.empty() ? dialogs_.desktopFolder() : options_.outputDir;
  dialogs_.chooseFolder(this, start,
                        [self = QPointer<MainWindow>(this)](std::optional<std::string> folder) {
                          if (!self || !folder) return;
                          self->options_.outputDir = *folder;
                          self->menu_->syncMarks();
                        });
}

void MainWindow::chooseProgram(std::string Options::*field, const QString& filterName,
                               const char* toolName) {
  FileRequest request;
  request.objectName = QStringLiteral("programDialog");
  request.filter = tr("%1 (%2)").arg(filterName, QLatin1String(toolName));
  const ProgramChoice choice(options_.*field, toolName, dialogs_, session_.shell());
  request.folder = choice.folder();
  request.name = choice.name();
  dialogs_.chooseFile(
      this, request,
      [self = QPointer<MainWindow>(this), field, choice](std::optional<std::string> chosen) {
        if (self && chosen) self->options_.*field = choice.stored(*chosen);
      });
}

void MainWindow::choosePicture() {
  FileRequest request;
  request.objectName = QStringLiteral("pictureDialog");
  request.filter = pictureFilter();
  request.name = options_.image;
  dialogs_.chooseFile(
      this, request, [self = QPointer<MainWindow>(this)](std::optional<std::string> chosen) {
        if (!self || !chosen) return;
        self->options_.image = *chosen;
        self->menu_->syncMarks();
        guarded(self->dialogs_, [&] { self->showPicture(loadPicture(self->options_.image)); });
      });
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
  dialogs_.chooseFiles(this, request,
                       [self = QPointer<MainWindow>(this)](std::vector<std::string> files) {
                         if (self && !files.empty()) self->convert(files);
                       });
}

}  // namespace quillmere
