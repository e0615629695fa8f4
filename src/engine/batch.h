// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drop dispatch and the conversion batch: what a drop means, and its files through the encoder
// or decoder, one at a time or one per core. Event-driven: a tool is started, and the batch goes
// on when its run reports that it ended. It publishes what happens as signals, the one road by
// which a file's life reaches the windows (its state, its tool's output, percentage and
// questions); it asks nobody anything and never changes options. Input reaches a tool only
// through it.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/album_gain_wait.h"
#include "engine/formats.h"
#include "engine/options.h"
#include "engine/reason.h"
#include "engine/services.h"
#include "engine/shared_path.h"
#include "engine/tool_output.h"
#include "engine/tool_run.h"

namespace quillmere {

// A file's part in the notice at a batch's end, by its state; `encoded` its kind.
void countInSummary(BatchSummary& summary, const std::string& source, const FileStatus& status,
                    bool encoded);

class Batch final : public QObject, public ToolInput {
  Q_OBJECT
 public:
  Batch(Options& options, ShellServices& shell, QObject* parent = nullptr);
  ~Batch() override;
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // Files and folders dropped on the window (or given on the command line), full paths in the
  // order delivered. A drop that arrives while a batch runs joins its list and starts when the
  // drops before it have ended; it never changes them. The paths are looked at first, which
  // the shell may do elsewhere: the drop is then taken after this returns. The Delete Source
  // question has been asked by then: the batch reads the options as they are. A drop for a
  // check or for ReplayGain takes the .wv files given and those below the folders given.
  void drop(const std::vector<std::string>& paths, DropAction action = DropAction::Convert);

  // No new file starts, running ones finish, and the drops waiting behind are dropped.
  void cancel();
  // One file: a running tool is interrupted (its source kept, a leftover output removed); a
  // waiting file never starts.
  void stop(FileId id);
  // Cancel, and every running tool interrupted.
  void stopAll();
  // The user's answer for a file that waits in FileState::Asking because its output exists:
  // Yes replaces it once the new one is written; No keeps it and skips the file; the "all"
  // answers also answer every other file of this batch that asks, now or later.
  void answerOverwrite(FileId id, OverwriteAnswer answer);

  // A running tool's input (ToolInput): an answer typed for it, or its end.
  bool acceptsInput(FileId id) const override;
  void sendInput(FileId id, const QByteArray& bytes) override;
  void closeInput(FileId id) override;

  // Files are converting or waiting, or a drop is being looked at.
  bool isRunning() const { return !drops_.empty() || !listings_.empty(); }
  bool isCancelled() const { return cancelled_; }
  // Slots taken: files whose tool or check runs, and albums whose ReplayGain run does.
  std::size_t runningCount() const { return running_; }
  // Drops behind the one whose files are being converted.
  std::size_t queuedDrops() const { return drops_.empty() ? 0 : drops_.size() - 1; }
  // The batch's record of a file, as the window lists it; none for an unknown id.
  std::optional<BatchFile> file(FileId id) const;

  static constexpr std::size_t kFilesAddedAtOnce = 1024;

  // Questions for the user (Delete Source) are asked before a drop is handed over. Listeners
  // must not wait in a nested event loop: the batch goes on after each signal returns.
 signals:
  // A batch begins: its window opens, minimized when asked.
  void started(bool minimized);
  // Busy: a drop's files are under way, so Cancel is offered. Idle: the batch has ended.
  void busy();
  void idle();
  // The tool of a drop that is about to start is not there: none of its files start.
  void toolMissing(quillmere::Conversion conversion);
  // Files join the batch's list in the drop's order, as the listing finds them (in slices of
  // at most kFilesAddedAtOnce, one signal after the other); each later changes state, always after
  // the batch has taken its tool's end.
  void filesAdded(const std::vector<quillmere::BatchFile>& files);
  // So many files are about to be added (a drop's, or a slice of its listing), whatever the
  // slices of filesAdded: room for them is made once.
  void filesComing(std::size_t count);
  // The batch's newest drop is still being looked at, its files joining as they are found
  // (true: for a drop that begins a batch, just before started()), or all of them are there
  // now (false).
  void looking(bool looking);
  void fileChanged(const quillmere::BatchFile& file);
  // A file's output exists and it now waits in FileState::Asking for answerOverwrite(): its
  // window comes forward to ask. The batch goes on with other files meanwhile.
  void overwriteAsked(quillmere::FileId id);
  // A file's tool started; its console shows `command` and then what follows, until
  // toolEnded().
  void toolStarted(quillmere::FileId id, const quillmere::ToolCommand& command);
  // The tool wrote this (stdout and stderr as one terminal shows them).
  void toolOutput(quillmere::FileId id, const QByteArray& bytes);
  // The tool's process ended; the file's new state follows in fileChanged().
  void toolEnded(quillmere::FileId id, const quillmere::ToolEnd& end);
  // The tool's own "NN% done".
  void fileProgress(quillmere::FileId id, int percent);
  // The tool stopped on a line that is not its progress and waits for an answer, or goes on.
  void toolWaiting(quillmere::FileId id, bool waiting);
  // Every file of the batch and of the drops behind it has ended.
  void ended(const quillmere::BatchSummary& summary);

