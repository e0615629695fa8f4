// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

#include "settings/ini_file.h"
#include "settings/profile_integer.h"
#include "version.h"

namespace quillmere {
namespace {

constexpr char kSection[] = "Options";
constexpr char kFileName[] = "Quillmere.ini";

// The keys in the order in which they are read and written; defaults are Options' own.
struct TextKey final {
  const char* key;
  std::string Options::*field;
};
struct BoolKey final {
  const char* key;
  bool Options::*field;
};
constexpr TextKey kTextKeys[] = {
    {"Encoder", &Options::encoder},     {"Decoder", &Options::decoder}, {"Image", &Options::image},
    {"OutputDir", &Options::outputDir}, {"Mode", &Options::mode},
};
constexpr BoolKey kBoolKeys[] = {
    {"StayOnTop", &Options::stayOnTop},       {"Minimize", &Options::minimize},
    {"DeleteSource", &Options::deleteSource}, {"SFX", &Options::selfExtracting},
    {"Restore", &Options::restoreFile},       {"DisableJS", &Options::disableJointStereo},
    {"Parallel", &Options::parallel},         {"MD5", &Options::storeMd5},
    {"QuickCheck", &Options::quickCheck},
};
// A number outside its range takes the default, as a value that is no number does: the encoder
// would refuse every file with it.
// A choice among a few (an enum) is its number in the enum's order, under the same rules.
struct IntKey final {
  const char* key;
  int (*get)(const Options&);
  void (*set)(Options&, int);
  int min;
  int max;
};
template <auto field>
constexpr IntKey intKey(const char* key, int min, int max) {
  using Value = std::remove_cvref_t<decltype(std::declval<Options&>().*field)>;
  return {key, [](const Options& o) { return static_cast<int>(o.*field); },
          [](Options& o, int value) { o.*field = static_cast<Value>(value); }, min, max};
}
constexpr IntKey kIntKeys[] = {
    intKey<&Options::extraProcessing>("Extra", 0, kMaxExtraProcessing),
    intKey<&Options::replayGain>("ReplayGain", 0, static_cast<int>(ReplayGain::TrackAndAlbum)),
};

struct PlaceKey final {
  const char* key;
  int WindowPosition::*field;
};
constexpr PlaceKey kBatchPlaceKeys[] = {
    {"BatchLeft", &WindowPosition::batchLeft},
    {"BatchTop", &WindowPosition::batchTop},
    {"BatchWidth", &WindowPosition::batchWidth},
    {"BatchHeight", &WindowPosition::batchHeight},
};

int readInteger(const IniFile& ini, const char* key, int fallback) {
  const auto text = ini.value(kSection, key);
  if (!text) return fallback;
  return parseProfileInteger(*text).value_or(fallback);
}

void makeDirs(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    ::mkdir(dir.substr(0, slash).c_str(), 0700);
    if (slash == std::string::npos) break;
  }
}

// Whether `dir` lies in the build tree that made this program. The tree is the folder CMake
// built in, known when this was compiled, as long as it still holds its CMakeCache.txt: a
// package built on another machine, an install into any prefix outside the tree or a copy of
// the program elsewhere is never below it. Real paths on both sides, so that a link to the
// tree counts as the tree.
bool inBuildTree(const std::string& dir) {
#ifdef QUILLMERE_BUILD_DIR
  const std::unique_ptr<char, decltype(&std::free)> tree(::realpath(QUILLMERE_BUILD_DIR, nullptr),
                                                         &std::free);
  const std::unique_ptr<char, decltype(&std::free)> here(::realpath(dir.c_str(), nullptr),
                                                         &std::free);
  if (!tree || !here) return false;
  const std::string root = tree.get();
  const std::string path = here.get();
  const bool below = path == root || path.starts_with(root == "/" ? root : root + "/");
  return below && ::access((root + "/CMakeCache.txt").c_str(), F_OK) == 0;
#else
  (void)dir;
  return false;
#endif
}

// Whether the program in `dir` was installed: `dir` is the "bin" folder of a prefix whose
// "share/applications" holds the program's desktop entry, as every install into any prefix
// leaves it (a package's /usr/bin, a /usr/local/bin, a temporary prefix). A file beside it was
// put there by whoever could write that folder, not by the user as a portable copy: a run as
// root without a home once wrote /usr/bin/Quillmere.ini, which every later start then took for
// its own.
bool isInstalled(const std::string& dir) {
  std::string folder = dir;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos || folder.substr(slash + 1) != "bin") return false;
  const std::string entry =
      folder.substr(0, slash) + "/share/applications/" + std::string(kAppId) + ".desktop";
  struct stat info {};
  return ::stat(entry.c_str(), &info) == 0;
}

}  // namespace

