// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/trash.h"

#include <gio/gio.h>

namespace quillmere {

Outcome moveToTrash(const std::string& path) {
  GFile* file = g_file_new_for_path(path.c_str());
  GError* error = nullptr;
  const bool ok = g_file_trash(file, nullptr, &error);
  Outcome outcome{ok, {}};
  if (error) {
    outcome.reason = error->message;
    g_error_free(error);
  }
  g_object_unref(file);
  return outcome;
}

}  // namespace quillmere
