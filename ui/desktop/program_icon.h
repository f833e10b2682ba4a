// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tochkomer {

// The program's 32x32 icon, the same picture as the installed tochkomer.png. Kept as XPM in
// the program, which Qt reads straight from memory: loading the PNG would first have Qt look
// through its image-format plugins, a noticeable part of the start-up.
QIcon programIcon();

} // namespace tochkomer