 private:
  struct Entry;
  struct Drop final {
    DropAction action = DropAction::Convert;
    bool encodes = false;  // it holds files for the encoder
    bool decodes = false;  // and for the decoder
    std::vector<FileId> files;
    bool checked = false;         // its tool was looked for
    bool counted = false;         // its unfinished files are in unfinished_
    std::size_t next = 0;         // files before this one have all left the waiting state
    bool listing = false;         // more of its files are still to come from the shell
    std::set<std::string> taken;  // a check's or ReplayGain's files, each once
  };

  struct Listing final {
    std::uint64_t ticket = 0;
    DropListing entries;    // delivered by the shell and not yet taken
    bool complete = false;  // the shell has delivered its last slice
    bool begun = false;     // its drop is in drops_ and takes the slices as they come
    DropAction action = DropAction::Convert;
  };

  void listed(std::uint64_t ticket, DropListing slice, bool last);
  void take(Listing& listing);
  bool accept(DropListing listing, bool more, DropAction action);
  void addToList(const Drop& drop, std::size_t from);
  std::optional<Drop> expand(DropListing listing, DropAction action);
  std::optional<Conversion> addEntry(Drop& drop, const DropEntry& entry);
  void addFile(Drop& drop, const std::string& source, std::string_view subfolder,
               const PathInfo& info, std::optional<Conversion> kind);
  bool checkTool(Drop& drop, bool listed);
  struct Kinds final {
    bool encode = false;
    bool decode = false;
  };
  bool checkTools(Drop& drop, bool listed, std::size_t from, Kinds look, Kinds told);
  void schedule();
  void schedulePass();
  enum class Start {
    Taken,  // it started, or settled without a tool
    Waits,  // another file that is running writes the same target
    Held,   // the encoder has not yet said whether it takes a switch the file needs: so far no
            // file starts
  };
  Start startFile(Entry& entry);
  // The current drop's waiting files, as far as the free slots go; true when one of them was
  // left waiting.
  bool startWaiting(Drop& current);
  bool startsNextFirst(const Entry& entry, const ToolEnd& end) const;
  // A .wv checked, or given its ReplayGain where it is: nothing of it is planned or written.
  Start startCheck(Entry& entry);
  Start startAddingGain(Entry& entry);
  // The batch follows the tool's output and takes its end first-hand.
  void follow(FileId id, ToolOutput& output, ToolRun& run);
  std::optional<PathInfo> sourceUsable(Entry& entry);
  bool flacDecoderFound(Entry& entry);
  std::optional<std::string> placeTarget(Entry& entry, const WavPackInfo& stored);
  std::optional<EncoderExtras> encoderExtras();
  void finishFile(FileId id, const ToolEnd& end);
  // The outputs take their names, the source goes as asked, and the file is done.
  void completeFile(Entry& entry);
  // Its temporaries go and it settles as `failure` says.
  void failFile(Entry& entry, Reason failure);

  // ReplayGain: a finished file waits in gains_ until its output folder's files of this drop
  // have all finished or ended, and is then measured with its album.
  bool wantsGain(const Entry& entry) const;
  void waitForGain(Entry& entry);
  void startGains();
  bool holdsAlbum(const Entry& entry) const;
  void countUnfinished(const Entry& entry, int by);  // by +1 or -1
  void recountIfMoved();
  bool albumComplete(const std::string& folder);
  void gainEnded(const std::vector<GainEnd>& ends, bool heldSlot);
  ReplayGain gainMode(DropAction action) const;
  bool stopGain(Entry& entry);  // false when the file is in no ReplayGain stage
  std::string outputFolder(const Entry& entry) const;
  bool goesToTrash(const Entry& entry) const;
  std::size_t filesLeft(std::size_t enough) const;
  void leaveAsking(Entry& entry);
  ToolRun* runOf(FileId id) const;
  void settle(Entry& entry, FileState state, std::vector<Reason> reasons = {});
  void endBatch();
  std::size_t concurrency() const;

  Options& options_;
  ShellServices& shell_;

  SharedFolders folders_;  // of this batch's sources, targets and subfolders
  std::map<FileId, std::unique_ptr<Entry>> entries_;
  std::vector<FileId> batchFiles_;  // every file the batch's window lists, in order
  std::deque<Drop> drops_;          // the first is the one whose files start
  std::deque<Listing> listings_;    // drops not yet taken, in the order they came
  std::uint64_t nextTicket_ = 1;
  std::multiset<std::string> busyTargets_;  // fileKey()s of the targets of files under way
  // The files of the current drop that have not finished, short of their ReplayGain stage, by
  // their outputFolder() as it was for the output folder `countedFor_`.
  std::map<std::string, std::size_t> unfinished_;
  std::string countedFor_;
  std::size_t running_ = 0;           // slots taken, as runningCount() says
  bool scheduling_ = false;           // within schedule()
  bool scheduleAgain_ = false;        // something asked for it meanwhile
  std::size_t asking_ = 0;            // files in FileState::Asking
  std::optional<bool> overwriteAll_;  // an "all" answer of this batch
  bool cancelled_ = false;
  bool askingThreads_ = false;  // a file waits for the encoder to say whether it has --threads
  bool withoutSelfExtraction_ = false;  // a file of this batch was made without the -e asked for
  std::optional<bool> flacDecoderPresent_;  // looked for at this batch's first FLAC
  bool noFlacDecoder_ = false;              // a FLAC of this batch was skipped for want of it
  FileId nextId_ = 1;
  std::unique_ptr<AlbumGainWait> gains_;  // the files in FileJob::Stage::Gaining, by album
  std::size_t gaining_ = 0;               // how many they are
};

}  // namespace quillmere
