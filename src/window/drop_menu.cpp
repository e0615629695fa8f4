// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/drop_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <iterator>

#include "engine/modes.h"
#include "window/menu_item_accessible.h"

namespace quillmere {
namespace {

// The menu's items for the engine's mode table, row by row.
struct ModeItem final {
  // The object name given to the item with QString::fromLatin1, so it must be plain Latin-1 text;
  // it names the item the same way whatever language the caption is shown in.
  const char* name;
  // Source text only, marked with QT_TRANSLATE_NOOP; menuText translates it when the item is made,
  // and the & marks the item's access key.
  const char* caption;
};
// Row i is the item for kEncoderModes[i]; the constructor puts each row into the lossless or lossy
// submenu by that mode's lossless flag, so this order follows the engine's table, not the menu's
// look.
constexpr ModeItem kModeItems[] = {
    {"highModeAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&High")},
    {"fastModeAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Fast")},
    {"lossy256Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&256 kbps")},
    {"lossy320Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&320 kbps")},
    {"lossy384Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "3&84 kbps")},
    {"lossy448Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&448 kbps")},
    {"lossy512Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&512 kbps")},
};
// Stops the build when the engine's table gains or loses a mode without a row here; it cannot tell
// if two rows are swapped.
static_assert(std::size(kModeItems) == kEncoderModes.size());

// The encoder's extra processing levels, row by row from 0 (none).
constexpr ModeItem kExtraItems[] = {
    {"extraOffAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Off")},
    {"extra1Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&1")},
    {"extra2Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&2")},
    {"extra3Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&3")},
    {"extra4Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&4 (very slow)")},
    {"extra5Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&5 (very slow)")},
    {"extra6Action", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&6 (very slow)")},
};
// Levels run from 0 to kMaxExtraProcessing inclusive, so there is one row more than the maximum:
// with a maximum of 6, seven rows, indexed by level in the constructor.
static_assert(std::size(kExtraItems) == kMaxExtraProcessing + 1);

// In the order of ReplayGain's values.
constexpr ModeItem kReplayGainItems[] = {
    {"replayGainOffAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Off")},
    {"replayGainTrackAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Track")},
    {"replayGainAlbumAction", QT_TRANSLATE_NOOP("quillmere::MainWindow", "Track and &Album")},
};
// Each row index is turned back into ReplayGain(value), so row 0 is the enum's value 0 and the
// last row is TrackAndAlbum.
static_assert(std::size(kReplayGainItems) == std::size_t(ReplayGain::TrackAndAlbum) + 1);

// The items' words keep the drop window's context, where their translations are.
QString menuText(const char* text) {
  // The context must be the same string as in every QT_TRANSLATE_NOOP here; with no translation
  // found, translate returns the source text unchanged, access-key ampersand included.
  return QCoreApplication::translate("quillmere::MainWindow", text);
}

// Both the submenu and the action that opens it in the parent carry the same object name, so
// either one can be looked up by it.
QMenu* addSubmenu(QMenu* parent, const char* name, const QString& caption) {
  QMenu* sub = parent->addMenu(caption);
  sub->setObjectName(QString::fromLatin1(name));
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  // Item tooltips show only where a menu enables them; the top menu does so itself in the
  // constructor.
  sub->setToolTipsVisible(true);
  // Read where a screen reader enters it; its item's words without the access key.
  sub->setAccessibleName(sub->menuAction()->iconText());
  return sub;
}

// Radio items show dots: each sits in an exclusive group that may also have none checked.
QAction* asRadio(QAction* action, QActionGroup* group) {
  // ExclusiveOptional keeps at most one item checked but lets syncMarks clear them all, as happens
  // to the modes when checkedModeIndex finds no row for the current mode.
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  group->addAction(action);
  return action;
}

}  // namespace

