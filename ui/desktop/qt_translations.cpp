// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tochkomer {

// Loads the Russian qtbase catalogue and installs it in the application, which keeps a pointer to
// translator_. If loading fails, the && skips the installation and loaded_ is false.
QtTranslations::QtTranslations(const QString& directory)
{
    loaded_ = translator_.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                               QStringLiteral("_"), directory) &&
              QCoreApplication::installTranslator(&translator_);
}

QString QtTranslations::defaultDirectory()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace tochkomer
