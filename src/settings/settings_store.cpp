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

// The keys in the order in which they are read and written; defaults are TOptions' own.
struct TextKey final {
  const char* key;
  std::string TOptions::*field;
};
struct BoolKey final {
  const char* key;
  bool TOptions::*field;
};
constexpr TextKey kTextKeys[] = {
    {"Encoder", &TOptions::Encoder}, {"Decoder", &TOptions::Decoder},
    {"Image", &TOptions::Image},     {"OutputDir", &TOptions::OutputDir},
    {"Mode", &TOptions::Mode},
};
constexpr BoolKey kBoolKeys[] = {
    {"StayOnTop", &TOptions::StayOnTop},       {"Minimize", &TOptions::Minimize},
    {"DeleteSource", &TOptions::DeleteSource}, {"SFX", &TOptions::SFX},
    {"Restore", &TOptions::Restore},           {"DisableJS", &TOptions::DisableJS},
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

void SettingsStore::Load(TOptions& options, WindowPosition& position) const {
  const IniFile ini = IniFile::Load(path_);
  options = TOptions{};
  position.Left = ReadInteger(ini, "Left", position.Left);
  position.Top = ReadInteger(ini, "Top", position.Top);
  for (const TextKey& k : kTextKeys) {
    if (const auto value = ini.Value(kSection, k.key)) options.*k.field = *value;
  }
  for (const BoolKey& k : kBoolKeys) {
    options.*k.field = ReadInteger(ini, k.key, options.*k.field ? 1 : 0) != 0;
  }
}

void SettingsStore::Save(const TOptions& options, const WindowPosition& position) const {
  IniFile ini = IniFile::Load(path_);
  ini.SetValue(kSection, "Left", std::to_string(position.Left));
  ini.SetValue(kSection, "Top", std::to_string(position.Top));
  for (const TextKey& k : kTextKeys) ini.SetValue(kSection, k.key, options.*k.field);
  for (const BoolKey& k : kBoolKeys) ini.SetValue(kSection, k.key, options.*k.field ? "1" : "0");
  ini.Save(path_);
}

}  // namespace quillmere
