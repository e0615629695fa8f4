// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/batch_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

#include "console/consoles.h"
#include "model/batch_model.h"
#include "model/gain_text.h"
#include "model/path_text.h"
#include "window/console_view.h"
#include "window/flat_progress_bar.h"
#include "window/progress_value.h"
#include "window/status_line.h"

namespace quillmere {
namespace {

// When the rows are seen, and whether the drop was still being looked at: read by the
// benchmarks.
Q_LOGGING_CATEGORY(lcBatchWindow, "quillmere.batchwindow", QtWarningMsg)

QString aboutLeft(double seconds) {
  if (seconds >= 90) {
    return BatchWindow::tr("About %1 min left").arg(std::lround(seconds / 60));
  }
  // Rounded up to five seconds: a figure that changes every tick is noise.
  const long shown = std::max(5L, 5 * std::lround(std::ceil(seconds / 5)));
  return BatchWindow::tr("About %1 s left").arg(shown);
}

}  // namespace

// Rows' tooltips show file names, and a name may read as markup: Qt would render it, loading
// any picture it names. Each tooltip is shown as the plain text it is. The row of the file in
// the console, while nothing is selected, is drawn bold.
class BatchWindow::RowDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int current = -1;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.row() == current) option->font.setBold(true);
  }

 public:
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const QString text = index.data(Qt::ToolTipRole).toString();
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpacePre),
                         view, option.rect);
    }
    return true;
  }
};

BatchWindow::BatchWindow(BatchModel& model, Consoles& consoles, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      consoles_(consoles),
      overall_(new StatusLine(this)),
      timeLeft_(new StatusLine(this)),
      bar_(new FlatProgressBar(this)),
      list_(new QTableView(this)),
      consoleView_(new ConsoleView(this)),
      // Each button with its own access key, unique in the window with the console's too.
      stop_(new QPushButton(tr("&Stop"), this)),
      stopAll_(new QPushButton(tr("S&top All"), this)),
      close_(new QPushButton(tr("&Close"), this)),
      refreshTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("batchWindow"));
  // A drop is often made from a file manager while the user goes on typing elsewhere: the
  // window shows up without taking the keyboard.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // In lines and characters of the system's font, which may be large.
  {
    const QFontMetrics metrics = fontMetrics();
    resize(std::max(600, metrics.averageCharWidth() * 90), std::max(460, metrics.height() * 26));
  }
  overall_->setObjectName(QStringLiteral("overallLine"));
  timeLeft_->setObjectName(QStringLiteral("timeLeftLine"));
  bar_->setObjectName(QStringLiteral("overallProgressBar"));
  list_->setObjectName(QStringLiteral("fileList"));
  consoleView_->setObjectName(QStringLiteral("consoleView"));
  stop_->setObjectName(QStringLiteral("stopButton"));
  stopAll_->setObjectName(QStringLiteral("stopAllButton"));
  close_->setObjectName(QStringLiteral("closeButton"));
  // No accessible name of its own: a screen reader names the window by its title, which says
  // what the batch is doing.
  overall_->setAccessibleDescription(tr("Files done so far"));
  timeLeft_->setAccessibleDescription(tr("Time left"));
  bar_->setAccessibleName(tr("Overall progress"));
  list_->setAccessibleName(tr("Files"));
  list_->setAccessibleDescription(
      tr("Each file of the batch and its state; a finished file can be dragged out"));
  stop_->setAccessibleDescription(tr("Stops the selected file"));
  stopAll_->setAccessibleDescription(tr("Stops every file that has not finished"));

  bar_->setRange(0, 1000);
  bar_->setValue(0);
  timeLeft_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the longest estimate from the start: it is never cut short, and the counts beside
  // it keep their place when it comes, changes or goes.
  timeLeft_->setMinimumWidth(
      timeLeft_->fontMetrics().horizontalAdvance(aboutLeft(99 * 60) + QStringLiteral("  ")));
  {
    QSizePolicy policy = timeLeft_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    timeLeft_->setSizePolicy(policy);
  }
  // A table without grid or row numbers, not a tree view: a tree view asks the X server where
  // the pointer is on every paint and waits for the answer, which at the opening of a batch,
  // with the server busy mapping the window, held the event loop for up to 13 ms.
  list_->setModel(&model_);
  delegate_ = new RowDelegate(list_);
  list_->setItemDelegate(delegate_);
  // A finished file's row carries its output to a file manager or a player.
  list_->setDragEnabled(true);
  list_->setDragDropMode(QAbstractItemView::DragOnly);
  list_->setDefaultDropAction(Qt::CopyAction);
  list_->setShowGrid(false);
  list_->setWordWrap(false);
  list_->setTabKeyNavigation(false);  // Tab leaves the list, as it leaves any other list
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows as high as the font: the system's, however large.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The names take what they need, up to a third of the list; the state and the result, which
  // carry the reasons, share the rest, however wide the window. A cell that still cuts its text
  // short has it whole in the row's tooltip and in the console's status below.
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  list_->horizontalHeader()->resizeSection(0, list_->fontMetrics().averageCharWidth() * 24);

  auto* top = new QHBoxLayout;
  top->addWidget(overall_, 1);
  top->addWidget(timeLeft_);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(list_);
  splitter->addWidget(consoleView_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);
  // Room for a screenful of rows from the start, in the system's font, however large.
  const int rowHeight = list_->verticalHeader()->defaultSectionSize();
  splitter->setSizes({rowHeight * 9, rowHeight * 9});
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(stop_);
  buttons->addWidget(stopAll_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(bar_);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  refreshTimer_->setSingleShot(true);
  refreshTimer_->setInterval(kRefreshMs);
  connect(refreshTimer_, &QTimer::timeout, this, &BatchWindow::refresh);
  connect(&model_, &BatchModel::touched, this, &BatchWindow::changed);
  // A drop's first row is selected when nothing is yet.
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            qCDebug(lcBatchWindow)
                << "shows" << last + 1 << "rows" << (model_.isLooking() ? "looking" : "listed");
            fitNames(first, last);
            if (!list_->currentIndex().isValid() && !followedFile_) follow(first);
          });
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { currentChanged(current); });
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (const auto id = shownFile()) emit stopRequested(*id);
  });
  connect(stopAll_, &QPushButton::clicked, this, &BatchWindow::stopAllRequested);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  // The desktop's Close keys, and Ctrl+W by name too: without a desktop's key theme Close is
  // Ctrl+F4 alone. A key given twice would be ambiguous and close nothing.
  QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    if (!closeKeys.contains(keys)) closeKeys << keys;
  }
  for (const QKeySequence& keys : std::as_const(closeKeys)) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
  }
  connect(consoleView_, &ConsoleView::overwriteAnswered, this, &BatchWindow::answered);
  connect(&consoles_, &Consoles::started, this, &BatchWindow::toolStarted);
  connect(&model_, &BatchModel::askingChanged, this, &BatchWindow::askingChanged);
  refresh();
}