std::string settingsPath(const std::string& exeDir) {
  std::string dir = exeDir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  const bool installed = isInstalled(exeDir);
  // A program beside its own settings file is a portable copy and keeps it there (a link of
  // that name counts: the user made it); a program in its build tree is a developer's. An
  // installed program's folder is not the place for a user's file even when it can be written
  // (root's /usr/local/bin).
  struct stat info {};
  const bool portable = !installed && ::lstat((dir + kFileName).c_str(), &info) == 0;
  const bool writable = ::access(dir.c_str(), W_OK) == 0;
  if ((portable || inBuildTree(exeDir)) && writable) return dir + kFileName;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    config = std::string(home) + "/.config";
  } else {
    // No folder of the user's (a service, "env -i"): a copy that is not installed keeps its
    // settings in its own folder; an installed one keeps none.
    return !installed && writable ? dir + kFileName : std::string();
  }
  const std::string folder = config + "/Quillmere";
  makeDirs(folder);
  return folder + "/" + kFileName;
}

void SettingsStore::load(Options& options, WindowPosition& position) const {
  const IniFile ini = path_.empty() ? IniFile{} : IniFile::load(path_);
  options = Options{};
  position.left = readInteger(ini, "Left", position.left);
  position.top = readInteger(ini, "Top", position.top);
  for (const PlaceKey& k : kBatchPlaceKeys) position.*k.field = readInteger(ini, k.key, 0);
  if (position.batchWidth <= 0 || position.batchHeight <= 0) {
    position.batchWidth = position.batchHeight = 0;
  }
  for (const TextKey& k : kTextKeys) {
    if (const auto value = ini.value(kSection, k.key)) options.*k.field = *value;
  }
  for (const BoolKey& k : kBoolKeys) {
    options.*k.field = readInteger(ini, k.key, options.*k.field ? 1 : 0) != 0;
  }
  for (const IntKey& k : kIntKeys) {
    const int value = readInteger(ini, k.key, k.get(options));
    if (value >= k.min && value <= k.max) k.set(options, value);
  }
}

void SettingsStore::save(const Options& options, const WindowPosition& position) const {
  if (path_.empty()) return;
  IniFile ini = IniFile::load(path_);
  ini.setValue(kSection, "Left", std::to_string(position.left));
  ini.setValue(kSection, "Top", std::to_string(position.top));
  // Only once the batch window has been somewhere: a file that never saw one gains no keys.
  if (position.batchWidth > 0) {
    for (const PlaceKey& k : kBatchPlaceKeys) {
      ini.setValue(kSection, k.key, std::to_string(position.*k.field));
    }
  }
  for (const TextKey& k : kTextKeys) ini.setValue(kSection, k.key, options.*k.field);
  for (const BoolKey& k : kBoolKeys) ini.setValue(kSection, k.key, options.*k.field ? "1" : "0");
  for (const IntKey& k : kIntKeys) ini.setValue(kSection, k.key, std::to_string(k.get(options)));
  ini.save(path_);
}

}  // namespace quillmere
