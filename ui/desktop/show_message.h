// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tochkomer {

// A modal message with one OK button, captioned with the application's title;
// returns once the user has closed it.
void ShowMessage(const QString& text);

} // namespace tochkomer
