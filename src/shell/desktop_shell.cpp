#include "shell/desktop_shell.h"

#include <unistd.h>

#include <QProcess>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/drop_listing.h"
#include "engine/wavpack_header.h"
#include "shell/file_services.h"
#include "shell/tool_process.h"
#include "shell/trash.h"

namespace quillmere {

DesktopShell::DesktopShell(QObject* parent) : QObject(parent) {}

// Running tools are left to finish their files: the processes are only forgotten.
DesktopShell::~DesktopShell() = default;

bool DesktopShell::toolPresent(const std::string& program) {
  return resolveProgram(program).has_value();
}

// The tool's own help is the only reliable word on what this build of it takes: WavPack 5 on
// Linux has no self-extracting output and rejects -e.
bool DesktopShell::toolOffers(const std::string& program, const std::string& option) {
  const auto resolved = resolveProgram(program);
  if (!resolved) return false;
  const auto key = std::make_pair(*resolved, option);
  if (const auto known = offers_.find(key); known != offers_.end()) return known->second;
  QProcess help;
  help.setProcessChannelMode(QProcess::MergedChannels);
  help.setStandardInputFile(QProcess::nullDevice());
  help.start(QString::fromLocal8Bit(resolved->c_str()), {QStringLiteral("--help")});
  bool offered = false;
  if (help.waitForFinished(5000)) {
    const QRegularExpression line(
        QStringLiteral("^\\s+%1(\\s|$)")
            .arg(QRegularExpression::escape(QString::fromStdString(option))),
        QRegularExpression::MultilineOption);
    offered = line.match(QString::fromLocal8Bit(help.readAll())).hasMatch();
  } else {
    help.kill();
    help.waitForFinished(1000);
  }
  offers_[key] = offered;
  return offered;
}

PathInfo DesktopShell::pathInfo(const std::string& path) {
  return quillmere::pathInfo(path);
}

std::vector<std::string> DesktopShell::filesBelow(const std::string& folder) {
  return quillmere::filesBelow(folder);
}

// On a thread of the pool: a folder of thousands of files, or one on a network share, takes
// long to look at. The answer comes back on this object's thread, and not at all once it is
// gone.
void DesktopShell::listDrop(std::vector<std::string> paths, std::function<void(DropListing)> done) {
  QtConcurrent::run([paths = std::move(paths)] {
    return listDropPaths(
        paths, [](const std::string& p) { return quillmere::pathInfo(p); },
        [](const std::string& f) { return quillmere::filesBelow(f); });
  }).then(this, [done = std::move(done)](DropListing listing) { done(std::move(listing)); });
}

void DesktopShell::createFolderPath(const std::string& path) {
  quillmere::createFolderPath(path);
}

Launch DesktopShell::launch(FileId id, const ToolCommand& command, ToolEndHandler onEnd) {
  auto* process = new ToolProcess(this);
  const Launch launch = process->start(command);
  if (!launch.started) {
    delete process;
    return launch;
  }
  running_[id] = process;
  // The window hears of the end first, so that it shows the outcome while the batch reports it.
  emit toolStarted(id, process, command);
  connect(process, &ToolProcess::finished, this, [this, id, process, onEnd](const ToolEnd& end) {
    running_.erase(id);
    process->deleteLater();
    onEnd(end);
  });
  return launch;
}

void DesktopShell::stop(FileId id) {
  if (ToolProcess* p = process(id)) p->stop();
}

ToolProcess* DesktopShell::process(FileId id) const {
  const auto found = running_.find(id);
  return found == running_.end() ? nullptr : found->second;
}

Outcome DesktopShell::removeFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return {true, {}};
  return {false, std::strerror(errno)};
}

Outcome DesktopShell::moveToTrash(const std::string& path) {
  return quillmere::moveToTrash(path);
}

WavPackInfo DesktopShell::wavPackInfo(const std::string& path) {
  // The format and the hybrid flag are in the first blocks' metadata.
  std::ifstream file(path, std::ios::binary);
  std::string head(64 * 1024, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
  return readWavPackInfo(head);
}

int DesktopShell::processorCount() {
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}

}  // namespace quillmere
