// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tochkomer {

// The desktop scheme's colours, read from the application palette when asked for.
QColor clGrayText();     // disabled text
QColor clAppWorkSpace(); // the background of a multiple-document area
QColor toQColor(unsigned rgb24);

} // namespace tochkomer
