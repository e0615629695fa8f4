// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Read-only and full folders for tests that run as root, who ignores permissions: a small tmpfs
// in a mount namespace private to this test process, remounted read-only or filled up.
#pragma once

#include <functional>
#include <string>

namespace quillmere::testing {

// Mounts a tmpfs on `dir` (which must exist), lets `fill` write into it, then makes it
// read-only. Returns an empty text on success, otherwise why it could not.
std::string MountReadOnly(const std::string& dir,
                          const std::function<void(const std::string&)>& fill = {});

// Mounts a writable tmpfs of `size` ("512k") on `dir`: a disk that fills up. Returns an empty
// text on success, otherwise why it could not.
std::string MountSmall(const std::string& dir, const std::string& size);

// Undoes MountReadOnly and MountSmall.
void Unmount(const std::string& dir);

}  // namespace quillmere::testing
