// The desktop's folder chooser, for the output folder.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace quillmere {

// The chosen folder's path, or nothing when the user cancels.
std::optional<std::string> BrowseForFolder(QWidget* parent, const std::string& start = {});

}  // namespace quillmere
