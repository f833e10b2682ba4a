// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QShortcut>

#include <functional>
#include <memory>

class QMainWindow;

namespace tochkomer {

// The way to "Итоги класса": a shortcut heard in every window (Ctrl+I), an item of the board's
// menu, the tasks window's button, and results files named on the command line. Its module is
// loaded and the window made when first asked for; `made` then joins it to the program's
// windows. A module that cannot be loaded is named in a message.
class ClassResultsAccess final : public QObject {
public:
    ClassResultsAccess(QMainWindow& window, std::function<void(QWidget&)> made);
    ~ClassResultsAccess() override;

    void open();
    // Opens the window with these results files and folders read.
    void openFiles(const QStringList& paths);

    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_I); }
    QWidget* window() const { return window_.get(); }

private:
    QWidget* made();

    QMainWindow& leader_;
    std::function<void(QWidget&)> made_;
    QShortcut shortcut_;
    ClassResultsModule* module_ = nullptr;
    std::unique_ptr<QWidget> window_;
};

} // namespace tochkomer
