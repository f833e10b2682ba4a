// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QShortcut>
#include <QWidget>

#include <functional>
#include <memory>

class QMainWindow;

namespace tochkomer {

// The way to a window that lives in a module: a shortcut heard in every window of the program,
// and `open` for the menus and buttons that lead there. The module is loaded and the window made
// when first asked for, placed beside the main window, and handed to `made`, which joins it to
// the program's windows. A module that cannot be loaded is named in a message. A way that is not
// `reachable` hears no shortcut and opens nothing.
class ModuleWindowAccess : public QObject {
public:
    ModuleWindowAccess(QMainWindow& leader, const QKeySequence& shortcut, const char* moduleName, QString title,
                       std::function<void(QWidget&)> made, bool reachable = true);
    ~ModuleWindowAccess() override;

    void open();
    QWidget* window() const { return window_.get(); }

protected:
    // The window, made on the first call; null when its module cannot be loaded.
    QWidget* made();
    // The module's window, from the module's instance.
    virtual std::unique_ptr<QWidget> makeWindow(QObject& module) = 0;

private:
    QMainWindow& leader_;
    QShortcut shortcut_;
    const char* moduleName_;
    QString title_;
    std::function<void(QWidget&)> made_;
    const bool reachable_;
    std::unique_ptr<QWidget> window_;
};

} // namespace tochkomer
