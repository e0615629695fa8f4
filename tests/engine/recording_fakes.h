// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fakes for the batch's shell, and a recorder of what the batch tells: each call and signal that
// matters is written to one shared log, so a test reads the whole sequence of what the batch
// asked for and said. The fake file system holds what the test put there and what the fake tools
// wrote.
#pragma once

#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/batch.h"
#include "engine/command_line.h"
#include "engine/drop_listing.h"
#include "engine/error.h"
#include "engine/paths.h"
#include "engine/services.h"
#include "engine/tool_run.h"
#include "model/reason_text.h"

namespace quillmere::testing {

using Log = std::vector<std::string>;

inline QStringList asList(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

// The final name a temporary file of the batch's stands for: "/m/.a.wv.qm-000000.wv" is /m/a.wv.
inline std::string finalOf(const std::string& temporary) {
  if (!isTemporaryName(temporary)) return temporary;
  const std::string name = fileName(temporary);
  const std::string folder = folderPart(temporary);
  return (folder.empty() ? "" : folder + "/") + name.substr(1, name.rfind(".qm-") - 1);
}

inline std::string joined(const ToolCommand& command) {
  std::string text = command.program;
  for (const std::string& arg : command.args) text += " [" + arg + "]";
  if (command.feeder) {
    text = shellQuoted(ToolCommand{command.feeder->program, command.feeder->args}) + " | " + text;
  }
  return text;
}

// A tool that runs until the test ends it; what is written to it and a stop are logged.
class FakeRun final : public ToolRun {
 public:
  FakeRun(Log& log, std::string target) : log_(log), target_(std::move(target)) {}

  bool running = true;
  bool inputOpen = true;
  bool isRunning() const override { return running; }
  bool isInputOpen() const override { return inputOpen; }
  void writeInput(const QByteArray& bytes) override {
    log_.push_back("input " + bytes.toStdString());
  }
  void closeInput() override { inputOpen = false; }
  void stop() override { log_.push_back("stop " + target_); }
  void end(const ToolEnd& how) {
    running = false;
    emit finished(how);
  }
  void say(const QByteArray& bytes) { emit outputRead(bytes); }

 private:
  Log& log_;
  std::string target_;
};

class FakeShell final : public ShellServices {
 public:
  explicit FakeShell(Log& log) : log_(log) {}

  struct Run final {
    ToolCommand command;
    FakeRun* run;
  };

  std::set<std::string> tools{"wavpack", "wvunpack", "flac"};
  std::set<std::string> withoutSelfExtracting;  // encoders that do not offer -e
  std::map<std::string, PathInfo> files;        // anything else is missing
  std::map<std::string, std::vector<std::string>> folderContents;
  std::map<std::string, WavPackInfo> wavPacks;
  std::set<std::string> unstartable;  // programs that fail to start
  std::set<std::string> untrashable;
  std::set<std::string> uncreatable;  // folders that cannot be created
  std::set<std::string> unreadable;   // sources that do not open
  std::set<std::string> unwritable;   // folders where no file can be made
  std::set<std::string> unrenamable;  // targets a finished output cannot take
  // Folders that are another's spelling (a link, ".."): alias → real folder.
  std::map<std::string, std::string> folderAliases;
  int processors = 2;
  std::deque<Run> running;  // in the order started

  bool toolPresent(const std::string& program) override {
    log_.push_back("present " + program);
    return tools.count(program) > 0;
  }
  // With holdOffers, the encoder has not answered until the test calls answerOffers().
  bool holdOffers = false;
  std::vector<std::function<void()>> offerWaiters;
  std::optional<bool> toolOffers(const std::string& program, const std::string& option,
                                 std::function<void()> known) override {
    if (holdOffers) {
      log_.push_back("asked " + program + " " + option);
      if (known) offerWaiters.push_back(std::move(known));
      return std::nullopt;
    }
    if (option == "--threads") return withThreads.count(program) > 0;
    return !(option == "-e" && withoutSelfExtracting.count(program));
  }
  void answerOffers() {
    holdOffers = false;
    for (const auto& tell : std::exchange(offerWaiters, {})) tell();
  }
  PathInfo pathInfo(const std::string& path) override {
    auto found = files.find(path);
    if (found == files.end()) found = files.find(fileKey(path));
    return found == files.end() ? PathInfo{} : found->second;
  }
  std::vector<std::string> filesBelow(const std::string& folder) override {
    return folderContents[folder];
  }
  // Looked at at once, unless the test holds listings back to let them go in its own order:
  // each held listing is looked at when the test calls it. A listing comes in slices of
  // `listingSlice` entries; with holdSlices, each slice is held on its own, for the test to
  // hand over.
  bool holdListings = false;
  std::vector<std::function<void()>> heldListings;
  bool holdSlices = false;
  std::deque<std::function<void()>> heldSlices;
  std::size_t listingSlice = kListingSlice;
  void listDrop(std::vector<std::string> paths,
                std::function<void(DropListing, bool)> delivered) override {
    auto list = [this, paths = std::move(paths), delivered = std::move(delivered)] {
      std::vector<DropListing> slices;
      listDropPaths(
          paths, [this](const std::string& p) { return pathInfo(p); },
          [this](const std::string& folder,
                 const std::function<void(std::vector<std::string>)>& found) {
            found(filesBelow(folder));
          },
          [&slices](DropListing slice, bool) { slices.push_back(std::move(slice)); }, listingSlice);
      for (std::size_t i = 0; i < slices.size(); ++i) {
        auto deliver = [delivered, slice = std::move(slices[i]), last = i + 1 == slices.size()] {
          delivered(slice, last);
        };
        if (holdSlices) {
          heldSlices.push_back(std::move(deliver));
        } else {
          deliver();
        }
      }
    };
    if (holdListings) {
      heldListings.push_back(std::move(list));
    } else {
      list();
    }
  }
  // A held slice, the oldest unless told, handed over.
  void releaseSlice(std::size_t index = 0) {
    auto deliver = std::move(heldSlices.at(index));
    heldSlices.erase(heldSlices.begin() + std::ptrdiff_t(index));
    deliver();
  }
  Outcome createFolderPath(const std::string& path) override {
    log_.push_back("mkdir " + path);
    if (uncreatable.count(path)) return {false, ENOENT};
    files[path] = {PathInfo::Kind::Folder, 0};
    return {true, 0};
  }
  ToolRun* launch(const ToolCommand& command, Launch& launch) override {
    log_.push_back("run " + joined(command));
    if (unstartable.count(command.program)) {
      launch = {false, ENOENT};
      return nullptr;
    }
    // Kept for the shell's life: an end may come after the batch is gone.
    runs_.push_back(std::make_unique<FakeRun>(log_, finalOf(command.args.back())));
    running.push_back({command, runs_.back().get()});
    return runs_.back().get();
  }
  Outcome removeFile(const std::string& path) override {
    log_.push_back("remove " + path);
    files.erase(path);
    return {true, 0};
  }
  Outcome renameFile(const std::string& from, const std::string& to) override {
    log_.push_back("rename " + from + " " + to);
    if (unrenamable.count(to)) return {false, EISDIR};
    files[to] = files[from];
    files.erase(from);
    return {true, 0};
  }
  Outcome openForReading(const std::string& path) override {
    if (unreadable.count(path)) return {false, EACCES};
    return {true, 0};
  }
  // The first free tag, so that transcripts read the same every time: ".a.wv.qm-000000.wv".
  std::string createTemporary(const std::string& prefix, const std::string& extension,
                              int& error) override {
    if (unwritable.count(folderPart(prefix))) {
      error = EACCES;
      return {};
    }
    for (int tag = 0;; ++tag) {
      std::string digits = std::to_string(tag);
      const std::string path =
          prefix + std::string(kTemporaryTagSize - digits.size(), '0') + digits + "." + extension;
      if (files.count(path)) continue;
      files[path] = {PathInfo::Kind::Regular, 0};
      return path;
    }
  }
  // Found by their common prefix in the sorted names: a scan of every file at each start made a
  // library's batch quadratic.
  std::vector<std::string> leftovers(const std::string& target) override {
    std::vector<std::string> found;
    const std::string prefix = temporaryPrefix(target);
    for (auto at = files.lower_bound(prefix);
         at != files.end() && at->first.compare(0, prefix.size(), prefix) == 0; ++at) {
      if (isTemporaryOf(at->first, target)) found.push_back(at->first);
    }
    return found;
  }
  std::string fileKey(const std::string& path) override {
    const auto alias = folderAliases.find(folderPart(path));
    return alias == folderAliases.end() ? path : alias->second + "/" + fileName(path);
  }
  Outcome moveToTrash(const std::string& path) override {
    log_.push_back("trash " + path);
    if (untrashable.count(path)) return {false, EROFS};
    files.erase(path);
    return {true, 0};
  }
  WavPackInfo wavPackInfo(const std::string& path) override {
    const auto found = wavPacks.find(path);
    return found == wavPacks.end() ? WavPackInfo{} : found->second;
  }
  int processorCount() override { return processors; }

  // Encoders whose help lists --threads.
  std::set<std::string> withThreads;
  // What the tag library would do, by source (carry) or by .wv (cue sheet); anything else has
  // nothing to carry. Calls are logged only with logMetadata, so that the transcripts of tests
  // about other things stay as they are.
  std::map<std::string, TagWrite> tagWrites;
  std::map<std::string, CueSheetRestore> cueSheets;
  bool logMetadata = false;
  std::uint64_t tagBytes = 0;  // what a carry that wrote adds to the .wv
  TagWrite carryMetadata(const std::string& source, const std::string& wavPack,
                         SourceGain gain) override {
    if (logMetadata) {
      log_.push_back("carry " + source + " -> " + wavPack +
                     (gain == SourceGain::Left ? " without gain" : ""));
    }
    const auto found = tagWrites.find(source);
    if (found == tagWrites.end()) return TagWrite{};
    if (found->second.carried.any()) files[wavPack].size += tagBytes;
    return found->second;
  }
  CueSheetRestore restoreCueSheet(const std::string& wavPack,
                                  const std::string& restored) override {
    if (logMetadata) log_.push_back("cue " + wavPack + " -> " + restored);
    const auto found = cueSheets.find(wavPack);
    return found == cueSheets.end() ? CueSheetRestore{} : found->second;
  }

  // The proof of a .wv made from a FLAC, by the FLAC's path; anything else is proven by its
  // MD5. Logged, as it stands between the tool's end and the tags.
  std::map<std::string, LosslessProof> flacProofs;
  LosslessProof proveFlacCopy(const std::string& flac, const std::string& wavPack) override {
    log_.push_back("prove " + flac + " -> " + wavPack);
    const auto found = flacProofs.find(flac);
    return found == flacProofs.end() ? LosslessProof::Md5Equal : found->second;
  }

  // What the tag library would read back of a .wv's gain, by path; anything else holds none.
  std::map<std::string, StoredGain> storedGains;
  StoredGain storedGain(const std::string& wavPack) override {
    const auto found = storedGains.find(wavPack);
    return found == storedGains.end() ? StoredGain{} : found->second;
  }

  // Folders of regular files, by folder, as a drop's folders are walked.
  void addFolders(const std::map<std::string, std::vector<std::string>>& folders) {
    for (const auto& [folder, names] : folders) {
      files[folder] = {PathInfo::Kind::Folder, 0};
      folderContents[folder] = names;
      for (const std::string& name : names) addSources({folder + "/" + name});
    }
  }

  // The source files of a drop, as regular files.
  void addSources(const std::vector<std::string>& paths, std::uint64_t size = 1000) {
    for (const std::string& path : paths) {
      if (!files.count(path)) files[path] = {PathInfo::Kind::Regular, size};
    }
  }

  enum class Writes { Output, Nothing, Empty };
  // Ends a running tool the way a real one would: later, from the event loop. A tool that
  // exits 0 has written its target (and with -c its correction file), unless told otherwise;
  // one that fails leaves a partial target.
  void end(ToolEnd end = ToolEnd::exit(0), Writes writes = Writes::Output, std::size_t index = 0) {
    Run run = std::move(running.at(index));
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
    const std::string& target = run.command.args.back();
    const auto& args = run.command.args;
    if (writes != Writes::Nothing) {
      const std::uint64_t size = writes == Writes::Empty ? 0 : 100;
      files[target] = {PathInfo::Kind::Regular, size};
      if (std::find(args.begin(), args.end(), "-c") != args.end()) {
        files[target + "c"] = {PathInfo::Kind::Regular, size};
      }
    }
    run.run->end(end);
  }
  // Ends the running tool whose target is `target`.
  void endTarget(const std::string& target, ToolEnd end = ToolEnd::exit(0)) {
    for (std::size_t i = 0; i < running.size(); ++i) {
      if (finalOf(running[i].command.args.back()) == target) {
        return this->end(end, Writes::Output, i);
      }
    }
    throw Error("no tool writes " + target);
  }

 private:
  Log& log_;
  std::vector<std::unique_ptr<FakeRun>> runs_;
};

// The files a batch window would list, as they are now, in the order they joined.
struct ListedFiles {
  std::map<FileId, BatchFile> rows;
  std::vector<FileId> order;

  void clear() {
    rows.clear();
    order.clear();
  }
  void add(const BatchFile& file) {
    rows[file.id] = file;
    order.push_back(file.id);
  }
  void change(const BatchFile& file) { rows[file.id] = file; }

  // "source: state[ (lossy)][: reason]" for every row; with `namesOnly`, the file-name part of
  // the source.
  std::vector<std::string> stateLines(bool namesOnly = false) const {
    static const char* const names[] = {"waiting", "converting", "done",  "failed",
                                        "stopped", "skipped",    "asking"};
    std::vector<std::string> out;
    for (FileId id : order) {
      const BatchFile& f = rows.at(id);
      const std::size_t slash = f.source.rfind('/');
      std::string line =
          namesOnly && slash != std::string::npos ? f.source.substr(slash + 1) : f.source;
      line += std::string(": ") + names[static_cast<int>(f.state)];
      if (f.lossy) line += " (lossy)";
      if (!f.reasons.empty()) line += ": " + ReasonText::of(f.reasons).toStdString();
      out.push_back(line);
    }
    return out;
  }
};

// What the batch tells, as a window would take it: the rows it lists, the ends, and the rest
// in the log.
class BatchRecorder final : public QObject {
 public:
  BatchRecorder(Log& log, const Batch& batch) : log_(log) {
    connect(&batch, &Batch::started, this, [this](bool minimized) {
      log_.push_back(minimized ? "open minimized" : "open");
      files.clear();
    });
    connect(&batch, &Batch::busy, this, [this] { log_.push_back("busy"); });
    connect(&batch, &Batch::idle, this, [this] { log_.push_back("idle"); });
    connect(&batch, &Batch::toolMissing, this, [this](Conversion conversion) {
      log_.push_back(conversion == Conversion::Encode ? "missing encoder" : "missing decoder");
    });
    connect(&batch, &Batch::filesAdded, this, [this](const std::vector<BatchFile>& added) {
      for (const BatchFile& file : added) files.add(file);
    });
    connect(&batch, &Batch::fileChanged, this,
            [this](const BatchFile& file) { files.change(file); });
    connect(&batch, &Batch::ended, this, [this](const BatchSummary& summary) {
      log_.push_back("end");
      ends.push_back(summary);
    });
    connect(&batch, &Batch::looking, this, [this](bool now) { looking.push_back(now); });
  }

  ListedFiles files;
  std::vector<BatchSummary> ends;
  std::vector<bool> looking;  // each looking() in turn

  std::vector<std::string> states() const { return files.stateLines(); }

 private:
  Log& log_;
};

}  // namespace quillmere::testing
