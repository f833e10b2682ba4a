// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tochkomer {

// Tells Qt how to present the program's own window and status classes to screen readers: a
// plain top-level QWidget would be a "filler", so the About window is a dialog and the code
// lab a window; the status line is a status bar with a text interface. Idempotent: each of
// those classes installs it as it is made.
void installAccessibleRoles();

} // namespace tochkomer
