// The batch's shell services on the Linux desktop: real processes, real folders, the real trash.
#pragma once

#include <QObject>
#include <map>
#include <string>

#include "engine/services.h"
#include "shell/tool_process.h"

namespace quillmere {

class DesktopShell final : public QObject, public ShellServices {
  Q_OBJECT
 public:
  explicit DesktopShell(QObject* parent = nullptr);
  ~DesktopShell() override;

  bool toolPresent(const std::string& program) override;
  bool toolOffers(const std::string& program, const std::string& option) override;
  PathInfo pathInfo(const std::string& path) override;
  std::vector<std::string> filesBelow(const std::string& folder) override;
  void listDrop(std::vector<std::string> paths, std::function<void(DropListing)> done) override;
  void createFolderPath(const std::string& path) override;
  Launch launch(FileId id, const ToolCommand& command, ToolEndHandler onEnd) override;
  void stop(FileId id) override;
  Outcome removeFile(const std::string& path) override;
  Outcome moveToTrash(const std::string& path) override;
  WavPackInfo wavPackInfo(const std::string& path) override;
  int processorCount() override;

  // The running tool of a file, or null.
  ToolProcess* process(FileId id) const;

 signals:
  // A file's tool started; the process lives until shortly after its finished() signal.
  void toolStarted(quillmere::FileId id, quillmere::ToolProcess* process,
                   const quillmere::ToolCommand& command);

 private:
  std::map<FileId, ToolProcess*> running_;
  std::map<std::pair<std::string, std::string>, bool> offers_;
};

}  // namespace quillmere
