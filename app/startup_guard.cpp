#include "startup_guard.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tochkomer {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

void holdOrFail(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr,
                 "tochkomer: cannot open a display (DISPLAY=%s); start it in a desktop session, "
                 "or headless under Xvfb: xvfb-run -a tochkomer\n",
                 display.isEmpty() ? "not set" : display.constData());
    std::_Exit(1);
}

} // namespace

StartupGuard::StartupGuard() : previous_(qInstallMessageHandler(holdOrFail)) {}

void StartupGuard::release()
{
    if (released_)
        return;
    released_ = true;
    qInstallMessageHandler(previous_);
    for (const HeldMessage& m : heldMessages())
        qt_message_output(m.type, QMessageLogContext(), m.text);
    heldMessages().clear();
}

} // namespace tochkomer
