// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/module_loader.h"

#include "desktop/application_title.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPluginLoader>

namespace tochkomer {

QObject* loadModule(const char* name, QString& error)
{
    // A module linked into this program (as the tests link theirs) names itself in its metadata.
    const QString wanted = QLatin1String(name);
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("name")).toString() ==
            wanted)
            return plugin.instance();

    // Added here, not at start-up: a new library path makes Qt look through its plugin folders
    // again, which a start-up that opens no module should not pay for.
    QCoreApplication::addLibraryPath(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(TOCHKOMER_MODULE_FOLDER)));
    // Searched for in the library paths; once loaded it stays so until the program ends.
    QPluginLoader loader(wanted);
    if (QObject* instance = loader.instance())
        return instance;
    error = QStringLiteral("Не удалось загрузить модуль «%1»: %2").arg(wanted, loader.errorString());
    return nullptr;
}

void reportModuleMissing(const QString& title, const QString& error)
{
    QMessageBox::warning(QApplication::activeWindow(), applicationTitle(),
                         QStringLiteral("Окно «%1» не открыть: его нет в этой установке программы.\n\n%2").arg(title, error));
}

} // namespace tochkomer
