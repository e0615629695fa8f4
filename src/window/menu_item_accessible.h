// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader gets of a menu's toggles and radio items: a check box or a radio button
// with its checked state, where Qt's own menu item reads as a plain command whatever its mark.
#pragma once

namespace quillmere {

// Makes the checkable items of every menu speak as such; once is enough, more does no harm.
void installMenuItemAccessibility();

}  // namespace quillmere
