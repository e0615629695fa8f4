#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "engine/messages.h"
#include "engine/modes.h"
#include "picture/picture_file.h"
#include "picture/program_icon.h"
#include "shell/file_services.h"
#include "shell/folder_picker.h"
#include "window/file_drop.h"
#include "window/message_boxes.h"

namespace quillmere {
namespace {

constexpr int kDesignLeft = 204;
constexpr int kDesignTop = 115;
constexpr int kSide = 119;
const QColor kNavy(0, 0, 128);

QString FromBytes(const std::string& bytes) {
  return QFile::decodeName(bytes.c_str());
}
std::string ToBytes(const QString& text) {
  return QFile::encodeName(text).toStdString();
}

QFont WindowFont(const QStringList& families, int pixels, bool bold) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TfrmMain::TfrmMain(Options& options, ShellServices& shell, std::string settingsPath)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      options_(options),
      settings_(std::move(settingsPath)),
      converter_(options, shell, *this) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quillmere"));
  BuildLook();
  BuildMenu();
  fdFiles = new TFileDrop(this);
  fdFiles->SetEnableDrop(true);  // ignored until bound, as in a stored form
  fdFiles->SetDropControl(this);
  fdFiles->OnDrop = [this](TFileDrop* sender) { fdFilesDrop(sender); };
  FormCreate();
}

TfrmMain::~TfrmMain() {
  FormDestroy();
}

void TfrmMain::BuildLook() {
  move(kDesignLeft, kDesignTop);
  setFixedSize(kSide, kSide);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, kNavy);
  setPalette(white);

  pnlMain = new QFrame(this);
  pnlMain->setObjectName(QStringLiteral("pnlMain"));
  pnlMain->setGeometry(0, 0, kSide, kSide);
  pnlMain->setFrameStyle(QFrame::Box | QFrame::Plain);
  pnlMain->setLineWidth(1);
  QPalette border = white;
  border.setColor(QPalette::WindowText, Qt::black);
  pnlMain->setPalette(border);
  pnlMain->setAutoFillBackground(true);
  pnlMain->installEventFilter(this);

  auto label = [this, &white](const char* name, const char* caption, QRect geometry) {
    auto* l = new QLabel(QString::fromLatin1(caption), pnlMain);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setPalette(white);
    // The panel takes every press, move and double-click, wherever on the window.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };
  lbl1 = label("lbl1", messages::kIdleCaption, QRect(1, 9, 117, 16));
  lbl1->setWordWrap(true);
  lbl1->setFont(WindowFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 13, true));
  img1 = label("img1", "", QRect(35, 33, 48, 48));
  lbl2 = label("lbl2", "WavPack", QRect(1, 89, 117, 13));
  lbl2->setFont(WindowFont({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, 11, false));
  ShowPicture(ProgramIcon(devicePixelRatioF()));

  tmr1 = new QTimer(this);
  tmr1->setInterval(400);
  connect(tmr1, &QTimer::timeout, this, &TfrmMain::tmr1Timer);
}

QAction* TfrmMain::AddItem(QMenu* menu, const char* name, const char* caption,
                           void (TfrmMain::*handler)(), bool checkable) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(checkable);
  // Marks are set from the options after every command, never left to the click itself.
  connect(action, &QAction::triggered, this, [this, handler] {
    Guarded([&] { (this->*handler)(); });
    SyncMarks();
  });
  return action;
}

