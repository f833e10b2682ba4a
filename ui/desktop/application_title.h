// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tochkomer {

// The title a program gets from its file: no folder, nothing from the first dot on,
// the first character as it is and the rest in lower case.
QString applicationTitleFor(const QString& programPath);

// The running program's title; it captions the message box.
QString applicationTitle();

} // namespace tochkomer
