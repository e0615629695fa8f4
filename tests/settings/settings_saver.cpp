// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the default settings again and again, as an instance ending beside another one would:
//   settings_saver PATH COUNT LEFT     exit 0 when every save succeeded, else 1 with the reason
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "settings/settings_error.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: settings_saver PATH COUNT LEFT\n");
    return 2;
  }
  const quillmere::SettingsStore store(argv[1]);
  const quillmere::WindowPosition position{std::atoi(argv[3]), 115};
  for (int i = std::atoi(argv[2]); i > 0; --i) {
    try {
      store.save(quillmere::Options{}, position);
    } catch (const quillmere::SettingsError& error) {
      std::fprintf(stderr, "%s: %s\n", error.path.c_str(), std::strerror(error.error));
      return 1;
    }
  }
  return 0;
}
