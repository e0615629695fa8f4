// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving files to the freedesktop.org Trash, the way the desktop's file manager does.
#pragma once

#include <string>

#include "engine/services.h"

namespace quillmere {

// The home trash for files on its file system, "$topdir/.Trash-$uid" elsewhere; each trashed
// file gets its ".trashinfo" so that the file manager can put it back. A file that cannot be
// trashed stays where it is and the outcome says why: ENOTSUP where its file system has no
// trash, ELIBACC where the desktop's trash library cannot be loaded.
Outcome moveToTrash(const std::string& path);

}  // namespace quillmere