// The items change the Options held by reference in place, so settings must outlive the menu.
DropMenu::DropMenu(Options& settings, QWidget* parent) : QMenu(parent), options_(settings) {
  installMenuItemAccessibility();
  setObjectName(QStringLiteral("contextMenu"));
  setAccessibleName(menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Quillmere menu")));
  setToolTipsVisible(true);

  // Cancel and Show Batch Window start hidden; only setBusy and setBatchReachable show them.
  cancelItem_ = addCommand(this, "cancelAction",
                           menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Cancel")),
                           MenuCommand::Cancel);
  cancelItem_->setVisible(false);
  showBatchItem_ =
      addCommand(this, "showBatchWindowAction",
                 menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Show Batch Window")),
                 MenuCommand::ShowBatchWindow);
  showBatchItem_->setVisible(false);
  addCommand(this, "addFilesAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Add Files...")),
             MenuCommand::AddFiles);
  QMenu* lossless =
      addSubmenu(this, "losslessMenu",
                 menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Lossless Modes")));
  QMenu* lossy = addSubmenu(this, "lossyMenu",
                            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Loss&y Modes")));
  // One group spans both submenus, so checking a lossy mode unchecks a lossless one and the other
  // way round.
  auto* modes = new QActionGroup(this);
  // row is at once the index into kEncoderModes, into kModeItems and into modeItems_, which
  // syncMarks compares with checkedModeIndex.
  for (std::size_t row = 0; row < kEncoderModes.size(); ++row) {
    QMenu* submenu = kEncoderModes[row].lossless ? lossless : lossy;
    QAction* item = submenu->addAction(menuText(kModeItems[row].caption));
    item->setObjectName(QString::fromLatin1(kModeItems[row].name));
    item->setCheckable(true);
    asRadio(item, modes);
    // row is captured by value; chooseMode sets the options for that table row, and the marks are
    // then set again from the options.
    connect(item, &QAction::triggered, this, [this, row] {
      chooseMode(options_, row);
      syncMarks();
    });
    modeItems_.push_back(item);
  }
  lossy->addSeparator()->setObjectName(QStringLiteral("lossySeparator"));
  addToggle(lossy, "disableJointStereoAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Disable Joint Stereo")),
            &Options::disableJointStereo);
  addToggle(lossy, "restoreFileAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Create Restore File")),
            &Options::restoreFile);

  QMenu* options = addSubmenu(this, "optionsMenu",
                              menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Options")));
  // An ordinary switch whatever the encoder: where it has no -e, the batch makes the files
  // without it and says so at its end.
  addToggle(options, "selfExtractingAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Self Extracting")),
            &Options::selfExtracting);
  addToggle(options, "parallelAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "P&arallel Conversions")),
            &Options::parallel);
  addToggle(options, "storeMd5Action",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "S&tore MD5 Checksum")),
            &Options::storeMd5);
  // Checks read the blocks' checksums only, rather than decoding everything.
  addToggle(options, "quickCheckAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Quick Check")),
            &Options::quickCheck);
  QMenu* extra =
      addSubmenu(options, "extraProcessingMenu",
                 menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Extra Processing")));
  // Levels are pushed from 0 up, so extraItems_[level] is the item for an extraProcessing value of
  // level.
  auto* levels = new QActionGroup(this);
  for (int level = 0; level <= kMaxExtraProcessing; ++level) {
    QAction* item = asRadio(extra->addAction(menuText(kExtraItems[level].caption)), levels);
    item->setObjectName(QString::fromLatin1(kExtraItems[level].name));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, level] {
      options_.extraProcessing = level;
      syncMarks();
    });
    extraItems_.push_back(item);
  }
  QMenu* gain = addSubmenu(options, "replayGainMenu",
                           menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&ReplayGain")));
  auto* gains = new QActionGroup(this);
  // Pushed in enum order, so replayGainItems_[value] stands for ReplayGain(value).
  for (std::size_t value = 0; value < std::size(kReplayGainItems); ++value) {
    QAction* item = asRadio(gain->addAction(menuText(kReplayGainItems[value].caption)), gains);
    item->setObjectName(QString::fromLatin1(kReplayGainItems[value].name));
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, value] {
      options_.replayGain = ReplayGain(value);
      syncMarks();
    });
    replayGainItems_.push_back(item);
  }
  QMenu* mode = addSubmenu(options, "modeMenu",
                           menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Mode")));
  addToggle(mode, "stayOnTopAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Stay On Top")),
            &Options::stayOnTop);
  addToggle(mode, "minimizeAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Minimize DOS Window")),
            &Options::minimize);
  addToggle(mode, "deleteSourceAction",
            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Delete Source Files")),
            &Options::deleteSource);
  QMenu* output = addSubmenu(options, "outputMenu",
                             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Output")));
  addCommand(output, "setOutputFolderAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Set Output Directory...")),
             MenuCommand::SetOutputFolder);
  // A group of its own lets syncMarks clear this dot; choosing it empties outputDir, which
  // syncMarks reads as the default directory being in use.
  sourceFolderItem_ = asRadio(output->addAction(menuText(QT_TRANSLATE_NOOP(
                                  "quillmere::MainWindow", "&Use Default Directory"))),
                              new QActionGroup(this));
  sourceFolderItem_->setObjectName(QStringLiteral("sourceFolderAction"));
  sourceFolderItem_->setCheckable(true);
  connect(sourceFolderItem_, &QAction::triggered, this, [this] {
    options_.outputDir.clear();
    syncMarks();
  });
  QMenu* programs = addSubmenu(options, "programsMenu",
                               menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Programs")));
  addCommand(programs, "setEncoderAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Set &Encoder...")),
             MenuCommand::SetEncoder);
  addCommand(programs, "setDecoderAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Set &Decoder...")),
             MenuCommand::SetDecoder);
  QMenu* image = addSubmenu(options, "imageMenu",
                            menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Image")));
  addCommand(image, "selectImageAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Select New Image...")),
             MenuCommand::SelectImage);
  // A command rather than a switch: its click emits DefaultImage for the owner to act on, while
  // its dot follows only whether options_.image is empty.
  defaultPictureItem_ =
      asRadio(addCommand(image, "defaultImageAction",
                         menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "&Use Default Image")),
                         MenuCommand::DefaultImage),
              new QActionGroup(this));
  defaultPictureItem_->setCheckable(true);
  // WavPack files that exist: checked, or given their ReplayGain; nothing else of them changes.
  // Kept together after the options, so that the items above keep their places.
  addCommand(this, "checkFilesAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Chec&k Files...")),
             MenuCommand::CheckFiles);
  addCommand(this, "checkFolderAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Check Fol&der...")),
             MenuCommand::CheckFolder);
  addCommand(this, "addReplayGainAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Add Replay&Gain...")),
             MenuCommand::AddReplayGain);
  addCommand(this, "addReplayGainToFolderAction",
             menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "Add ReplayGain &to Folder...")),
             MenuCommand::AddReplayGainToFolder);
  addCommand(this, "aboutAction", menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "A&bout")),
             MenuCommand::About);
  addCommand(this, "exitAction", menuText(QT_TRANSLATE_NOOP("quillmere::MainWindow", "E&xit")),
             MenuCommand::Exit);
}

