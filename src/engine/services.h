// What the batch needs from the platform and from the window. The real implementations live in
// shell/ and window/; the engine's tests put recording fakes here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/command_line.h"

namespace quillmere {

// How a tool's process ended.
struct ToolEnd final {
  enum class Kind { Exited, Signalled };
  Kind kind = Kind::Exited;
  int code = 0;  // exit status, or the signal's number

  bool ok() const { return kind == Kind::Exited && code == 0; }
  static ToolEnd Exit(int status) { return {Kind::Exited, status}; }
  static ToolEnd Signal(int number) { return {Kind::Signalled, number}; }
  bool operator==(const ToolEnd&) const = default;
};

struct Launch final {
  bool started = false;
  std::string reason;  // why it did not start, in the system's words
};

struct Outcome final {
  bool ok = false;
  std::string reason;  // why it failed
};

using ToolEndHandler = std::function<void(const ToolEnd&)>;

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Whether `program` names a runnable file: a name with '/' as given, a bare name on PATH.
  virtual bool ToolPresent(const std::string& program) = 0;
  virtual bool FolderPresent(const std::string& path) = 0;
  // Creates the folder and its missing parents; throws Error for a path it cannot start from.
  virtual void CreateFolderPath(const std::string& path) = 0;
  // Starts the tool and returns at once. When it started, `onEnd` is called exactly once,
  // later, from the event loop; when it did not, never.
  virtual Launch ExecApp(const ToolCommand& command, bool minimize, ToolEndHandler onEnd) = 0;
  // Moves the file to the desktop's trash, restorable from there.
  virtual Outcome RecycleFile(const std::string& path) = 0;
};

enum class Buttons { Ok, YesNoCancel };
enum class Icon { None, Question, Information };
enum class Answer { Ok, Yes, No, Cancel };

class BatchView {
 public:
  virtual ~BatchView() = default;
  // Busy: Cancel offered and the picture blinking. Idle: blinking off, picture shown, caption
  // back to "Drop Files Here", Cancel hidden.
  virtual void SetBusy() = 0;
  virtual void SetIdle() = 0;
  // A modal message box; returns the button pressed.
  virtual Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                            Icon icon) = 0;
  // A modal box titled with the program's name, one OK button and no icon.
  virtual void ShowNotice(const std::string& text) = 0;
  // The default error handler's box.
  virtual void ShowError(const std::string& message) = 0;
};

// Names one file of a batch for as long as the program runs: the window's rows, the shell's
// running tools and the batch's own records all use it.
using FileId = std::uint64_t;

enum class FileState { Waiting, Converting, Done, Failed, Stopped, Skipped };

// One file of a batch as the window lists it.
struct BatchFile final {
  FileId id = 0;
  std::string source;
  std::string target;  // known once the file starts
  std::uint64_t size = 0;
  FileState state = FileState::Waiting;
  std::string reason;  // why it failed, stopped or was skipped; or what else happened to it
  bool lossy = false;  // restored from a hybrid file without its correction file
};

struct BatchSummary final {
  int done = 0;
  int failed = 0;
  int stopped = 0;
  int skipped = 0;
  bool encoded = true;  // the kind of the last file that failed, for the notice's words
  std::vector<std::string> failures;  // sources of the files that failed, in batch order
};

}  // namespace quillmere
