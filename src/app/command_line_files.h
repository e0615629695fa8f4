// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line: `quillmere [FILE|FOLDER]...` with --help and --version, and
// `quillmere --check [--quick] FILE|FOLDER...`. Paths are taken from argv as the file system's
// bytes, never through decoded text.
#pragma once

#include <string>
#include <vector>

namespace quillmere {

struct CommandLine final {
  std::vector<std::string> files;  // absolute, in the order given
  bool exit = false;               // help, version or an error was printed: end with exitCode
  int exitCode = 0;
  bool check = false;  // check the files (see checkLibrary), with no window and no instance
  bool quick = false;  // the check by the blocks' checksums alone
};

// Parses argv; prints help and version to stdout, errors to stderr (exit status 1, or 2 with
// --check, as the check's other bad uses). Relative paths are made absolute against the
// current folder; after `--` every argument is a path.
CommandLine parseCommandLine(int argc, char** argv);

}  // namespace quillmere
