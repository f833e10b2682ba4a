// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/presentation_access.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace tochkomer {

// Keeps one presentation window, made by the first open() and reused by later ones. Changes of the
// walk before that need no record, because a new window reads the current state in its
// constructor.
PresentationAccess::PresentationAccess(QMainWindow& leader, const ComparisonState& state, WalkControls controls,
                                       std::function<void(QWidget&)> made)
    : QObject(&leader),
      leader_(leader),
      state_(state),
      controls_(std::move(controls)),
      made_(std::move(made)),
      shortcut_(shortcut(), &leader)
{
    shortcut_.setContext(Qt::ApplicationShortcut);
    connect(&shortcut_, &QShortcut::activated, this, &PresentationAccess::open);
}

PresentationAccess::~PresentationAccess() = default;

void PresentationAccess::open()
{
    // An existing window comes back where it was left; the choice of screen below is made only for
    // a new one.
    if (window_) {
        window_->show();
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = std::make_unique<PresentationWindow>(state_, controls_);
    made_(*window_);
    // The leader's own screen is the fallback. With several others the last in the list wins,
    // since the loop does not stop early.
    QScreen* screen = leader_.screen();
    for (QScreen* other : QGuiApplication::screens())
        if (other != leader_.screen())
            screen = other;
    window_->showOn(*screen);
}

void PresentationAccess::walkChanged()
{
    if (window_)
        window_->walkChanged();
}

} // namespace tochkomer
