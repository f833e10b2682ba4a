// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// The yardstick for start-up: a plain Qt window with the same visible parts as the main window
// (the menu bar with its two menus, five buttons, the status line, 646x364 at 260,111) and
// nothing else, which quits once its client area is first painted.
class PlainClientArea final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Точкомер"));
    PlainClientArea client;
    window.setCentralWidget(&client);
    const struct {
        const char* caption;
        QRect geometry;
    } buttons[] = {
        {">", {56, 24, 25, 25}},
        {">>", {112, 24, 49, 25}},
        {">>>", {200, 24, 57, 25}},
        {"&О программе", {304, 24, 129, 25}},
        {"&Выход", {480, 24, 129, 25}},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), &client);
        button->setGeometry(b.geometry);
    }
    QLabel label(QStringLiteral("Расстояние между данными элементами 0       Минимальрое расстояние неопределено"),
                 &client);
    label.move(104, 280);
    QMenu file(QStringLiteral("&Файл"));
    file.addAction(QStringLiteral("&Выход"));
    window.menuBar()->addMenu(&file);
    window.menuBar()->addAction(QStringLiteral("&О программе"));
    window.resize(646, 364);
    window.move(260, 111);
    window.show();
    return QApplication::exec();
}
