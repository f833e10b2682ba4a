// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_icon.h"

#include <QPixmap>

namespace tochkomer {

namespace {
#include "resources/tochkomer.xpm"
} // namespace

QIcon programIcon()
{
    return QIcon(QPixmap(tochkomerIcon));
}

} // namespace tochkomer
