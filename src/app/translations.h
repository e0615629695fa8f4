// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts and Quillmere's in the user's language, installed before any window is made.
#pragma once

#include <QLocale>

namespace quillmere {

// Installs on the application object: the English plural forms, then Qt's translation and
// Quillmere's for the first of `locale`'s languages that has one. A language without a
// translation leaves the English texts.
void installTranslations(const QLocale& locale = QLocale::system());

}  // namespace quillmere
