// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_access.h"

#include "board/board_view.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolTip>

namespace tochkomer {

CodeLabAccess::CodeLabAccess(QMainWindow& window, BoardView& board, std::function<void(QWidget&)> made)
    : QObject(&window),
      board_(board),
      made_(std::move(made)),
      openShortcut_(QKeySequence(Qt::CTRL | Qt::Key_L), &window),
      menuKey_(QKeySequence(Qt::Key_Menu), &window),
      shiftF10_(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window)
{
    board.installEventFilter(this);
    connect(&openShortcut_, &QShortcut::activated, this, &CodeLabAccess::openLab);
    connect(&menuKey_, &QShortcut::activated, this, &CodeLabAccess::showMenuAtBoard);
    connect(&shiftF10_, &QShortcut::activated, this, &CodeLabAccess::showMenuAtBoard);
}

CodeLabAccess::~CodeLabAccess() = default;

QString CodeLabAccess::hint()
{
    return QStringLiteral("Правый щелчок или Ctrl+L — лаборатория кода");
}

void CodeLabAccess::openLab()
{
    if (!lab_) {
        lab_ = std::make_unique<CodeLabWindow>();
        made_(*lab_);
    }
    lab_->show();
    lab_->raise();
    lab_->activateWindow();
}

bool CodeLabAccess::eventFilter(QObject* watched, QEvent* event)
{
    // Clicks and hovers over the buttons and the status line reach the board too; only the
    // board itself offers the lab.
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (!board_.boardArea().contains(menuEvent->pos()))
            return false;
        showMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        if (board_.boardArea().contains(help->pos()))
            QToolTip::showText(help->globalPos(), hint(), &board_, board_.boardArea());
        else
            QToolTip::hideText();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void CodeLabAccess::showMenuAtBoard()
{
    const QRect area = board_.boardArea();
    showMenu(board_.mapToGlobal(QPoint(area.left() + 40, area.top() + 10)));
}

void CodeLabAccess::showMenu(QPoint globalPosition)
{
    QMenu menu(&board_);
    menu.setObjectName(QStringLiteral("BoardMenu"));
    menu.addAction(QStringLiteral("Лаборатория кода…"), openShortcut_.key(), this, &CodeLabAccess::openLab);
    menu.exec(globalPosition);
}

} // namespace tochkomer
