// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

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

// A modal dialog that no test answers would hold the run until CTest's limit, saying nothing. One
// that stays up this long fails the test that showed it, naming it and its text, and is closed.
class UnansweredDialogGuard {
public:
    static constexpr int PatienceMs = 10'000;

    UnansweredDialogGuard()
    {
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != modal_) {
            modal_ = modal;
            waitedMs_ = 0;
            return;
        }
        if (!modal || (waitedMs_ += timer_.interval()) < PatienceMs)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "a dialog nobody answered stayed up for " << PatienceMs / 1000 << " s: "
                      << modal->metaObject()->className() << " \"" << modal->windowTitle().toStdString() << "\" "
                      << (box ? box->text().toStdString() : modal->objectName().toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        modal_ = nullptr;
    }

    QTimer timer_;
    QPointer<QWidget> modal_;
    int waitedMs_ = 0;
};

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
    const UnansweredDialogGuard guard;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
