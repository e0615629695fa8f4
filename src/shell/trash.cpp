// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/trash.h"

#include <dlfcn.h>
#include <gio/gio.h>  // types only: the library is opened when the first file goes

#include <QCoreApplication>

namespace quillmere {
namespace {

// GIO is opened on the first trashing, not linked: most starts trash nothing, and the library
// with its dependencies would take a megabyte at every start.
struct Gio final {
  decltype(&g_file_new_for_path) newForPath = nullptr;
  decltype(&g_file_trash) trash = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  std::string failure;  // why it could not be had
};

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
}

const Gio& gio() {
  static const Gio loaded = [] {
    Gio g;
    // Kept for the program's life; its own dependencies (GLib, GObject) answer dlsym too.
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library) {
      resolve(library, "g_file_new_for_path", g.newForPath);
      resolve(library, "g_file_trash", g.trash);
      resolve(library, "g_error_free", g.errorFree);
      resolve(library, "g_object_unref", g.unref);
    }
    if (!g.newForPath || !g.trash || !g.errorFree || !g.unref) {
      const char* error = ::dlerror();
      g.failure = QCoreApplication::translate("quillmere::Trash",
                                              "The desktop's trash library cannot be loaded: %1")
                      .arg(QString::fromLocal8Bit(error ? error : "libgio-2.0.so.0"))
                      .toStdString();
      g.newForPath = nullptr;
    }
    return g;
  }();
  return loaded;
}

}  // namespace

Outcome moveToTrash(const std::string& path) {
  const Gio& g = gio();
  if (!g.newForPath) return {false, g.failure};
  GFile* file = g.newForPath(path.c_str());
  GError* error = nullptr;
  const bool ok = g.trash(file, nullptr, &error);
  Outcome outcome{ok, {}};
  if (error) {
    outcome.reason = error->message;
    g.errorFree(error);
  }
  g.unref(file);
  return outcome;
}

}  // namespace quillmere
