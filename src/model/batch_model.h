// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a running batch, its overall progress and the time left: a table model outside
// the widgets, fed by the batch's signals alone (states, its tools' percentages and questions).
// The batch window and any other view only read it.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/services.h"
#include "engine/shared_path.h"
#include "model/gain_text.h"

namespace quillmere {

class Batch;

class BatchModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  // A file as its row keeps it: a library's batch lists tens of thousands, so their names share
  // their folders, and the name shown is made when it is shown.
  struct RowFile final : FileStatus {
    FileId id = 0;
    SharedPath source;
    SharedPath target;  // known once the file starts
    // Below the dropped folder it was found in, that folder's name first; none for a file
    // dropped itself.
    std::shared_ptr<const std::string> subfolder;
  };
  struct Row final {
    RowFile file;
    int progress = -1;    // the tool's last "NN% done", while it converts
    bool asking = false;  // it waits for the user's answer: the batch's question or its tool's
  };

  struct Totals final {
    int files = 0;
    // Files that will not change again: done, failed, stopped or skipped.
    int settled = 0;
    int done = 0;
    int failed = 0;
    int stopped = 0;
    int skipped = 0;
    // Files whose question waits for the user: the batch's or their tool's.
    int asking = 0;
    // Files waiting, converting or asking.
    int open = 0;
    // Every open file waits for an answer: nothing goes on until the user gives one.
    bool allAsking() const { return open > 0 && asking >= open; }
    // The work done, each file weighted by its size (an empty one a little); skipped files are
    // no work. 0 to 1.
    double fraction = 0;
    // What the overall bar shows: the share of all the files' sizes that is settled, or that
    // their tools went through. A file that fails, stops or is skipped is settled as much as
    // one done: the bar only moves forward, and it is full exactly when the counts say that
    // every file has finished. 0 to 1.
    double shown = 0;
  };

  // Milliseconds of a steady clock.
  using Clock = std::function<qint64()>;

  explicit BatchModel(QObject* parent = nullptr, Clock clock = {});

  // Feeds this model from `batch` for as long as both live.
  void follow(const Batch& batch);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // A finished file's row can be dragged out: it carries the output file.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

  // The file column's text: the file's name as the drop gave it, below the folder dropped.
  static QString nameText(const Row& row);
  // The state column's text: "Failed: <why>" and the like. The row's own files are named by
  // their names alone: the row shows the rest.
  static QString stateText(const Row& row);
  // The result column's text: what a finished file gained, carried and what else happened.
  static QString resultText(const Row& row);

  // Rows are kept in blocks of this many, which never move once made.
  static constexpr std::size_t kRowsPerBlock = 512;

  // The rows in their order.
  class Rows final {
   public:
    class Iterator final {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = Row;
      using difference_type = std::ptrdiff_t;
      using pointer = const Row*;
      using reference = const Row&;
      Iterator() = default;
      const Row& operator*() const { return model_->at(row_); }
      const Row* operator->() const { return &model_->at(row_); }
      Iterator& operator++() {
        ++row_;
        return *this;
      }
      Iterator operator++(int) { return {model_, row_++}; }
      bool operator==(const Iterator& other) const { return row_ == other.row_; }
      // The row it is at, counted from `from`.
      difference_type operator-(const Iterator& from) const { return row_ - from.row_; }

     private:
      friend class Rows;
      Iterator(const BatchModel* model, int row) : model_(model), row_(row) {}
      const BatchModel* model_ = nullptr;
      int row_ = 0;
    };
    Iterator begin() const { return {model_, 0}; }
    Iterator end() const { return {model_, model_->rowCount()}; }

   private:
    friend class BatchModel;
    explicit Rows(const BatchModel* model) : model_(model) {}
    const BatchModel* model_;
  };

  // The file's row; -1 when it has none.
  int rowOf(FileId id) const;
  const Row& at(int row) const {
    return blocks_[std::size_t(row) / kRowsPerBlock][std::size_t(row) % kRowsPerBlock];
  }
  Rows rows() const { return Rows(this); }
  // How many rows the blocks made so far have room for.
  std::size_t rowRoom() const { return blocks_.size() * kRowsPerBlock; }
  bool hasEnded() const { return ended_; }
  // The batch's newest drop is still being looked at: more files are coming.
  bool isLooking() const { return looking_; }
  void setLooking(bool looking);
  // Some file is still waiting or converting.
  bool hasOpenFiles() const;
  static bool isOpen(FileState state);

  Totals totals() const;
  // The finished files' sizes and the batch's time so far (to its end, once it has ended).
  GainSum gains() const;
  // An estimate from the time since the first tool started and the work done; none before
  // kEstimateAfter of the work, at the end, or when the batch is over. The time spent waiting
  // for answers is left out.
  std::optional<double> secondsLeft() const;

  // Rows changed since the last call get their dataChanged now: a view calls this at most once
  // per tick, so that a busy batch costs one repaint per tick, not one per change.
  void publishChanges();
  // Lets the rows go, with the memory they took (a batch of thousands of files takes a lot).
  void release();

  // The share of the work after which the time left is estimated.
  static constexpr double kEstimateAfter = 0.03;
  // Past a screenful of changed rows one range is cheaper than a signal per row.
  static constexpr std::size_t kRowsRedrawnOneByOne = 64;

 public slots:
  // What the batch tells, in its order.
  void batchStarted();
  void filesComing(std::size_t count);
  void filesAdded(const std::vector<quillmere::BatchFile>& files);
  void fileChanged(const quillmere::BatchFile& file);
  void toolStarted(quillmere::FileId id);
  void batchEnded();
  // The tool's own percentage (the batch's fileProgress).
  void setProgress(quillmere::FileId id, int percent);
  // The file's tool waits for an answer, or no longer does (the batch's toolWaiting); the time
  // left stands still while any does.
  void setAsking(quillmere::FileId id, bool asking);

 signals:
  // A row or the totals changed; publishChanges() tells the rows.
  void touched();
  // The file came to wait for the user's answer, the batch's question (FileState::Asking) or
  // its tool's, or no longer does.
  void askingChanged(quillmere::FileId id, bool asking);
  // release() let the rows go.
  void released();

 private:
  RowFile rowFile(const BatchFile& file);
  Row& rowAt(int row) { return const_cast<Row&>(std::as_const(*this).at(row)); }
  void append(Row row);
  void changed(int row);
  void clear();
  bool markAsking(Row& row, bool asking);
  void tellAsking();

  Clock clock_;
  SharedFolders folders_;
  // In one vector, a library's rows were copied at each growth, the old and the new held at
  // once: the batch's peak was the rows twice over.
  std::vector<std::vector<Row>> blocks_;  // each with room for kRowsPerBlock
  int rowCount_ = 0;
  // The batch numbers its files in the order it lists them: a row is then found by its id
  // alone. Ids out of that order are looked up here instead, all of them from the first.
  bool idsAscend_ = true;
  QHash<FileId, int> rowOf_;
  std::vector<int> changedRows_;  // may repeat
  std::optional<qint64> startedAt_;
  qint64 pausedMs_ = 0;                // spent waiting for answers
  std::optional<qint64> askingSince_;  // while some tool waits for one
  int askingRows_ = 0;
  std::vector<std::pair<FileId, bool>> toldAsking_;  // told once the row is in place
  std::optional<qint64> endedAt_;
  bool ended_ = false;
  bool looking_ = false;
};

}  // namespace quillmere
