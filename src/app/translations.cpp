// SPDX-FileCopyrightText: The Quillmere developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillmere {
namespace {

// Translators are searched newest first; each belongs to the application and goes with it.
bool install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

}  // namespace

void installTranslations(const QLocale& locale) {
  if (!QCoreApplication::instance()) return;
  // English is the source language, yet "%n file(s)" needs a translation to read "1 file" and
  // "2 files". It is searched last, so a text that the user's language lacks is still good
  // English.
  install(QLocale(QLocale::English), QStringLiteral("quillmere"), QStringLiteral(":/i18n"));
  install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  install(locale, QStringLiteral("quillmere"), QStringLiteral(":/i18n"));
}

}  // namespace quillmere
