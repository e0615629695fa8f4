// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in program icon: the about box's picture, the drop window's until the user chooses
// another, and the windows' icon. Drawn from PNGs rendered at build time from the SVG: an SVG
// renderer loaded at every start would stay in memory for the program's life.
#pragma once

#include <QIcon>
#include <QImage>

namespace quillmere {

// 32 by 32 logical pixels.
QImage programIcon(qreal dpr = 1.0);

// Every size the build rendered, for the window manager and the task bar.
QIcon programWindowIcon();

}  // namespace quillmere
