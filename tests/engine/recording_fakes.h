// Fakes for the batch's shell and window: each call is written to one shared log, so a test
// reads the whole sequence of what the batch asked for.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/error.h"
#include "engine/services.h"

namespace quillmere::testing {

using Log = std::vector<std::string>;

inline std::string Joined(const ToolCommand& command) {
  std::string text = command.program;
  for (const std::string& arg : command.args) text += " [" + arg + "]";
  return text;
}

class FakeShell final : public ShellServices {
 public:
  explicit FakeShell(Log& log) : log_(log) {}

  std::set<std::string> tools{"wavpack", "wvunpack"};
  std::set<std::string> folders;
  std::set<std::string> unstartable;  // programs that fail to start
  std::set<std::string> untrashable;
  std::set<std::string> uncreatable;  // folders whose creation throws
  std::deque<ToolEndHandler> running;

  bool ToolPresent(const std::string& program) override {
    log_.push_back("present " + program);
    return tools.count(program) > 0;
  }
  bool FolderPresent(const std::string& path) override { return folders.count(path) > 0; }
  void CreateFolderPath(const std::string& path) override {
    log_.push_back("mkdir " + path);
    if (uncreatable.count(path)) throw Error("Unable to create directory");
    folders.insert(path);
  }
  Launch ExecApp(const ToolCommand& command, bool minimize, ToolEndHandler onEnd) override {
    log_.push_back(std::string(minimize ? "run-min " : "run ") + Joined(command));
    if (unstartable.count(command.program)) return {false, "No such file or directory"};
    running.push_back(std::move(onEnd));
    return {true, {}};
  }
  Outcome RecycleFile(const std::string& path) override {
    log_.push_back("trash " + path);
    if (untrashable.count(path)) return {false, "Read-only file system"};
    return {true, {}};
  }

  // Ends the oldest running tool the way a real one would: later, from the event loop.
  void End(ToolEnd end = ToolEnd::Exit(0)) {
    ToolEndHandler handler = std::move(running.front());
    running.pop_front();
    handler(end);
  }

 private:
  Log& log_;
};

class FakeView final : public BatchView {
 public:
  explicit FakeView(Log& log) : log_(log) {}

  std::deque<Answer> answers;  // for the Yes/No/Cancel boxes, in order

  void SetBusy() override { log_.push_back("busy"); }
  void SetIdle() override { log_.push_back("idle"); }
  Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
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
  void ShowNotice(const std::string& text) override { log_.push_back("notice " + text); }
  void ShowError(const std::string& message) override { log_.push_back("error " + message); }

 private:
  Log& log_;
};

}  // namespace quillmere::testing
