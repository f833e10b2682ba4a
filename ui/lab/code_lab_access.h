// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lab/code_lab_window.h"

#include <QObject>
#include <QShortcut>

#include <functional>
#include <memory>
#include <vector>

class QMainWindow;
class QSessionManager;

namespace tochkomer {

class BoardView;

// The way from the main window to the code lab, without changing anything the main window
// shows: a context menu on the board (a right click, the context-menu key or Shift+F10), and
// Ctrl+L. The lab is made when first asked for; `made` then joins it to the program's windows.
// While the lab holds an edited, unsaved font, the main window does not close, nor does the
// desktop session end, before the student has been asked what to do with it.
class CodeLabAccess final : public QObject {
public:
    CodeLabAccess(QMainWindow& window, BoardView& board, std::function<void(CodeLabWindow&)> made);
    ~CodeLabAccess() override;

    void openLab();
    // Opens the lab with the font in `path`, or with the message that Open would give.
    void openLabWithFont(const QString& path);
    // Another item of the board's context menu, after the lab's.
    void addBoardMenuItem(const QString& text, const QKeySequence& shortcut, std::function<void()> trigger);
    static QString hint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(QPoint globalPosition, bool fromKeyboard);
    void showMenuAtBoard();
    void commitData(QSessionManager& manager);

    QMainWindow& window_;
    BoardView& board_;
    std::function<void(CodeLabWindow&)> made_;
    struct MenuItem {
        QString text;
        QKeySequence shortcut;
        std::function<void()> trigger;
    };
    std::vector<MenuItem> moreItems_;
    QShortcut openShortcut_;
    QShortcut menuKey_;
    QShortcut shiftF10_;
    std::unique_ptr<CodeLabWindow> lab_;
};

} // namespace tochkomer
