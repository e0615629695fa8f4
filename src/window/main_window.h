// The drop window: a small borderless square that takes dropped files, carries the menu and
// shows the batch's busy and idle looks. It wires events to the engine and the shell and holds
// no conversion logic of its own.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>

#include "engine/batch.h"
#include "engine/options.h"
#include "engine/services.h"
#include "settings/settings_store.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QTimer;

namespace quillmere {

class TFileDrop;

class TfrmMain final : public QWidget, public BatchView {
  Q_OBJECT
 public:
  // Loads the settings from `settingsPath` and brings the window in line with them.
  TfrmMain(Options& options, ShellServices& shell, std::string settingsPath);
  // Saves the settings.
  ~TfrmMain() override;

  // Shows the about box; set by the program once the box exists.
  std::function<void()> ShowAbout;

  // The batch's view.
  void SetBusy() override;
  void SetIdle() override;
  Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                    Icon icon) override;
  void ShowNotice(const std::string& text) override;
  void ShowError(const std::string& message) override;

  const Converter& converter() const { return converter_; }
  QMenu* menu() const { return pmMenu; }

 signals:
  // Exit, a double-click or a close request: the program is ending.
  void quitRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLook();
  void BuildMenu();
  QAction* AddItem(QMenu* menu, const char* name, const char* caption, void (TfrmMain::*handler)(),
                   bool checkable = false);
  void FormCreate();
  void FormDestroy();
  void FormCloseQuery();
  void ApplyStayOnTop(bool onTop);
  void ShowPicture(const QImage& picture);
  void QuitProgram();

  void UncheckMenus();
  void SetChecks();
  void SyncMarks();

  void fdFilesDrop(TFileDrop* sender);
  void pnlMainMouseDown(QMouseEvent* event);
  void pnlMainMouseMove(QMouseEvent* event);
  void pnlMainDblClick();
  void tmr1Timer();

  void pmCancelClick();
  void pmHighClick();
  void pmFastClick();
  void pm256Click();
  void pm320Click();
  void pm384Click();
  void pm448Click();
  void pm512Click();
  void pmDisableJSClick();
  void pmRestoreClick();
  void pmSFXClick();
  void pmStayOnTopClick();
  void pmMinimizeDOSClick();
  void pmDeleteSourceClick();
  void pmSetOutputDirectoryClick();
  void pmSourceDirClick();
  void pmSetEncoderClick();
  void pmSetDecoderClick();
  void pmSelectImageClick();
  void pmDefaultImageClick();
  void pmAboutClick();
  void pmExitClick();

  void ChooseProgram(std::string& field, const char* filterName, const char* toolName);

  Options& options_;
  SettingsStore settings_;
  Converter converter_;

  QFrame* pnlMain;
  QLabel* lbl1;
  QLabel* img1;
  QLabel* lbl2;
  TFileDrop* fdFiles;
  QTimer* tmr1;
  QMenu* pmMenu;
  QAction* pmCancel;
  QAction* pmHigh;
  QAction* pmFast;
  QAction* pm256;
  QAction* pm320;
  QAction* pm384;
  QAction* pm448;
  QAction* pm512;
  QAction* pmDisableJS;
  QAction* pmRestore;
  QAction* pmSFX;
  QAction* pmStayOnTop;
  QAction* pmMinimizeDOS;
  QAction* pmDeleteSource;
  QAction* pmSourceDir;
  QAction* pmDefaultImage;

  int DownX = 0;
  int DownY = 0;
};

}  // namespace quillmere
