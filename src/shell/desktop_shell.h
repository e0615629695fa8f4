// The batch's shell services on the Linux desktop: real processes, real folders, the real trash.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

#include "engine/services.h"

namespace quillmere {

class ToolProcess;

class DesktopShell final : public QObject, public ShellServices {
  Q_OBJECT
 public:
  // Called for every tool that started, to show it (the program's console window); none in
  // programs without windows.
  using ConsoleFactory =
      std::function<void(ToolProcess* process, const ToolCommand& command, bool minimize)>;

  explicit DesktopShell(ConsoleFactory consoles = {}, QObject* parent = nullptr);

  bool ToolPresent(const std::string& program) override;
  bool FolderPresent(const std::string& path) override;
  void CreateFolderPath(const std::string& path) override;
  Launch ExecApp(const ToolCommand& command, bool minimize, ToolEndHandler onEnd) override;
  Outcome RecycleFile(const std::string& path) override;

 private:
  ConsoleFactory consoles_;
};

// The console window for each tool, placed beside the frame that `anchor` gives (none: where
// the desktop puts it).
DesktopShell::ConsoleFactory ConsoleWindows(std::function<QRect()> anchor = {});

}  // namespace quillmere
