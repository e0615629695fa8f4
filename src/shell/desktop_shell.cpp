#include "shell/desktop_shell.h"

#include "shell/console_window.h"
#include "shell/file_services.h"
#include "shell/tool_process.h"
#include "shell/trash.h"

namespace quillmere {

DesktopShell::DesktopShell(ConsoleFactory consoles, QObject* parent)
    : QObject(parent), consoles_(std::move(consoles)) {}

bool DesktopShell::ToolPresent(const std::string& program) {
  return ResolveProgram(program).has_value();
}

bool DesktopShell::FolderPresent(const std::string& path) {
  return quillmere::FolderPresent(path);
}

void DesktopShell::CreateFolderPath(const std::string& path) {
  quillmere::CreateFolderPath(path);
}

Launch DesktopShell::ExecApp(const ToolCommand& command, bool minimize, ToolEndHandler onEnd) {
  auto* process = new ToolProcess(this);
  const Launch launch = process->start(command);
  if (!launch.started) {
    delete process;
    return launch;
  }
  // The console hears of the end first, so that it shows the outcome while the batch reports it.
  if (consoles_) consoles_(process, command, minimize);
  connect(process, &ToolProcess::finished, this, [process, onEnd](const ToolEnd& end) {
    process->deleteLater();
    onEnd(end);
  });
  return launch;
}

Outcome DesktopShell::RecycleFile(const std::string& path) {
  return MoveToTrash(path);
}

DesktopShell::ConsoleFactory ConsoleWindows(std::function<QRect()> anchor) {
  return [anchor](ToolProcess* process, const ToolCommand& command, bool minimize) {
    (new ConsoleWindow(process, command))->Open(minimize, anchor ? anchor() : QRect());
  };
}

}  // namespace quillmere
