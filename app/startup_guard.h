// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace tochkomer {

// From its making until release(), turns Qt's fatal "no platform plugin could be
// initialised" (no display, most often) into one clear line and exit code 1 instead of an
// abort; the toolkit's own warnings of that moment are held back and shown on release.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard() { release(); }
    void release();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

private:
    QtMessageHandler previous_;
    bool released_ = false;
};

} // namespace tochkomer
