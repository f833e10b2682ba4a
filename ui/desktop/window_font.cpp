// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_font.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace tochkomer {

// Looks the family up before building the font, then fixes its height in pixels, independent of
// screen DPI.
QFont sansSerifFont(int pixelSize)
{
    const QString designed = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(designed) ? QFont(designed) : QGuiApplication::font();
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace tochkomer
