// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so whenever a window asks for what it cannot do (raise,
// grab the keyboard, ...); that is no news to these tests.
void quietOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

} // namespace

// GoogleTest's runner with the application object that widgets and the palette need. The
// program's settings and folders are the run's own (a home with no Documents folder in it),
// never the tester's.
int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!home.isValid() || !qputenv("HOME", home.path().toLocal8Bit()) ||
        !qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit()))
        qFatal("no home of its own for the test run");
    qunsetenv("XDG_DOCUMENTS_DIR");
    defaultHandler = qInstallMessageHandler(quietOffscreenNotices);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
