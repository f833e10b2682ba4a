// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_access.h"

#include "desktop/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSessionManager>

namespace tochkomer {

// Makes the task window at the first request and keeps it as long as this object lives, so that
// hiding the window loses nothing of the run. A close event on the main window, caught by the
// event filter, and the desktop's commit request at logout both put the same question through
// maySetAsideResults, and neither asks anything before the window has been made.
ExerciseAccess::ExerciseAccess(QMainWindow& window, ProgramMode mode, std::function<void(QWidget&)> made)
    : QObject(&window), leader_(window), mode_(mode), made_(std::move(made)), shortcut_(shortcut(), &window)
{
    window.installEventFilter(this);
    // Heard in every window of the program, not only the main one.
    shortcut_.setContext(Qt::ApplicationShortcut);
    connect(&shortcut_, &QShortcut::activated, this, &ExerciseAccess::open);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &ExerciseAccess::commitData);
}

ExerciseAccess::~ExerciseAccess() = default;

void ExerciseAccess::open()
{
    if (!window_) {
        window_ = std::make_unique<ExerciseWindow>(mode_);
        placeNewWindow(*window_, leader_);
        made_(*window_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool ExerciseAccess::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the main window ends the program, and the answers with it.
    if (watched == &leader_ && event->type() == QEvent::Close && window_ && !window_->maySetAsideResults()) {
        // Ignoring the event keeps the main window open; returning true stops the event here,
        // before the window's own handler could accept it.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool logoutWaits(bool unsaved, const std::function<bool()>& mayAsk, const std::function<bool()>& setAside)
{
    // The order counts: with nothing unsaved neither function is called, and setAside, which opens
    // a dialogue, runs only after mayAsk has allowed it.
    return unsaved && (!mayAsk() || !setAside());
}

void ExerciseAccess::commitData(QSessionManager& manager)
{
    if (!window_)
        return;
    if (logoutWaits(window_->hasUnsavedResults(), [&manager] { return manager.allowsInteraction(); },
                    [this] { return window_->maySetAsideResults(); }))
        manager.cancel();
    else
        manager.release();
}

} // namespace tochkomer
