// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/batch_model.h"

#include <malloc.h>

#include <QElapsedTimer>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/batch.h"
#include "engine/paths.h"
#include "model/path_text.h"
#include "model/reason_text.h"
#include "model/replay_gain_text.h"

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
  connect(&batch, &Batch::filesComing, this, &BatchModel::filesComing);
  connect(&batch, &Batch::filesAdded, this, &BatchModel::filesAdded);
  connect(&batch, &Batch::fileChanged, this, &BatchModel::fileChanged);
  connect(&batch, &Batch::toolStarted, this, [this](FileId id) { toolStarted(id); });
  connect(&batch, &Batch::fileProgress, this, &BatchModel::setProgress);
  connect(&batch, &Batch::toolWaiting, this, &BatchModel::setAsking);
  connect(&batch, &Batch::ended, this, &BatchModel::batchEnded);
  connect(&batch, &Batch::looking, this, &BatchModel::setLooking);
}

void BatchModel::setLooking(bool looking) {
  looking_ = looking;
  emit touched();
}

int BatchModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rowCount_;
}

int BatchModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 3;
}

QVariant BatchModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = at(index.row());
  if (role == Qt::DisplayRole) {
    switch (index.column()) {
      case 0:
        return nameText(row);
      case 1:
        return stateText(row);
      default:
        return resultText(row);
    }
  }
  // The whole row, whichever cell the pointer is on: a cell may cut its text short.
  if (role == Qt::ToolTipRole) {
    const QString source = pathText(row.file.source.path());
    QStringList lines{row.file.target.empty()
                          ? source
                          : tr("%1\n→ %2").arg(source, pathText(row.file.target.path()))};
    lines << stateText(row);
    if (const QString result = resultText(row); !result.isEmpty()) lines << result;
    return lines.join(QLatin1Char('\n'));
  }
  return {};
}

QVariant BatchModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == 2) return tr("Result");
  return section == 0 ? tr("File") : tr("State");
}

Qt::ItemFlags BatchModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.row() < rowCount()) {
    const RowFile& file = at(index.row()).file;
    if (file.state == FileState::Done && !file.target.empty()) flags |= Qt::ItemIsDragEnabled;
  }
  return flags;
}

QStringList BatchModel::mimeTypes() const {
  return {QStringLiteral("text/uri-list")};
}