void TfrmMain::BuildMenu() {
  pmMenu = new QMenu(this);
  pmMenu->setObjectName(QStringLiteral("pmMenu"));
  auto submenu = [](QMenu* parent, const char* name, const char* caption) {
    QMenu* sub = parent->addMenu(QString::fromLatin1(caption));
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
  };
  // Radio items show dots: each sits in an exclusive group that may also have none checked.
  auto radio = [this](QAction* action, QActionGroup*& group) {
    if (!group) {
      group = new QActionGroup(this);
      group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    group->addAction(action);
    return action;
  };
  QActionGroup* modes = nullptr;
  QActionGroup* outputGroup = nullptr;
  QActionGroup* imageGroup = nullptr;

  pmCancel = AddItem(pmMenu, "pmCancel", "Cancel", &TfrmMain::pmCancelClick);
  pmCancel->setVisible(false);
  QMenu* pmPreset = submenu(pmMenu, "pmPreset", "Lossless Modes");
  pmHigh = radio(AddItem(pmPreset, "pmHigh", "High", &TfrmMain::pmHighClick, true), modes);
  pmFast = radio(AddItem(pmPreset, "pmFast", "Fast", &TfrmMain::pmFastClick, true), modes);
  QMenu* pmLossy = submenu(pmMenu, "pmLossy", "Lossy Modes");
  pm256 = radio(AddItem(pmLossy, "pm256", "256 kbps", &TfrmMain::pm256Click, true), modes);
  pm320 = radio(AddItem(pmLossy, "pm320", "320 kbps", &TfrmMain::pm320Click, true), modes);
  pm384 = radio(AddItem(pmLossy, "pm384", "384 kbps", &TfrmMain::pm384Click, true), modes);
  pm448 = radio(AddItem(pmLossy, "pm448", "448 kbps", &TfrmMain::pm448Click, true), modes);
  pm512 = radio(AddItem(pmLossy, "pm512", "512 kbps", &TfrmMain::pm512Click, true), modes);
  pmLossy->addSeparator()->setObjectName(QStringLiteral("N1"));
  pmDisableJS =
      AddItem(pmLossy, "pmDisableJS", "Disable Joint Stereo", &TfrmMain::pmDisableJSClick, true);
  pmRestore = AddItem(pmLossy, "pmRestore", "Create Restore File", &TfrmMain::pmRestoreClick, true);
  QMenu* pmOptions = submenu(pmMenu, "pmOptions", "Options");
  pmSFX = AddItem(pmOptions, "pmSFX", "Self Extracting", &TfrmMain::pmSFXClick, true);
  QMenu* pmMode = submenu(pmOptions, "pmMode", "Mode");
  pmStayOnTop = AddItem(pmMode, "pmStayOnTop", "Stay On Top", &TfrmMain::pmStayOnTopClick, true);
  pmMinimizeDOS =
      AddItem(pmMode, "pmMinimizeDOS", "Minimize DOS Window", &TfrmMain::pmMinimizeDOSClick, true);
  pmDeleteSource = AddItem(pmMode, "pmDeleteSource", "Delete Source Files",
                           &TfrmMain::pmDeleteSourceClick, true);
  QMenu* pmOutput = submenu(pmOptions, "pmOutput", "Output");
  AddItem(pmOutput, "pmSetOutputDirectory", "Set Output Directory...",
          &TfrmMain::pmSetOutputDirectoryClick);
  pmSourceDir = radio(
      AddItem(pmOutput, "pmSourceDir", "Use Default Directory", &TfrmMain::pmSourceDirClick, true),
      outputGroup);
  QMenu* pmPrograms = submenu(pmOptions, "pmPrograms", "Programs");
  AddItem(pmPrograms, "pmSetEncoder", "Set Encoder...", &TfrmMain::pmSetEncoderClick);
  AddItem(pmPrograms, "pmSetDecoder", "Set Decoder...", &TfrmMain::pmSetDecoderClick);
  QMenu* pmImage = submenu(pmOptions, "pmImage", "Image");
  AddItem(pmImage, "pmSelectImage", "Select New Image...", &TfrmMain::pmSelectImageClick);
  pmDefaultImage = radio(
      AddItem(pmImage, "pmDefaultImage", "Use Default Image", &TfrmMain::pmDefaultImageClick, true),
      imageGroup);
  AddItem(pmMenu, "pmAbout", "About", &TfrmMain::pmAboutClick);
  AddItem(pmMenu, "pmExit", "Exit", &TfrmMain::pmExitClick);
  connect(pmMenu, &QMenu::aboutToShow, this, &TfrmMain::SyncMarks);
}

void TfrmMain::FormCreate() {
  WindowPosition position{x(), y()};
  settings_.Load(options_, position);
  move(position.Left, position.Top);
  SyncMarks();
  if (FilePresent(options_.image)) {
    try {
      ShowPicture(LoadPicture(options_.image));
    } catch (const std::exception& error) {
      // The rest of the start-up does not run after a picture that will not load.
      ShowErrorBox(error.what());
      return;
    }
  }
  if (options_.stayOnTop) ApplyStayOnTop(true);
}

void TfrmMain::FormDestroy() {
  Guarded([this] { settings_.Save(options_, WindowPosition{x(), y()}); });
}

void TfrmMain::FormCloseQuery() {
  converter_.Cancel();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
  QuitProgram();
}

void TfrmMain::QuitProgram() {
  // The running tool is not waited for: it finishes its file on its own.
  converter_.Cancel();
  emit quitRequested();
  QCoreApplication::quit();
}

void TfrmMain::ApplyStayOnTop(bool onTop) {
  if (onTop == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const bool shown = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides a shown window
  move(at);
  if (shown) show();
}

void TfrmMain::ShowPicture(const QImage& picture) {
  img1->setPixmap(FitPicture(picture, 48, devicePixelRatioF()));
}

// --- the batch's view ---

void TfrmMain::SetBusy() {
  pmCancel->setVisible(true);
  tmr1->start();
}

void TfrmMain::SetIdle() {
  tmr1->stop();
  img1->setVisible(true);
  lbl1->setText(QString::fromLatin1(messages::kIdleCaption));
  pmCancel->setVisible(false);
}

Answer TfrmMain::MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                            Icon icon) {
  return AskUser(text, caption, buttons, icon);
}

void TfrmMain::ShowNotice(const std::string& text) {
  quillmere::ShowNotice(text);
}

void TfrmMain::ShowError(const std::string& message) {
  ShowErrorBox(message);
}

// --- check marks ---

void TfrmMain::UncheckMenus() {
  for (QAction* item : {pmHigh, pmFast, pm256, pm320, pm384, pm448, pm512}) {
    item->setChecked(false);
  }
}

void TfrmMain::SetChecks() {
  QAction* const items[] = {pmHigh, pmFast, pm256, pm320, pm384, pm448, pm512};
  if (const auto index = checkedModeIndex(options_.mode)) items[*index]->setChecked(true);
}

void TfrmMain::SyncMarks() {
  UncheckMenus();
  SetChecks();
  pmMinimizeDOS->setChecked(options_.minimize);
  pmDeleteSource->setChecked(options_.deleteSource);
  pmStayOnTop->setChecked(options_.stayOnTop);
  pmSFX->setChecked(options_.selfExtracting);
  pmRestore->setChecked(options_.restoreFile);
  pmDisableJS->setChecked(options_.disableJointStereo);
  pmSourceDir->setChecked(options_.outputDir.empty());
  pmDefaultImage->setChecked(options_.image.empty());
}

// --- drops, mouse and timer ---

void TfrmMain::fdFilesDrop(TFileDrop* sender) {
  // Handled once the drag-and-drop exchange is over, so that the dragging program is never
  // held up behind a message box.
  QTimer::singleShot(0, this, [this, files = sender->Files()] {
    Guarded([&] { converter_.fdFilesDrop(files); });
    SyncMarks();  // the delete-source warning may have turned its option off
  });
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched != pnlMain) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pnlMainMouseDown(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      pnlMainMouseMove(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      pnlMainDblClick();
      return true;
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) {
        pmMenu->popup(mouse->globalPosition().toPoint());
      }
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) {
    QWidget* focused = focusWidget() ? focusWidget() : this;
    pmMenu->popup(focused->mapToGlobal(QPoint(0, 0)));
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfrmMain::pnlMainMouseDown(QMouseEvent* event) {
  DownX = qRound(event->position().x());
  DownY = qRound(event->position().y());
}

void TfrmMain::pnlMainMouseMove(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
  // Wayland lets no client place its own window: the compositor moves it.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    if (windowHandle()) windowHandle()->startSystemMove();
    return;
  }
  const int X = qRound(event->position().x());
  const int Y = qRound(event->position().y());
  move(x() + X - DownX, y() + Y - DownY);
}

void TfrmMain::pnlMainDblClick() {
  QuitProgram();
}

void TfrmMain::tmr1Timer() {
  img1->setVisible(!img1->isVisible());
}

// --- menu commands ---

void TfrmMain::pmHighClick() {
  chooseMode(options_, 0);
}
void TfrmMain::pmFastClick() {
  chooseMode(options_, 1);
}
void TfrmMain::pm256Click() {
  chooseMode(options_, 2);
}
void TfrmMain::pm320Click() {
  chooseMode(options_, 3);
}
void TfrmMain::pm384Click() {
  chooseMode(options_, 4);
}
void TfrmMain::pm448Click() {
  chooseMode(options_, 5);
}
void TfrmMain::pm512Click() {
  chooseMode(options_, 6);
}

void TfrmMain::pmDisableJSClick() {
  options_.disableJointStereo = !options_.disableJointStereo;
}
void TfrmMain::pmRestoreClick() {
  options_.restoreFile = !options_.restoreFile;
}
void TfrmMain::pmSFXClick() {
  options_.selfExtracting = !options_.selfExtracting;
}

void TfrmMain::pmStayOnTopClick() {
  ApplyStayOnTop(!options_.stayOnTop);
  options_.stayOnTop = !options_.stayOnTop;
}

void TfrmMain::pmMinimizeDOSClick() {
  options_.minimize = !options_.minimize;
}
void TfrmMain::pmDeleteSourceClick() {
  options_.deleteSource = !options_.deleteSource;
}

void TfrmMain::pmSetOutputDirectoryClick() {
  if (const auto folder = BrowseForFolder(this, options_.outputDir)) options_.outputDir = *folder;
}

void TfrmMain::pmSourceDirClick() {
  options_.outputDir.clear();
}

void TfrmMain::ChooseProgram(std::string& field, const char* filterName, const char* toolName) {
  QFileDialog dialog(this);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(
      QStringLiteral("%1 (%2)").arg(QLatin1String(filterName), QLatin1String(toolName)));
  // A bare name is found on PATH: open where it is found, so that OK keeps a working path.
  const auto resolved = ResolveProgram(field);
  const QFileInfo current(FromBytes(resolved ? *resolved : field));
  if (current.dir().exists()) dialog.setDirectory(current.dir());
  dialog.selectFile(current.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  field = ToBytes(dialog.selectedFiles().constFirst());
}

void TfrmMain::pmSetEncoderClick() {
  ChooseProgram(options_.encoder, "WavPack", "wavpack");
}
void TfrmMain::pmSetDecoderClick() {
  ChooseProgram(options_.decoder, "WavUnPack", "wvunpack");
}

void TfrmMain::pmSelectImageClick() {
  QFileDialog dialog(this);
  dialog.setObjectName(QStringLiteral("odImage"));
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(PictureFilter());
  if (!options_.image.empty()) dialog.selectFile(FromBytes(options_.image));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  options_.image = ToBytes(dialog.selectedFiles().constFirst());
  ShowPicture(LoadPicture(options_.image));
}

void TfrmMain::pmDefaultImageClick() {
  ShowPicture(ProgramIcon(devicePixelRatioF()));
  options_.image.clear();
}

void TfrmMain::pmCancelClick() {
  converter_.Cancel();
  lbl1->setText(QStringLiteral("Cancel"));
}

void TfrmMain::pmAboutClick() {
  if (ShowAbout) ShowAbout();
}

void TfrmMain::pmExitClick() {
  QuitProgram();
}

}  // namespace quillmere
