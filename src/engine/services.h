// What the batch needs from the platform and from the window. The real implementations live in
// shell/ and window/; the engine's tests put recording fakes here.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/command_line.h"
#include "engine/wavpack_header.h"

namespace quillmere {

// Names one file of a batch for as long as the program runs: the window's rows, the shell's
// running tools and the batch's own records all use it.
using FileId = std::uint64_t;

// How a tool's process ended.
struct ToolEnd final {
  enum class Kind { Exited, Signalled };
  Kind kind = Kind::Exited;
  int code = 0;  // exit status, or the signal's number

  bool ok() const { return kind == Kind::Exited && code == 0; }
  static ToolEnd exit(int status) { return {Kind::Exited, status}; }
  static ToolEnd signal(int number) { return {Kind::Signalled, number}; }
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

// What a path names, links followed.
struct PathInfo final {
  enum class Kind { Missing, Regular, Folder, Other };  // Other: FIFO, device, socket
  Kind kind = Kind::Missing;
  std::uint64_t size = 0;
};

using ToolEndHandler = std::function<void(const ToolEnd&)>;

// One path of a drop as found: a dropped path itself, or a file below a dropped folder.
struct DropEntry final {
  std::string path;
  std::string subfolder;  // below the output folder, for a file found in a folder
  bool direct = true;     // dropped itself, not found in a folder
  // Looked up for a dropped path and for a found file of a kind that converts; the others are
  // never taken, and are left as missing.
  PathInfo info;
};
using DropListing = std::vector<DropEntry>;

class ShellServices {
 public:
  virtual ~ShellServices() = default;
  // Whether `program` names a runnable file: a name with '/' as given, a bare name on PATH.
  virtual bool toolPresent(const std::string& program) = 0;
  // Whether the tool's own help lists `option` (asked once per program path).
  virtual bool toolOffers(const std::string& program, const std::string& option) = 0;
  virtual PathInfo pathInfo(const std::string& path) = 0;
  // The files below `folder`, as paths relative to it: sub-folders too, sorted by name, hidden
  // entries skipped, links to folders not followed.
  virtual std::vector<std::string> filesBelow(const std::string& folder) = 0;
  // What a drop's paths hold (see listDropPaths), handed to `done` from the event loop, once.
  // The looking may go on elsewhere meanwhile: a large or slow folder must not hold the window.
  virtual void listDrop(std::vector<std::string> paths, std::function<void(DropListing)> done) = 0;
  // Creates the folder and its missing parents; throws Error for a path it cannot start from.
  virtual void createFolderPath(const std::string& path) = 0;
  // Starts the tool and returns at once. When it started, `onEnd` is called exactly once,
  // later, from the event loop; when it did not, never. A program that the system refuses only
  // once it tries to run it ends as a shell reports that: exit status 127, the reason in the
  // tool's output.
  virtual Launch launch(FileId id, const ToolCommand& command, ToolEndHandler onEnd) = 0;
  // Asks the file's running tool to stop, and ends it when it does not.
  virtual void stop(FileId id) = 0;
  virtual Outcome removeFile(const std::string& path) = 0;
  // Moves the file to the desktop's trash, restorable from there.
  virtual Outcome moveToTrash(const std::string& path) = 0;
  // An unreadable or foreign file reads as a plain WAV's.
  virtual WavPackInfo wavPackInfo(const std::string& path) = 0;
  // Processors online, at least 1.
  virtual int processorCount() = 0;
};

enum class Buttons { Ok, YesNoCancel };
enum class Icon { None, Question, Information };
enum class Answer { Ok, Yes, No, Cancel };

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

class BatchView {
 public:
  virtual ~BatchView() = default;
  // Busy: Cancel offered and the picture blinking. Idle: blinking off, picture shown, caption
  // back to "Drop Files Here", Cancel hidden.
  virtual void setBusy() = 0;
  virtual void setIdle() = 0;
  // A modal message box; returns the button pressed. Asked only before files start.
  virtual Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons,
                            Icon icon) = 0;
  // The default error handler's box.
  virtual void showError(const std::string& message) = 0;
  // A batch begins: its window opens, minimized when asked.
  virtual void batchStarted(bool minimized) = 0;
  // Files join the batch's list, a drop's all at once and in its order; each later changes
  // state.
  virtual void filesAdded(std::span<const BatchFile* const> files) = 0;
  virtual void fileChanged(const BatchFile& file) = 0;
  // Every file of the batch and of the drops behind it has ended.
  virtual void batchEnded(const BatchSummary& summary) = 0;
};

}  // namespace quillmere
