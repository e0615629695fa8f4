// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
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
#include "picture/picture_file.h"
#include "picture/program_icon.h"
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
  connect(dropReceiver_, &FileDropReceiver::dragEntered, this, &MainWindow::batchLikely,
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

// The batch tells; this window shows whether it runs. The batch window has a life of its own
// (see BatchWindowHost).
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
  clickTimer_ = new QTimer(this);
  clickTimer_->setSingleShot(true);
  connect(clickTimer_, &QTimer::timeout, this, [this] {
    if (batchReachable_ && !quitAsked_) emit showBatchRequested();
  });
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
  hide();
}

void MainWindow::storePosition() {
  WindowPosition& position = session_.position();
  if (placesKnown()) {
    position.left = x();
    position.top = y();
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
  take(files, DropAction::Convert);
}

void MainWindow::take(const std::vector<std::string>& files, DropAction action) {
  if (quitAsked_) return;
  emit batchLikely();
  drops_.push_back({files, action});
  // Handled once the drag-and-drop exchange is over, so that the dragging program is never
  // held up behind a message box.
  QTimer::singleShot(0, this, &MainWindow::takeDrops);
}

// Each drop in its turn: one that asks waits for its answer, and the drops behind it for that.
void MainWindow::takeDrops() {
  while (!asking_ && !drops_.empty()) {
    std::vector<std::string> files = std::move(drops_.front().files);
    const DropAction action = drops_.front().action;
    drops_.pop_front();
    // A check or ReplayGain trashes nothing: there is nothing to warn of.
    if (!options_.deleteSource || action != DropAction::Convert) {
      guarded(dialogs_, [&] { session_.batch().drop(files, action); });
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

void MainWindow::batchStarted() {
  panel_->setToolTip({});  // the last batch's sum is shown until the next one starts
}

void MainWindow::batchEnded() {
  if (!quitAsked_) panel_->setToolTip(GainText::of(session_.model().gains()));
}

void MainWindow::setBatchReachable(bool reachable) {
  batchReachable_ = reachable;
  menu_->setBatchReachable(reachable);
}

// --- mouse, keys and timer ---

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != panel_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      mousePressed(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      mouseMoved(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clickTimer_->stop();
        quitProgram();
      }
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      mouseReleased(mouse);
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
  dragged_ = false;
}

void MainWindow::mouseReleased(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    menu_->popup(event->globalPosition().toPoint());
  } else if (event->button() == Qt::LeftButton && !dragged_ && batchReachable_) {
    // A click, not the end of a move: the batch window comes back, as the menu's item does;
    // once it is plain that the click is no double-click's first, which quits.
    clickTimer_->start(QApplication::doubleClickInterval());
  }
}

void MainWindow::mouseMoved(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
  // Wayland lets no client place its own window: the compositor moves it.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    if (windowHandle()) windowHandle()->startSystemMove();
    return;
  }
  const QPoint by = event->position().toPoint() - pressedAt_;
  if (by.isNull()) return;
  dragged_ = true;
  move(pos() + by);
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
    case MenuCommand::CheckFiles:
      return chooseWavPackFiles(DropAction::Check);
    case MenuCommand::CheckFolder:
      return chooseWavPackFolder(DropAction::Check);
    case MenuCommand::AddReplayGain:
      return chooseWavPackFiles(DropAction::AddReplayGain);
    case MenuCommand::AddReplayGainToFolder:
      return chooseWavPackFolder(DropAction::AddReplayGain);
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
    case MenuCommand::ShowBatchWindow:
      emit showBatchRequested();
      return;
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

void MainWindow::chooseWavPackFiles(DropAction action) {
  FileRequest request;
  const bool check = action == DropAction::Check;
  request.objectName =
      check ? QStringLiteral("checkFilesDialog") : QStringLiteral("gainFilesDialog");
  request.title = check ? tr("Check Files") : tr("Add ReplayGain");
  request.filter = tr("WavPack files (*.wv);;All files (*)");
  dialogs_.chooseFiles(this, request,
                       [self = QPointer<MainWindow>(this), action](std::vector<std::string> files) {
                         if (self && !files.empty()) self->take(files, action);
                       });
}

void MainWindow::chooseWavPackFolder(DropAction action) {
  dialogs_.chooseFolder(
      this, dialogs_.desktopFolder(),
      [self = QPointer<MainWindow>(this), action](std::optional<std::string> folder) {
        if (self && folder) self->take({*folder}, action);
      });
}

}  // namespace quillmere
