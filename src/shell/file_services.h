// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File and folder tests, folder creation and program lookup.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/wavpack_header.h"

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

// The same files in the same order, handed to `found` in parts as the walk comes to them.
void walkFiles(const std::string& folder,
               const std::function<void(std::vector<std::string>)>& found);

// Creates the folder and every missing parent, outermost first. An empty path, and a relative
// path whose first level is missing, fail (ENOENT: nothing to start from); a level that cannot
// be created is passed over (the tool writing into it then fails on its own).
Outcome createFolderPath(const std::string& path);

// Renames `from` onto `to` (rename(2): atomic, replacing a file there).
Outcome renameFile(const std::string& from, const std::string& to);

// Whether the file opens for reading.
Outcome openForReading(const std::string& path);

// Makes a new empty file `prefix` + six random letters or digits + "." + `extension`, exclusively
// (never an existing file or link), with the mode any new file gets; its path, or empty with
// `error` the errno.
std::string createTemporary(const std::string& prefix, const std::string& extension, int& error);

// The temporary files of `target` (isTemporaryOf) in its folder, sorted.
std::vector<std::string> leftovers(const std::string& target);

// The real path of the path's folder (links, "." and ".." resolved) plus its name; the path as
// given when the folder is not there.
std::string fileKey(const std::string& path);

// The .wv's length and stored MD5 (see readWavPackAudio), read from the file; nothing of an
// unreadable one.
WavPackAudio wavPackAudio(const std::string& path);

// Where `program` is run from: a path with '/' as given when it is present; a bare name from
// the first absolute PATH entry that holds it as an executable file. The current directory is
// never searched for a bare name.
std::optional<std::string> resolveProgram(const std::string& program);

// resolveProgram for a program started again and again, as a shell's command hash does it: the
// place a bare name was last found is checked first, as the search checks it, and PATH is
// searched again only when that place no longer holds an executable file or PATH has changed.
// Each miss on the way to the found folder costs a file-system lookup, and a batch starts its
// tool for every file (measured: PATH here has ten folders before /usr/bin, and that search
// took as long as starting the tool). A tool put later into an earlier PATH folder is taken
// once the one found is gone.
class ProgramLookup {
 public:
  std::optional<std::string> find(const std::string& program);

 private:
  std::string path_;  // PATH when found_ was filled
  std::map<std::string, std::string> found_;
};

}  // namespace quillmere
