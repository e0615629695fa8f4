// Fakes for the batch's shell and window: each call that matters is written to one shared log,
// so a test reads the whole sequence of what the batch asked for. The fake file system holds
// what the test put there and what the fake tools wrote.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/drop_listing.h"
#include "engine/error.h"
#include "engine/services.h"

namespace quillmere::testing {

using Log = std::vector<std::string>;

inline std::string joined(const ToolCommand& command) {
  std::string text = command.program;
  for (const std::string& arg : command.args) text += " [" + arg + "]";
  return text;
}

class FakeShell final : public ShellServices {
 public:
  explicit FakeShell(Log& log) : log_(log) {}

  struct Run final {
    FileId id;
    ToolCommand command;
    ToolEndHandler onEnd;
  };

  std::set<std::string> tools{"wavpack", "wvunpack"};
  std::set<std::string> withoutSelfExtracting;  // encoders that do not offer -e
  std::map<std::string, PathInfo> files;        // anything else is missing
  std::map<std::string, std::vector<std::string>> folderContents;
  std::map<std::string, WavPackInfo> wavPacks;
  std::set<std::string> unstartable;  // programs that fail to start
  std::set<std::string> untrashable;
  std::set<std::string> uncreatable;  // folders whose creation throws
  int processors = 2;
  std::deque<Run> running;  // in the order started

  bool toolPresent(const std::string& program) override {
    log_.push_back("present " + program);
    return tools.count(program) > 0;
  }
  bool toolOffers(const std::string& program, const std::string& option) override {
    return !(option == "-e" && withoutSelfExtracting.count(program));
  }
  PathInfo pathInfo(const std::string& path) override {
    const auto found = files.find(path);
    return found == files.end() ? PathInfo{} : found->second;
  }
  std::vector<std::string> filesBelow(const std::string& folder) override {
    return folderContents[folder];
  }
  // Looked at at once, unless the test holds listings back to let them go in its own order.
  bool holdListings = false;
  std::vector<std::function<void()>> heldListings;
  void listDrop(std::vector<std::string> paths, std::function<void(DropListing)> done) override {
    auto list = [this, paths = std::move(paths), done = std::move(done)] {
      done(listDropPaths(
          paths, [this](const std::string& p) { return pathInfo(p); },
          [this](const std::string& f) { return filesBelow(f); }));
    };
    if (holdListings) {
      heldListings.push_back(std::move(list));
    } else {
      list();
    }
  }
  void createFolderPath(const std::string& path) override {
    log_.push_back("mkdir " + path);
    if (uncreatable.count(path)) throw Error("Unable to create directory");
    files[path] = {PathInfo::Kind::Folder, 0};
  }
  Launch launch(FileId id, const ToolCommand& command, ToolEndHandler onEnd) override {
    log_.push_back("run " + joined(command));
    if (unstartable.count(command.program)) return {false, "No such file or directory"};
    running.push_back({id, command, std::move(onEnd)});
    return {true, {}};
  }
  void stop(FileId id) override {
    const auto run =
        std::find_if(running.begin(), running.end(), [id](const Run& r) { return r.id == id; });
    log_.push_back("stop " + (run == running.end() ? std::string("?") : run->command.args.back()));
  }
  Outcome removeFile(const std::string& path) override {
    log_.push_back("remove " + path);
    files.erase(path);
    return {true, {}};
  }
  Outcome moveToTrash(const std::string& path) override {
    log_.push_back("trash " + path);
    if (untrashable.count(path)) return {false, "Read-only file system"};
    files.erase(path);
    return {true, {}};
  }
  WavPackInfo wavPackInfo(const std::string& path) override {
    const auto found = wavPacks.find(path);
    return found == wavPacks.end() ? WavPackInfo{} : found->second;
  }
  int processorCount() override { return processors; }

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
    run.onEnd(end);
  }
  // Ends the running tool whose target is `target`.
  void endTarget(const std::string& target, ToolEnd end = ToolEnd::exit(0)) {
    for (std::size_t i = 0; i < running.size(); ++i) {
      if (running[i].command.args.back() == target) return this->end(end, Writes::Output, i);
    }
    throw Error("no tool writes " + target);
  }

 private:
  Log& log_;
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
    static const char* const names[] = {"waiting", "converting", "done",
                                        "failed",  "stopped",    "skipped"};
    std::vector<std::string> out;
    for (FileId id : order) {
      const BatchFile& f = rows.at(id);
      const std::size_t slash = f.source.rfind('/');
      std::string line =
          namesOnly && slash != std::string::npos ? f.source.substr(slash + 1) : f.source;
      line += std::string(": ") + names[static_cast<int>(f.state)];
      if (f.lossy) line += " (lossy)";
      if (!f.reason.empty()) line += ": " + f.reason;
      out.push_back(line);
    }
    return out;
  }
};

class FakeView final : public BatchView {
 public:
  explicit FakeView(Log& log) : log_(log) {}

  std::deque<Answer> answers;  // for the Yes/No/Cancel boxes, in order
  ListedFiles files;
  std::vector<BatchSummary> ends;

  void setBusy() override { log_.push_back("busy"); }
  void setIdle() override { log_.push_back("idle"); }
  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                    Icon icon) override {
    log_.push_back("box " + caption + " | " + text + " | " +
                   (buttons == Buttons::Ok ? "ok" : "yes-no-cancel") + " | " +
                   (icon == Icon::Question      ? "question"
                    : icon == Icon::Information ? "information"
                                                : "none"));
    if (buttons == Buttons::Ok) return Answer::Ok;
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void showError(const std::string& message) override { log_.push_back("error " + message); }
  void batchStarted(bool minimized) override {
    log_.push_back(minimized ? "open minimized" : "open");
    files.clear();
  }
  void filesAdded(std::span<const BatchFile* const> added) override {
    for (const BatchFile* file : added) files.add(*file);
  }
  void fileChanged(const BatchFile& file) override { files.change(file); }
  void batchEnded(const BatchSummary& summary) override {
    log_.push_back("end");
    ends.push_back(summary);
  }

  std::vector<std::string> states() const { return files.stateLines(); }

 private:
  Log& log_;
};

}  // namespace quillmere::testing
