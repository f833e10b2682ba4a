// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tochkomer {

QColor clGrayText()
{
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

QColor clAppWorkSpace()
{
    // What Qt's own multiple-document area paints its background with.
    return QGuiApplication::palette().color(QPalette::Dark);
}

QColor toQColor(unsigned rgb24)
{
    return QColor::fromRgb(rgb24);
}

} // namespace tochkomer