// The action is returned so callers can keep it as a member or put it in a radio group.
QAction* DropMenu::addCommand(QMenu* menu, const char* name, const QString& caption,
                              MenuCommand command) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // Marks are set from the options after every command, never left to the click itself; a
  // command that asks first sets them again once answered.
  connect(action, &QAction::triggered, this, [this, command] {
    // With the usual direct connection, the handlers run before syncMarks, so options they change
    // at once show in the marks straight away.
    emit commandChosen(command);
    syncMarks();
  });
  return action;
}

// field points to a bool member of Options, so one lambda serves every switch; a click flips the
// stored value rather than reading the action's own checked state.
QAction* DropMenu::addToggle(QMenu* menu, const char* name, const QString& caption,
                             bool Options::*field) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(true);
  connect(action, &QAction::triggered, this, [this, field] {
    options_.*field = !(options_.*field);
    // Only the stay-on-top switch is signalled, with its new value.
    if (field == &Options::stayOnTop) emit stayOnTopChanged(options_.stayOnTop);
    syncMarks();
  });
  // Kept so syncMarks can set each switch's mark from its own field.
  toggles_.emplace_back(action, field);
  return action;
}

// Sets every mark from the options alone, so a check that Qt toggled on click is put back when the
// options did not change; if the current mode has no row, checked is empty and every mode item is
// unchecked.
void DropMenu::syncMarks() {
  const auto checked = checkedModeIndex(options_.mode);
  for (std::size_t row = 0; row < modeItems_.size(); ++row) {
    modeItems_[row]->setChecked(checked && *checked == row);
  }
  for (const auto& [item, field] : toggles_) item->setChecked(options_.*field);
  for (std::size_t level = 0; level < extraItems_.size(); ++level) {
    // An extraProcessing value outside 0 to kMaxExtraProcessing leaves every level item unchecked.
    extraItems_[level]->setChecked(options_.extraProcessing == int(level));
  }
  for (std::size_t value = 0; value < replayGainItems_.size(); ++value) {
    replayGainItems_[value]->setChecked(options_.replayGain == ReplayGain(value));
  }
  // An empty outputDir stands for the default directory, and an empty image for the default
  // picture.
  sourceFolderItem_->setChecked(options_.outputDir.empty());
  defaultPictureItem_->setChecked(options_.image.empty());
}

// Cancel is in the menu only while busy is true.
void DropMenu::setBusy(bool busy) {
  cancelItem_->setVisible(busy);
}

// Show Batch Window is in the menu only while reachable is true.
void DropMenu::setBatchReachable(bool reachable) {
  showBatchItem_->setVisible(reachable);
}

}  // namespace quillmere
