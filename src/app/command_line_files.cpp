// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_files.h"

#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/translations.h"
#include "version.h"

namespace quillmere {
namespace {

std::string currentFolder() {
  std::string folder(256, '\0');
  while (getcwd(folder.data(), folder.size()) == nullptr) {
    if (errno != ERANGE) return {};
    folder.resize(folder.size() * 2);
  }
  folder.resize(folder.find('\0'));
  return folder;
}

// Joins a relative path to the current folder and drops "." parts, repeated and trailing
// slashes: all without meaning to the file system. ".." stays, since it means something
// different behind a symbolic link.
std::string absolutePath(const std::string& path, const std::string& folder) {
  const std::string joined = path.front() == '/' || folder.empty() ? path : folder + "/" + path;
  std::string clean;
  std::size_t at = 0;
  while (at <= joined.size()) {
    std::size_t end = joined.find('/', at);
    if (end == std::string::npos) end = joined.size();
    const std::string_view part(joined.data() + at, end - at);
    if (!part.empty() && part != ".") {
      if (!clean.empty() || joined.front() == '/') clean += '/';
      clean += part;
    }
    at = end + 1;
  }
  if (clean.empty()) clean = joined.front() == '/' ? "/" : ".";
  return clean;
}

// What the parser found, and all it has to say. The parser's own texts are translated when
// it is built, so a translated answer needs a parser built after the translators came.
struct Parsed final {
  bool ok = false;
  bool help = false;
  bool version = false;
  bool check = false;
  bool quick = false;
  QString errorText;
  QString helpText;
};

Parsed parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "quillmere::CommandLine",
      "Compresses WAV files with wavpack and restores .wv files with wvunpack.\n"
      "Files given here are handed to the running Quillmere, if there is one."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption check(
      "check", QCoreApplication::translate(
                   "quillmere::CommandLine",
                   "Checks the .wv files given and those in the folders given, with their .wvc "
                   "files, by a full decode with wvunpack (and the MD5 where one is stored), "
                   "without a window and without changing any file. Prints one line a file "
                   "and a summary; exits 0 when every file is sound, 1 when any is not."));
  const QCommandLineOption quick(
      "quick", QCoreApplication::translate(
                   "quillmere::CommandLine",
                   "With --check: only the checksums of the blocks (wvunpack -vv), much faster."));
  parser.addOption(check);
  parser.addOption(quick);
  parser.addPositionalArgument(
      QCoreApplication::translate("quillmere::CommandLine", "files"),
      QCoreApplication::translate("quillmere::CommandLine", "Audio files or folders to convert."),
      QCoreApplication::translate("quillmere::CommandLine", "[FILE|FOLDER...]"));
  Parsed parsed;
  parsed.ok = parser.parse(arguments);
  parsed.errorText = parser.errorText();
  parsed.help = parsed.ok && parser.isSet(help);
  parsed.version = parsed.ok && parser.isSet(version);
  parsed.check = parsed.ok && parser.isSet(check);
  parsed.quick = parsed.ok && parser.isSet(quick);
  if (parsed.ok && parsed.quick && !parsed.check) {
    parsed.ok = false;
    parsed.errorText =
        QCoreApplication::translate("quillmere::CommandLine", "--quick goes with --check.");
  }
  if (parsed.help) parsed.helpText = parser.helpText();
  return parsed;
}

}  // namespace

CommandLine parseCommandLine(int argc, char** argv) {
  // The parser sees decoded text, good enough for options; the paths come from argv itself.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) arguments << "quillmere";
  Parsed parsed = parse(arguments);

  // Help and errors come before the program has an application object, which translators
  // need: one is made for them alone, named as the user types the command (the usage line
  // shows it). A start that converts files never pays for it.
  char name[] = "quillmere";
  char* appArgv[] = {name, nullptr};
  int appArgc = 1;
  std::optional<QCoreApplication> app;
  if ((!parsed.ok || parsed.help) && !QCoreApplication::instance()) {
    app.emplace(appArgc, appArgv);
    installTranslations();
    parsed = parse(arguments);
  }
  CommandLine result;
  // A check's bad use ends as its other ones do, with 2: scripts tell it from a damaged file.
  bool checking = false;
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    checking = checking || std::string_view(argv[i]) == "--check";
  }
  if (!parsed.ok) {
    std::fprintf(stderr, "quillmere: %s\n%s\n", qPrintable(parsed.errorText),
                 qPrintable(QCoreApplication::translate("quillmere::CommandLine",
                                                        "Try 'quillmere --help'.")));
    result.exit = true;
    result.exitCode = checking ? 2 : 1;
    return result;
  }
  if (parsed.help) {
    QString text = parsed.helpText;
    // The parser names the program only when an application object exists; the usage line
    // shows the command a user types either way.
    text.replace("<executable_name>", "quillmere");
    std::fputs(qPrintable(text), stdout);
    result.exit = true;
    return result;
  }
  if (parsed.version) {
    std::printf("Quillmere %s\n", kVersion);
    result.exit = true;
    return result;
  }

  result.check = parsed.check;
  result.quick = parsed.quick;
  const std::string folder = currentFolder();
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument(argv[i]);
    if (!optionsEnd && argument == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && argument.size() > 1 && argument.front() == '-') {
      continue;  // an option the parser has already taken
    } else if (!argument.empty()) {
      result.files.push_back(absolutePath(argument, folder));
    }
  }
  return result;
}

}  // namespace quillmere
