// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/exercise_window.h"
#include "modules/program_mode.h"

#include <QShortcut>

#include <functional>
#include <memory>

class QMainWindow;
class QSessionManager;

namespace tochkomer {

// At the end of the desktop session: whether the logout must wait for answers not saved. It
// waits when the student cannot be asked (`mayAsk`), or is asked and keeps them (`setAside`).
bool logoutWaits(bool unsaved, const std::function<bool()>& mayAsk, const std::function<bool()>& setAside);

// The way to the tasks: a shortcut on the main window (Ctrl+E), an item of the board's menu and
// one of the lab's. The window is made when first asked for; `made` then joins it to the
// program's windows. While it holds answers not saved, neither the main window nor the desktop
// session closes before the student has been asked what to do with them.
class ExerciseAccess final : public QObject {
public:
    ExerciseAccess(QMainWindow& window, ProgramMode mode, std::function<void(QWidget&)> made);
    ~ExerciseAccess() override;

    void open();
    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_E); }
    ExerciseWindow* window() const { return window_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitData(QSessionManager& manager);

    QMainWindow& leader_;
    const ProgramMode mode_;
    std::function<void(QWidget&)> made_;
    QShortcut shortcut_;
    std::unique_ptr<ExerciseWindow> window_;
};

} // namespace tochkomer
