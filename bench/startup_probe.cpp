// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QPaintEvent>

// Starts exactly as the program does and quits right after the main window's first board paint.
namespace {

class QuitAfterBoardPaint final : public QObject {
public:
    explicit QuitAfterBoardPaint(const tochkomer::BoardView& board) : board_(board) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Let the paint run first, then end the loop.
        if (event->type() == QEvent::Paint && static_cast<QPaintEvent*>(event)->region().intersects(board_.boardArea()))
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }

private:
    const tochkomer::BoardView& board_;
};

} // namespace

int main(int, char* argv[])
{
    tochkomer::Program program(argv[0]);
    auto& board = static_cast<tochkomer::BoardView&>(*program.mainWindow().centralWidget());
    QuitAfterBoardPaint quitter(board);
    board.installEventFilter(&quitter);
    return program.run();
}
