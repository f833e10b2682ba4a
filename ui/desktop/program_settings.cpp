// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tochkomer {

// Keeps one folder per key in the settings store: rememberFolder writes the folder of a chosen
// file, and rememberedFolder reads it back and checks that it still exists.
QSettings programSettings()
{
    // QSettings cannot be copied, so the object is built directly in the caller.
    return QSettings(QStringLiteral("tochkomer"), QStringLiteral("tochkomer"));
}

QString rememberedFolder(const QString& key)
{
    const QString folder = programSettings().value(key).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolder(const QString& key, const QString& filePath)
{
    programSettings().setValue(key, QFileInfo(filePath).absolutePath());
}

} // namespace tochkomer
