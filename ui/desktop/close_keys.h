// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tochkomer {

// Escape and Ctrl+W close `window`, as a desktop's secondary windows close.
void closeOnEscapeAndCtrlW(QWidget& window);

} // namespace tochkomer
