#include "window/batch_window.h"

#include <malloc.h>

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "window/console_view.h"
#include "window/flat_progress_bar.h"
#include "window/progress_value.h"
#include "window/status_line.h"

namespace quillmere {
namespace {

QString pathText(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QString fileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return pathText(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool isOpen(FileState state) {
  return state == FileState::Waiting || state == FileState::Converting;
}

QString aboutLeft(double seconds) {
  if (seconds >= 90) {
    return BatchWindow::tr("About %1 min left").arg(std::lround(seconds / 60));
  }
  // Rounded up to five seconds: a figure that changes every tick is noise.
  const long shown = std::max(5L, 5 * std::lround(std::ceil(seconds / 5)));
  return BatchWindow::tr("About %1 s left").arg(shown);
}

}  // namespace

// The rows live here, not in widgets: a batch of thousands of files costs one list view.
class BatchModel final : public QAbstractTableModel {
 public:
  struct Row {
    BatchFile file;
    QString name;
    int progress = -1;
  };

  using QAbstractTableModel::QAbstractTableModel;

  static constexpr std::size_t kRowsRedrawnOneByOne = 64;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[index.row()];
    if (role == Qt::DisplayRole) return index.column() == 0 ? row.name : stateText(row);
    if (role == Qt::ToolTipRole) {
      if (index.column() == 1) return stateText(row);
      QString tip = pathText(row.file.source);
      if (!row.file.target.empty()) tip += QStringLiteral("\n→ ") + pathText(row.file.target);
      return tip;
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? BatchWindow::tr("File") : BatchWindow::tr("State");
  }

  static QString stateText(const Row& row) {
    const QString reason = QString::fromStdString(row.file.reason);
    const auto withReason = [&reason](const QString& state) {
      return reason.isEmpty() ? state : state + QStringLiteral(": ") + reason;
    };
    switch (row.file.state) {
      case FileState::Waiting:
        return BatchWindow::tr("Waiting");
      case FileState::Converting:
        return row.progress < 0 ? BatchWindow::tr("Converting")
                                : BatchWindow::tr("Converting %1%").arg(row.progress);
      case FileState::Done:
        return row.file.lossy ? BatchWindow::tr("Done (lossy)") : BatchWindow::tr("Done");
      case FileState::Failed:
        return withReason(BatchWindow::tr("Failed"));
      case FileState::Stopped:
        return BatchWindow::tr("Stopped");
      case FileState::Skipped:
        return withReason(BatchWindow::tr("Skipped"));
    }
    return {};
  }

  void clear() {
    beginResetModel();
    rows_.clear();
    rowOf_.clear();
    endResetModel();
  }

  // One insertion for all of them: one per row cost a drop of 2,000 files 5 ms of the event
  // loop. Returns the first new row.
  int add(const std::vector<const BatchFile*>& files) {
    const int first = rowCount();
    beginInsertRows({}, first, first + int(files.size()) - 1);
    for (const BatchFile* file : files) {
      rowOf_.insert(file->id, rowCount());
      rows_.push_back({*file, fileName(file->source), -1});
    }
    endInsertRows();
    return first;
  }

  // Only a row's state cell changes once it is listed. One cell's change repaints that cell
  // where it shows; a change of a range repaints the whole list (QAbstractItemView), which was
  // most of a refresh's painting. Past a screenful of rows the whole list is cheaper.
  // Tooltips are asked for when they show, so they need no signal.
  void rowsChanged(std::vector<int>& rows) {
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() > kRowsRedrawnOneByOne) {
      emit dataChanged(index(rows.front(), 1), index(rows.back(), 1), {Qt::DisplayRole});
      return;
    }
    for (const int row : rows) emit dataChanged(index(row, 1), index(row, 1), {Qt::DisplayRole});
  }

  int rowOf(FileId id) const { return rowOf_.value(id, -1); }
  Row& at(int row) { return rows_[row]; }
  const Row& at(int row) const { return rows_[row]; }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
  QHash<FileId, int> rowOf_;
};

BatchWindow::BatchWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(new BatchModel(this)),
      overall_(new StatusLine(this)),
      timeLeft_(new StatusLine(this)),
      bar_(new FlatProgressBar(this)),
      list_(new QTableView(this)),
      consoleView_(new ConsoleView(this)),
      stop_(new QPushButton(tr("Stop"), this)),
      stopAll_(new QPushButton(tr("Stop All"), this)),
      refreshTimer_(new QTimer(this)) {
  setWindowTitle(tr("Quillmere – Converting"));
  resize(600, 460);

  bar_->setRange(0, 1000);
  bar_->setValue(0);
  timeLeft_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for the longest estimate from the start: it is never cut short, and the counts beside
  // it keep their place when it comes, changes or goes.
  timeLeft_->setMinimumWidth(
      timeLeft_->fontMetrics().horizontalAdvance(aboutLeft(99 * 60) + QStringLiteral("  ")));
  // A table without grid or row numbers, not a tree view: a tree view asks the X server where
  // the pointer is on every paint and waits for the answer, which at the opening of a batch,
  // with the server busy mapping the window, held the event loop for up to 13 ms.
  list_->setModel(model_);
  list_->setShowGrid(false);
  list_->setWordWrap(false);
  list_->setTabKeyNavigation(false);  // Tab leaves the list, as it leaves any other list
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setHighlightSections(false);
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->horizontalHeader()->resizeSection(0, 300);

  auto* top = new QHBoxLayout;
  top->addWidget(overall_, 1);
  top->addWidget(timeLeft_);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(list_);
  splitter->addWidget(consoleView_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(stop_);
  buttons->addWidget(stopAll_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addWidget(bar_);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  refreshTimer_->setSingleShot(true);
  refreshTimer_->setInterval(kRefreshMs);
  connect(refreshTimer_, &QTimer::timeout, this, &BatchWindow::refresh);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { currentChanged(current); });
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (const auto id = selectedFile()) emit stopRequested(*id);
  });
  connect(stopAll_, &QPushButton::clicked, this, &BatchWindow::stopAllRequested);
  refresh();
}

BatchWindow::~BatchWindow() {
  consoleView_->setConsole(nullptr);
}

void BatchWindow::open(bool minimized) {
  clear();
  ended_ = false;
  followNewest_ = true;
  followed_.invalidate();
  clock_.invalidate();
  setWindowTitle(tr("Quillmere – Converting"));
  refresh();
  if (minimized) {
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
  // Drawn into a pixmap that is thrown away: the fonts, glyphs and style pieces that the first
  // paint needs are then ready, which made that paint and the drop before it tens of
  // milliseconds long.
  grab();
}

void BatchWindow::filesAdded(std::span<const BatchFile* const> files) {
  std::vector<const BatchFile*> added;
  added.reserve(files.size());
  for (const BatchFile* file : files) {
    if (model_->rowOf(file->id) >= 0) {
      fileChanged(*file);
    } else {
      added.push_back(file);
    }
  }
  if (added.empty()) return;
  const int first = model_->add(added);
  if (!list_->currentIndex().isValid()) select(first);
  changed(-1);  // the list draws new rows itself; the counts follow at the next refresh
}

void BatchWindow::fileChanged(const BatchFile& file) {
  const int row = model_->rowOf(file.id);
  if (row < 0) {
    fileAdded(file);
    return;
  }
  model_->at(row).file = file;
  changed(row);
}

void BatchWindow::toolStarted(FileId id, ToolProcess* process, const ToolCommand& command) {
  delete consoles_.take(id);  // a file that runs again starts a fresh console
  auto* console = new ToolConsole(id, process, command, this);
  consoles_.insert(id, console);
  connect(console, &ToolConsole::progressChanged, this, [this](FileId file, int percent) {
    const int row = model_->rowOf(file);
    if (row < 0) return;
    model_->at(row).progress = percent;
    changed(row);
  });
  connect(console, &ToolConsole::asking, this, &BatchWindow::bringForward);
  connect(console, &ToolConsole::ended, this, [this](FileId file) {
    const int row = model_->rowOf(file);
    if (row >= 0) changed(row);
  });
  if (!clock_.isValid()) clock_.start();
  const int row = model_->rowOf(id);
  if (row >= 0 && !list_->currentIndex().isValid()) {
    select(row);
  } else if (row >= 0 && followNewest_) {
    // Following the newest file moves the selection and swaps the console on the next tick,
    // not at every start: with short files that is hundreds of relayouts and repaints a second
    // on the UI thread, which measurably slowed the batch itself.
    followRow_ = row;
    changed(row);
  }
  if (selectedFile() == id) showSelected();
}

void BatchWindow::batchEnded(const BatchSummary& summary) {
  ended_ = true;
  for (ToolConsole* console : std::as_const(consoles_)) console->flush();
  refreshTimer_->stop();
  refresh();
  const auto& rows = model_->rows();
  const bool allDone = summary.failed == 0 && summary.stopped == 0 && summary.skipped == 0 &&
                       std::all_of(rows.begin(), rows.end(), [](const BatchModel::Row& row) {
                         return row.file.state == FileState::Done;
                       });
  if (allDone) {
    // Hidden, not closed: closing destroys the native window, and the next batch would wait
    // for a new one to be made (measured: a few milliseconds of the drop, the window icon
    // converted again among them). Every tool has ended, so there is no input to close.
    hide();
    // Nothing is left to look at: the rows and consoles go now rather than when the next batch
    // opens, and so does the memory they took, which a batch of thousands of files made a lot.
    QTimer::singleShot(0, this, [this] {
      if (!ended_ || isVisible()) return;  // a new batch opened meanwhile
      clear();
      ::malloc_trim(0);
    });
    return;
  }
  setWindowTitle(tr("Quillmere – Ended"));
  auto shown = std::find_if(rows.begin(), rows.end(), [](const BatchModel::Row& row) {
    return row.file.state == FileState::Failed;
  });
  if (shown == rows.end()) {
    shown = std::find_if(rows.begin(), rows.end(), [](const BatchModel::Row& row) {
      return row.file.state != FileState::Done;
    });
  }
  if (shown != rows.end()) select(int(shown - rows.begin()));
  // A window the user closed stays closed; one that is there comes up to show what failed.
  if (isVisible()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
  }
}

void BatchWindow::clear() {
  consoleView_->setConsole(nullptr);
  qDeleteAll(consoles_);
  consoles_.clear();
  model_->clear();
  touched_ = false;
  changedRows_.clear();
  followRow_ = -1;
}

void BatchWindow::selectFile(FileId id) {
  const int row = model_->rowOf(id);
  if (row >= 0) select(row);
}

std::optional<FileId> BatchWindow::selectedFile() const {
  const QModelIndex current = list_->currentIndex();
  if (!current.isValid() || current.row() >= model_->rowCount()) return std::nullopt;
  return model_->at(current.row()).file.id;
}

int BatchWindow::rowCount() const {
  return model_->rowCount();
}

QString BatchWindow::rowText(int row) const {
  const BatchModel::Row& r = model_->at(row);
  return r.name + QStringLiteral(": ") + BatchModel::stateText(r);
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
  for (ToolConsole* console : std::as_const(consoles_)) console->closeInput();
  event->accept();
}

// Rows and bars are redrawn on the next tick, once for everything that changed by then.
void BatchWindow::changed(int row) {
  touched_ = true;
  if (row >= 0) changedRows_.push_back(row);
  if (!refreshTimer_->isActive()) refreshTimer_->start();
}

void BatchWindow::refresh() {
  if (followRow_ >= 0 && !ended_ && followed_.isValid() && followed_.elapsed() < kFollowMs) {
    refreshTimer_->start();  // follows on a later tick
  } else if (followRow_ >= 0) {
    if (followNewest_) select(followRow_);
    followRow_ = -1;
    followed_.start();
  }
  if (touched_) {
    model_->rowsChanged(changedRows_);
    if (const auto id = selectedFile(); id && !consoles_.contains(*id)) showSelected();
  }
  touched_ = false;
  changedRows_.clear();

  int done = 0, failed = 0, stopped = 0, skipped = 0;
  double total = 0, finished = 0;
  for (const BatchModel::Row& row : model_->rows()) {
    const FileState state = row.file.state;
    done += state == FileState::Done;
    failed += state == FileState::Failed;
    stopped += state == FileState::Stopped;
    skipped += state == FileState::Skipped;
    // Skipped files are no work; each other file weighs its size (an empty one a little).
    if (state == FileState::Skipped) continue;
    const double weight = double(std::max<std::uint64_t>(row.file.size, 1));
    total += weight;
    if (!isOpen(state)) {
      finished += weight;
    } else if (state == FileState::Converting && row.progress > 0) {
      finished += weight * row.progress / 100.0;
    }
  }
  const double fraction = total > 0 ? finished / total : (model_->rowCount() > 0 ? 1.0 : 0.0);

  QString text = tr("%1 of %2 files done").arg(done).arg(model_->rowCount());
  if (failed) text += tr(", %1 failed").arg(failed);
  if (stopped) text += tr(", %1 stopped").arg(stopped);
  if (skipped) text += tr(", %1 skipped").arg(skipped);
  overall_->setText(text);
  setProgressValue(bar_, int(std::lround(fraction * bar_->maximum())));

  QString left;
  if (!ended_ && clock_.isValid() && fraction >= kEstimateAfter && fraction < 1.0) {
    const double elapsed = clock_.elapsed() / 1000.0;
    left = aboutLeft(elapsed * (1 - fraction) / fraction);
  }
  timeLeft_->setText(left);
  updateButtons();
}

void BatchWindow::currentChanged(const QModelIndex& current) {
  if (!selecting_ && current.isValid()) followNewest_ = false;
  showSelected();
  updateButtons();
}

void BatchWindow::showSelected() {
  const auto id = selectedFile();
  if (!id) {
    consoleView_->setConsole(nullptr);
    return;
  }
  ToolConsole* console = consoles_.value(*id);
  if (console == consoleView_->console() && console) return;
  const QModelIndex current = list_->currentIndex();
  consoleView_->setConsole(console, BatchModel::stateText(model_->at(current.row())));
}

// A tool waits for an answer: the window comes forward with that file's input ready, even when
// it was opened minimized or closed.
void BatchWindow::bringForward(FileId id) {
  followRow_ = -1;  // the question stays in view
  selectFile(id);
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
  consoleView_->focusInput();
}

void BatchWindow::select(int row) {
  selecting_ = true;
  list_->setCurrentIndex(model_->index(row, 0));
  selecting_ = false;
}

void BatchWindow::updateButtons() {
  const auto id = selectedFile();
  const int row = id ? model_->rowOf(*id) : -1;
  stop_->setEnabled(!ended_ && row >= 0 && isOpen(model_->at(row).file.state));
  const auto& rows = model_->rows();
  stopAll_->setEnabled(!ended_ && std::any_of(rows.begin(), rows.end(),
                                              [](const auto& r) { return isOpen(r.file.state); }));
}

}  // namespace quillmere