// The consoles outlive the window: the one in view may let its document go.
BatchWindow::~BatchWindow() {
  consoleView_->setConsole(nullptr);
}

void BatchWindow::open(bool minimized) {
  clear();
  followNewest_ = true;
  followed_.invalidate();
  if (model_.rowCount() > 0) follow(0);  // rows listed before the window opened
  refresh();
  qCDebug(lcBatchWindow) << "opened with" << model_.rowCount() << "rows"
                         << (model_.isLooking() ? "looking" : "listed");
  if (minimized) {
    // X11 maps a window iconic by its WM_HINTS, which Qt writes when the state is set; a window
    // made ahead (prepare()) and moved since is given its place while it is shown, and that
    // wrote the hints back to Normal. In place beforehand, it opens minimized.
    if (!isVisible() && windowHandle()) windowHandle()->setGeometry(geometry());
    showMinimized();
  } else {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
  }
}

void BatchWindow::prepare() {
  if (isVisible() || testAttribute(Qt::WA_WState_Created)) return;
  create();
  // Drawn once into its own backing store, unseen: the fonts, glyphs and style pieces that the
  // first paint needs are then ready, and so is the store's memory, which the first paint
  // would otherwise touch page by page (on some machines a page fault costs tens of
  // microseconds, and a window's store is hundreds of pages). Each made that paint, and the
  // opening of the first batch, tens of milliseconds longer.
  QBackingStore* store = backingStore();
  if (!store) {
    grab();
    return;
  }
  const QRect all = rect();
  store->resize(size());
  store->beginPaint(all);
  if (QPaintDevice* device = store->paintDevice()) render(device, QPoint(), all);
  store->endPaint();
}

