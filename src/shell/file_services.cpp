#include "shell/file_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "engine/error.h"

namespace quillmere {

bool FilePresent(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool FolderPresent(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CreateFolderPath(const std::string& path) {
  if (path.empty()) throw Error("Unable to create directory");
  std::string folder = path;
  if (folder.back() == '/') folder.pop_back();
  // What is left of "/" is empty: the root is never created.
  if (folder.empty() || FolderPresent(folder)) return;
  const std::size_t slash = folder.rfind('/');
  const std::string parent =
      slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
  if (parent != folder) CreateFolderPath(parent);
  ::mkdir(folder.c_str(), 0777);
}

std::optional<std::string> ResolveProgram(const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) {
    if (FilePresent(program)) return program;
    return std::nullopt;
  }
  const char* env = std::getenv("PATH");
  const std::string_view entries = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= entries.size()) {
    std::size_t end = entries.find(':', start);
    if (end == std::string_view::npos) end = entries.size();
    const std::string_view dir = entries.substr(start, end - start);
    // Empty and relative entries stand for folders below the current directory.
    if (!dir.empty() && dir.front() == '/') {
      std::string candidate(dir);
      candidate += '/';
      candidate += program;
      if (FilePresent(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace quillmere
