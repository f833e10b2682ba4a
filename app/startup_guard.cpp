// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tochkomer {

namespace {

// Qt's messages pass through one handler and a list it shares with release(). Messages that aren't
// fatal are stored there; a fatal one prints its own line and ends the process, so the stored ones
// are then not replayed.
struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

bool displayMissing()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // A variable that is set may still name a display that can't be reached, so the held messages
    // are searched as well.
    for (const HeldMessage& m : heldMessages())
        if (m.text.contains(QLatin1String("could not connect to display")))
            return true;
    return false;
}

void holdOrFail(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, message});
        return;
    }
    if (displayMissing()) {
        const QByteArray display = qgetenv("DISPLAY");
        std::fprintf(stderr,
                     "tochkomer: cannot open a display (DISPLAY=%s); start it in a desktop session, "
                     "or headless under Xvfb: xvfb-run -a tochkomer\n",
                     display.isEmpty() ? "not set" : display.constData());
    } else {
        std::fprintf(stderr, "tochkomer: the window system could not be started: %s\n",
                     qPrintable(message.section(u'\n', 0, 0)));
    }
    // Returning would let Qt abort; _Exit ends at once, without running destructors or exit
    // handlers.
    std::_Exit(1);
}

} // namespace

StartupGuard::StartupGuard() : previous_(qInstallMessageHandler(holdOrFail)) {}

void StartupGuard::release()
{
    if (released_)
        return;
    released_ = true;
    // The earlier handler must be back before the replay, or holdOrFail would append to the list
    // while it is being looped over.
    qInstallMessageHandler(previous_);
    for (const HeldMessage& m : heldMessages())
        qt_message_output(m.type, QMessageLogContext(), m.text);
    heldMessages().clear();
}

} // namespace tochkomer
