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
// program's settings go to a configuration folder of the run's own, never the tester's.
int main(int argc, char** argv)
{
    const QTemporaryDir configuration;
    if (!configuration.isValid() || !qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit()))
        qFatal("no configuration folder of its own for the test run");
    defaultHandler = qInstallMessageHandler(quietOffscreenNotices);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
