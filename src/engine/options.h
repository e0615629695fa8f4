// The option set: everything the user can change apart from the window position.
#pragma once

#include <string>

namespace quillmere {

// Field names are the settings file's key names; defaults are a fresh install's values.
struct TOptions final {
  std::string Encoder = "wavpack";  // encoder program; a name without '/' is found on PATH
  std::string Decoder = "wvunpack";
  std::string Image;        // picture in the window; empty means the built-in icon
  std::string OutputDir;    // folder for all outputs; empty means beside each source
  std::string Mode = "-h";  // encoder mode switch(es), passed on as the user wrote them
  bool StayOnTop = true;
  bool Minimize = false;  // console windows of the tools start minimized
  bool DeleteSource = false;
  bool SFX = false;
  bool Restore = false;
  bool DisableJS = false;

  bool operator==(const TOptions&) const = default;
};

}  // namespace quillmere
