// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tochkomer {

QString applicationTitleFor(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName();
    const QString stem = name.left(name.indexOf(u'.')); // the whole name when there is no dot
    return stem.left(1) + stem.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace tochkomer
