#pragma once

#include <QtGlobal>

namespace tochkomer {

// While the application object starts, turns Qt's fatal "no platform plugin could be
// initialised" (no display, most often) into one clear line and exit code 1 instead of an
// abort; the toolkit's own warnings of that moment are held back and shown only on success.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;

private:
    QtMessageHandler previous_;
};

} // namespace tochkomer
