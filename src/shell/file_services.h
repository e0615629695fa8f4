// File and folder tests, folder creation and program lookup.
#pragma once

#include <optional>
#include <string>

namespace quillmere {

// Exists (following links) and is not a directory. '*' and '?' are ordinary name characters.
bool FilePresent(const std::string& path);

// Exists and is a directory.
bool FolderPresent(const std::string& path);

// Creates the folder and every missing parent, outermost first. An empty path, and a relative
// path whose first level is missing, throw Error "Unable to create directory"; a level that
// cannot be created is passed over (the tool writing into it then fails on its own).
void CreateFolderPath(const std::string& path);

// Where `program` is run from: a path with '/' as given when it is present; a bare name from
// the first absolute PATH entry that holds it as an executable file. The current directory is
// never searched for a bare name.
std::optional<std::string> ResolveProgram(const std::string& program);

}  // namespace quillmere
