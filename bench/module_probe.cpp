// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include <cstdio>

// Starts as the program does, then asks for the noise window by its shortcut and prints how many
// milliseconds passed until the window's first paint: the module's load, the window's making
// and its first showing. The module comes from the build tree beside the program.
namespace {

class FirstPaintOf final : public QObject {
public:
    explicit FirstPaintOf(const QElapsedTimer& clock) : clock_(clock) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("ChannelWindow") && !done_) {
            done_ = true;
            std::printf("%.3f\n", double(clock_.nsecsElapsed()) / 1e6);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& clock_;
    bool done_ = false;
};

} // namespace

int main(int, char* argv[])
{
    tochkomer::Program program(argv[0]);
    QCoreApplication::addLibraryPath(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    QElapsedTimer clock;
    FirstPaintOf watcher(clock);
    qApp->installEventFilter(&watcher);
    QTimer::singleShot(200, [&] {
        for (QShortcut* shortcut : program.mainWindow().findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_K)) {
                clock.start();
                emit shortcut->activated();
                return;
            }
        std::fprintf(stderr, "module_probe: the main window has no Ctrl+K\n");
        QCoreApplication::exit(1);
    });
    return program.run();
}
