// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Room in a vector for what is about to come, and no more.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quillmere {

// A vector that doubles past a library's entries holds up to twice their memory, and three
// times while it moves them. Room is made for exactly what comes, or half as much again when
// it grows often, so that many small additions still cost little.
template <class T>
void makeRoom(std::vector<T>& items, std::size_t more) {
  const std::size_t needed = items.size() + more;
  if (needed > items.capacity()) items.reserve(std::max(needed, items.capacity() * 3 / 2));
}

}  // namespace quillmere