QMimeData* BatchModel::mimeData(const QModelIndexList& indexes) const {
  QList<QUrl> urls;
  std::vector<int> seen;
  for (const QModelIndex& index : indexes) {
    if (!(flags(index) & Qt::ItemIsDragEnabled)) continue;
    if (std::find(seen.begin(), seen.end(), index.row()) != seen.end()) continue;
    seen.push_back(index.row());
    // The name's bytes as the file system has them, percent-encoded: through a QString
    // (QUrl::fromLocalFile) a name that is not UTF-8 would reach the file manager changed.
    const QByteArray target = QByteArray::fromStdString(at(index.row()).file.target.path());
    urls << QUrl::fromEncoded("file://" + target.toPercentEncoding("/"), QUrl::StrictMode);
  }
  if (urls.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

namespace {

// A row names its own files (its source, its output, their correction files, a cue sheet
// beside them) by their names: the file column and the tooltip show where they are.
ReasonText::PathWords rowPathWords(const BatchModel::RowFile& file) {
  return [&file](const std::string& path) {
    const auto slash = path.rfind('/');
    const std::string_view folder =
        slash == std::string::npos ? std::string_view() : std::string_view(path).substr(0, slash);
    const auto folderOf = [](const std::string& of) {
      const auto at = of.rfind('/');
      return at == std::string::npos ? std::string() : of.substr(0, at);
    };
    const bool own = folder == folderOf(file.source.path()) ||
                     (!file.target.empty() && folder == folderOf(file.target.path()));
    return own ? fileNameText(path) : pathText(path);
  };
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

bool isTagCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// `text` with each hidden name the tool wrote `target` under (".NAME.qm-XXXXXX.EXT", with its
// folder or without, its correction file's too) as the file's own name: the user never finds
// those names, and the row's output is named by its name.
void replaceTemporaries(std::string& text, const std::string& target) {
  const std::string name = fileName(target);
  const std::string folder = temporaryPrefix(target);
  const std::string bare = fileName(folder);
  const std::string extension = fileExtension(name);
  for (auto at = text.find(bare); at != std::string::npos; at = text.find(bare, at)) {
    std::size_t end = at + bare.size();
    bool tagged = end + kTemporaryTagSize < text.size() && text[end + kTemporaryTagSize] == '.';
    for (std::size_t i = 0; tagged && i < kTemporaryTagSize; ++i) {
      tagged = isTagCharacter(text[end + i]);
    }
    if (!tagged) {
      at = end;
      continue;
    }
    end += kTemporaryTagSize;
    const std::size_t dot = end;
    do ++end;
    while (end < text.size() && isTagCharacter(text[end]));
    // The encoder's correction file is the output's name with a "c".
    const bool correction =
        !extension.empty() && text.compare(dot, end - dot, extension + 'c') == 0;
    // With its folder, when the tool wrote the whole path.
    const std::size_t before = folder.size() - bare.size();
    const bool whole =
        before > 0 && at >= before && text.compare(at - before, before, folder, 0, before) == 0;
    const std::size_t from = whole ? at - before : at;
    const std::string shown = correction ? name + 'c' : name;
    text.replace(from, end - from, shown);
    at = from + shown.size();
  }
}

// A tool's own words name the row's files by their whole paths ("/home/…/05 x.wav is not a
// valid…"): written as the row shows them, its source below the folder dropped and its output
// by its name, they say which file at a glance in a cell that may be narrow. The tooltip keeps
// the whole paths, and the console the tool's whole output.
ReasonText::ToolWords rowToolWords(const BatchModel::RowFile& file) {
  return [&file](const std::string& said) {
    std::string words = said;
    if (!file.target.empty()) {
      const std::string target = file.target.path();
      replaceTemporaries(words, target);
      replaceAll(words, target, fileName(target));
    }
    std::string source = file.source.name();
    if (file.subfolder && !file.subfolder->empty()) source = *file.subfolder + '/' + source;
    replaceAll(words, file.source.path(), source);
    return QString::fromLocal8Bit(words);
  };
}

}  // namespace

QString BatchModel::nameText(const Row& row) {
  const QString name = pathText(row.file.source.name());
  if (!row.file.subfolder || row.file.subfolder->empty()) return name;
  return pathText(*row.file.subfolder) + QLatin1Char('/') + name;
}

// What a finished file gained, and what else happened to it (a cue sheet kept, a source that
// stayed out of the trash), on one line.
QString BatchModel::resultText(const Row& row) {
  QString gain = GainText::of(row.file);
  if (const QString loudness = ReplayGainText::of(row.file.replayGain); !loudness.isEmpty()) {
    gain = gain.isEmpty()
               ? loudness
               : tr("%1 · %2", "a file's figures, then its ReplayGain").arg(gain, loudness);
  }
  if (row.file.state != FileState::Done || row.file.reasons.empty()) return gain;
  QString notes = ReasonText::of(row.file.reasons, rowPathWords(row.file), rowToolWords(row.file));
  notes.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return gain.isEmpty()
             ? notes
             : tr("%1 · %2", "a file's figures, then what else happened to it").arg(gain, notes);
}

QString BatchModel::stateText(const Row& row) {
  const QString reason =
      ReasonText::of(row.file.reasons, rowPathWords(row.file), rowToolWords(row.file));
  const DropAction action = row.file.action;
  switch (row.file.state) {
    case FileState::Waiting:
      return tr("Waiting");
    case FileState::Converting:
      if (row.asking) return tr("Waiting for your answer");
      if (action == DropAction::Check) return tr("Checking");
      if (action == DropAction::AddReplayGain) return tr("Adding ReplayGain");
      return row.progress < 0 ? tr("Converting") : tr("Converting %1%").arg(row.progress);
    case FileState::Done:
      if (action == DropAction::Check) return tr("Sound");
      return row.file.lossy ? tr("Done (lossy)") : tr("Done");
    case FileState::Failed:
      // The decoder's own words for what it found; a check that could not run failed.
      if (action == DropAction::Check && !row.file.reasons.empty() &&
          row.file.reasons.front().kind == Reason::Kind::Damaged) {
        return tr("Damaged: %1").arg(reason);
      }
      return reason.isEmpty() ? tr("Failed") : tr("Failed: %1").arg(reason);
    case FileState::Stopped:
      return tr("Stopped");
    case FileState::Skipped:
      return reason.isEmpty() ? tr("Skipped") : tr("Skipped: %1").arg(reason);
    case FileState::Asking:
      return tr("Waiting for your answer");
  }
  return {};
}

bool BatchModel::isOpen(FileState state) {
  return state == FileState::Waiting || state == FileState::Converting ||
         state == FileState::Asking;
}

bool BatchModel::hasOpenFiles() const {
  const Rows all = rows();
  return std::any_of(all.begin(), all.end(), [](const Row& r) { return isOpen(r.file.state); });
}

int BatchModel::rowOf(FileId id) const {
  if (!idsAscend_) return rowOf_.value(id, -1);
  int from = 0, to = rowCount_;
  while (from < to) {
    const int middle = from + (to - from) / 2;
    if (at(middle).file.id < id) {
      from = middle + 1;
    } else {
      to = middle;
    }
  }
  return from < rowCount_ && at(from).file.id == id ? from : -1;
}

BatchModel::Totals BatchModel::totals() const {
  Totals totals;
  double total = 0, finished = 0, all = 0, settled = 0;
  for (const Row& row : rows()) {
    const FileState state = row.file.state;
    totals.open += isOpen(state);
    totals.done += state == FileState::Done;
    totals.failed += state == FileState::Failed;
    totals.stopped += state == FileState::Stopped;
    totals.skipped += state == FileState::Skipped;
    const double weight = double(std::max<std::uint64_t>(row.file.size, 1));
    const double through =
        state == FileState::Converting && row.progress > 0 ? weight * row.progress / 100.0 : 0.0;
    all += weight;
    // A tool at "100% done" still has its file to finish: the bar is full only when the words
    // say every file has finished.
    settled += isOpen(state) ? std::min(through, weight * 0.99) : weight;
    // Skipped files are no work: the time left is reckoned without them.
    if (state == FileState::Skipped) continue;
    total += weight;
    finished += isOpen(state) ? through : weight;
  }
  totals.asking = askingRows_;
  totals.files = rowCount_;
  totals.settled = totals.files - totals.open;
  totals.fraction = total > 0 ? finished / total : (rowCount_ == 0 ? 0.0 : 1.0);
  totals.shown = all > 0 ? settled / all : 0.0;
  return totals;
}

GainSum BatchModel::gains() const {
  GainSum sum;
  for (const Row& row : rows()) {
    const RowFile& file = row.file;
    if (file.state != FileState::Done || file.written == 0) continue;
    ++sum.files;
    sum.encoded += file.encoded;
    sum.before += file.size;
    sum.after += file.written;
  }
  if (startedAt_) sum.elapsedMs = endedAt_.value_or(clock_()) - *startedAt_;
  return sum;
}

std::optional<double> BatchModel::secondsLeft() const {
  if (ended_ || !startedAt_) return std::nullopt;
  const double fraction = totals().fraction;
  if (fraction < kEstimateAfter || fraction >= 1.0) return std::nullopt;
  const qint64 now = clock_();
  const qint64 paused = pausedMs_ + (askingSince_ ? now - *askingSince_ : 0);
  const double elapsed = double(now - *startedAt_ - paused) / 1000.0;
  return elapsed * (1 - fraction) / fraction;
}

void BatchModel::publishChanges() {
  std::vector<int>& rows = changedRows_;
  if (rows.empty()) return;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Only a row's state cell changes once it is listed, and its result cell when it is done. One
  // cell's change repaints that cell where it shows; a change of a range repaints the whole list
  // (QAbstractItemView), which was most of a refresh's painting. Tooltips are asked for when
  // they show: they need no signal.
  if (rows.size() > kRowsRedrawnOneByOne) {
    emit dataChanged(index(rows.front(), 1), index(rows.back(), 2), {Qt::DisplayRole});
  } else {
    for (const int row : rows) {
      emit dataChanged(index(row, 1), index(row, 1), {Qt::DisplayRole});
      if (!isOpen(at(row).file.state)) {
        emit dataChanged(index(row, 2), index(row, 2), {Qt::DisplayRole});
      }
    }
  }
  rows.clear();
}

void BatchModel::release() {
  clear();
  ::malloc_trim(0);
  emit released();
}

void BatchModel::batchStarted() {
  clear();
  ended_ = false;
  startedAt_.reset();
  pausedMs_ = 0;
  endedAt_.reset();
  emit touched();
}

// The rows' blocks are made as they fill: a drop still being listed does not know its count.
void BatchModel::filesComing(std::size_t count) {
  if (!idsAscend_) rowOf_.reserve(qsizetype(std::size_t(rowCount_) + count));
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
    append({rowFile(*file), -1});
    if (file->state == FileState::Asking) markAsking(rowAt(rowCount_ - 1), true);
  }
  endInsertRows();
  emit touched();  // the view draws new rows itself
  tellAsking();
}

void BatchModel::fileChanged(const BatchFile& file) {
  const int row = rowOf(file.id);
  if (row < 0) {
    filesAdded({file});
    return;
  }
  Row& changedRow = rowAt(row);
  const bool wasAsked = changedRow.file.state == FileState::Asking;
  static_cast<FileStatus&>(changedRow.file) = file;
  if (!changedRow.file.source.is(file.source)) changedRow.file.source = folders_.split(file.source);
  if (!changedRow.file.target.is(file.target)) changedRow.file.target = folders_.split(file.target);
  if (!file.subfolder.empty() && !changedRow.file.subfolder) {
    changedRow.file.subfolder = folders_.folder(file.subfolder);
  }
  // The batch's own question waits for the user as a tool's does; a tool's ends with its run.
  if (file.state == FileState::Asking) {
    markAsking(changedRow, true);
  } else if (wasAsked || file.state != FileState::Converting) {
    markAsking(changedRow, false);
  }
  // Finished is all of it, whatever the tool's last percentage said.
  if (file.state == FileState::Done) changedRow.progress = 100;
  changed(row);
  tellAsking();
}

void BatchModel::toolStarted(FileId id) {
  if (!startedAt_) startedAt_ = clock_();
  const int row = rowOf(id);
  if (row < 0) return;
  rowAt(row).progress = -1;  // a file that runs again starts afresh
  markAsking(rowAt(row), false);
  changed(row);
  tellAsking();
}

void BatchModel::batchEnded() {
  ended_ = true;
  if (startedAt_) endedAt_ = clock_();
  emit touched();
}

void BatchModel::setProgress(FileId id, int percent) {
  const int row = rowOf(id);
  if (row < 0) return;
  rowAt(row).progress = percent;
  changed(row);
}

void BatchModel::setAsking(FileId id, bool asking) {
  const int row = rowOf(id);
  if (row < 0) return;
  Row& r = rowAt(row);
  // Only a running tool asks; the batch's own question is the file's state.
  if (r.file.state != FileState::Converting) return;
  if (markAsking(r, asking)) changed(row);
  tellAsking();
}

// The time spent waiting for the user is no work: the estimate leaves it out.
bool BatchModel::markAsking(Row& row, bool asking) {
  if (row.asking == asking) return false;
  row.asking = asking;
  toldAsking_.emplace_back(row.file.id, asking);
  askingRows_ += asking ? 1 : -1;
  if (askingRows_ > 0 && !askingSince_) {
    askingSince_ = clock_();
  } else if (askingRows_ == 0 && askingSince_) {
    pausedMs_ += clock_() - *askingSince_;
    askingSince_.reset();
  }
  return true;
}

// Told once the rows are in place and say so: a view then finds the question where it looks.
void BatchModel::tellAsking() {
  for (const auto& [id, asking] : std::exchange(toldAsking_, {})) emit askingChanged(id, asking);
}

BatchModel::RowFile BatchModel::rowFile(const BatchFile& file) {
  RowFile row;
  static_cast<FileStatus&>(row) = file;
  row.id = file.id;
  row.source = folders_.split(file.source);
  row.target = folders_.split(file.target);
  if (!file.subfolder.empty()) row.subfolder = folders_.folder(file.subfolder);
  return row;
}

void BatchModel::append(Row row) {
  if (std::size_t(rowCount_) == rowRoom()) {
    blocks_.emplace_back().reserve(kRowsPerBlock);
  }
  const FileId id = row.file.id;
  if (idsAscend_ && rowCount_ > 0 && at(rowCount_ - 1).file.id >= id) {
    idsAscend_ = false;
    rowOf_.reserve(rowCount_ + 1);
    for (int i = 0; i < rowCount_; ++i) rowOf_.insert(at(i).file.id, i);
  }
  if (!idsAscend_) rowOf_.insert(id, rowCount_);
  blocks_.back().push_back(std::move(row));
  ++rowCount_;
}

void BatchModel::changed(int row) {
  changedRows_.push_back(row);
  emit touched();
}

void BatchModel::clear() {
  beginResetModel();
  // Swapped for empty ones: clear(), and `= {}` too (it assigns an empty list), keeps the
  // capacity, megabytes after a library's batch.
  std::vector<std::vector<Row>>().swap(blocks_);
  rowCount_ = 0;
  idsAscend_ = true;
  QHash<FileId, int>().swap(rowOf_);
  std::vector<int>().swap(changedRows_);
  folders_.clear();
  askingRows_ = 0;
  askingSince_.reset();
  toldAsking_.clear();
  endResetModel();
}

}  // namespace quillmere
