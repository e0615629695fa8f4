// File and folder tests, folder creation and program lookup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace quillmere {

// Exists (following links) and is not a directory. '*' and '?' are ordinary name characters.
bool filePresent(const std::string& path);

// Exists and is a directory.
bool folderPresent(const std::string& path);

// What the path names, links followed.
PathInfo pathInfo(const std::string& path);

// The files below `folder`, relative to it, sub-folders included, sorted by name (bytewise);
// hidden entries (a leading '.') are skipped and links to folders are not followed, so a link
// loop cannot make the walk endless.
std::vector<std::string> filesBelow(const std::string& folder);

// Creates the folder and every missing parent, outermost first. An empty path, and a relative
// path whose first level is missing, throw Error "Unable to create directory"; a level that
// cannot be created is passed over (the tool writing into it then fails on its own).
void createFolderPath(const std::string& path);

// Where `program` is run from: a path with '/' as given when it is present; a bare name from
// the first absolute PATH entry that holds it as an executable file. The current directory is
// never searched for a bare name.
std::optional<std::string> resolveProgram(const std::string& program);

}  // namespace quillmere
