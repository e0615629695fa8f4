#include "settings/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/error.h"
#include "settings/ini_file.h"
#include "settings/profile_integer.h"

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
};

int ReadInteger(const IniFile& ini, const char* key, int fallback) {
  const auto text = ini.Value(kSection, key);
  if (!text) return fallback;
  return ParseProfileInteger(*text).value_or(fallback);
}

void MakeDirs(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    ::mkdir(dir.substr(0, slash).c_str(), 0700);
    if (slash == std::string::npos) break;
  }
}

}  // namespace

std::string SettingsPath(const std::string& exeDir) {
  std::string dir = exeDir;
  if (!dir.empty() && dir.back() != '/') dir += '/';
  if (::access(dir.c_str(), W_OK) == 0) return dir + kFileName;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    config = std::string(home) + "/.config";
  } else {
    return dir + kFileName;
  }
  const std::string folder = config + "/Quillmere";
  MakeDirs(folder);
  return folder + "/" + kFileName;
}

void SettingsStore::Load(Options& options, WindowPosition& position) const {
  const IniFile ini = IniFile::Load(path_);
  options = Options{};
  position.Left = ReadInteger(ini, "Left", position.Left);
  position.Top = ReadInteger(ini, "Top", position.Top);
  for (const TextKey& k : kTextKeys) {
    if (const auto value = ini.Value(kSection, k.key)) options.*k.field = *value;
  }
  for (const BoolKey& k : kBoolKeys) {
    options.*k.field = ReadInteger(ini, k.key, options.*k.field ? 1 : 0) != 0;
  }
}

void SettingsStore::Save(const Options& options, const WindowPosition& position) const {
  IniFile ini = IniFile::Load(path_);
  ini.SetValue(kSection, "Left", std::to_string(position.Left));
  ini.SetValue(kSection, "Top", std::to_string(position.Top));
  for (const TextKey& k : kTextKeys) ini.SetValue(kSection, k.key, options.*k.field);
  for (const BoolKey& k : kBoolKeys) ini.SetValue(kSection, k.key, options.*k.field ? "1" : "0");
  ini.Save(path_);
}

}  // namespace quillmere
