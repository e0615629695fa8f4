#include "model/batch_model.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <algorithm>

#include "engine/batch.h"
#include "model/path_text.h"
#include "model/reason_text.h"

namespace quillmere {
namespace {

qint64 steadyMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

}  // namespace

BatchModel::BatchModel(QObject* parent, Clock clock)
    : QAbstractTableModel(parent), clock_(clock ? std::move(clock) : Clock(steadyMs)) {}

void BatchModel::follow(const Batch& batch) {
  connect(&batch, &Batch::started, this, &BatchModel::batchStarted);
  connect(&batch, &Batch::filesAdded, this, &BatchModel::filesAdded);
  connect(&batch, &Batch::fileChanged, this, &BatchModel::fileChanged);
  connect(&batch, &Batch::toolStarted, this, [this](FileId id) { toolStarted(id); });
  connect(&batch, &Batch::ended, this, &BatchModel::batchEnded);
}

int BatchModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

int BatchModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant BatchModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = at(index.row());
  if (role == Qt::DisplayRole) return index.column() == 0 ? row.name : stateText(row);
  if (role == Qt::ToolTipRole) {
    if (index.column() == 1) return stateText(row);
    if (row.file.target.empty()) return pathText(row.file.source);
    return tr("%1\n→ %2").arg(pathText(row.file.source), pathText(row.file.target));
  }
  return {};
}

QVariant BatchModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("File") : tr("State");
}

QString BatchModel::stateText(const Row& row) {
  const QString reason = ReasonText::of(row.file.reasons);
  switch (row.file.state) {
    case FileState::Waiting:
      return tr("Waiting");
    case FileState::Converting:
      return row.progress < 0 ? tr("Converting") : tr("Converting %1%").arg(row.progress);
    case FileState::Done:
      return row.file.lossy ? tr("Done (lossy)") : tr("Done");
    case FileState::Failed:
      return reason.isEmpty() ? tr("Failed") : tr("Failed: %1").arg(reason);
    case FileState::Stopped:
      return tr("Stopped");
    case FileState::Skipped:
      return reason.isEmpty() ? tr("Skipped") : tr("Skipped: %1").arg(reason);
  }
  return {};
}

bool BatchModel::isOpen(FileState state) {
  return state == FileState::Waiting || state == FileState::Converting;
}

bool BatchModel::hasOpenFiles() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return isOpen(r.file.state); });
}

BatchModel::Totals BatchModel::totals() const {
  Totals totals;
  double total = 0, finished = 0;
  for (const Row& row : rows_) {
    const FileState state = row.file.state;
    totals.done += state == FileState::Done;
    totals.failed += state == FileState::Failed;
    totals.stopped += state == FileState::Stopped;
    totals.skipped += state == FileState::Skipped;
    if (state == FileState::Skipped) continue;
    const double weight = double(std::max<std::uint64_t>(row.file.size, 1));
    total += weight;
    if (!isOpen(state)) {
      finished += weight;
    } else if (state == FileState::Converting && row.progress > 0) {
      finished += weight * row.progress / 100.0;
    }
  }
  totals.files = int(rows_.size());
  totals.fraction = total > 0 ? finished / total : (rows_.empty() ? 0.0 : 1.0);
  return totals;
}

std::optional<double> BatchModel::secondsLeft() const {
  if (ended_ || !startedAt_) return std::nullopt;
  const double fraction = totals().fraction;
  if (fraction < kEstimateAfter || fraction >= 1.0) return std::nullopt;
  const double elapsed = double(clock_() - *startedAt_) / 1000.0;
  return elapsed * (1 - fraction) / fraction;
}

void BatchModel::publishChanges() {
  std::vector<int>& rows = changedRows_;
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Only a row's state cell changes once it is listed. One cell's change repaints that cell
  // where it shows; a change of a range repaints the whole list (QAbstractItemView), which was
  // most of a refresh's painting. Tooltips are asked for when they show: they need no signal.
  if (rows.size() > kRowsRedrawnOneByOne) {
    emit dataChanged(index(rows.front(), 1), index(rows.back(), 1), {Qt::DisplayRole});
  } else {
    for (const int row : rows) emit dataChanged(index(row, 1), index(row, 1), {Qt::DisplayRole});
  }
  rows.clear();
}

void BatchModel::release() {
  clear();
  ::malloc_trim(0);
}

void BatchModel::batchStarted() {
  clear();
  ended_ = false;
  startedAt_.reset();
  emit touched();
}

// One insertion for all of them: one per row cost a drop of 2,000 files 5 ms of the event loop.
void BatchModel::filesAdded(const std::vector<BatchFile>& files) {
  std::vector<const BatchFile*> added;
  added.reserve(files.size());
  for (const BatchFile& file : files) {
    if (rowOf(file.id) >= 0) {
      fileChanged(file);
    } else {
      added.push_back(&file);
    }
  }
  if (added.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + int(added.size()) - 1);
  for (const BatchFile* file : added) {
    rowOf_.insert(file->id, rowCount());
    rows_.push_back({*file, fileNameText(file->source), -1});
  }
  endInsertRows();
  emit touched();  // the view draws new rows itself
}

void BatchModel::fileChanged(const BatchFile& file) {
  const int row = rowOf(file.id);
  if (row < 0) {
    filesAdded({file});
    return;
  }
  rows_[std::size_t(row)].file = file;
  changed(row);
}

void BatchModel::toolStarted(FileId id) {
  if (!startedAt_) startedAt_ = clock_();
  const int row = rowOf(id);
  if (row < 0) return;
  rows_[std::size_t(row)].progress = -1;  // a file that runs again starts afresh
  changed(row);
}

void BatchModel::batchEnded() {
  ended_ = true;
  emit touched();
}

void BatchModel::setProgress(FileId id, int percent) {
  const int row = rowOf(id);
  if (row < 0) return;
  rows_[std::size_t(row)].progress = percent;
  changed(row);
}

void BatchModel::changed(int row) {
  changedRows_.push_back(row);
  emit touched();
}

void BatchModel::clear() {
  beginResetModel();
  // Assigned, not cleared: clear() keeps the capacity, megabytes after a library's batch.
  rows_ = {};
  rowOf_ = {};
  changedRows_ = {};
  endResetModel();
}

}  // namespace quillmere
