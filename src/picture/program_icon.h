// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in program icon: the about box's picture, and the drop window's until the user
// chooses another.
#pragma once

#include <QImage>

namespace quillmere {

// 32 by 32 logical pixels.
QImage programIcon(qreal dpr = 1.0);

}  // namespace quillmere