// A file's tool started: its console is there to show.
void BatchWindow::toolStarted(FileId id) {
  const int row = model_.rowOf(id);
  if (row >= 0 && !list_->currentIndex().isValid() && !followedFile_) {
    follow(row);
  } else if (row >= 0 && followNewest_) {
    // Following the newest file moves the selection and swaps the console on the next tick,
    // not at every start: with short files that is hundreds of relayouts and repaints a second
    // on the UI thread, which measurably slowed the batch itself.
    followRow_ = row;
    changed();
  }
  if (shownFile() == id) showSelected();
}

void BatchWindow::batchEnded(const BatchSummary& summary) {
  for (ToolConsole* console : consoles_.live()) console->flush();
  withoutSelfExtraction_ = summary.withoutSelfExtraction;
  refreshTimer_->stop();
  refresh();
  const auto& rows = model_.rows();
  // What did not go as asked (a source not trashed, a lossy restore, no self-extraction) keeps
  // it open too.
  // A check's rows are its report: they stay to be read.
  const bool allDone =
      summary.checked == 0 && summary.failed == 0 && summary.stopped == 0 && summary.skipped == 0 &&
      summary.notAsAsked.empty() && !summary.withoutSelfExtraction &&
      std::all_of(rows.begin(), rows.end(),
                  [](const BatchModel::Row& row) { return row.file.state == FileState::Done; });
  if (allDone) {
    // Hidden, not closed: whoever made the window decides whether it is kept for the next
    // batch. Every tool has ended, so there is no input to close.
    hide();
    // Nothing is left to look at: the rows and consoles go now rather than when the next batch
    // opens, and so does the memory they took, which a batch of thousands of files made a lot.
    QTimer::singleShot(0, this, [this] {
      if (!model_.hasEnded() || isVisible()) return;  // a new batch opened meanwhile
      clear();
      model_.release();
    });
    return;
  }
  auto shown = std::find_if(rows.begin(), rows.end(), [](const BatchModel::Row& row) {
    return row.file.state == FileState::Failed;
  });
  if (shown == rows.end()) {
    shown = std::find_if(rows.begin(), rows.end(), [](const BatchModel::Row& row) {
      return row.file.state != FileState::Done;
    });
  }
  if (shown != rows.end()) {
    // The user's own choice stays selected; otherwise what failed is shown, not selected.
    if (list_->currentIndex().isValid()) {
      select(int(shown - rows.begin()));
    } else {
      follow(int(shown - rows.begin()));
    }
  }
  // A window the user closed stays closed; one that is there comes up to show what failed.
  if (isVisible()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
  }
}

// A file came to wait for the user, or no longer does. The batch's own question is the file's
// state: one is shown at a time, and the next comes as soon as it is answered.
void BatchWindow::askingChanged(FileId id, bool asking) {
  const int row = model_.rowOf(id);
  if (row < 0) return;
  if (model_.at(row).file.state == FileState::Asking || !asking) {
    showNextQuestion();
  } else {
    bringForward(id);  // its tool asks
  }
}

void BatchWindow::showNextQuestion(std::optional<FileId> except) {
  if (questionInView() && shownFile() != except) {
    const FileId id = *shownFile();
    showSelected();
    // Selected before it asked (a drop's first row): it still comes forward, once.
    if (broughtForward_ != id) bringForward(id);
    return;
  }
  const auto& rows = model_.rows();
  const auto next = std::find_if(rows.begin(), rows.end(), [except](const BatchModel::Row& row) {
    return row.file.state == FileState::Asking && row.file.id != except;
  });
  if (next == rows.end()) {
    showSelected();
    return;
  }
  select(int(next - rows.begin()));
  showSelected();  // the question first, so that its buttons are what comes forward
  bringForward(next->file.id);
}

bool BatchWindow::questionInView() const {
  const auto id = shownFile();
  return id && model_.at(model_.rowOf(*id)).file.state == FileState::Asking;
}

// The batch takes the answer at once; the next file that asks, if any, is shown next, whatever
// the user had selected.
void BatchWindow::answered(FileId id, OverwriteAnswer answer) {
  emit overwriteAnswered(id, answer);
  showNextQuestion(id);
}

void BatchWindow::clear() {
  withoutSelfExtraction_ = false;
  followedFile_.reset();
  delegate_->current = -1;
  broughtForward_.reset();
  consoleView_->setConsole(nullptr);
  consoles_.clear();
  touched_ = false;
  followRow_ = -1;
}

ToolConsole* BatchWindow::console(FileId id) {
  return consoles_.console(id);
}

bool BatchWindow::hasEnded() const {
  return model_.hasEnded();
}

void BatchWindow::selectFile(FileId id) {
  const int row = model_.rowOf(id);
  if (row >= 0) select(row);
}

