// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

namespace tochkomer {

// The program's settings, in ~/.config/tochkomer/tochkomer.conf.
QSettings programSettings();

// Where a file dialog for `key`'s files opens: the folder last used for them while it is
// still there, else the Documents folder, else home.
QString rememberedFolder(const QString& key);
// Remembers the folder of `filePath` for `key`'s files.
void rememberFolder(const QString& key, const QString& filePath);

} // namespace tochkomer
