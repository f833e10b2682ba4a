// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_access.h"

#include "board/board_view.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QSessionManager>
#include <QToolTip>

namespace tochkomer {

CodeLabAccess::CodeLabAccess(QMainWindow& window, BoardView& board, std::function<void(CodeLabWindow&)> made)
    : QObject(&window),
      window_(window),
      board_(board),
      made_(std::move(made)),
      openShortcut_(QKeySequence(Qt::CTRL | Qt::Key_L), &window),
      menuKey_(QKeySequence(Qt::Key_Menu), &window),
      shiftF10_(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window)
{
    board.installEventFilter(this);
    window.installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CodeLabAccess::commitData);
    // Heard in every window of the program, not only the main one.
    openShortcut_.setContext(Qt::ApplicationShortcut);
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
    lab_->showBeside(window_);
}

void CodeLabAccess::openLabWithFont(const QString& path)
{
    openLab();
    lab_->openFont(path);
}

void CodeLabAccess::addBoardMenuItem(const QString& text, const QKeySequence& shortcut, std::function<void()> trigger)
{
    moreItems_.push_back({text, shortcut, std::move(trigger)});
}

void CodeLabAccess::commitData(QSessionManager& manager)
{
    // The session may end only once the student has had the chance to keep the font.
    if (lab_ && lab_->isFontModified() && (!manager.allowsInteraction() || !lab_->maySetAsideFont()))
        manager.cancel();
    else if (lab_)
        manager.release();
}

bool CodeLabAccess::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        // "Выход", the menu's Exit and the title bar all close the main window, and so the program.
        if (event->type() == QEvent::Close && lab_ && !lab_->maySetAsideFont()) {
            event->ignore();
            return true;
        }
        return false;
    }
    // Clicks and hovers over the buttons and the status line reach the board too; only the
    // board itself offers the lab.
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (!board_.boardArea().contains(menuEvent->pos()))
            return false;
        showMenu(menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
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
    showMenu(board_.mapToGlobal(QPoint(area.left() + 40, area.top() + 10)), true);
}

void CodeLabAccess::showMenu(QPoint globalPosition, bool fromKeyboard)
{
    QMenu menu(&board_);
    menu.setObjectName(QStringLiteral("BoardMenu"));
    menu.setAccessibleName(QStringLiteral("Меню доски"));
    QAction* lab = menu.addAction(QStringLiteral("Лаборатория кода…"), openShortcut_.key(), this, &CodeLabAccess::openLab);
    for (const MenuItem& item : moreItems_)
        menu.addAction(item.text, item.shortcut, this, item.trigger);
    // From the keyboard, Return takes the first item at once, as in any desktop menu.
    if (fromKeyboard)
        connect(&menu, &QMenu::aboutToShow, &menu, [&menu, lab] { menu.setActiveAction(lab); });
    menu.exec(globalPosition);
}

} // namespace tochkomer