std::optional<FileId> BatchWindow::selectedFile() const {
  const QModelIndex current = list_->currentIndex();
  if (!current.isValid() || current.row() >= model_.rowCount()) return std::nullopt;
  return model_.at(current.row()).file.id;
}

std::optional<FileId> BatchWindow::shownFile() const {
  if (const auto selected = selectedFile()) return selected;
  if (followedFile_ && model_.rowOf(*followedFile_) >= 0) return followedFile_;
  return std::nullopt;
}

// The newest file is shown in the console and marked in the list, but neither selected nor
// given the focus: a screen reader hears of it only when the user goes to look.
void BatchWindow::follow(int row) {
  if (row < 0 || row >= model_.rowCount()) return;
  followedFile_ = model_.at(row).file.id;
  if (!list_->currentIndex().isValid()) {
    delegate_->current = row;
    list_->viewport()->update();
  }
  showSelected();
  updateButtons();
}

int BatchWindow::rowCount() const {
  return model_.rowCount();
}

QString BatchWindow::rowText(int row) const {
  return model_.data(model_.index(row, 0), Qt::DisplayRole).toString() + QStringLiteral(": ") +
         BatchModel::stateText(model_.at(row));
}

QString BatchWindow::overallText() const {
  return overall_->text();
}

int BatchWindow::overallProgress() const {
  return bar_->value();
}

QString BatchWindow::timeLeftText() const {
  return timeLeft_->text();
}

void BatchWindow::closeEvent(QCloseEvent* event) {
  for (ToolConsole* console : consoles_.live()) console->closeInput();
  event->accept();
}

// Rows and bars are redrawn on the next tick, once for everything that changed by then.
void BatchWindow::changed() {
  touched_ = true;
  if (!refreshTimer_->isActive()) refreshTimer_->start();
}

void BatchWindow::refresh() {
  const bool ended = model_.hasEnded();
  if (followRow_ >= 0 && !ended && followed_.isValid() && followed_.elapsed() < kFollowMs) {
    refreshTimer_->start();  // follows on a later tick
  } else if (followRow_ >= 0) {
    // A question in view stays there until it is answered.
    if (followNewest_ && !questionInView()) follow(followRow_);
    followRow_ = -1;
    followed_.start();
  }
  if (touched_) {
    model_.publishChanges();
    if (shownFile() && !consoleView_->console()) showSelected();
  }
  touched_ = false;

  const BatchModel::Totals totals = model_.totals();
  // A question is said in the title too: a task bar shows it beside the window's urgency.
  setWindowTitle(ended           ? tr("Quillmere – Ended")
                 : totals.asking ? tr("Quillmere – Waiting for your answer")
                                 : tr("Quillmere – Converting"));
  // Counted as the bar fills: a file that failed, stopped or was skipped has finished too, and
  // the words say how.
  // While a drop is being looked at, its files come in and the count so far is no total.
  QStringList counts{(model_.isLooking() ? tr("Looking at the files… %n found so far, %1 finished",
                                              nullptr, totals.files)
                                         : tr("%1 of %n file(s) finished", nullptr, totals.files))
                         .arg(totals.settled)};
  if (totals.failed) counts << tr("%n failed", nullptr, totals.failed);
  if (totals.stopped) counts << tr("%n stopped", nullptr, totals.stopped);
  if (totals.skipped) counts << tr("%n skipped", nullptr, totals.skipped);
  if (withoutSelfExtraction_) {
    counts << tr("made without self-extraction: this encoder does not offer it");
  }
  // Once the batch has ended its counts and gains stand still: they wrap to be read whole, where
  // while it runs they change at every tick and a cut line keeps the window's layout still.
  // The time left's room goes to them too.
  if (overall_->wordWrap() != ended) {
    overall_->setWordWrap(ended);
    QSizePolicy policy = timeLeft_->sizePolicy();
    policy.setRetainSizeWhenHidden(!ended);
    timeLeft_->setSizePolicy(policy);
  }
  const QString gained = GainText::of(model_.gains());
  overall_->setText(gained.isEmpty() ? counts.join(tr(", "))
                                     : tr("%1 — %2", "the counts of files, then what they gained")
                                           .arg(counts.join(tr(", ")), gained));
  setProgressValue(bar_, int(std::lround(totals.shown * bar_->maximum())));
  // While every open file waits for an answer, a time left would be a promise nobody keeps.
  const auto left = totals.allAsking() ? std::nullopt : model_.secondsLeft();
  timeLeft_->setText(left ? aboutLeft(*left) : QString());
  // No estimate is nothing to hear: a screen reader passes no empty line. While the batch runs
  // the line keeps its room, hidden.
  if (timeLeft_->isHidden() != timeLeft_->text().isEmpty()) {
    timeLeft_->setVisible(!timeLeft_->text().isEmpty());
  }
  showSelectedState();
  updateButtons();
}

