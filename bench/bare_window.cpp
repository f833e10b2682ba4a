#include <QApplication>
#include <QWidget>

// The yardstick for start-up: an empty 646x364 window that quits once it is first painted.
class EmptyWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QCoreApplication::quit(); }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(646, 364);
    window.show();
    return QApplication::exec();
}
