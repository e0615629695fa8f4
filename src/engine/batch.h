// Drop dispatch and the conversion batch: what a drop means, and its files through the encoder
// or decoder, one at a time or one per core. Event-driven: a tool is started, and the batch goes
// on when the shell reports that it ended.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/formats.h"
#include "engine/options.h"
#include "engine/services.h"

namespace quillmere {

class Batch final {
 public:
  Batch(Options& options, ShellServices& shell, BatchView& view);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // Files and folders dropped on the window (or given on the command line), full paths in the
  // order delivered. A drop that arrives while a batch runs joins its list and starts when the
  // drops before it have ended; it never changes them. The paths are looked at first, which
  // the shell may do elsewhere: the drop is then taken after this returns.
  void drop(const std::vector<std::string>& paths);

  // No new file starts, running ones finish, and the drops waiting behind are dropped.
  void cancel();
  // One file: a running tool is interrupted (its source kept, a leftover output removed); a
  // waiting file never starts.
  void stop(FileId id);
  // Cancel, and every running tool interrupted.
  void stopAll();

  // Files are converting or waiting, or a drop is being looked at.
  bool isRunning() const { return !drops_.empty() || !listings_.empty(); }
  bool isCancelled() const { return cancelled_; }
  std::size_t runningCount() const { return running_; }
  // Drops behind the one whose files are being converted.
  std::size_t queuedDrops() const { return drops_.empty() ? 0 : drops_.size() - 1; }
  // The batch's record of a file; null for an unknown id.
  const BatchFile* file(FileId id) const;

  // Text of the notice at a batch's end; empty when nothing failed.
  static std::string summaryText(const BatchSummary& summary);

 private:
  struct Entry;
  struct Drop final {
    Conversion conversion = Conversion::Encode;
    std::vector<FileId> files;
    bool checked = false;  // its tool was looked for
    std::size_t next = 0;  // files before this one have all left the waiting state
  };

  struct Listing final {
    std::uint64_t ticket = 0;
    std::optional<DropListing> entries;  // until the shell has looked
  };

  void listed(std::uint64_t ticket, DropListing listing);
  void accept(DropListing listing);
  std::optional<Drop> expand(DropListing listing);
  void addFile(Drop& drop, const std::string& source, std::string subfolder, const PathInfo& info);
  bool checkTool(Drop& drop);
  void schedule();
  bool startFile(Entry& entry);
  void finishFile(FileId id, const ToolEnd& end);
  bool removeNewOutputs(Entry& entry);
  void settle(Entry& entry, FileState state, std::string reason);
  void endBatch();
  std::size_t concurrency() const;

  Options& options_;
  ShellServices& shell_;
  BatchView& view_;

  std::map<FileId, std::unique_ptr<Entry>> entries_;
  std::vector<FileId> batchFiles_;  // every file the batch's window lists, in order
  std::deque<Drop> drops_;          // the first is the one whose files start
  std::deque<Listing> listings_;    // drops not yet taken, in the order they came
  std::uint64_t nextTicket_ = 1;
  bool accepting_ = false;
  std::multiset<std::string> busyTargets_;
  std::size_t running_ = 0;
  bool cancelled_ = false;
  FileId nextId_ = 1;
  // Tool-end callbacks hold this weakly, so that one arriving after the batch is gone is
  // ignored.
  std::shared_ptr<Batch*> self_;
};

}  // namespace quillmere
