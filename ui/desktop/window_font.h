// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tochkomer {

// The windows' "MS Sans Serif" at a pixel height where the machine has that family, and the
// desktop's own font at that height where it does not. Asking Qt for a missing family sends
// it through fontconfig's whole fallback search, a tenth of the program's start-up, only to
// land on the same default font.
QFont sansSerifFont(int pixelSize);

} // namespace tochkomer