void BatchWindow::currentChanged(const QModelIndex& current) {
  if (!selecting_ && current.isValid()) followNewest_ = false;
  if (current.isValid() && delegate_->current >= 0) {
    delegate_->current = -1;  // the selection marks the shown file now
    list_->viewport()->update();
  }
  showSelected();
  updateButtons();
}

void BatchWindow::showSelected() {
  const auto id = shownFile();
  if (!id) {
    consoleView_->setConsole(nullptr);
    return;
  }
  ToolConsole* console = this->console(*id);
  const int shownRow = model_.rowOf(*id);
  if (!list_->currentIndex().isValid() && delegate_->current != shownRow) {
    delegate_->current = shownRow;
    list_->viewport()->update();
  }
  const BatchModel::RowFile& file = model_.at(shownRow).file;
  if (file.state == FileState::Asking) {
    consoleView_->setOverwriteQuestion(
        *id, tr("%1 exists. Replace it?").arg(pathText(file.target.path())));
  } else {
    consoleView_->setOverwriteQuestion(std::nullopt);
  }
  if (console == consoleView_->console() && console) return;
  consoleView_->setConsole(console, BatchModel::stateText(model_.at(shownRow)));
  showSelectedState();
}

// The console's status line and bar say what the row says.
void BatchWindow::showSelectedState() {
  const auto id = shownFile();
  if (!id) return;
  const BatchModel::Row& row = model_.at(model_.rowOf(*id));
  consoleView_->setFileState(BatchModel::stateText(row), !BatchModel::isOpen(row.file.state),
                             row.file.state == FileState::Done);
}

// A tool waits for an answer: the window comes forward with that file's input ready, also when
// it was closed; a minimized one is marked urgent where it is.
void BatchWindow::bringForward(FileId id) {
  followRow_ = -1;  // the question stays in view
  broughtForward_ = id;
  // Another file's question of the batch's own keeps its place until it is answered.
  if (!questionInView() || shownFile() == id) selectFile(id);
  const bool wasActive = isActiveWindow();
  // Minimized, it stays so and is only marked: the user chose to keep it out of the way.
  if (!isMinimized()) {
    show();
    raise();
  }
  // Marked urgent, never activated: what the user types into another program stays there.
  // The answer line takes the keyboard when the user comes to the window.
  QApplication::alert(this);
  if (wasActive) {
    consoleView_->focusInput();
  } else {
    answerPending_ = true;
  }
}

void BatchWindow::showEvent(QShowEvent* event) {
  shown_ = true;
  QWidget::showEvent(event);
}

void BatchWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && answerPending_) {
    answerPending_ = false;
    consoleView_->focusInput();
  }
  QWidget::changeEvent(event);
}

// The file column as wide as the longest name so far, up to a third of the list: measured over
// the new rows only, and at most a screenful of them, as a drop of thousands comes at once.
void BatchWindow::fitNames(int first, int last) {
  QHeaderView* header = list_->horizontalHeader();
  const QFontMetrics metrics = list_->fontMetrics();
  int widest = header->sectionSize(0);
  const int cap = std::max(metrics.averageCharWidth() * 24, list_->viewport()->width() / 3);
  for (int row = first; row <= std::min(last, first + 200) && widest < cap; ++row) {
    widest = std::max(widest, metrics.horizontalAdvance(BatchModel::nameText(model_.at(row))) +
                                  metrics.averageCharWidth() * 2);
  }
  if (widest != header->sectionSize(0)) header->resizeSection(0, std::min(widest, cap));
}

void BatchWindow::select(int row) {
  selecting_ = true;
  list_->setCurrentIndex(model_.index(row, 0));
  selecting_ = false;
}

void BatchWindow::updateButtons() {
  const auto id = shownFile();
  const int row = id ? model_.rowOf(*id) : -1;
  const bool ended = model_.hasEnded();
  stop_->setEnabled(!ended && row >= 0 && BatchModel::isOpen(model_.at(row).file.state));
  stopAll_->setEnabled(!ended && model_.hasOpenFiles());
}

}  // namespace quillmere
