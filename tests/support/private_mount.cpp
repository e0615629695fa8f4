// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/private_mount.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace quillmere::testing {
namespace {

// Builds the message from errno, so it has to be called right after the failing system call,
// before anything else can change errno.
std::string Failure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Once per process: what the tests mount is seen by this process alone.
std::string PrivateNamespace() {
  // The lambda runs once per process and its result is kept, so a failed unshare is returned again
  // by every later mount without another try; an empty text means the namespace is in place.
  static const std::string failure = [] {
    if (::unshare(CLONE_NEWNS) != 0) return Failure("unshare");
    // Marking / recursively private stops the tmpfs mounts made below from propagating back into
    // the namespace the process came from.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Failure("make / private");
    }
    return std::string();
  }();
  return failure;
}

}  // namespace

std::string MountSmall(const std::string& dir, const std::string& size) {
  if (const std::string failure = PrivateNamespace(); !failure.empty()) return failure;
  // The size option is passed as tmpfs's mount data, e.g. size "512k" gives "size=512k".
  if (::mount("quillmere-test", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) {
    return Failure("mount tmpfs");
  }
  return {};
}

std::string MountReadOnly(const std::string& dir,
                          const std::function<void(const std::string&)>& fill) {
  if (const std::string failure = MountSmall(dir, "4m"); !failure.empty()) return failure;
  if (fill) fill(dir);
  // The remount comes only after `fill` has run, because a tmpfs that is already read-only could
  // not be filled.
  if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    return Failure("remount read-only");
  }
  return {};
}

// A lazy detach takes the mount away even while something still has it open; its result is
// ignored.
void Unmount(const std::string& dir) {
  ::umount2(dir.c_str(), MNT_DETACH);
}

}  // namespace quillmere::testing
