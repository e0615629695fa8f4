// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/trash.h"

#include <dlfcn.h>
#include <gio/gio.h>  // types only: the library is opened when the first file goes

#include <cerrno>

namespace quillmere {
namespace {

// GIO is opened on the first trashing, not linked: most starts trash nothing, and the library
// with its dependencies would take a megabyte at every start.
struct Gio final {
  decltype(&g_file_new_for_path) newForPath = nullptr;
  decltype(&g_file_trash) trash = nullptr;
  decltype(&g_io_error_quark) ioErrorQuark = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&g_object_unref) unref = nullptr;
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
      resolve(library, "g_io_error_quark", g.ioErrorQuark);
      resolve(library, "g_error_free", g.errorFree);
      resolve(library, "g_object_unref", g.unref);
    }
    if (!g.newForPath || !g.trash || !g.ioErrorQuark || !g.errorFree || !g.unref) {
      g.newForPath = nullptr;
    }
    return g;
  }();
  return loaded;
}

// GIO's error codes stand for the system's errnos (it makes most of them from one); those that
// stand for none are an I/O error.
int errnoOf(const GError& error, const Gio& g) {
  if (error.domain != g.ioErrorQuark()) return EIO;
  switch (error.code) {
    case G_IO_ERROR_NOT_FOUND:
      return ENOENT;
    case G_IO_ERROR_EXISTS:
      return EEXIST;
    case G_IO_ERROR_IS_DIRECTORY:
      return EISDIR;
    case G_IO_ERROR_NOT_DIRECTORY:
      return ENOTDIR;
    case G_IO_ERROR_NOT_EMPTY:
      return ENOTEMPTY;
    case G_IO_ERROR_FILENAME_TOO_LONG:
      return ENAMETOOLONG;
    case G_IO_ERROR_INVALID_FILENAME:
    case G_IO_ERROR_INVALID_ARGUMENT:
      return EINVAL;
    case G_IO_ERROR_TOO_MANY_LINKS:
      return ELOOP;
    case G_IO_ERROR_NO_SPACE:
      return ENOSPC;
    case G_IO_ERROR_PERMISSION_DENIED:
      return EACCES;
    case G_IO_ERROR_NOT_SUPPORTED:
      return ENOTSUP;  // no trash on the file's file system
    case G_IO_ERROR_READ_ONLY:
      return EROFS;
    case G_IO_ERROR_TIMED_OUT:
      return ETIMEDOUT;
    case G_IO_ERROR_BUSY:
      return EBUSY;
    case G_IO_ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    default:
      return EIO;
  }
}

}  // namespace

Outcome moveToTrash(const std::string& path) {
  const Gio& g = gio();
  if (!g.newForPath) return {false, ELIBACC};
  GFile* file = g.newForPath(path.c_str());
  GError* error = nullptr;
  const bool ok = g.trash(file, nullptr, &error);
  Outcome outcome{ok, 0};
  if (error) {
    if (!ok) outcome.error = errnoOf(*error, g);
    g.errorFree(error);
  }
  g.unref(file);
  return outcome;
}

}  // namespace quillmere
